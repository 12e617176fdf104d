// The user's error line: the first known text of the codes, else the
// caller's text, then the codes in parentheses.

#include <QCoreApplication>
#include <cerrno>
#include <gtest/gtest.h>

#include "app/errmsg.h"
#include "foundation/i18n/apptranslator.h"
#include "foundation/i18n/strbundle.h"
#include "platform/system.h"

using kestrow::Result;
using kestrow::ResultCode;

// Each case pairs a caller text and a result with the exact line expected.
TEST(ErrMsg, MessagesForResults)
{
    struct Case
    {
        const char *callerText;
        Result result;
        std::string message;
    };
    // The rows show the order of choice. A code with a known text replaces the caller's text
    // (5/4006, 5/60). Otherwise the caller's text is kept, trimmed of blanks at both ends. An
    // empty or null caller text leaves only the codes, and an empty Result gives an empty line.
    const Case cases[] = {
        {"Failed to calculate hash.", Result({53, 6}, {5, 4000}),
            "Failed to calculate hash. (error: 53/6,5/4000)"},
        {"Anything", Result({5, 4006}), "Cryptographic engine is not initialized (error: 5/4006)"},
        // The context's text wins when the error has none.
        {"Anything", Result({53, 6}, {5, 60}), "Reading data stream failed (error: 53/6,5/60)"},
        {"  Padded text \n", Result({5, 9999}), "Padded text (error: 5/9999)"},
        {"", Result({5, 9999}), "(error: 5/9999)"},
        {nullptr, Result({0, 7}), "(error: 0/7)"},
        {"Anything", Result(), ""},
    };
    for (const Case &c : cases) {
        // Several cases share the caller text "Anything", so the expected line labels a failing
        // case.
        SCOPED_TRACE(c.message);
        EXPECT_EQ(thisapp::CErrMsg().buildErrorMessage(c.callerText, c.result), c.message);
    }
    // A bare ResultCode is accepted too and is formatted like a one-code Result.
    EXPECT_EQ(
        thisapp::CErrMsg().buildErrorMessage("Failed to start the hash calculation.", ResultCode(5, 303)),
        "Failed to start the hash calculation. (error: 5/303)");

    std::string message;
    // This overload takes the codes one by one and writes into the given string. It lists all
    // three codes joined by commas, and shows the known text in place of the caller's "x".
    thisapp::CErrMsg().buildErrorMessage("x", {53, 1}, {53, 2}, {5, 41}, message);
    EXPECT_EQ(message, "File not found (error: 53/1,53/2,5/41)");
}

TEST(ErrMsg, SystemErrorsShowTheSystemTextWithoutLineBreaks)
{
    // Category 1 carries system error numbers, and its text comes from the platform. The expected
    // line is built from the same call, so it holds on any system or locale.
    std::string expected = quendal::platform::systemErrorText(ENOENT);
    ASSERT_FALSE(expected.empty());
    // Only trailing line feeds and spaces are dropped, the same trimming the message builder is
    // expected to do.
    while (!expected.empty() && (expected.back() == '\n' || expected.back() == ' '))
        expected.pop_back();
    EXPECT_EQ(
        thisapp::CErrMsg().buildErrorMessage("Caller", ResultCode(1, ENOENT)), expected + " (error: 1/2)");
}

TEST(ErrMsg, OwnCodesAreTranslatedInTheContextQObject)
{
    // The translator and the bundle manager are process-wide. The locale is switched back to en/US
    // at the end, so later tests see English texts.
    MyTranslator translator;
    QCoreApplication::installTranslator(&translator);
    auto *manager = kestrow::i18n::getStrBundleMgr();
    manager->setBundleName("Quendal");
    ASSERT_TRUE(manager->loadLocale("ru", "RU", true).isOk());
    EXPECT_EQ(thisapp::CErrMsg().buildErrorMessage("x", Result({5, 4006})),
        "Криптографический движок не инициализирован (error: 5/4006)");
    manager->loadLocale("en", "US", true);
}
