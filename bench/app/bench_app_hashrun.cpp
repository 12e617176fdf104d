// The hash run of the real window, offscreen, over 100 MB of text. Prints
// these figures, each measured against a bound in the same run:
//   1. Start to result with SHA-256, over reading the same text out of the
//      widget as UTF-8 and hashing it with Crypto++ directly (target <= 1.3);
//   2. the longest gap between two turns of the event loop from the F5 key
//      press to the result while Whirlpool runs, Start's reading of the
//      edited text included, and the longest after the first turn, once
//      Start has returned (target < 50 ms);
//   3. the peak memory from Start to the result beyond what the process held
//      idle with the text loaded, over 2 x the UTF-8 size + 16 MiB
//      (target <= 1);
//   4. Start's time, from the trigger to the job handed to the worker (a
//      text this long is read between events, so the loop turns meanwhile),
//      over one document()->toRawText() of the same document (target <=
//      1.0), and a second Start on the unchanged text (target <= 5 ms).
// Every Start that is meant to read the text follows an edit of it: an
// unchanged text is not read again.
// Run by hand: build/bench/app/bench_app_hashrun

#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/selectalgframe.h"
#include "bench_environment.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <cryptopp/sha.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr int64_t MiB = 1024 * 1024;
constexpr int TargetBytes = 100 * 1000 * 1000;
constexpr int Repeats = 3;

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM").
int64_t procStatusBytes(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0)
            return std::atoll(line.c_str() + prefix.size()) * 1024;
    }
    return -1;
}

// Makes the peak resident size start again from the current one.
bool resetPeakRss()
{
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    return static_cast<bool>(clearRefs);
}

// Lines of prose with a few characters outside ASCII, about 100 MB as UTF-8.
QString makeText()
{
    const QString line = QString::fromUtf8("The quick brown fox jumps over the lazy dog. Caf\xC3\xA9 "
                                           "na\xC3\xAFve, se\xC3\xB1or \xE2\x80\x94 fin.\n");
    const int lineBytes = line.toUtf8().size();
    QString text;
    text.reserve(TargetBytes / lineBytes * line.size() + line.size());
    for (int bytes = 0; bytes < TargetBytes; bytes += lineBytes)
        text += line;
    return text;
}

struct Window
{
    std::unique_ptr<CMainWindow> window;
    QPlainTextEdit *input = nullptr;
    QLineEdit *status = nullptr;
    QAction *calculate = nullptr;

    explicit Window(const QString &text)
        : window(std::make_unique<CMainWindow>())
    {
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            std::fprintf(stderr, "the window was not exposed\n");
        input = window->findChild<QPlainTextEdit *>("plainTextEditInput");
        status = window->findChild<QLineEdit *>("lineEditProgressBar");
        calculate = window->findChild<QAction *>("actionHash_calculate");
        input->setPlainText(text);
        // Let the details timer and the layout settle before measuring.
        QTest::qWait(500);
    }

    void select(const thisapp::SHashAlgId &algorithm)
    {
        window->findChild<CSelectAlgFrame *>()->selectAlgorithm(algorithm);
    }

    void start()
    {
        status->clear();
        calculate->trigger();
    }

    // Adds or takes away an "x" at the end, so that the next Start must read
    // the text again; lets the edit's handlers and the details timer pass.
    void edit()
    {
        QTextCursor cursor(input->document());
        cursor.movePosition(QTextCursor::End);
        if (input->document()->characterAt(cursor.position() - 1) == QLatin1Char('x'))
            cursor.deletePreviousChar();
        else
            cursor.insertText(QStringLiteral("x"));
        QTest::qWait(400);
    }

    // The worker has taken the job: the status frame of a large input
    // shows its start, or the run is over already.
    bool isJobHandedOver() const
    {
        const QString text = status->text();
        return text.contains(QLatin1String("processed")) || text == "Hash was calculated successfully";
    }

    // Handles events as the program's own loop does: QTest::qWaitFor sleeps
    // between its turns, which would stretch a reading done between events.
    template<typename Done>
    static void waitFor(Done done)
    {
        while (!done())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    // Until a final status: any but the progress of the run.
    bool waitForResult()
    {
        waitFor([&] {
            return !status->text().isEmpty() && !status->text().contains(QLatin1String("processed"));
        });
        return status->text() == "Hash was calculated successfully";
    }
};

double secondsOf(QElapsedTimer &timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    const BenchEnvironment environment;
    QApplication app(argc, argv);

    const QString text = makeText();
    Window w(text);

    // 3. Peak memory, first, on the fresh window: no earlier job is held.
    const int64_t utf8Size = text.toUtf8().size();
    const int64_t idleRss = procStatusBytes("VmRSS");
    const bool peakReset = resetPeakRss();
    w.select({1, 11});
    w.start();
    if (!w.waitForResult()) {
        std::fprintf(stderr, "the run did not succeed: %s\n", qPrintable(w.status->text()));
        return 1;
    }
    const int64_t peakBeyondIdle = procStatusBytes("VmHWM") - idleRss;
    const double memoryBound = 2.0 * static_cast<double>(utf8Size) + 16.0 * MiB;

    // 4. Start on the GUI thread against one raw read of the same document.
    double startSeconds = 1e9;
    double rawSeconds = 1e9;
    double unchangedSeconds = 1e9;
    for (int i = 0; i < Repeats; ++i) {
        w.edit();
        QElapsedTimer timer;
        timer.start();
        {
            const QString raw = w.input->document()->toRawText();
            rawSeconds = std::min(rawSeconds, secondsOf(timer));
        }
        timer.restart();
        w.start();
        Window::waitFor([&] { return w.isJobHandedOver(); });
        startSeconds = std::min(startSeconds, secondsOf(timer));
        w.waitForResult();

        timer.restart();
        w.start();
        unchangedSeconds = std::min(unchangedSeconds, secondsOf(timer));
        w.waitForResult();
    }

    // 1. Start to result against the bare reading and hashing.
    double ours = 1e9;
    double bare = 1e9;
    for (int i = 0; i < Repeats; ++i) {
        w.edit();
        QElapsedTimer timer;
        timer.start();
        const QByteArray utf8 = w.input->toPlainText().toUtf8();
        CryptoPP::SHA256 sha;
        uint8_t digest[CryptoPP::SHA256::DIGESTSIZE];
        sha.CalculateDigest(digest, reinterpret_cast<const uint8_t *>(utf8.constData()), utf8.size());
        bare = std::min(bare, secondsOf(timer));

        timer.restart();
        w.start();
        w.waitForResult();
        ours = std::min(ours, secondsOf(timer));
    }

    // 2. The event loop from the F5 key press to the result of a slow
    // algorithm, Start's reading included.
    w.select({1, 40});
    w.edit();
    QElapsedTimer sinceTurn;
    qint64 longestGapNs = 0;
    qint64 firstGapNs = -1;
    qint64 longestLaterGapNs = 0;
    bool measuring = false;
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        if (measuring) {
            const qint64 gap = sinceTurn.nsecsElapsed();
            longestGapNs = std::max(longestGapNs, gap);
            if (firstGapNs < 0)
                firstGapNs = gap;
            else
                longestLaterGapNs = std::max(longestLaterGapNs, gap);
        }
        sinceTurn.restart();
    });
    turn.start();
    QTest::qWait(50);
    w.status->clear();
    QElapsedTimer slowRun;
    slowRun.start();
    measuring = true;
    sinceTurn.restart();
    QTest::keyClick(w.input, Qt::Key_F5);
    w.waitForResult();
    turn.stop();
    const double slowSeconds = secondsOf(slowRun);

    std::printf(
        "input: %.1f MB as UTF-8 (%d characters)\n", static_cast<double>(utf8Size) / 1e6, text.size());
    std::printf("1. SHA-256 Start to result %.3f s, bare read + hash %.3f s: ratio %.2f (target <= 1.3)\n",
        ours, bare, ours / bare);
    std::printf("2. Whirlpool run %.2f s from the F5 key press, longest event-loop gap %.1f ms (the first, "
                "with Start, %.1f ms); after it %.1f ms (target < 50 ms)\n",
        slowSeconds, static_cast<double>(longestGapNs) / 1e6, static_cast<double>(firstGapNs) / 1e6,
        static_cast<double>(longestLaterGapNs) / 1e6);
    if (peakReset) {
        std::printf(
            "3. peak beyond idle %.1f MiB, bound 2 x UTF-8 + 16 MiB = %.1f MiB: ratio %.2f (target <= 1)\n",
            static_cast<double>(peakBeyondIdle) / MiB, memoryBound / MiB,
            static_cast<double>(peakBeyondIdle) / memoryBound);
    } else {
        std::printf("3. peak memory not measured: /proc/self/clear_refs cannot be written\n");
    }
    std::printf(
        "4. Start %.1f ms, toRawText %.1f ms: ratio %.2f (target <= 1.0); Start on the unchanged text "
        "%.3f ms (target <= 5 ms)\n",
        startSeconds * 1e3, rawSeconds * 1e3, startSeconds / rawSeconds, unchangedSeconds * 1e3);
    return 0;
}
