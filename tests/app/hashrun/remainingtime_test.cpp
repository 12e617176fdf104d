/*
 * Drives CRemainingTimeEstimator with a fake tick source so that each update lands on a chosen
 * tick, then checks its hours, minutes and seconds and its sample count. In the expected answers,
 * 1000 ticks count as one second. SetUp installs the tick source before any call. startAt sets the
 * tick before reset, so the job's start tick is the faked one, and updateAt sets it again before
 * each update. Other tests cover the bounded ring of intervals, clear and reset, and the free
 * helpers that split an estimate into units and format it as text.
 */
#include "app/hashrun/remainingtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Read only through fakeTick, and set before every reset and update, so each estimator call sees
// exactly the tick the test chose.
uint32_t fakeNow = 0;
uint32_t fakeTick()
{
    return fakeNow;
}

struct Answer
{
    bool ok;
    int h, m, s;
};

Answer updateAt(CRemainingTimeEstimator &estimator, uint32_t tick, uint64_t bytesDone)
{
    fakeNow = tick;
    // The fields start at -1, so any field the estimator leaves unwritten fails the comparison.
    // The wrapped-tick case expects zeros, so even a refused update writes them.
    Answer a {false, -1, -1, -1};
    a.ok = estimator.update(bytesDone, a.h, a.m, a.s);
    return a;
}

class RemainingTime : public ::testing::Test
{
protected:
    // The fixture is rebuilt for each TEST_F, so every test gets a fresh estimator with the fake
    // source already installed.
    void SetUp() override { estimator.setTickSource(&fakeTick); }
    void startAt(uint32_t tick, uint64_t total)
    {
        fakeNow = tick;
        estimator.reset(total);
    }
    CRemainingTimeEstimator estimator;
};

} // namespace

TEST_F(RemainingTime, UpdatesTable)
{
    // samples is the expected size of estimator.samples after the step. A step at an unchanged
    // tick, or with fewer bytes than before, adds no interval.
    struct Step
    {
        uint32_t tick;
        uint64_t done;
        Answer expected;
        size_t samples;
        const char *why;
    };
    // Hours case: 1000 ticks for 10 of 100000 bytes is 0.1 s per byte, so the 99990 bytes left
    // take 9999 s, which splits as 2 h 46 min 39 s. Mean-rate case at tick 3000: two 1 s intervals
    // cover 200 B, so the 700 B left take 7 s.
    struct Case
    {
        const char *name;
        uint32_t startTick;
        uint64_t total;
        std::vector<Step> steps;
    } const cases[] = {
        {"nothing to estimate", 1000, 1000,
            {
                {2000, 0, {true, 0, 0, 0}, 0, "no bytes done"},
                {2000, 1000, {true, 0, 0, 0}, 0, "all bytes done"},
            }},
        {"mean rate of the intervals", 1000, 1000,
            {
                {2000, 100, {true, 0, 0, 9}, 1, "100 B/s, 900 B left"},
                {2000, 200, {true, 0, 0, 8}, 1, "same tick adds no sample, bytes move on"},
                {3000, 300, {true, 0, 0, 7}, 2, "(2 s / 200 B) x 700 B"},
                {3500, 250, {true, 0, 0, 0}, 2, "bytes going back are ignored"},
            }},
        {"hours and minutes", 0x10, 100000, {{0x10 + 1000, 10, {true, 2, 46, 39}, 1, "9999 s"}}},
        {"wrapped tick counter", 0xFFFFFF00u, 1000,
            {{5, 100, {false, 0, 0, 0}, 0, "now below the start tick"}}},
        {"total unknown", 1000, 0, {{2000, 10, {true, 0, 0, 0}, 0, "a total of 0"}}},
    };
    // All cases share one estimator, so the reset inside startAt is what drops the previous case's
    // samples. The zero counts in the later cases depend on it.
    for (const Case &c : cases) {
        startAt(c.startTick, c.total);
        for (const Step &step : c.steps) {
            const Answer a = updateAt(estimator, step.tick, step.done);
            EXPECT_EQ(a.ok, step.expected.ok) << c.name << ": " << step.why;
            EXPECT_EQ(a.h, step.expected.h) << c.name << ": " << step.why;
            EXPECT_EQ(a.m, step.expected.m) << c.name << ": " << step.why;
            EXPECT_EQ(a.s, step.expected.s) << c.name << ": " << step.why;
            EXPECT_EQ(estimator.samples.size(), step.samples) << c.name << ": " << step.why;
        }
    }
}

TEST_F(RemainingTime, RingKeepsTheNewest1024Intervals)
{
    const uint64_t total = 1u << 30;
    startAt(0x100, total);
    uint32_t tick = 0x100;
    uint64_t done = 0;
    // Each step adds one interval of 1000 ticks and 1 byte, so the ring fills with 1024 s for 1024
    // B.
    for (uint64_t i = 0; i < ProgressSampleCapacity; ++i) {
        tick += 1000;
        done += 1;
        updateAt(estimator, tick, done);
    }
    ASSERT_EQ(estimator.samples.size(), ProgressSampleCapacity);
    // 1024 s for 1024 B so far; one faster interval replaces the oldest.
    tick += 1000;
    // The new 1025 B interval replaces a 1 s, 1 B one, so the ring now sums 1024 s over 1023 +
    // 1025 = 2048 B. Another 2048 B therefore take 1024 s.
    done += 1025;
    updateAt(estimator, tick, done);
    EXPECT_EQ(estimator.samples.size(), ProgressSampleCapacity);
    EXPECT_DOUBLE_EQ(estimator.estimateSeconds(2048), 1024.0);
    // The next one replaces the second oldest, not the one just written.
    tick += 1000;
    // Had this overwritten the interval just written, the ring would hold 1024 s for 1024 B and
    // the estimate would double to 2048 s. Replacing another 1 s, 1 B interval keeps it at 1024.
    done += 1;
    updateAt(estimator, tick, done);
    EXPECT_DOUBLE_EQ(estimator.estimateSeconds(2048), 1024.0);
}

TEST_F(RemainingTime, StopAndResetForgetTheJob)
{
    startAt(1000, 1000);
    updateAt(estimator, 2000, 100);
    estimator.clear();
    EXPECT_EQ(estimator.samples.size(), 0u);
    EXPECT_EQ(estimator.estimateSeconds(500), 0.0);
    // After a clear the total is 0: nothing is estimated until the next reset.
    EXPECT_EQ(updateAt(estimator, 3000, 200).s, 0);
    // The reset at tick 5000 starts over with no samples. 500 of 1000 B after 1000 ticks leaves
    // 500 B at 500 B/s, which is 1 s.
    startAt(5000, 1000);
    EXPECT_EQ(estimator.samples.size(), 0u);
    EXPECT_EQ(updateAt(estimator, 6000, 500).s, 1);
}

TEST(RemainingTimeSplit, ClampsAbsurdEstimates)
{
    struct Row
    {
        double estimate;
        SRemainingTime expected;
    } const rows[] = {
        {0, {0, 0, 0}},
        {59.9, {0, 0, 59}},
        {3661, {1, 1, 1}},
        {-5, {0, 0, 0}},
        {std::nan(""), {0, 0, 0}},
        {std::numeric_limits<double>::infinity(), {std::numeric_limits<int>::max(), 0, 0}},
        {1e30, {std::numeric_limits<int>::max(), 0, 0}},
    };
    // 59.9 truncates to 59 s. A negative or NaN estimate becomes zero, and infinity or 1e30
    // saturates the hours at INT_MAX with zero minutes and seconds.
    for (const Row &row : rows) {
        const SRemainingTime t = splitRemainingTime(row.estimate);
        EXPECT_EQ(t.hours, row.expected.hours) << row.estimate;
        EXPECT_EQ(t.minutes, row.expected.minutes) << row.estimate;
        EXPECT_EQ(t.seconds, row.expected.seconds) << row.estimate;
    }
}

TEST(RemainingTimeSplit, TextNamesOnlyTheLeadingUnits)
{
    // Leading zero units are dropped, but once the first unit is shown the later ones stay even
    // when zero, as the 1 h 0 min case shows.
    EXPECT_EQ(remainingTimeText({1, 0, 5}), QString("Remaining time: 1 hours 0 minutes 5 seconds"));
    EXPECT_EQ(remainingTimeText({0, 2, 0}), QString("Remaining time: 2 minutes 0 seconds"));
    EXPECT_EQ(remainingTimeText({0, 0, 0}), QString("Remaining time: 0 seconds"));
}
