/*
 * Turns the state of a hash run into what the window shows: the chosen clipboard action and input
 * format, the Start check of the text, the status lines and the digest texts. Every function here
 * works on its arguments alone and keeps no state.
 */
#include "app/hashrun/hashrunview.h"

#include "app/hashrun/inputdecoding.h"
#include "foundation/util/encoding.h"

#include <QCoreApplication>

namespace thisapp {

EClipboardCopy clipboardCopyChoice(int settingValue)
{
    if (settingValue == static_cast<int>(EClipboardCopy::Hex))
        return EClipboardCopy::Hex;
    if (settingValue == static_cast<int>(EClipboardCopy::Base64))
        return EClipboardCopy::Base64;
    return EClipboardCopy::Nothing;
}

// The order settles the case of more than one button reporting checked: Text wins over HEX, and
// HEX over Base64.
EInputFormat inputFormatOf(bool textChecked, bool hexChecked, bool base64Checked)
{
    if (textChecked)
        return EInputFormat::Text;
    if (hexChecked)
        return EInputFormat::Hex;
    if (base64Checked)
        return EInputFormat::Base64;
    return EInputFormat::Text;
}

QString inputFormatError(EInputFormat inputFormat, const std::string &text)
{
    // Text is never refused; HEX must pass the local rule of white space and an even number of
    // digits.
    if (inputFormat == EInputFormat::Hex && !isHexText(text))
        return QCoreApplication::translate("CMainWindow", "Invalid HEX text!");
    if (inputFormat == EInputFormat::Base64 && !kestrow::isBase64Text(text))
        return QCoreApplication::translate("CMainWindow", "Invalid Base64 text!");
    return {};
}

bool isLargeInput(const std::string &text)
{
    // The test is strictly greater, so a text of exactly 1000000 bytes still counts as small.
    return text.size() > LargeInputThreshold;
}

QString startedStatusText(const QString &algorithmName)
{
    return algorithmName + QStringLiteral(". ")
        + QCoreApplication::translate("CMainWindow", "0.000% processed.");
}

QString progressStatusText(const QString &algorithmName, float percent, const SRemainingTime &remaining)
{
    // Rounded to three decimals: 12.3456 becomes "12.346".
    const QString percentText = QString::asprintf("%.3f", static_cast<double>(percent));
    return algorithmName + QStringLiteral(". ")
        + QCoreApplication::translate("CMainWindow", "%1% processed").arg(percentText) + QStringLiteral(". ")
        + remainingTimeText(remaining) + QStringLiteral(". ");
}

SDigestTexts digestTexts(const uint8_t *digest, size_t size)
{
    std::string hex;
    kestrow::bytesToHex(hex, digest, size);
    std::string base64;
    kestrow::base64Encode(digest, size, base64);
    return {QString::fromStdString(hex), QString::fromStdString(base64)};
}

} // namespace thisapp
