#pragma once
// Shared by the tests that drive the main window's hash run offscreen: access
// to the window's run state, the window fixture, and input helpers.

#include "app/appsettings.h"
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/selectalgframe.h"
#include "app_test_support.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QTest>

#include <memory>
#include <mutex>
#include <ostream>

// Readable failure messages for Qt strings.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

class CMainWindowTestAccess
{
public:
    static kestrow::sync::ILockable &jobLock(CMainWindow &window) { return window.hashData; }
    static std::shared_ptr<kestrow::crypto::IHash> hash(CMainWindow &window) { return window.hash.get(); }
    static void setHash(CMainWindow &window, std::shared_ptr<kestrow::crypto::IHash> value)
    {
        std::lock_guard<decltype(window.hash)> guard(window.hash);
        window.hash.value = std::move(value);
    }
    static void waitForWorker(CMainWindow &window) { window.hashThread.wait(); }
    // A run is over when its finished slot has run and its worker has returned.
    static bool isRunOver(CMainWindow &window) { return !window.runActive && !window.hashThread.isRunning(); }
    // Start's reading of a large input, which goes on between events.
    static bool isReading(CMainWindow &window) { return window.inputReader != nullptr; }
    // One slice of that reading, as a turn of it would read; true while
    // more is left to read.
    static bool readOneSlice(CMainWindow &window)
    {
        return window.inputReader != nullptr && !window.inputReader->readSlice();
    }
};

namespace quendal_test {

inline const QString Success = QStringLiteral("Hash was calculated successfully");
inline const QString Canceled = QStringLiteral("Hash calculation was canceled");
inline const QString AlreadyRunning = QStringLiteral("Hash calculation already running.");
inline const QString InvalidHex = QStringLiteral("Invalid HEX text!");
inline const QString InvalidBase64 = QStringLiteral("Invalid Base64 text!");

// A shown, active main window with fresh settings, its input focused.
class MainWindowRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        {
            CAppSettings settings;
            settings.clear();
        }
        window = std::make_unique<CMainWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        input = child<QPlainTextEdit>("plainTextEditInput");
        hex = child<QPlainTextEdit>("plainTextEditHashHex");
        base64 = child<QPlainTextEdit>("plainTextEditHashBase64");
        statusLine = child<QLineEdit>("lineEditProgressBar");
        input->setFocus();
    }

    void TearDown() override { window.reset(); }

    template<typename T>
    T *child(const char *name)
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    void select(const thisapp::SHashAlgId &algorithm)
    {
        window->findChild<CSelectAlgFrame *>()->selectAlgorithm(algorithm);
    }

    void setSetting(const char *key, const QVariant &value)
    {
        CAppSettings settings;
        settings.setValue(QString::fromLatin1(key), value);
    }

    QString status() const { return statusLine->text(); }

    bool waitForStatus(const QString &text)
    {
        return QTest::qWaitFor([&] { return status() == text; }, 20000);
    }

    // Start with F5 and wait for the run's final status.
    bool runAndWait(const QString &expectedStatus = Success)
    {
        // The status of the previous run must not count for this one.
        statusLine->clear();
        QTest::keyClick(input, Qt::Key_F5);
        return waitForStatus(expectedStatus);
    }

    QColor statusColor() const { return statusLine->palette().color(QPalette::Text); }
    QWidget *statusFrame() { return statusLine->parentWidget(); }

    std::unique_ptr<CMainWindow> window;
    QPlainTextEdit *input = nullptr;
    QPlainTextEdit *hex = nullptr;
    QPlainTextEdit *base64 = nullptr;
    QLineEdit *statusLine = nullptr;
};

} // namespace quendal_test
