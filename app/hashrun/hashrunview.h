#pragma once
// What the window shows of a hash run, as plain functions: the status texts,
// the digest texts, the input check of the Start command and the clipboard
// choice. Texts are translated in the window's context "CMainWindow".

#include "app/hashrun/inputdecoding.h"
#include "app/hashrun/remainingtime.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>

namespace thisapp {

// A job text longer than this opens the status frame with its bar.
inline constexpr size_t LargeInputThreshold = 1000000;
inline constexpr int InputDetailsDelayMs = 300;
// Every digest of the catalogue is at most 128 bytes.
inline constexpr int DigestBufferSize = 2048;

// The stored values of "WhatCopyToClipboard", which the options dialog
// shows and writes and the end of a run reads. 0 and 1 both copy nothing;
// the dialog writes 1 for it.
enum class EClipboardCopy : int {
    NothingZero = 0,
    Nothing = 1,
    Hex = 2,
    Base64 = 4,
};
// What a stored value copies: Nothing, Hex or Base64; any value that is not
// Hex or Base64 copies nothing.
EClipboardCopy clipboardCopyChoice(int settingValue);

// The format of the "Parse as:" buttons; Text when none is checked.
EInputFormat inputFormatOf(bool textChecked, bool hexChecked, bool base64Checked);

// The Start command's check of the text: "" when it may be hashed in that
// format, else "Invalid HEX text!" or "Invalid Base64 text!".
QString inputFormatError(EInputFormat inputFormat, const std::string &text);

bool isLargeInput(const std::string &text);

// "<algorithm>. 0.000% processed."
QString startedStatusText(const QString &algorithmName);
// "<algorithm>. 12.346% processed. Remaining time: ... . "
QString progressStatusText(const QString &algorithmName, float percent, const SRemainingTime &remaining);

struct SDigestTexts
{
    QString hex; // upper case, no separators
    QString base64; // with "=" padding
};
SDigestTexts digestTexts(const uint8_t *digest, size_t size);

} // namespace thisapp
