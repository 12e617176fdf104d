#pragma once
// The hash object: one engine, held by value, plus the machinery of a run
// (blocks read from the stream, stop requests, paced progress, the digest of
// the last successful run). Written once for all 41 algorithms; the hash
// objects of the two libraries differ only in what they make of an exception
// that escapes a run, the ExceptionResult parameter.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "crypto/api/hash.h"
#include "crypto/api/hash_engine.h"
#include "foundation/sync/lockable.h"
#include "foundation/util/encoding.h"
#include "platform/system.h"

namespace kestrow::crypto::internal {

// Crypto++'s error type OTHER_ERROR: the code of any exception that is not a
// Crypto++ one.
inline constexpr int32_t OtherExceptionType = 6;

// What a run ends with when an exception escapes it and nothing more is
// known about it: 53/6 (EResultCategory::CryptoPP, OtherExceptionType) in
// the step that was hashing, 5/4000 (EResultCode::HashCalculation).
inline Result otherExceptionResult()
{
    return Result(ResultCode(EResultCategory::CryptoPP, OtherExceptionType), EResultCode::HashCalculation);
}

// For engines that throw nothing of their own (the Skein engines): whatever
// escapes (a failed block allocation, a throwing stream or callback) is an
// "other" exception.
struct AnyExceptionResult
{
    static Result current() { return otherExceptionResult(); }
};

template<class Engine, class ExceptionResult>
class HashObject final : public IHash
{
    static_assert(std::is_base_of_v<IHashEngine, Engine>, "an engine implements IHashEngine");

public:
    using EngineType = Engine;

    HashObject()
    {
        put(stopRequested, false);
        put(running, false);
        put(progress, 0.0f);
        sync::ScopedLock lock(&digest);
        // Reserved once: the resets and the store of every run reuse it.
        digest.value.reserve(static_cast<size_t>(engine.getDigestSize()));
        digest.value.assign(static_cast<size_t>(engine.getDigestSize()), 0);
    }

    // Holders share the object, so it is never destroyed during a run.
    ~HashObject() override { engine.clear(); }

    HashObject(const HashObject &) = delete;
    HashObject &operator=(const HashObject &) = delete;

    int getLibraryId() override { return engine.getLibraryId(); }
    int getAlgorithmId() override { return engine.getAlgorithmId(); }
    int getDigestSize() override { return engine.getDigestSize(); }
    bool isRunning() override { return running.get(); }
    // Progress reaches callers through the callback; this stays 0.
    float getProgress() override { return progress.get(); }

    Result calculate(io::internal::IIStream<char> *stream) override
    {
        return calculate(stream, DefaultHashBlockSize, DefaultProgressPeriodMs, nullptr, 0);
    }

    Result calculate(io::internal::IIStream<char> *stream, IHashCallback *callback) override
    {
        return calculate(stream, DefaultHashBlockSize, DefaultProgressPeriodMs, callback, 0);
    }

    Result calculate(io::internal::IIStream<char> *stream, uint32_t blockSize, uint32_t progressPeriodMs,
        IHashCallback *callback) override
    {
        return calculate(stream, blockSize, progressPeriodMs, callback, 0);
    }

    Result calculate(io::internal::IIStream<char> *stream, uint32_t blockSize, uint32_t progressPeriodMs,
        IHashCallback *callback, uint64_t userData) override
    {
        // A read is asked for, and reports, a signed 32-bit count: a larger
        // block could never be filled.
        if (stream == nullptr || blockSize == 0
            || blockSize > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
            return Result(EResultCode::InvalidArgument);
        // One object serves one run at a time; this system never races two
        // calculate calls on one object, so test and set need not be atomic.
        if (isRunning())
            return Result(EResultCode::AlreadyRunning);

        put(stopRequested, false);
        put(running, true);
        put(progress, 0.0f);
        resetDigest();

        std::unique_ptr<uint8_t[]> block;
        Result result;
        try {
            if (callback != nullptr)
                callback->onHashCalculationStarted(userData);
            result = hashStream(*stream, blockSize, progressPeriodMs, callback, userData, block);
        } catch (...) {
            result = ExceptionResult::current();
        }
        return endRun(result, block, callback, userData);
    }

    void stop() override { put(stopRequested, true); }

    Result getDigest(uint8_t *buffer, int size) override
    {
        const int digestSize = engine.getDigestSize();
        const Result checked = checkDigestBuffer(buffer, size, digestSize);
        if (!checked.isOk())
            return checked;
        if (isRunning())
            return Result(EResultCode::AlreadyRunning);
        sync::ScopedLock lock(&digest);
        std::memcpy(buffer, digest.value.data(), static_cast<size_t>(digestSize));
        return {};
    }

    Result getDigestAsHex(std::wstring &hex) override { return digestAsHex(hex); }
    Result getDigestAsHex(std::string &hex) override { return digestAsHex(hex); }

private:
    template<typename T>
    static void put(sync::internal::SafeData<sync::Locker, T> &data, T value)
    {
        sync::ScopedLock lock(&data);
        data.value = value;
    }

    // Clears `running` when the end of a run leaves scope, also when the
    // finish callback throws: a run is never left marked running.
    struct RunningGuard
    {
        sync::internal::SafeData<sync::Locker, bool> &running;
        ~RunningGuard() { put(running, false); }
    };

    // From the start of a run until it succeeds the digest reads as zero
    // bytes, never as an earlier run's digest.
    void resetDigest()
    {
        sync::ScopedLock lock(&digest);
        digest.value.assign(static_cast<size_t>(engine.getDigestSize()), 0);
    }

    Result hashStream(io::internal::IIStream<char> &stream, uint32_t blockSize, uint32_t progressPeriodMs,
        IHashCallback *callback, uint64_t userData, std::unique_ptr<uint8_t[]> &block)
    {
        const int64_t total = stream.getSize();
        Result result = engine.init();
        if (!result.isOk())
            return result;
        if (total <= 0) {
            // The empty message: nothing is read and no stop is looked at.
            result = engine.update(nullptr, 0);
        } else {
            // Uninitialised on purpose: every byte used is read into it first.
            block.reset(new uint8_t[blockSize]);
            result = absorb(stream, total, blockSize, progressPeriodMs, callback, userData, block.get());
        }
        if (result.isOk())
            result = engine.finalize();
        if (result.isOk())
            result = storeDigest();
        return result;
    }

    Result absorb(io::internal::IIStream<char> &stream, int64_t total, uint32_t blockSize,
        uint32_t progressPeriodMs, IHashProgressCallback *callback, uint64_t userData, uint8_t *block)
    {
        int64_t done = 0;
        bool reported = false;
        uint32_t lastTick = 0;
        while (done < total) {
            if (stopRequested.get())
                return Result(EResultCode::StoppedByRequest);

            const int asked = static_cast<int>(std::min<int64_t>(blockSize, total - done));
            int got = 0;
            // A read that succeeds with no byte would be asked again forever,
            // and one that claims more than it was asked has broken the
            // buffer: both end the run as a failed read.
            if (!stream.read(reinterpret_cast<char *>(block), asked, got) || got <= 0 || got > asked)
                return Result(stream.getLastError(), EResultCode::StreamReadFailed);

            const Result updated = engine.update(block, got);
            if (!updated.isOk())
                return updated;
            done += got;

            if (callback != nullptr) {
                // The first block is always reported; later ones at most once
                // a period. The difference of ticks stays right across the
                // 32-bit wrap of the tick count.
                const uint32_t now = quendal::platform::GetTickCount();
                if (!reported || now - lastTick >= progressPeriodMs) {
                    reported = true;
                    lastTick = now;
                    const float percent = static_cast<float>(done) * 100.0f / static_cast<float>(total);
                    callback->onHashCalculationProgress(done, percent, userData);
                }
            }
        }
        return {};
    }

    Result storeDigest()
    {
        const int digestSize = engine.getDigestSize();
        std::vector<uint8_t> fetched(static_cast<size_t>(digestSize), 0);
        const Result result = engine.getDigest(fetched.data(), digestSize);
        if (!result.isOk())
            return result;
        sync::ScopedLock lock(&digest);
        digest.value.assign(fetched.begin(), fetched.end());
        return {};
    }

    // The one end of every run that was marked running, whatever ended it.
    Result endRun(
        const Result &result, std::unique_ptr<uint8_t[]> &block, IHashCallback *callback, uint64_t userData)
    {
        engine.clear();
        block.reset();
        RunningGuard guard {running};
        if (callback != nullptr)
            callback->onHashCalculationFinished(stopRequested.get(), &result, userData);
        return result;
    }

    template<typename String>
    Result digestAsHex(String &hex)
    {
        if (isRunning())
            return Result(EResultCode::AlreadyRunning);
        sync::ScopedLock lock(&digest);
        bytesToHex(hex, digest.value.data(), digest.value.size());
        return {};
    }

    Engine engine;
    sync::internal::SafeData<sync::Locker, bool> stopRequested;
    sync::internal::SafeData<sync::Locker, bool> running;
    sync::internal::SafeData<sync::Locker, float> progress;
    sync::internal::SafeData<sync::Locker, std::vector<uint8_t>> digest;
};

} // namespace kestrow::crypto::internal
