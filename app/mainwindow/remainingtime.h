#pragma once
// Estimates the remaining time of a run from the rate of its recent
// progress updates. GUI thread only, so it has no lock.

#include <cstdint>
#include <vector>

struct STimeSample
{
    uint32_t elapsedMs = 0;
    uint64_t bytes = 0;
};

inline constexpr uint64_t ProgressSampleCapacity = 1024;

class CRemainingTimeEstimator
{
public:
    explicit CRemainingTimeEstimator(uint64_t capacity = ProgressSampleCapacity);

    void reset(uint64_t totalBytes);
    void clear();
    // False when there is no estimate yet.
    bool update(uint64_t bytesDone, int &hours, int &minutes, int &seconds);
    double estimateSeconds(uint64_t remainingBytes);

    uint32_t startTick = 0;
    uint64_t totalBytes = 0;
    uint32_t lastTick = 0;
    uint64_t lastBytes = 0;
    uint64_t ringIndex = 0;
    uint64_t capacity = ProgressSampleCapacity;
    std::vector<STimeSample> samples;
};
