// Reading an IStreamBytes in the hash run's 32,768-byte blocks. The time per
// MiB must stay flat from 16 to 256 MiB: a read that moved the remaining
// bytes would make it grow with the size.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unistd.h>
#include <vector>

#include "foundation/io/stream_bytes.h"

namespace {

constexpr int BlockSize = 32768;
constexpr int64_t MiB = 1024 * 1024;

// Twice the last-level cache, so that every size is read from memory:
// otherwise a 16 MiB input, just copied in, is read from the cache and looks
// faster than the others for a reason that has nothing to do with the stream.
size_t evictBytes()
{
    const long cache = sysconf(_SC_LEVEL3_CACHE_SIZE);
    return static_cast<size_t>(std::clamp<int64_t>(cache > 0 ? 2 * int64_t(cache) : 0, 64 * MiB, 2048 * MiB));
}

void BM_IStreamBytesRead(benchmark::State &state)
{
    const int64_t size = state.range(0) * MiB;
    const std::vector<uint8_t> input(static_cast<size_t>(size), 0x5A);
    std::vector<uint8_t> evict(evictBytes());
    std::vector<char> block(BlockSize);
    uint8_t pass = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto stream = std::make_unique<kestrow::io::IStreamBytes>();
        stream->setBytes(input);
        // A plain loop: memset of this size would use stores that bypass the cache.
        for (size_t i = 0; i < evict.size(); i += 64)
            evict[i] = ++pass;
        benchmark::ClobberMemory();
        state.ResumeTiming();

        int got = 0;
        int64_t total = 0;
        while (stream->read(block.data(), BlockSize, got))
            total += got;
        benchmark::DoNotOptimize(total);

        // Freeing the input is the owner's business, not the read's.
        state.PauseTiming();
        stream.reset();
        state.ResumeTiming();
        if (total != size)
            state.SkipWithError("bytes lost or repeated");
    }
    // Seconds per MiB read.
    state.counters["time_per_MiB"] = benchmark::Counter(static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetBytesProcessed(state.iterations() * size);
}

// Fixed iterations: each one pays for the cache eviction outside the timing.
// Shared machines are noisy: read the median of the repetitions.
BENCHMARK(BM_IStreamBytesRead)
    ->Arg(16)
    ->Arg(64)
    ->Arg(256)
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
