// The hash object's run, driven with a scripted engine, stream and callback:
// what is read and absorbed, what is reported, how each failure ends a run,
// and that every run ends through the same end-of-run step.

#include "crypto/api/hash_object.h"
#include "crypto/cryptopp/hash.h"
#include "crypto/skein/hash.h"
#include "tests/support/hex.h"
#include "tests/support/messages.h"
#include "tests/support/sanitizers.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <limits>
#include <mutex>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using kestrow::EResultCategory;
using kestrow::EResultCode;
using kestrow::Result;
using kestrow::ResultCode;
using kestrow::crypto::IHashCallback;
using Bytes = std::vector<uint8_t>;

// ---------------------------------------------------------------------------
// Fakes

// What the engine did, and what it is told to do.
struct EngineScript
{
    // Each counter goes up once per call of that engine step, so a test can check how often the
    // hash object drove it; tests reset the whole script with `script = {}` between cases.
    int inits = 0;
    int finalizes = 0;
    int digestFetches = 0;
    int clears = 0;
    std::vector<int> updates; // the size of each update
    // The bytes passed to update since the last init, in order. init empties it, so each run's
    // digest covers only that run's bytes.
    Bytes absorbed;

    // The results init, finalize and getDigest hand back. Default-constructed, they equal Ok, so
    // an untouched script lets every step succeed.
    Result initResult;
    Result finalizeResult;
    Result digestResult;
    // Zero-based index into `updates`, which keeps growing across runs until it is reset. That
    // update records its size, absorbs nothing and returns `updateResult`. At -1 it never matches,
    // since indices start at 0.
    int failUpdateAt = -1;
    Result updateResult;
    // At this update index `thrower` is called, after the size is recorded; `thrower` must be set
    // whenever this is not -1.
    int throwUpdateAt = -1;
    std::function<void()> thrower;
};

// A 20-byte digest that depends on every byte and its position, so a lost,
// repeated or reordered byte shows.
Bytes fakeDigestOf(const Bytes &message)
{
    // The first 8 bytes hold the length, low byte first: a 20-byte message gives digest[0] = 20
    // and zeros in bytes 1 to 7.
    Bytes digest(20, 0);
    const uint64_t length = message.size();
    for (int i = 0; i < 8; ++i)
        digest[static_cast<size_t>(i)] = static_cast<uint8_t>(length >> (8 * i));
    for (size_t j = 0; j < message.size(); ++j)
        digest[8 + j % 12] = static_cast<uint8_t>(digest[8 + j % 12] * 31 + message[j] + j);
    return digest;
}

// The engine the hash objects under test are built on. It keeps only its own digest and records
// its calls in the static script, which must point at a live EngineScript whenever a hash object
// calls it, its destructor included.
class FakeEngine : public kestrow::crypto::IHashEngine
{
public:
    static constexpr int DigestSize = 20;
    // The engine lives inside the hash object; the test reaches it here.
    static inline EngineScript *script = nullptr;

    // Fixed ids that the first test expects the hash object to pass through unchanged.
    int getLibraryId() override { return 7; }
    int getAlgorithmId() override { return 77; }
    int getDigestSize() override { return DigestSize; }
    int getLibraryVersion() override { return 1; }

    // Resets the absorbed bytes and the digest before returning `initResult`, so a failed init
    // still leaves no earlier state.
    Result init() override
    {
        ++script->inits;
        script->absorbed.clear();
        digest.assign(DigestSize, 0);
        return script->initResult;
    }

    // Only counts; the count is how tests see the end-of-run step and the destructor reach the
    // engine.
    void clear() override { ++script->clears; }
    bool isInitialized() override { return true; }

    Result update(const uint8_t *data, int size) override
    {
        // The index is read before the push, so the first update ever recorded is index 0.
        const int index = static_cast<int>(script->updates.size());
        script->updates.push_back(size);
        if (index == script->throwUpdateAt)
            script->thrower();
        if (index == script->failUpdateAt)
            return script->updateResult;
        // A size-0 update, as for an empty message, is recorded but appends nothing.
        if (size > 0)
            script->absorbed.insert(script->absorbed.end(), data, data + size);
        return {};
    }

    Result finalize() override
    {
        // Counted even when it fails. On success the digest is computed from everything absorbed
        // since init.
        ++script->finalizes;
        if (!script->finalizeResult.isOk())
            return script->finalizeResult;
        digest = fakeDigestOf(script->absorbed);
        return {};
    }

    Result getDigest(uint8_t *buffer, int size) override
    {
        // Counted before the scripted result is checked. On success the copy is left to the
        // library's copyDigest helper, given the caller's buffer size.
        ++script->digestFetches;
        if (!script->digestResult.isOk())
            return script->digestResult;
        return kestrow::crypto::internal::copyDigest(digest.data(), DigestSize, buffer, size);
    }

private:
    // Starts as zeros, the same value init restores.
    Bytes digest = Bytes(DigestSize, 0);
};

// A stream over bytes that can fail, stall, lie or throw at a given read.
class FakeStream : public kestrow::io::internal::IIStream<char>
{
public:
    // The stream serves `content` from `position` onward. The public fields below script which
    // read fails, stalls, overclaims or calls back.
    explicit FakeStream(Bytes content)
        : content(std::move(content))
    {
    }

    // The length asked for by each read call, in order, failed calls included.
    std::vector<int> asked;
    // When set, getSize reports this instead of the content's length, so the hash object can be
    // told the stream is empty or negative in size.
    std::optional<int64_t> reportedSize;
    int failAt = -1;
    ResultCode failError;
    // From this read index on, reads succeed with got = 0 and copy nothing.
    int emptySuccessFrom = -1;
    // At this read index, `got` is one more than the bytes actually copied.
    int overclaimAt = -1;
    std::function<void(int)> onRead; // called with the read's index first

    bool isAtStart() override { return position == 0; }
    bool isAtEnd() override { return position >= content.size(); }

    bool read(char *dst, int len, int &got) override
    {
        // The index is taken before the push, so read 0 is the first call.
        const int index = static_cast<int>(asked.size());
        asked.push_back(len);
        // Cleared on every call, so getLastError reports only the latest read; a plain
        // end-of-content failure thus leaves an empty error.
        lastError = {};
        // Runs after the read is recorded in `asked` but before any outcome, so a hook that throws
        // or calls stop still counts as one asked read.
        if (onRead)
            onRead(index);
        // A scripted failure wins over every other script and over the content.
        if (index == failAt) {
            lastError = failError;
            return false;
        }
        if (emptySuccessFrom >= 0 && index >= emptySuccessFrom) {
            // A reader that keeps asking would loop; after a while give it
            // an error it cannot mistake for the right answer.
            if (index > emptySuccessFrom + 100) {
                lastError = ResultCode(5, 9999);
                return false;
            }
            got = 0;
            return true;
        }
        // Copies at most what remains. With 20 bytes and len 8, the third read starts at position
        // 16 and gets 4.
        const size_t n = std::min(static_cast<size_t>(len), content.size() - position);
        // Past the end of the content a read fails without setting an error.
        if (n == 0)
            return false;
        std::memcpy(dst, content.data() + position, n);
        position += n;
        // Overclaim reports n + 1 while only n bytes were written to `dst`.
        got = static_cast<int>(n) + (index == overclaimAt ? 1 : 0);
        return true;
    }

    // Succeeds only when the underlying read reports exactly one byte.
    bool readByte(char *out) override
    {
        int got = 0;
        return read(out, 1, got) && got == 1;
    }

    int64_t getSize() override { return reportedSize.value_or(static_cast<int64_t>(content.size())); }
    ResultCode getLastError() override { return lastError; }

private:
    Bytes content;
    size_t position = 0;
    ResultCode lastError;
};

// The arguments of one progress callback.
struct Progress
{
    int64_t done;
    float percent;
    uint64_t userData;
};

// Records the order of callbacks by name and keeps their arguments. Each optional hook runs after
// the recording, so a hook can call back into the hash object mid-run and the event is already
// logged.
class Recorder : public IHashCallback
{
public:
    std::vector<std::string> events;
    std::vector<Progress> progress;
    uint64_t startedUserData = 0;
    bool stopped = false;
    Result finishedResult;
    uint64_t finishedUserData = 0;
    std::function<void()> onStarted;
    std::function<void()> onProgress;
    std::function<void()> onFinished;

    void onHashCalculationProgress(int64_t bytesDone, float percent, uint64_t userData) override
    {
        events.push_back("progress");
        progress.push_back({bytesDone, percent, userData});
        if (onProgress)
            onProgress();
    }

    void onHashCalculationStarted(uint64_t userData) override
    {
        events.push_back("started");
        startedUserData = userData;
        if (onStarted)
            onStarted();
    }

    void onHashCalculationFinished(bool stoppedFlag, const Result *result, uint64_t userData) override
    {
        events.push_back("finished");
        stopped = stoppedFlag;
        // Copies the result out, so the recorder depends on the pointer being non-null.
        finishedResult = *result;
        finishedUserData = userData;
        if (onFinished)
            onFinished();
    }
};

Bytes pattern(size_t length)
{
    return quendal::test::patternMessage(length);
}

// What a new object's digest reads as, and what a run that does not finish leaves behind.
Bytes zeros()
{
    return Bytes(FakeEngine::DigestSize, 0);
}

const Result Ok {};
const Result Stopped {EResultCode::StoppedByRequest};
const Result AlreadyRunning {EResultCode::AlreadyRunning};
const Result InvalidArgument {EResultCode::InvalidArgument};
const ResultCode StreamReadFailed {EResultCode::StreamReadFailed};
// The result the tests expect when a hash object catches an exception it does not name more
// closely.
const Result OtherException {ResultCode(EResultCategory::CryptoPP, 6), EResultCode::HashCalculation};

// ---------------------------------------------------------------------------
// The run, on the Skein template (the Crypto++ one shares every line of it)

using SkeinHash = kestrow::skein::internal::Hash<FakeEngine>;
using CryptoppHash = kestrow::cryptopp::internal::CHash<FakeEngine>;

// Fixture shared by both hash objects. SetUp points the engine script at this fixture before
// creating the object. TearDown destroys the object before clearing the pointer, because the
// destructor's call to the engine's clear dereferences the script.
template<class HashObject>
class HashRunBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FakeEngine::script = &script;
        hash = std::make_unique<HashObject>();
    }
    void TearDown() override
    {
        hash.reset();
        FakeEngine::script = nullptr;
    }

    // Pre-filled with 0xEE so any byte the hash object does not write stays visible; expects the
    // read itself to succeed.
    Bytes storedDigest()
    {
        Bytes digest(FakeEngine::DigestSize, 0xEE);
        EXPECT_EQ(hash->getDigest(digest.data(), static_cast<int>(digest.size())), Ok);
        return digest;
    }

    EngineScript script;
    Recorder recorder;
    std::unique_ptr<HashObject> hash;
};

using HashRun = HashRunBase<SkeinHash>;

// A new object is idle, has progress 0 and a digest of all zeros.
TEST_F(HashRun, NewObjectHoldsZeroDigestAndForwardsTheEngineIds)
{
    EXPECT_EQ(hash->getLibraryId(), 7);
    EXPECT_EQ(hash->getAlgorithmId(), 77);
    EXPECT_EQ(hash->getDigestSize(), FakeEngine::DigestSize);
    EXPECT_FALSE(hash->isRunning());
    EXPECT_EQ(hash->getProgress(), 0.0f);
    EXPECT_EQ(storedDigest(), zeros());
}

// 20 bytes in blocks of 8 gives reads of 8, 8 and 4. Progress is done / 20 as a percent: 8 → 40,
// 16 → 80, 20 → 100. The engine is cleared once, by the end-of-run step.
TEST_F(HashRun, ReadsBlocksFeedsThemAndReportsEachStep)
{
    const Bytes message = pattern(20);
    FakeStream stream(message);
    recorder.onFinished = [&] {
        // Still running inside the finish callback: the digest is not yet readable.
        EXPECT_TRUE(hash->isRunning());
        Bytes digest(FakeEngine::DigestSize);
        EXPECT_EQ(hash->getDigest(digest.data(), FakeEngine::DigestSize), AlreadyRunning);
    };

    EXPECT_EQ(hash->calculate(&stream, 8, 0, &recorder, 42), Ok);

    EXPECT_EQ(stream.asked, (std::vector<int> {8, 8, 4}));
    EXPECT_EQ(script.updates, (std::vector<int> {8, 8, 4}));
    EXPECT_EQ(script.absorbed, message);
    EXPECT_EQ(script.inits, 1);
    EXPECT_EQ(script.finalizes, 1);
    EXPECT_EQ(script.digestFetches, 1);
    EXPECT_EQ(script.clears, 1);

    EXPECT_EQ(recorder.events,
        (std::vector<std::string> {"started", "progress", "progress", "progress", "finished"}));
    EXPECT_EQ(recorder.startedUserData, 42u);
    ASSERT_EQ(recorder.progress.size(), 3u);
    EXPECT_EQ(recorder.progress[0].done, 8);
    EXPECT_FLOAT_EQ(recorder.progress[0].percent, 40.0f);
    EXPECT_EQ(recorder.progress[1].done, 16);
    EXPECT_FLOAT_EQ(recorder.progress[1].percent, 80.0f);
    EXPECT_EQ(recorder.progress[2].done, 20);
    EXPECT_FLOAT_EQ(recorder.progress[2].percent, 100.0f);
    EXPECT_EQ(recorder.progress[2].userData, 42u);
    EXPECT_FALSE(recorder.stopped);
    EXPECT_EQ(recorder.finishedResult, Ok);
    EXPECT_EQ(recorder.finishedUserData, 42u);

    EXPECT_FALSE(hash->isRunning());
    // Progress goes back to 0 once the run is over.
    EXPECT_EQ(hash->getProgress(), 0.0f);
    EXPECT_EQ(storedDigest(), fakeDigestOf(message));
}

// Reads are sized to what remains of the reported length: 7 bytes gives one read of 7, and 16
// gives exactly two reads of 8 with no empty third read.
TEST_F(HashRun, BlockBoundariesDecideTheReads)
{
    const struct
    {
        size_t length;
        std::vector<int> reads;
    } cases[] = {
        {7, {7}},
        {8, {8}},
        {9, {8, 1}},
        {16, {8, 8}},
        {17, {8, 8, 1}},
    };
    for (const auto &c : cases) {
        // Only the script is reset; the same hash object serves every case.
        script = {};
        const Bytes message = pattern(c.length);
        FakeStream stream(message);
        EXPECT_EQ(hash->calculate(&stream, 8, 0, nullptr), Ok) << c.length;
        EXPECT_EQ(stream.asked, c.reads) << c.length;
        EXPECT_EQ(storedDigest(), fakeDigestOf(message)) << c.length;
    }
}

// A size of 0 or below is taken as an empty message, even though the stream holds 3 bytes. There
// are no reads, one update of size 0 and one finalize. The stop is reported as requested, yet the
// result is Ok.
TEST_F(HashRun, EmptyStreamIsTheEmptyMessageWithoutReadsOrProgress)
{
    for (int64_t size : {int64_t {0}, int64_t {-5}}) {
        script = {};
        recorder = {};
        FakeStream stream(pattern(3));
        stream.reportedSize = size;
        // A stop asked for here is never looked at: there is no block.
        recorder.onStarted = [&] { hash->stop(); };

        EXPECT_EQ(hash->calculate(&stream, 8, 0, &recorder, 5), Ok) << size;

        EXPECT_TRUE(stream.asked.empty());
        EXPECT_EQ(script.updates, (std::vector<int> {0}));
        EXPECT_EQ(script.finalizes, 1);
        EXPECT_EQ(recorder.events, (std::vector<std::string> {"started", "finished"}));
        EXPECT_TRUE(recorder.stopped);
        EXPECT_EQ(storedDigest(), fakeDigestOf({}));
    }
}

// With 32 bytes in blocks of 8 there are 4 blocks. A period of 0 reports all 4, and the largest
// period reports only the first.
TEST_F(HashRun, ProgressPeriodPacesTheReportsAfterTheFirstBlock)
{
    const struct
    {
        uint32_t period;
        size_t reports;
    } cases[] = {
        {0, 4}, // every block
        {std::numeric_limits<uint32_t>::max(), 1}, // only the first one
    };
    for (const auto &c : cases) {
        recorder = {};
        FakeStream stream(pattern(32));
        EXPECT_EQ(hash->calculate(&stream, 8, c.period, &recorder), Ok);
        ASSERT_EQ(recorder.progress.size(), c.reports) << c.period;
        EXPECT_EQ(recorder.progress[0].done, 8);
    }
}

// The callback has no effect on what is hashed: both runs of the same 21 bytes store the same
// digest.
TEST_F(HashRun, WithoutCallbackTheResultAndDigestAreTheSame)
{
    FakeStream withCallback(pattern(21));
    EXPECT_EQ(hash->calculate(&withCallback, 8, 0, &recorder), Ok);
    const Bytes expected = storedDigest();

    FakeStream without(pattern(21));
    EXPECT_EQ(hash->calculate(&without, 8, 0, nullptr), Ok);
    EXPECT_EQ(storedDigest(), expected);
}

// 70000 bytes with the default block of 32768 is 32768 + 32768 + 4464.
TEST_F(HashRun, ShortFormsFillInTheDefaults)
{
    // DefaultHashBlockSize, no callback, userData 0.
    FakeStream alone(pattern(70000));
    EXPECT_EQ(hash->calculate(&alone), Ok);
    EXPECT_EQ(alone.asked, (std::vector<int> {32768, 32768, 4464}));

    FakeStream withCallback(pattern(10));
    // Pre-set to 99 so that the overwrite to 0 proves the short form passes userData 0.
    recorder.startedUserData = 99;
    EXPECT_EQ(hash->calculate(&withCallback, &recorder), Ok);
    EXPECT_EQ(withCallback.asked, (std::vector<int> {10}));
    EXPECT_EQ(recorder.startedUserData, 0u);
    EXPECT_EQ(recorder.progress.size(), 1u); // the first block is always reported

    FakeStream fourArguments(pattern(10));
    recorder = {};
    recorder.finishedUserData = 99;
    EXPECT_EQ(hash->calculate(&fourArguments, 4, 0, &recorder), Ok);
    EXPECT_EQ(fourArguments.asked, (std::vector<int> {4, 4, 2}));
    EXPECT_EQ(recorder.finishedUserData, 0u);
}

// ---------------------------------------------------------------------------
// Stop requests

TEST_F(HashRun, StopBeforeTheFirstBlockEndsTheRunAsStopped)
{
    // A stop asked for in the started callback ends the run before any read. There is no finalize,
    // the engine is still cleared once, and the digest stays at zeros.
    FakeStream stream(pattern(20));
    recorder.onStarted = [&] { hash->stop(); };

    EXPECT_EQ(hash->calculate(&stream, 8, 0, &recorder), Stopped);

    EXPECT_TRUE(stream.asked.empty());
    EXPECT_TRUE(recorder.stopped);
    EXPECT_EQ(recorder.finishedResult, Stopped);
    EXPECT_EQ(script.finalizes, 0);
    EXPECT_EQ(script.clears, 1);
    EXPECT_EQ(storedDigest(), zeros());
}

TEST_F(HashRun, StopAfterTheLastBlocksStopTestStillSucceeds)
{
    const Bytes message = pattern(20);
    FakeStream stream(message);
    // Stop is asked for during the third and last read. No later block check sees it, so the run
    // completes, while the finish callback still reports the request.
    stream.onRead = [&](int index) {
        if (index == 2)
            hash->stop();
    };

    EXPECT_EQ(hash->calculate(&stream, 8, 0, &recorder), Ok);

    EXPECT_TRUE(recorder.stopped); // a stop was asked for, though it came too late
    EXPECT_EQ(recorder.finishedResult, Ok);
    EXPECT_EQ(storedDigest(), fakeDigestOf(message));
}

// The stop request is reset when a run begins, so an earlier stop neither ends this run nor is
// reported.
TEST_F(HashRun, StopBeforeCalculateHasNoEffectOnTheRun)
{
    hash->stop();
    FakeStream stream(pattern(20));
    EXPECT_EQ(hash->calculate(&stream, 8, 0, &recorder), Ok);
    EXPECT_FALSE(recorder.stopped);
}

// A handshake makes the other thread's stop arrive while read 1 is in progress. The hash object
// finishes that block and checks for the stop before read 2.
TEST_F(HashRun, StopFromAnotherThreadTakesEffectAtTheNextBlock)
{
    std::mutex mutex;
    std::condition_variable changed;
    bool inside = false;
    bool stopSent = false;

    FakeStream stream(pattern(40));
    stream.onRead = [&](int index) {
        if (index != 1)
            return;
        std::unique_lock<std::mutex> lock(mutex);
        inside = true;
        changed.notify_all();
        // The wait releases the mutex, so the stopper thread can take it, see `inside` and send
        // the stop.
        changed.wait(lock, [&] { return stopSent; });
    };

    std::thread stopper([&] {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return inside; });
        // From another thread the object reports itself running while a read is blocked.
        EXPECT_TRUE(hash->isRunning());
        hash->stop();
        stopSent = true;
        changed.notify_all();
    });
    const Result result = hash->calculate(&stream, 8, 0, &recorder);
    stopper.join();

    EXPECT_EQ(result, Stopped);
    EXPECT_EQ(stream.asked.size(), 2u); // the block being read was finished, no further one
    EXPECT_EQ(script.updates.size(), 2u);
    EXPECT_TRUE(recorder.stopped);
    EXPECT_EQ(storedDigest(), zeros());
}

TEST_F(HashRun, NextRunStartsAfreshAfterAStoppedOne)
{
    FakeStream first(pattern(20));
    recorder.onStarted = [&] { hash->stop(); };
    EXPECT_EQ(hash->calculate(&first, 8, 0, &recorder), Stopped);

    const Bytes message = pattern(12);
    FakeStream second(message);
    recorder = {};
    EXPECT_EQ(hash->calculate(&second, 8, 0, &recorder), Ok);
    EXPECT_FALSE(recorder.stopped);
    EXPECT_EQ(storedDigest(), fakeDigestOf(message));
}

// ---------------------------------------------------------------------------
// Failures: each ends the run at once, through the one end-of-run step

TEST_F(HashRun, FailedReadGivesTheStreamErrorInTheReadContext)
{
    // Covers an empty stream error too. The result pairs the stream's last error with the
    // StreamReadFailed context, and stays a failure even when the stream reports 0/0.
    for (const ResultCode &lastError : {ResultCode(), ResultCode(5, 45)}) {
        script = {};
        recorder = {};
        FakeStream good(pattern(8));
        ASSERT_EQ(hash->calculate(&good, 8, 0, nullptr), Ok); // a digest to lose

        FakeStream stream(pattern(20));
        stream.failAt = 1;
        stream.failError = lastError;
        const Result expected(lastError, StreamReadFailed);

        const Result result = hash->calculate(&stream, 8, 0, &recorder);

        EXPECT_EQ(result, expected);
        EXPECT_FALSE(result.isOk()); // also when the stream's own error is 0/0
        EXPECT_EQ(recorder.finishedResult, expected);
        // One update from the good 8-byte run and one for this run's first block; the failing
        // second read adds none.
        EXPECT_EQ(script.updates.size(), 2u); // the good block before it only
        EXPECT_EQ(script.finalizes, 1); // that of the good run
        EXPECT_FALSE(hash->isRunning());
        EXPECT_EQ(storedDigest(), zeros()) << "never an earlier run's digest";
    }
}

// Read 1 succeeds with no bytes. The hash object ends the run at once with an empty stream error;
// the fake's own error after 100 more reads would not match here.
TEST_F(HashRun, ReadThatSucceedsWithNoBytesEndsTheRunInsteadOfLooping)
{
    FakeStream stream(pattern(20));
    stream.emptySuccessFrom = 1;

    const Result result = hash->calculate(&stream, 8, 0, &recorder);

    EXPECT_EQ(result, Result(ResultCode(), StreamReadFailed));
    EXPECT_EQ(stream.asked.size(), 2u);
    EXPECT_EQ(recorder.finishedResult, result);
    EXPECT_EQ(storedDigest(), zeros());
}

// The first read claims 9 bytes for 8 asked, and the run fails before any update.
TEST_F(HashRun, ReadThatClaimsMoreThanAskedFails)
{
    FakeStream stream(pattern(20));
    stream.overclaimAt = 0;
    EXPECT_EQ(hash->calculate(&stream, 8, 0, nullptr), Result(ResultCode(), StreamReadFailed));
    EXPECT_TRUE(script.updates.empty());
}

// Updates per case: init fails before any update (0). Update fails at index 1 after recording it
// (2). Finalize and getDigest fail after all three blocks, 8 + 8 + 4 (3). Each case still clears
// the engine once.
TEST_F(HashRun, EngineFailureEndsTheRunWithTheEnginesResult)
{
    const Result failure(ResultCode(54, 3), EResultCode::HashCalculation);
    const struct
    {
        const char *step;
        std::function<void(EngineScript &)> arrange;
        int updates;
    } cases[] = {
        {"init", [&](EngineScript &s) { s.initResult = failure; }, 0},
        {"update", [&](EngineScript &s) { s.failUpdateAt = 1, s.updateResult = failure; }, 2},
        {"finalize", [&](EngineScript &s) { s.finalizeResult = failure; }, 3},
        {"getDigest", [&](EngineScript &s) { s.digestResult = failure; }, 3},
    };
    for (const auto &c : cases) {
        script = {};
        recorder = {};
        c.arrange(script);
        FakeStream stream(pattern(20));

        EXPECT_EQ(hash->calculate(&stream, 8, 0, &recorder), failure) << c.step;

        EXPECT_EQ(static_cast<int>(script.updates.size()), c.updates) << c.step;
        EXPECT_EQ(script.clears, 1) << c.step;
        EXPECT_EQ(recorder.finishedResult, failure) << c.step;
        EXPECT_FALSE(hash->isRunning()) << c.step;
        // Cleared before the stored digest is read, so only the run's own failure is under test.
        script.digestResult = {};
        EXPECT_EQ(storedDigest(), zeros()) << c.step;
    }
}

// ---------------------------------------------------------------------------
// Refusals change nothing and call nothing back

TEST_F(HashRun, InvalidArgumentsAreRefusedBeforeAnything)
{
    // 2^31 = 2147483648, one past the largest signed 32-bit count.
    FakeStream stream(pattern(20));
    const uint32_t tooLarge = static_cast<uint32_t>(std::numeric_limits<int32_t>::max()) + 1;

    // A null stream, a zero block and any block above the signed 32-bit range are each refused
    // with InvalidArgument, before any callback, read or engine init.
    EXPECT_EQ(hash->calculate(nullptr, 8, 0, &recorder), InvalidArgument);
    EXPECT_EQ(hash->calculate(&stream, 0, 0, &recorder), InvalidArgument);
    // A read asks for, and reports, a signed 32-bit count.
    EXPECT_EQ(hash->calculate(&stream, tooLarge, 0, &recorder), InvalidArgument);
    EXPECT_EQ(hash->calculate(&stream, std::numeric_limits<uint32_t>::max(), 0, &recorder), InvalidArgument);

    EXPECT_TRUE(recorder.events.empty());
    EXPECT_TRUE(stream.asked.empty());
    EXPECT_EQ(script.inits, 0);
}

// The largest signed block is accepted, and the read still asks only for the 3 bytes the stream
// reports.
TEST_F(HashRun, LargestSignedBlockSizeIsAccepted)
{
    const Bytes message = pattern(3);
    FakeStream stream(message);
    EXPECT_EQ(
        hash->calculate(&stream, static_cast<uint32_t>(std::numeric_limits<int32_t>::max()), 0, nullptr), Ok);
    EXPECT_EQ(stream.asked, (std::vector<int> {3}));
    EXPECT_EQ(storedDigest(), fakeDigestOf(message));
}

// A calculate started from inside a run's callback gets AlreadyRunning. It calls back nothing,
// reads nothing and does not init the engine again.
TEST_F(HashRun, SecondCalculateDuringARunIsRefused)
{
    FakeStream outer(pattern(20));
    FakeStream inner(pattern(20));
    Recorder innerRecorder;
    Result innerResult;
    recorder.onStarted = [&] { innerResult = hash->calculate(&inner, 8, 0, &innerRecorder); };

    EXPECT_EQ(hash->calculate(&outer, 8, 0, &recorder), Ok);

    EXPECT_EQ(innerResult, AlreadyRunning);
    EXPECT_TRUE(innerRecorder.events.empty());
    EXPECT_TRUE(inner.asked.empty());
    EXPECT_EQ(script.inits, 1);
}

// ---------------------------------------------------------------------------
// Reading the digest

TEST_F(HashRun, GetDigestChecksNullThenSizeThenRunning)
{
    Bytes buffer(FakeEngine::DigestSize);
    const int size = FakeEngine::DigestSize;
    // A null buffer is refused even with size 0. A size one short of the digest and a negative
    // size both count as too small.
    const auto checks = [&] {
        EXPECT_EQ(hash->getDigest(nullptr, 0), Result(EResultCode::NullPointer));
        EXPECT_EQ(hash->getDigest(nullptr, size), Result(EResultCode::NullPointer));
        EXPECT_EQ(hash->getDigest(buffer.data(), size - 1), Result(EResultCode::BufferTooSmall));
        EXPECT_EQ(hash->getDigest(buffer.data(), -1), Result(EResultCode::BufferTooSmall));
    };
    checks();

    // During a run the same answers come first; only a sound call hears "running".
    FakeStream stream(pattern(8));
    recorder.onProgress = [&] {
        checks();
        EXPECT_EQ(hash->getDigest(buffer.data(), size), AlreadyRunning);
    };
    EXPECT_EQ(hash->calculate(&stream, 8, 0, &recorder), Ok);
    EXPECT_EQ(recorder.progress.size(), 1u);
}

// Only the 20 digest bytes are written; the 5 bytes after them keep their 0xEE.
TEST_F(HashRun, GetDigestWritesOnlyTheDigestBytes)
{
    const Bytes message = pattern(9);
    FakeStream stream(message);
    ASSERT_EQ(hash->calculate(&stream, 8, 0, nullptr), Ok);

    Bytes buffer(FakeEngine::DigestSize + 5, 0xEE);
    EXPECT_EQ(hash->getDigest(buffer.data(), static_cast<int>(buffer.size())), Ok);
    Bytes expected = fakeDigestOf(message);
    expected.resize(buffer.size(), 0xEE);
    EXPECT_EQ(buffer, expected);
}

// 20 digest bytes make 40 characters; the wide form holds the same characters.
TEST_F(HashRun, DigestAsHexIsUpperCaseTwoDigitsPerByte)
{
    const Bytes message = pattern(9);
    FakeStream stream(message);
    ASSERT_EQ(hash->calculate(&stream, 8, 0, nullptr), Ok);

    const std::string expected = quendal::test::toHex(fakeDigestOf(message));
    std::string narrow = "old";
    std::wstring wide = L"old";
    EXPECT_EQ(hash->getDigestAsHex(narrow), Ok);
    EXPECT_EQ(hash->getDigestAsHex(wide), Ok);
    EXPECT_EQ(narrow.size(), 40u);
    EXPECT_EQ(narrow, expected);
    EXPECT_EQ(wide, std::wstring(expected.begin(), expected.end()));
}

// While running, both hex forms are refused and leave their strings untouched. Inside this
// one-block run's progress callback, getProgress reads 0.
TEST_F(HashRun, DigestAsHexWhileRunningLeavesTheTextAlone)
{
    FakeStream stream(pattern(8));
    std::string narrow = "kept";
    std::wstring wide = L"kept";
    recorder.onProgress = [&] {
        EXPECT_EQ(hash->getDigestAsHex(narrow), AlreadyRunning);
        EXPECT_EQ(hash->getDigestAsHex(wide), AlreadyRunning);
        EXPECT_EQ(hash->getProgress(), 0.0f);
    };
    EXPECT_EQ(hash->calculate(&stream, 8, 0, &recorder), Ok);
    EXPECT_EQ(narrow, "kept");
    EXPECT_EQ(wide, L"kept");
}

// Destroying an object that never ran still clears the engine once.
TEST_F(HashRun, DestructionClearsTheEngine)
{
    hash.reset();
    EXPECT_EQ(script.clears, 1);
}

// ---------------------------------------------------------------------------
// Exceptions: both hash objects end the run through the end-of-run step;
// they differ only in how they name a Crypto++ exception.

template<class HashObject>
using ExceptionRun = HashRunBase<HashObject>;
using BothHashObjects = ::testing::Types<SkeinHash, CryptoppHash>;
// Runs each exception test on both the Skein and the Crypto++ hash object.
TYPED_TEST_SUITE(ExceptionRun, BothHashObjects);

TYPED_TEST(ExceptionRun, AnythingThrownEndsTheRunThroughTheEndStep)
{
    auto &t = *this;
    const struct
    {
        const char *what;
        std::function<void(FakeStream &, Recorder &, EngineScript &)> arrange;
    } cases[] = {
        {"stream",
            [](FakeStream &s, Recorder &, EngineScript &) {
                s.onRead = [](int index) {
                    if (index == 1)
                        throw std::runtime_error("stream");
                };
            }},
        {"out of memory",
            [](FakeStream &s, Recorder &, EngineScript &) {
                // Every read throws, from the first one on.
                s.onRead = [](int) { throw std::bad_alloc(); };
            }},
        {"progress callback",
            [](FakeStream &, Recorder &r, EngineScript &) {
                r.onProgress = [] { throw std::logic_error("progress"); };
            }},
        {"start callback", [](FakeStream &, Recorder &r, EngineScript &) { r.onStarted = [] { throw 42; }; }},
        {"engine",
            [](FakeStream &, Recorder &, EngineScript &e) {
                e.throwUpdateAt = 0;
                e.thrower = [] { throw std::runtime_error("engine"); };
            }},
    };
    for (const auto &c : cases) {
        t.script = {};
        t.recorder = {};
        FakeStream good(pattern(8));
        ASSERT_EQ(t.hash->calculate(&good, 8, 0, nullptr), Ok);
        // Cleared so that update indices in the scripts count from this run's first block.
        t.script.updates.clear();

        FakeStream stream(pattern(20));
        c.arrange(stream, t.recorder, t.script);

        EXPECT_EQ(t.hash->calculate(&stream, 8, 0, &t.recorder), OtherException) << c.what;

        EXPECT_EQ(t.recorder.events.back(), "finished") << c.what;
        EXPECT_EQ(t.recorder.finishedResult, OtherException) << c.what;
        EXPECT_FALSE(t.hash->isRunning()) << c.what;
        // One clear from the good run and one from the end-of-run step of the run that threw.
        EXPECT_EQ(t.script.clears, 2) << c.what; // the good run's and this one's
        EXPECT_EQ(t.storedDigest(), zeros()) << c.what;
    }
}

// An exception from the finish callback propagates out of calculate, yet the object is idle
// afterwards and the next run succeeds.
TYPED_TEST(ExceptionRun, ThrowingFinishCallbackStillLeavesTheObjectIdle)
{
    FakeStream stream(pattern(8));
    this->recorder.onFinished = [] { throw std::runtime_error("finish"); };
    EXPECT_THROW(this->hash->calculate(&stream, 8, 0, &this->recorder), std::runtime_error);
    EXPECT_FALSE(this->hash->isRunning());

    FakeStream next(pattern(8));
    EXPECT_EQ(this->hash->calculate(&next, 8, 0, nullptr), Ok);
}

// The child's address space is capped at 1 << 30 bytes, less than a block of the largest signed
// size, so the block cannot be allocated. The run must then fail as OtherException without any
// read. _Exit reports the verdict without running the child's exit handlers.
TYPED_TEST(ExceptionRun, FailedBlockAllocationEndsTheRun)
{
    if (QUENDAL_UNDER_SANITIZER)
        GTEST_SKIP() << "the child's 1 GiB address-space cap is smaller than the sanitizer runtime's own "
                        "reservations";
    // In a child process whose address space is too small for the block.
    EXPECT_EXIT(
        {
            rlimit limit {};
            limit.rlim_cur = limit.rlim_max = rlim_t {1} << 30;
            setrlimit(RLIMIT_AS, &limit);
            FakeStream stream(pattern(20));
            Recorder recorder;
            const Result result = this->hash->calculate(
                &stream, static_cast<uint32_t>(std::numeric_limits<int32_t>::max()), 0, &recorder);
            const bool sound = result == OtherException && recorder.finishedResult == OtherException
                && !this->hash->isRunning() && stream.asked.empty();
            std::_Exit(sound ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The Crypto++ hash object turns a CryptoPP::Exception into the CryptoPP category with that
// exception's error type. The Skein one gives OtherException for the same throw.
TEST(CryptoppHashObject, CryptoppExceptionKeepsItsErrorType)
{
    EngineScript script;
    FakeEngine::script = &script;
    script.throwUpdateAt = 0;
    script.thrower = [] { throw CryptoPP::InvalidArgument("bad"); };
    {
        CryptoppHash cryptopp;
        FakeStream stream(pattern(8));
        EXPECT_EQ(cryptopp.calculate(&stream, 8, 0, nullptr),
            Result(ResultCode(EResultCategory::CryptoPP, CryptoPP::Exception::INVALID_ARGUMENT),
                EResultCode::HashCalculation));
    }
    {
        // The Skein hash object knows nothing of Crypto++: any exception is "other".
        script.updates.clear();
        SkeinHash skein;
        FakeStream stream(pattern(8));
        EXPECT_EQ(skein.calculate(&stream, 8, 0, nullptr), OtherException);
    }
    // Cleared only after both inner scopes have ended, since each object's destructor calls the
    // engine's clear through the script.
    FakeEngine::script = nullptr;
}

} // namespace
