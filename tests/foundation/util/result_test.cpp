/*
 * Checks how results turn into text as comma-joined code/value pairs, and when a code or a result
 * counts as success.
 */
#include "foundation/util/result.h"

#include <gtest/gtest.h>

using kestrow::Result;
using kestrow::ResultCode;

TEST(ResultText, WritesPairsAndDropsZeroPairsAfterTheFirst)
{
    struct Case
    {
        std::string text;
        std::string expected;
    };
    // Zero pairs after the first are dropped, but the first is written even when it is zero, so a
    // leading 0/0 stays.
    const Case cases[] = {
        {kestrow::resultCodeToText({0, 0}), "0/0"},
        {kestrow::resultToText(Result {}), "0/0"},
        {kestrow::resultToText({{5, 60}, {0, 0}}), "5/60"},
        {kestrow::resultToText({{0, 0}, {5, 60}}), "0/0,5/60"},
        {kestrow::resultToText({kestrow::EResultCode::StoppedByRequest}), "5/1004"},
        {kestrow::resultToText({{53, 6}, {5, 4000}}), "53/6,5/4000"},
        {kestrow::resultCodesToText({5, 1}, {0, 0}, {5, 2}), "5/1,5/2"},
        {kestrow::result3ToText({{1, 2}, {3, 4}, {0, 0}}), "1/2,3/4"},
        // 2,147,942,405 as unsigned: written with its signed value.
        {kestrow::resultCodeToText({1, static_cast<int32_t>(2147942405u)}), "1/-2147024891"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST(ResultText, SuccessNeedsEveryNumberZero)
{
    EXPECT_TRUE(ResultCode().isOk());
    EXPECT_FALSE(ResultCode(0, 7).isOk());
    EXPECT_FALSE(ResultCode(5, 0).isOk());
    EXPECT_TRUE(Result().isOk());
    // A single non-zero pair anywhere makes the whole result fail.
    EXPECT_FALSE(Result({0, 0}, {5, 4000}).isOk());
    // A named code compares equal to its number pair.
    EXPECT_EQ(ResultCode(kestrow::EResultCode::AlreadyRunning), ResultCode(5, 8));
}
