// The settings store: its registry-form path, where the file lies on Linux,
// and the reading back of values that the file returns as text.

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "app/appsettings.h"
#include "app_test_support.h"

using namespace kestrow;
using quendal_test::settingsFilePath;

// The product id picks the key's last part: 40, the id CAppSettings reports in the next test,
// gives Quendal, while 0 and 41 on either side fall back to Unknown, so only the exact id maps to
// the product.
TEST(AppSettings, PathIsTheRegistryKeyOfTheProduct)
{
    EXPECT_EQ(getSettingsPath(40), QStringLiteral("HKEY_CURRENT_USER\\Software\\Kestrow\\Quendal\\"));
    EXPECT_EQ(getSettingsPath(0), QStringLiteral("HKEY_CURRENT_USER\\Software\\Kestrow\\Unknown\\"));
    EXPECT_EQ(getSettingsPath(41), QStringLiteral("HKEY_CURRENT_USER\\Software\\Kestrow\\Unknown\\"));
}

TEST(AppSettings, FileLiesInTheUsersConfigFolderWhateverTheCurrentFolder)
{
    // Starting with no file lets the existence check below prove that this run created it.
    quendal_test::removeSettingsFile();
    {
        // The inner scope ends the settings object before the file is looked for.
        CAppSettings settings;
        EXPECT_EQ(settings.getProductId(), 40);
        settings.setValue(thisapp::KeyLogLevel, 3);
    }
    EXPECT_TRUE(QFileInfo::exists(settingsFilePath()));
    EXPECT_EQ(QFileInfo(CAppSettings().fileName()).absoluteFilePath(),
        QFileInfo(settingsFilePath()).absoluteFilePath());
    // A product id of 0 names the file Unknown.conf, the same fallback that getSettingsPath(0)
    // takes.
    EXPECT_EQ(QFileInfo(AppSettings(0).fileName()).fileName(), QStringLiteral("Unknown.conf"));
    // Nothing named after the registry path appears in the current folder.
    EXPECT_FALSE(QFileInfo::exists(getSettingsPath(40)));
}

// Tests run as root, whom a read-only mode bit does not stop: a folder in
// the file's place does.
TEST(AppSettings, SaveTellsWhetherTheFileTookTheValues)
{
    quendal_test::removeSettingsFile();
    {
        CAppSettings settings;
        settings.setValue(thisapp::KeyLogLevel, 3);
        // saveSettings reports whether the values reached the file; here the path is free, so it
        // gives true.
        EXPECT_TRUE(saveSettings(settings));
    }
    quendal_test::removeSettingsFile();
    // mkpath creates a folder where the file should be, so the next save has nowhere to write.
    ASSERT_TRUE(QDir().mkpath(settingsFilePath()));
    {
        CAppSettings settings;
        settings.setValue(thisapp::KeyLogLevel, 4);
        EXPECT_FALSE(saveSettings(settings));
    }
    // The blocking folder must go before the save below can succeed.
    EXPECT_TRUE(QDir(settingsFilePath()).removeRecursively());
    // Qt keeps what it could not write for the next save of the process:
    // that save goes to a file of its own, gone before the next test.
    {
        CAppSettings settings;
        EXPECT_TRUE(saveSettings(settings));
    }
    quendal_test::removeSettingsFile();
}

TEST(AppSettings, ValuesWrittenByAnotherProcessReadBackAsWritten)
{
    quendal_test::removeSettingsFile();
    // The values come from a separate process, so they are read back from the file as text and not
    // from this process's memory.
    ASSERT_TRUE(quendal_test::runSettingsWriter());
    ASSERT_TRUE(QFileInfo::exists(settingsFilePath()));

    CAppSettings settings;
    // The stored 1049 wins over the 1033 default, which applies only when the key is missing or
    // fails to convert.
    EXPECT_EQ(readSettingsUInt(settings, thisapp::KeyLocaleId, 1033), 1049u);
    // White is stored as -1: read as unsigned it would become black.
    EXPECT_EQ(readSettingsColor(settings, thisapp::KeyInputWindowBkgColor), QColor(Qt::white));
    // A stored colour returns its components unchanged: red 0x12, green 0x34, blue 0x56.
    EXPECT_EQ(readSettingsColor(settings, thisapp::KeyInputWindowTextColor), QColor(0x12, 0x34, 0x56));
    EXPECT_TRUE(readSettingsBool(settings, thisapp::KeyUseLogFile, false));
    EXPECT_FALSE(readSettingsBool(settings, thisapp::KeyOutputWindowFontBold, true));
    EXPECT_EQ(readSettingsInt(settings, thisapp::KeyLogLevel, 0), 6);
    EXPECT_EQ(readSettingsString(settings, thisapp::KeyInputWindowFontName, {}),
        QStringLiteral("DejaVu Sans Mono"));
    // A key the file lacks yields an empty optional, which leaves the default to the caller.
    EXPECT_FALSE(readSettingsColor(settings, thisapp::KeyOutputWindowBkgColor).has_value());
}

TEST(AppSettings, TextValuesThatDoNotConvertCountAsMissing)
{
    // Each line passes or fails its conversion on its own: -1 is not unsigned, abc is no number,
    // yes is not a boolean word, TRUE is accepted whatever its case, and the colour name white is
    // not read.
    quendal_test::writeSettingsFixture(QStringLiteral("LocaleId=-1\n"
                                                      "LogLevel=abc\n"
                                                      "UseLogFile=yes\n"
                                                      "InputWindowFontBold=TRUE\n"
                                                      "InputWindowBkgColor=white\n"
                                                      "InputWindowTextColor=-16777216\n"
                                                      "InputWindowFontSize=12\n"));
    CAppSettings settings;
    EXPECT_EQ(readSettingsUInt(settings, thisapp::KeyLocaleId, 1033), 1033u);
    EXPECT_EQ(readSettingsInt(settings, thisapp::KeyLogLevel, 0), 0);
    EXPECT_FALSE(readSettingsBool(settings, thisapp::KeyUseLogFile, false));
    EXPECT_TRUE(readSettingsBool(settings, thisapp::KeyInputWindowFontBold, false));
    EXPECT_FALSE(readSettingsColor(settings, thisapp::KeyInputWindowBkgColor).has_value());
    // As a 32-bit pattern -16777216 is 0xFF000000, whose low 24 bits are zero, so the colour is
    // black; -1 has every bit set and gives white.
    EXPECT_EQ(readSettingsColor(settings, thisapp::KeyInputWindowTextColor), QColor(Qt::black));
    // A valid number beside failed ones still reads, so a bad value spoils only its own key.
    EXPECT_EQ(readSettingsInt(settings, thisapp::KeyInputWindowFontSize, 9), 12);
    // WhatCopyToClipboard is absent from the fixture, so the default 1 comes back.
    EXPECT_EQ(readSettingsInt(settings, thisapp::KeyWhatCopyToClipboard, 1), 1);
}

TEST(AppSettings, ConversionsOfStoredValues)
{
    // An empty optional marks a value that the conversion must reject.
    struct Case
    {
        QVariant value;
        std::optional<int> asInt;
        std::optional<quint32> asUInt;
        std::optional<bool> asBool;
    };
    // -1 is an int but not a quint32, 4294967295 fits a quint32 but overflows int, only 0, 1, true
    // and false read as booleans, empty and trailing text are rejected, and typed bool and quint32
    // QVariants convert to all three, with 1033 counting as true because it is nonzero.
    const Case cases[] = {
        {QVariant(), std::nullopt, std::nullopt, std::nullopt},
        {QVariant(QStringLiteral("-1")), -1, std::nullopt, std::nullopt},
        {QVariant(QStringLiteral("1049")), 1049, 1049u, std::nullopt},
        {QVariant(QStringLiteral("4294967295")), std::nullopt, 4294967295u, std::nullopt},
        {QVariant(QStringLiteral("true")), std::nullopt, std::nullopt, true},
        {QVariant(QStringLiteral("false")), std::nullopt, std::nullopt, false},
        {QVariant(QStringLiteral("0")), 0, 0u, false},
        {QVariant(QStringLiteral("1")), 1, 1u, true},
        {QVariant(QStringLiteral("")), std::nullopt, std::nullopt, std::nullopt},
        {QVariant(QStringLiteral("12 apples")), std::nullopt, std::nullopt, std::nullopt},
        {QVariant(true), 1, 1u, true},
        {QVariant(static_cast<quint32>(1033)), 1033, 1033u, true},
    };
    for (const Case &c : cases) {
        // Names the failing row by the value's text.
        SCOPED_TRACE(c.value.toString().toStdString());
        EXPECT_EQ(settingsToInt(c.value), c.asInt);
        EXPECT_EQ(settingsToUInt(c.value), c.asUInt);
        EXPECT_EQ(settingsToBool(c.value), c.asBool);
    }
    // White is stored as -1, and any other colour must survive the round trip through
    // colorToSettings and settingsToColor.
    EXPECT_EQ(colorToSettings(Qt::white).toInt(), -1);
    EXPECT_EQ(settingsToColor(colorToSettings(QColor(1, 2, 3))), QColor(1, 2, 3));
}
