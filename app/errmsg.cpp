#include "app/errmsg.h"

#include <QObject>

#include "foundation/util/result.h"
#include "foundation/util/strings.h"
#include "platform/system.h"

namespace thisapp {

namespace {

struct SErrorText
{
    int code;
    const char *text;
};

// Translated in the context "QObject".
constexpr SErrorText OwnErrorTexts[] = {
    {17, QT_TRANSLATE_NOOP("QObject", "Data stream not defined")},
    {40, QT_TRANSLATE_NOOP("QObject", "File name not defined")},
    {41, QT_TRANSLATE_NOOP("QObject", "File not found")},
    {42, QT_TRANSLATE_NOOP("QObject", "Open file failed")},
    {43, QT_TRANSLATE_NOOP("QObject", "Get file size failed")},
    {45, QT_TRANSLATE_NOOP("QObject", "Reading file failed")},
    {60, QT_TRANSLATE_NOOP("QObject", "Reading data stream failed")},
    {200, QT_TRANSLATE_NOOP("QObject", "File name not defined")},
    {201, QT_TRANSLATE_NOOP("QObject", "File not found")},
    {1004, QT_TRANSLATE_NOOP("QObject", "Hash calculation was stopped")},
    {4006, QT_TRANSLATE_NOOP("QObject", "Cryptographic engine is not initialized")},
};

} // namespace

bool CErrMsg::getErrorText(int category, int code, std::string &text)
{
    if (category == static_cast<int>(kestrow::EResultCategory::Win32)) {
        text = quendal::platform::systemErrorText(code);
        kestrow::trim(text);
        return !text.empty();
    }
    if (category == static_cast<int>(kestrow::EResultCategory::Own)) {
        for (const SErrorText &row : OwnErrorTexts) {
            if (row.code == code) {
                text = QObject::tr(row.text).toUtf8().toStdString();
                return true;
            }
        }
    }
    return false;
}

} // namespace thisapp
