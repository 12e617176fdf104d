#pragma once
// The options record the options dialog collects and the main window
// applies, and the interface through which it is applied.

#include <QColor>
#include <QString>
#include <cstdint>

#include "app/algorithms.h"
#include "app/appsettings.h"
#include "app/hashrun/hashrunview.h"

namespace thisapp {

struct SAppOptions
{
    uint32_t localeId = DefaultLocaleId;
    SHashAlgId defaultAlgorithm = DefaultHashAlgorithm;
    bool useDefaultAlgorithmAtStarting = true;
    bool hideSha3Old = false; // stored and shown only
    bool clearResultIfInputTextChanged = true;
    int whatCopyToClipboard = static_cast<int>(EClipboardCopy::Nothing); // an EClipboardCopy
    int logLevel = 0;
    bool useLogFile = false;
    QColor inputWindowBkgColor;
    QColor inputWindowTextColor;
    QString inputWindowFontName;
    int inputWindowFontSize = 0;
    bool inputWindowFontBold = false;
    QColor outputWindowBkgColor;
    QColor outputWindowTextColor;
    QString outputWindowFontName;
    int outputWindowFontSize = 0;
    bool outputWindowFontBold = true;
};

class IAppOptionsChanged
{
public:
    virtual ~IAppOptionsChanged() = default;
    virtual void onAppOptionsChanged(const SAppOptions &options) = 0;
};

} // namespace thisapp
