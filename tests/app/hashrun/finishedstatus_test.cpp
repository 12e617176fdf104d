/*
 * Checks finishedStatus, which turns a run's stop flag and result into how the run ended, a text
 * for the window and a text for the log. The window text of a failure comes from the given
 * builder.
 */
#include "app/hashrun/finishedstatus.h"

#include <gtest/gtest.h>

using namespace thisapp;

TEST(FinishedStatus, StopBeatsTheResultAndAFailureNamesIt)
{
    const kestrow::Result failure(
        kestrow::ResultCode(kestrow::EResultCategory::CryptoPP, 6), kestrow::EResultCode::HashCalculation);
    // The builder wraps the result text in brackets, so its output is told apart from the log
    // text, which uses "Error: " instead.
    const ErrorMessageBuilder build = [](const QString &callerText, const kestrow::Result &result) {
        return callerText + " [" + QString::fromStdString(kestrow::resultToText(result)) + "]";
    };
    // A stop wins over any result, even a failure. Without a stop, a failure gets the caller text
    // "Failed to calculate hash.", and an empty result is a success with both texts empty.
    struct Row
    {
        bool stopped;
        kestrow::Result result;
        ERunEnd end;
        QString text;
        std::string logText;
    } const rows[] = {
        {true, {}, ERunEnd::Canceled, "Hash calculation was canceled", "Hash calculation was canceled"},
        {true, failure, ERunEnd::Canceled, "Hash calculation was canceled", "Hash calculation was canceled"},
        {false, failure, ERunEnd::Failed,
            "Failed to calculate hash. [" + QString::fromStdString(kestrow::resultToText(failure)) + "]",
            "Failed to calculate hash. Error: " + kestrow::resultToText(failure)},
        {false, {}, ERunEnd::Succeeded, "", ""},
    };
    for (const Row &row : rows) {
        const SFinishedStatus status = finishedStatus(row.stopped, row.result, build);
        EXPECT_EQ(status.end, row.end);
        EXPECT_EQ(status.text, row.text);
        EXPECT_EQ(status.logText, row.logText);
    }
}
