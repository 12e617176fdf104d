/*
 * Checks the pure helpers behind the hash-run view: the status-bar texts, the hex and Base64 texts
 * of a digest, the input checks, the choice of input format and clipboard copy, and the
 * large-input test. Every check compares exact values, so a change of wording or rounding shows
 * here.
 */
#include "app/hashrun/hashrunview.h"

#include <gtest/gtest.h>

#include <vector>

using namespace thisapp;

TEST(HashRunView, StatusTexts)
{
    // The percentage is shown with three decimals, so 12.3456 becomes 12.346. The leading zero
    // part of the remaining time is left out, and a zero time still shows "0 seconds".
    EXPECT_EQ(startedStatusText("SHA-256"), QString("SHA-256. 0.000% processed."));
    EXPECT_EQ(progressStatusText("MD2", 12.3456f, {0, 1, 5}),
        QString("MD2. 12.346% processed. Remaining time: 1 minutes 5 seconds. "));
    EXPECT_EQ(progressStatusText("MD2", 0.0f, {0, 0, 0}),
        QString("MD2. 0.000% processed. Remaining time: 0 seconds. "));
}

TEST(HashRunView, DigestTexts)
{
    // FIPS 180-4 SHA-256 of "abc".
    const uint8_t digest[]
        = {0xBA, 0x78, 0x16, 0xBF, 0x8F, 0x01, 0xCF, 0xEA, 0x41, 0x41, 0x40, 0xDE, 0x5D, 0xAE, 0x22, 0x23,
            0xB0, 0x03, 0x61, 0xA3, 0x96, 0x17, 0x7A, 0x9C, 0xB4, 0x10, 0xFF, 0x61, 0xF2, 0x00, 0x15, 0xAD};
    // The 32 bytes give 64 upper-case hex digits and a Base64 text padded with '='.
    const SDigestTexts texts = digestTexts(digest, sizeof(digest));
    EXPECT_EQ(texts.hex, QString("BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"));
    EXPECT_EQ(texts.base64, QString("ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0="));

    // 128 bytes give 256 hex digits. In Base64 that is 42 full groups of 3 bytes plus 2 bytes, so
    // 43 groups of 4 characters, 172 in all.
    const std::vector<uint8_t> largest(128, 0xAB);
    const SDigestTexts wide = digestTexts(largest.data(), largest.size());
    EXPECT_EQ(wide.hex.size(), 256);
    EXPECT_EQ(wide.base64.size(), 172);
}

TEST(HashRunView, StartChecksAndChoices)
{
    // Hex needs whole pairs, and "41 4" has three digits. Base64 with data after '=' is refused.
    // Text is never refused.
    EXPECT_EQ(inputFormatError(EInputFormat::Hex, "41 4"), QString("Invalid HEX text!"));
    EXPECT_EQ(inputFormatError(EInputFormat::Hex, "41 42"), QString());
    EXPECT_EQ(inputFormatError(EInputFormat::Base64, "QQ=A"), QString("Invalid Base64 text!"));
    EXPECT_EQ(inputFormatError(EInputFormat::Base64, "QQ=="), QString());
    EXPECT_EQ(inputFormatError(EInputFormat::Text, "anything \xC2\xA0"), QString());

    // With no format button set, the format falls back to Text.
    EXPECT_EQ(inputFormatOf(true, false, false), EInputFormat::Text);
    EXPECT_EQ(inputFormatOf(false, true, false), EInputFormat::Hex);
    EXPECT_EQ(inputFormatOf(false, false, true), EInputFormat::Base64);
    EXPECT_EQ(inputFormatOf(false, false, false), EInputFormat::Text);

    // Only 2 and 4 map to a copy. Every other value, including 5, copies nothing.
    const std::pair<int, EClipboardCopy> choices[]
        = {{0, EClipboardCopy::Nothing}, {1, EClipboardCopy::Nothing}, {2, EClipboardCopy::Hex},
            {3, EClipboardCopy::Nothing}, {4, EClipboardCopy::Base64}, {5, EClipboardCopy::Nothing}};
    for (const auto &[value, choice] : choices)
        EXPECT_EQ(clipboardCopyChoice(value), choice) << value;

    // The threshold is 1,000,000 bytes: exactly that many is not large, and one more is.
    EXPECT_FALSE(isLargeInput(std::string(1000000, 'a')));
    EXPECT_TRUE(isLargeInput(std::string(1000001, 'a')));
}
