#pragma once
// Estimates the remaining time of a run from the rate of its recent
// progress updates: the bytes still to hash divided by the mean rate of the
// last (up to 1024) intervals. GUI thread only, so it has no lock.

#include <QString>

#include <cstdint>
#include <vector>

struct STimeSample
{
    uint32_t elapsedMs = 0;
    uint64_t bytes = 0;
};

inline constexpr uint64_t ProgressSampleCapacity = 1024;

struct SRemainingTime
{
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

// Splits an estimate in seconds; negative, NaN and absurdly large estimates
// are clamped first, so the parts always fit an int.
SRemainingTime splitRemainingTime(double estimateSeconds);

// "Remaining time: ..." with only the leading units that are not zero.
QString remainingTimeText(const SRemainingTime &time);

class CRemainingTimeEstimator
{
public:
    using TickSource = uint32_t (*)();

    explicit CRemainingTimeEstimator(uint64_t capacity = ProgressSampleCapacity);

    void reset(uint64_t totalBytes);
    void clear();
    // False (with zeros) only when the tick counter wrapped since the start.
    bool update(uint64_t bytesDone, int &hours, int &minutes, int &seconds);
    double estimateSeconds(uint64_t remainingBytes) const;

    // Tests drive the clock; the program uses the system's tick count.
    void setTickSource(TickSource source);

    uint32_t startTick = 0;
    uint64_t totalBytes = 0;
    uint32_t lastTick = 0;
    uint64_t lastBytes = 0;
    uint64_t ringIndex = 0;
    uint64_t capacity = ProgressSampleCapacity;
    std::vector<STimeSample> samples;

private:
    TickSource tickSource;
};
