#pragma once
// The options record the options dialog collects and the main window
// applies, and the interface through which it is applied.

#include <QColor>
#include <QString>
#include <cstdint>

#include "app/algorithms.h"
#include "app/appsettings.h"
#include "app/hashrun/hashrunview.h"
#include "app/windowstyle.h"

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

    STextWindowLook inputWindowLook() const
    {
        return {inputWindowTextColor, inputWindowBkgColor, inputWindowFontName, inputWindowFontSize,
            inputWindowFontBold};
    }
    void setInputWindowLook(const STextWindowLook &look)
    {
        inputWindowTextColor = look.textColor;
        inputWindowBkgColor = look.backgroundColor;
        inputWindowFontName = look.fontFamily;
        inputWindowFontSize = look.fontSize;
        inputWindowFontBold = look.fontBold;
    }
    STextWindowLook outputWindowLook() const
    {
        return {outputWindowTextColor, outputWindowBkgColor, outputWindowFontName, outputWindowFontSize,
            outputWindowFontBold};
    }
    void setOutputWindowLook(const STextWindowLook &look)
    {
        outputWindowTextColor = look.textColor;
        outputWindowBkgColor = look.backgroundColor;
        outputWindowFontName = look.fontFamily;
        outputWindowFontSize = look.fontSize;
        outputWindowFontBold = look.fontBold;
    }
};

class IAppOptionsChanged
{
public:
    virtual ~IAppOptionsChanged() = default;
    // shown: the values the dialog showed when it opened, or handed over on
    // its last Apply; only what differs from them is to be stored.
    virtual void onAppOptionsChanged(const SAppOptions &options, const SAppOptions &shown) = 0;
};

} // namespace thisapp
