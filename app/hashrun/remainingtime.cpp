#include "app/hashrun/remainingtime.h"

#include "platform/system.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

// Splits an estimate into whole hours, minutes and seconds, cutting fractions rather than rounding
// them.
SRemainingTime splitRemainingTime(double estimateSeconds)
{
    // Converting a double beyond the range of int is undefined: clamp first.
    constexpr double MaxSeconds = 3600.0 * std::numeric_limits<int>::max();
    // This negated test also turns NaN, zero and negative values into all zeros.
    if (!(estimateSeconds > 0))
        return {};
    const double estimate = std::min(estimateSeconds, MaxSeconds);
    SRemainingTime time;
    // For example, 3725.9 s gives 1 h, then 125.9 s gives 2 min, and 5.9 s gives 5 s.
    time.hours = static_cast<int>(estimate / 3600);
    time.minutes = static_cast<int>((estimate - 3600.0 * time.hours) / 60);
    time.seconds = static_cast<int>(estimate - 3600.0 * time.hours - 60.0 * time.minutes);
    return time;
}

QString remainingTimeText(const SRemainingTime &time)
{
    if (time.hours != 0) {
        return QCoreApplication::translate("CMainWindow", "Remaining time: %1 hours %2 minutes %3 seconds")
            .arg(time.hours)
            .arg(time.minutes)
            .arg(time.seconds);
    }
    if (time.minutes != 0) {
        return QCoreApplication::translate("CMainWindow", "Remaining time: %1 minutes %2 seconds")
            .arg(time.minutes)
            .arg(time.seconds);
    }
    return QCoreApplication::translate("CMainWindow", "Remaining time: %1 seconds").arg(time.seconds);
}

// Estimates the time left from recent progress. The caller resets it with the total, then calls
// update with the bytes done so far. Each call adds the ticks and bytes since the previous call as
// one sample in a bounded ring.
CRemainingTimeEstimator::CRemainingTimeEstimator(uint64_t sampleCapacity)
    : capacity(sampleCapacity > 0 ? sampleCapacity : ProgressSampleCapacity)
    , tickSource(&quendal::platform::GetTickCount)
{
    samples.reserve(capacity);
}

void CRemainingTimeEstimator::setTickSource(TickSource source)
{
    tickSource = source != nullptr ? source : &quendal::platform::GetTickCount;
}

void CRemainingTimeEstimator::reset(uint64_t total)
{
    clear();
    samples.reserve(capacity);
    startTick = tickSource();
    lastTick = startTick;
    totalBytes = total;
}

void CRemainingTimeEstimator::clear()
{
    startTick = 0;
    totalBytes = 0;
    lastTick = 0;
    lastBytes = 0;
    ringIndex = 0;
    samples.clear();
}

bool CRemainingTimeEstimator::update(uint64_t bytesDone, int &hours, int &minutes, int &seconds)
{
    hours = minutes = seconds = 0;
    // These cases answer true with zeros and record no sample: no total, nothing done yet, a
    // finished run, or progress that went backwards.
    if (totalBytes == 0 || bytesDone == 0 || bytesDone >= totalBytes || bytesDone < lastBytes)
        return true;
    const uint32_t now = tickSource();
    if (now < startTick)
        return false;
    // Calls within one tick record no sample but still move the byte mark, so the bytes they add
    // fall out of every sample.
    if (now > lastTick) {
        const STimeSample sample {now - lastTick, bytesDone - lastBytes};
        if (samples.size() < capacity) {
            samples.push_back(sample);
            // While the ring fills, its index stays at 0, so once it is full the oldest sample, at
            // index 0, is overwritten first.
            ringIndex = 0;
        } else {
            samples[ringIndex] = sample;
            ringIndex = (ringIndex + 1) % capacity;
        }
    }
    const double estimate = estimateSeconds(totalBytes - bytesDone);
    lastTick = now;
    lastBytes = bytesDone;
    const SRemainingTime time = splitRemainingTime(estimate);
    hours = time.hours;
    minutes = time.minutes;
    seconds = time.seconds;
    return true;
}

double CRemainingTimeEstimator::estimateSeconds(uint64_t remainingBytes) const
{
    if (remainingBytes == 0 || samples.empty())
        return 0;
    double elapsedMs = 0;
    double bytes = 0;
    for (const STimeSample &sample : samples) {
        elapsedMs += sample.elapsedMs;
        bytes += static_cast<double>(sample.bytes);
    }
    if (bytes == 0)
        return 0;
    // This uses the rate over all samples: 2000 ms for 4 MB with 10 MB left gives 2 * 10 / 4 = 5
    // s.
    return (elapsedMs / 1000) * static_cast<double>(remainingBytes) / bytes;
}
