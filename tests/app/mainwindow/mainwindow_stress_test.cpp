// A storm of Start/Stop cycles on the real window, offscreen: random inputs
// (text, HEX and Base64, some of them invalid, most small, a few of several
// MB so that a Stop lands mid-run), random algorithms and Stops at random
// moments. After every cycle the run must be over, the status must say what
// happened, a digest must be that of the input's bytes and the controls must
// be enabled again; some runs must have been canceled in their middle, and
// the storm must not make the process grow.
//
// The seed is printed; QUENDAL_STRESS_SEED replays a storm and
// QUENDAL_STRESS_CYCLES changes its length.

#include "app/mainwindow/mainwindow.h"
#include "crypto/cryptopp/hash_factory.h"
#include "foundation/io/stream_bytes.h"
#include "mainwindow_run_fixture.h"
#include "tests/support/sanitizers.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace quendal_test;
using Access = CMainWindowTestAccess;

// Sanitized builds run several times slower; a shorter storm still crosses
// every path.
constexpr int DefaultCycles = QUENDAL_UNDER_SANITIZER ? 300 : 1000;
constexpr int MemoryBaselineCycle = 100;
constexpr long MemoryToleranceBytes = 8L * 1024 * 1024;
// Generous: a stuck run, not a slow one, is what must fail.
constexpr int RunEndBoundMs = 120000;
// Every hundredth cycle, the first one included, hashes a large text with
// MD2 and is stopped once the engine runs, so that a storm of any length and
// seed stops runs in their middle, not only when chance brings a large input
// and a late Stop together.
constexpr int MidRunStopEvery = 100;
// MD2 needs about a tenth of a second for this, a hundred times the Stop's
// random delay.
constexpr size_t MidRunStopBytes = 1000000;
constexpr thisapp::SHashAlgId Md2 = thisapp::makeHashAlgId(
    kestrow::crypto::ECryptoLibrary::CryptoPP, kestrow::crypto::ECryptoHashAlgorithm::MD2);

enum class Format { Text, Hex, Base64 };

const char *formatName(Format format)
{
    switch (format) {
    case Format::Text:
        return "Text";
    case Format::Hex:
        return "HEX";
    case Format::Base64:
        return "Base64";
    }
    return "?";
}

struct Input
{
    Format format = Format::Text;
    QString text; // what is put into the input window
    std::string bytes; // what must be hashed when the text is valid
    bool valid = true;
};

uint64_t envNumber(const char *name, uint64_t fallback)
{
    const char *value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return fallback;
    return std::strtoull(value, nullptr, 10);
}

long residentBytes()
{
    // Freed memory glibc keeps in its arenas is not a leak.
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

class Storm
{
public:
    explicit Storm(uint64_t seed)
        : random(seed)
    {
    }

    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); }
    bool chance(int percent) { return below(100) < percent; }

    // Mostly small; sometimes empty; one in twenty of 1 to 3 MB, unless the text
    // must stay one line: the editor's layout of a line of megabytes takes
    // minutes, and Base64 allows no line breaks.
    size_t byteCount(bool oneLine = false)
    {
        const int roll = below(100);
        if (roll < 5)
            return 0;
        if (roll < 75)
            return 1 + below(300);
        if (roll < 95 || oneLine)
            return 300 + below(64 * 1024);
        return 1000000 + below(2000000);
    }

    Input makeInput()
    {
        Input input;
        input.format = static_cast<Format>(below(3));
        switch (input.format) {
        case Format::Text:
            makeText(input, byteCount());
            break;
        case Format::Hex:
            makeHex(input);
            break;
        case Format::Base64:
            makeBase64(input);
            break;
        }
        return input;
    }

    Input makeText(size_t count)
    {
        Input input;
        makeText(input, count);
        return input;
    }

private:
    void makeText(Input &input, size_t count)
    {
        // Printable ASCII in lines, now and then a character of two, three
        // or four UTF-8 bytes; no CR, which the editor turns into a line break.
        static const char *const wide[] = {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9D\x84\x9E", "\xC2\xA0"};
        std::string &bytes = input.bytes;
        bytes.reserve(count + 4);
        while (bytes.size() < count) {
            const int roll = below(100);
            if (roll < 2)
                bytes += wide[below(4)];
            else if (roll < 4 || (bytes.size() % 100) == 99)
                bytes += '\n';
            else
                bytes += static_cast<char>(' ' + below(95));
        }
        input.text = QString::fromStdString(bytes);
    }

    std::string randomBytes(size_t count)
    {
        std::string bytes(count, '\0');
        for (char &byte : bytes)
            byte = static_cast<char>(below(256));
        return bytes;
    }

    void makeHex(Input &input)
    {
        // The text is at least twice the bytes: keep the large ones smaller.
        const size_t count = byteCount() / 2;
        input.bytes = randomBytes(count);
        static const char spaces[] = {' ', '\n', '\t'};
        const bool spaced = chance(50);
        int line = 0;
        std::string text;
        text.reserve(count * 3);
        const QByteArray digits
            = QByteArray::fromRawData(input.bytes.data(), static_cast<int>(count)).toHex();
        for (int i = 0; i < digits.size(); ++i) {
            const char digit = digits[i];
            text += chance(30) ? static_cast<char>(std::toupper(static_cast<unsigned char>(digit))) : digit;
            if (spaced && chance(20))
                text += spaces[below(3)];
            else if (++line % 100 == 0)
                text += '\n';
        }
        if (chance(15)) {
            input.valid = false;
            if (!text.empty() && chance(50))
                text.erase(text.find_last_not_of(" \n\t"), 1); // an odd number of digits
            else
                text.insert(below(static_cast<int>(text.size()) + 1), chance(50) ? "g" : "\xC3\xA9");
        }
        input.text = QString::fromStdString(text);
    }

    void makeBase64(Input &input)
    {
        const size_t count = byteCount(true) * 3 / 4;
        input.bytes = randomBytes(count);
        QByteArray text = QByteArray::fromRawData(input.bytes.data(), static_cast<int>(count)).toBase64();
        if (chance(15)) {
            input.valid = false;
            const int roll = below(4);
            if (roll == 0 && count % 3 == 0)
                text += 'Q'; // a lone character in the last group
            else if (roll == 1 && text.size() > 4)
                text.insert(below(text.size() - 3), '='); // padding inside the body
            else
                text.insert(below(text.size() + 1), " *~"[below(3)]);
        }
        input.text = QString::fromLatin1(text);
    }

    std::mt19937_64 random;
};

// The digest of the bytes from a hash object of its own, outside the window:
// the engines are checked against published vectors by their own tests; here
// the point is that the window hashed exactly these bytes.
QByteArray directDigest(const thisapp::SHashAlgId &algorithm, const std::string &bytes)
{
    const std::shared_ptr<kestrow::crypto::IHash> hash
        = kestrow::crypto::getHashCalculator(algorithm.libraryId, algorithm.algorithmId);
    if (!hash)
        return {};
    kestrow::io::IStreamBytes stream;
    stream.setBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    if (!hash->calculate(&stream).isOk())
        return {};
    QByteArray digest(hash->getDigestSize(), '\0');
    if (!hash->getDigest(reinterpret_cast<uint8_t *>(digest.data()), digest.size()).isOk())
        return {};
    return digest;
}

// What a cycle does besides Start.
enum class Stop {
    None, // the run ends by itself
    AtOnce, // right after Start, before the worker has reported
    Later, // from a timer at a random moment
    AfterEnd, // once the run is over: a Stop while idle
};

class MainWindowStress : public MainWindowRun
{
protected:
    void SetUp() override
    {
        MainWindowRun::SetUp();
        if (HasFatalFailure())
            return;
        for (int i = 0; i < window->getAlgorithmCount(); ++i) {
            thisapp::SHashAlgId key;
            if (window->getAlgorithm(key, i) && window->isAlgorithmAvailable(key))
                algorithms.push_back(key);
        }
        ASSERT_EQ(algorithms.size(), 41u);
        radio[0] = child<QRadioButton>("radioButtonParseAsText");
        radio[1] = child<QRadioButton>("radioButtonParseAsHex");
        radio[2] = child<QRadioButton>("radioButtonParseAsBase64");
        start = child<QAction>("actionHash_calculate");
        stop = child<QAction>("actionHash_stop");
    }

    void pressStart(bool byKey)
    {
        if (byKey)
            QTest::keyClick(input, Qt::Key_F5);
        else
            start->trigger();
    }

    void pressStop(bool byKey)
    {
        if (byKey)
            QTest::keyClick(window.get(), Qt::Key_F8);
        else
            stop->trigger();
    }

    void expectControlsEnabled()
    {
        EXPECT_TRUE(input->isEnabled());
        EXPECT_TRUE(start->isEnabled());
        EXPECT_TRUE(child<QAction>("actionHash_selectAlgorithm")->isEnabled());
        EXPECT_TRUE(child<QAction>("actionFile_clearInputText")->isEnabled());
        EXPECT_TRUE(child<QPushButton>("buttonClearInputText")->isEnabled());
    }

    // One Start with what goes with it, then the checks.
    void cycle(Storm &storm, bool midRunStop)
    {
        const Input job = midRunStop ? storm.makeText(MidRunStopBytes) : storm.makeInput();
        const thisapp::SHashAlgId algorithm
            = midRunStop ? Md2 : algorithms[storm.below(static_cast<int>(algorithms.size()))];
        const Stop plan = midRunStop ? Stop::Later : static_cast<Stop>(storm.below(4));
        const bool secondStart = storm.chance(10);
        SCOPED_TRACE(testing::Message() << formatName(job.format) << ", " << job.text.size() << " characters"
                                        << (job.valid ? "" : ", invalid") << ", algorithm {"
                                        << algorithm.libraryId << ", " << algorithm.algorithmId << "}, stop "
                                        << static_cast<int>(plan) << (secondStart ? ", second Start" : ""));

        radio[static_cast<int>(job.format)]->setChecked(true);
        select(algorithm);
        input->setPlainText(job.text);
        // The previous cycle's status must not pass for this one's.
        statusLine->clear();

        pressStart(storm.chance(50));
        if (!job.valid) {
            // Refused on the spot, no run started.
            EXPECT_EQ(status(), job.format == Format::Hex ? InvalidHex : InvalidBase64);
            EXPECT_TRUE(Access::isRunOver(*window));
            EXPECT_TRUE(hex->toPlainText().isEmpty());
            expectControlsEnabled();
            ++tally.invalid;
            return;
        }

        bool stopPressed = false;
        // Whether the engine was inside its run when the Stop came.
        bool stopMidRun = false;
        const bool stopByKey = storm.chance(50);
        const auto pressStopNow = [&] {
            stopPressed = true;
            if (const auto running = Access::hash(*window))
                stopMidRun = running->isRunning();
            pressStop(stopByKey);
        };
        QTimer stopTimer;
        stopTimer.setSingleShot(true);
        QObject::connect(&stopTimer, &QTimer::timeout, pressStopNow);
        if (plan == Stop::AtOnce) {
            pressStopNow();
        } else if (plan == Stop::Later && job.bytes.size() > 100000) {
            // A large input: Stop at a random moment once the engine is in
            // its run. Events are handled meanwhile, so the worker's signals
            // arrive as they would for a user.
            const auto engineRunning = [&] {
                const auto running = Access::hash(*window);
                return running && running->isRunning();
            };
            using Clock = std::chrono::steady_clock;
            const auto deadline = Clock::now() + std::chrono::seconds(10);
            while (!Access::isRunOver(*window) && !engineRunning() && Clock::now() < deadline)
                QCoreApplication::processEvents();
            const auto stopAt = Clock::now() + std::chrono::microseconds(storm.below(1000));
            while (!Access::isRunOver(*window) && Clock::now() < stopAt)
                QCoreApplication::processEvents();
            pressStopNow();
        } else if (plan == Stop::Later) {
            // Small inputs end within a millisecond or two: the spread lets a
            // Stop land before, during and after the run.
            stopTimer.start(storm.below(3));
        }
        if (secondStart && !Access::isRunOver(*window)) {
            // To the window: the input is disabled once the run has begun.
            QTest::keyClick(window.get(), Qt::Key_F5);
            EXPECT_EQ(status(), AlreadyRunning) << "a Start during a run";
            ++tally.refused;
        }

        const bool ended = QTest::qWaitFor([&] { return Access::isRunOver(*window); }, RunEndBoundMs);
        stopTimer.stop();
        ASSERT_TRUE(ended) << "the run is stuck; status: " << status().toStdString();
        if (plan == Stop::AfterEnd)
            pressStop(stopByKey);

        const QString final = status();
        if (final == Canceled) {
            ++tally.canceled;
            if (stopMidRun)
                ++tally.canceledMidRun;
            if (stopMidRun && midRunStop)
                ++tally.madeCanceledMidRun;
            EXPECT_TRUE(stopPressed) << "canceled without a Stop";
            EXPECT_TRUE(hex->toPlainText().isEmpty());
            EXPECT_TRUE(base64->toPlainText().isEmpty());
        } else {
            ASSERT_EQ(final, Success);
            ++tally.finished;
            const QByteArray digest = directDigest(algorithm, job.bytes);
            ASSERT_FALSE(digest.isEmpty());
            EXPECT_EQ(hex->toPlainText(), QString::fromLatin1(digest.toHex().toUpper()));
            EXPECT_EQ(base64->toPlainText(), QString::fromLatin1(digest.toBase64()));
        }
        expectControlsEnabled();
    }

    // Memory taken with a tiny last job, so that the last input of the storm
    // and its job text do not count.
    long settledMemory()
    {
        radio[0]->setChecked(true);
        input->setPlainText(QStringLiteral("x"));
        pressStart(true);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Access::isRunOver(*window); }, RunEndBoundMs));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        return residentBytes();
    }

    struct
    {
        int finished = 0;
        int canceled = 0;
        int canceledMidRun = 0;
        int midRunStops = 0; // cycles made to stop mid-run
        int madeCanceledMidRun = 0; // those of them that were
        int invalid = 0;
        int refused = 0;
    } tally;
    std::vector<thisapp::SHashAlgId> algorithms;
    QRadioButton *radio[3] = {};
    QAction *start = nullptr;
    QAction *stop = nullptr;
};

} // namespace

TEST_F(MainWindowStress, StartStopStorm)
{
    const uint64_t seed = envNumber("QUENDAL_STRESS_SEED", std::random_device {}());
    const int cycles = static_cast<int>(envNumber("QUENDAL_STRESS_CYCLES", DefaultCycles));
    std::printf("Start/Stop storm: %d cycles, seed %llu (replay with QUENDAL_STRESS_SEED=%llu)\n", cycles,
        static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
    std::fflush(stdout);
    SCOPED_TRACE(testing::Message() << "QUENDAL_STRESS_SEED=" << seed);

    Storm storm(seed);
    const auto began = std::chrono::steady_clock::now();
    long baseline = 0;
    for (int i = 0; i < cycles; ++i) {
        SCOPED_TRACE(testing::Message() << "cycle " << i);
        const bool midRunStop = i % MidRunStopEvery == 0;
        tally.midRunStops += midRunStop ? 1 : 0;
        ASSERT_NO_FATAL_FAILURE(cycle(storm, midRunStop));
        // One broken cycle is enough to report; a thousand copies are not.
        ASSERT_FALSE(HasFailure());
        if (i + 1 == MemoryBaselineCycle)
            baseline = settledMemory();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("Start/Stop storm: %d cycles in %.1f s: %d finished, %d canceled (%d of them mid-run, %d of "
                "the %d cycles made to), %d invalid inputs refused, %d second Starts refused\n",
        cycles, seconds, tally.finished, tally.canceled, tally.canceledMidRun, tally.madeCanceledMidRun,
        tally.midRunStops, tally.invalid, tally.refused);
    // A Stop that did nothing to a running engine would let every run end
    // with a right digest; only a run canceled in its middle shows it works.
    if (tally.midRunStops > 0) {
        EXPECT_GT(tally.canceledMidRun, 0)
            << "no run was canceled mid-run in " << tally.midRunStops << " cycles made to stop one";
    }

    // Only the memory bound is skipped here, not the test: the storm's
    // checks above ran and passed.
    const char *skipped = nullptr;
    if (QUENDAL_UNDER_SANITIZER)
        skipped = "the sanitizer's allocator keeps freed memory in quarantine and shadow, so the "
                  "process's size says nothing about leaks (the ASan build's LeakSanitizer looks for them)";
    else if (cycles <= MemoryBaselineCycle)
        skipped = "too few cycles";
    if (skipped != nullptr) {
        std::printf("Memory bound skipped: %s\n", skipped);
        RecordProperty("memory_bound", std::string("skipped: ") + skipped);
        return;
    }
    const long after = settledMemory();
    std::printf("Resident memory: %.1f MiB after %d cycles, %.1f MiB after the storm\n", baseline / 1048576.0,
        MemoryBaselineCycle, after / 1048576.0);
    EXPECT_LE(after - baseline, MemoryToleranceBytes);
}
