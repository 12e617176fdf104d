#pragma once
// Reading a whole input stream the way the hash object does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quendal::test {

// Reads blocks of `blockSize` until read answers false; a read that answers
// true without a byte fails the test (a caller would spin on it). `counts`
// receives the size of each read when given.
template<class Stream>
std::string drain(Stream &stream, int blockSize, std::vector<int> *counts = nullptr)
{
    std::string out;
    std::vector<char> buffer(static_cast<std::size_t>(blockSize));
    int got = 0;
    while (stream.read(buffer.data(), blockSize, got)) {
        EXPECT_GT(got, 0) << "a read answered true without delivering a byte";
        if (got <= 0)
            break;
        out.append(buffer.data(), static_cast<std::size_t>(got));
        if (counts != nullptr)
            counts->push_back(got);
    }
    return out;
}

} // namespace quendal::test
