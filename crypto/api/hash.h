#pragma once
// The hash layer as its users see it: a hash object (IHash) computes the
// digest of an input stream in blocks on the caller's thread, may be stopped
// from another thread, and reports start, progress and end to a callback.
// The algorithm inside it is an IHashEngine (hash_engine.h).

#include <cstdint>
#include <string>

#include "foundation/io/istream.h"
#include "foundation/util/result.h"

namespace kestrow::crypto {

// The block size and progress period of the calculate forms without them.
inline constexpr uint32_t DefaultHashBlockSize = 32768;
inline constexpr uint32_t DefaultProgressPeriodMs = 400;

class IHashProgressCallback
{
public:
    virtual ~IHashProgressCallback() = default;
    virtual void onHashCalculationProgress(int64_t bytesDone, float percent, uint64_t userData) = 0;
};

// userData is the value given to calculate, handed back unchanged.
class IHashCallback : public IHashProgressCallback
{
public:
    virtual void onHashCalculationStarted(uint64_t userData) = 0;
    // stopped: a stop was asked for at any time during the run, whatever
    // ended it. The run is still marked running while this is called.
    virtual void onHashCalculationFinished(bool stopped, const Result *result, uint64_t userData) = 0;
};

class IHash
{
public:
    virtual ~IHash() = default;

    virtual int getLibraryId() = 0;
    virtual int getAlgorithmId() = 0;
    virtual int getDigestSize() = 0;
    virtual bool isRunning() = 0;
    virtual float getProgress() = 0;

    // The three short forms fill in DefaultHashBlockSize,
    // DefaultProgressPeriodMs, no callback and userData 0.
    virtual Result calculate(io::internal::IIStream<char> *stream) = 0;
    virtual Result calculate(io::internal::IIStream<char> *stream, IHashCallback *callback) = 0;
    virtual Result calculate(io::internal::IIStream<char> *stream, uint32_t blockSize,
        uint32_t progressPeriodMs, IHashCallback *callback)
        = 0;
    // Runs on the calling thread and returns when the run is over.
    virtual Result calculate(io::internal::IIStream<char> *stream, uint32_t blockSize,
        uint32_t progressPeriodMs, IHashCallback *callback, uint64_t userData)
        = 0;
    // Asks a run to stop before its next block; never waits.
    virtual void stop() = 0;

    virtual Result getDigest(uint8_t *buffer, int size) = 0;
    // Upper-case HEX, two digits a byte, no separators.
    virtual Result getDigestAsHex(std::wstring &hex) = 0;
    virtual Result getDigestAsHex(std::string &hex) = 0;
};

// Creates hash objects for the (library id, algorithm id) pairs it serves.
class IHashFactoryBase
{
public:
    virtual ~IHashFactoryBase() = default;
    // On success *hash is a new object the caller owns; otherwise untouched.
    virtual Result createHash(int libraryId, int algorithmId, IHash **hash) = 0;
};

} // namespace kestrow::crypto
