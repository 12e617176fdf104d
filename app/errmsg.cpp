/*
 * Supplies the texts of error messages for CErrMsg. A Win32-category code is turned into the
 * platform's system message, trimmed. An Own-category code is looked up in a fixed table of
 * English source strings, and a string is translated only when its row is found. Any other
 * category, or an Own code missing from the table, returns false.
 */
#include "app/errmsg.h"

#include <QObject>

#include "foundation/util/result.h"
#include "foundation/util/strings.h"
#include "platform/system.h"

namespace thisapp {

namespace {

using kestrow::EResultCode;

// One table row, which pairs a library result code with the untranslated source text for it.
struct SErrorText
{
    EResultCode code;
    // QT_TRANSLATE_NOOP only marks the string for extraction, so this holds the English source and
    // translation happens at lookup time.
    const char *text;
};

// Translated in the context "QObject".
constexpr SErrorText OwnErrorTexts[] = {
    {EResultCode::NoDataStream, QT_TRANSLATE_NOOP("QObject", "Data stream not defined")},
    {EResultCode::EmptyFileName, QT_TRANSLATE_NOOP("QObject", "File name not defined")},
    {EResultCode::FileNotFound, QT_TRANSLATE_NOOP("QObject", "File not found")},
    {EResultCode::CannotOpen, QT_TRANSLATE_NOOP("QObject", "Open file failed")},
    {EResultCode::FileSizeFailed, QT_TRANSLATE_NOOP("QObject", "Get file size failed")},
    {EResultCode::ReadFailed, QT_TRANSLATE_NOOP("QObject", "Reading file failed")},
    {EResultCode::StreamReadFailed, QT_TRANSLATE_NOOP("QObject", "Reading data stream failed")},
    {EResultCode::NoFileName, QT_TRANSLATE_NOOP("QObject", "File name not defined")},
    {EResultCode::NoSuchFile, QT_TRANSLATE_NOOP("QObject", "File not found")},
    {EResultCode::StoppedByRequest, QT_TRANSLATE_NOOP("QObject", "Hash calculation was stopped")},
    {EResultCode::EngineNotInitialized,
        QT_TRANSLATE_NOOP("QObject", "Cryptographic engine is not initialized")},
};

} // namespace

bool CErrMsg::getErrorText(int category, int code, std::string &text)
{
    // The text is overwritten here, and false is returned when nothing is left after trimming.
    if (category == static_cast<int>(kestrow::EResultCategory::Win32)) {
        text = quendal::platform::systemErrorText(code);
        kestrow::trim(text);
        return !text.empty();
    }
    if (category == static_cast<int>(kestrow::EResultCategory::Own)) {
        // Linear scan over the table, so the first row with a matching code wins.
        for (const SErrorText &row : OwnErrorTexts) {
            if (static_cast<int>(row.code) == code) {
                // tr() looks the text up in the "QObject" context, which matches the context used
                // in the table marks, and the result is converted to UTF-8 for std::string.
                text = QObject::tr(row.text).toUtf8().toStdString();
                return true;
            }
        }
    }
    // An unmatched Own code, or another category, leaves text as the caller passed it.
    return false;
}

} // namespace thisapp
