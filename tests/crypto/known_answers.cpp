/*
 * Looks up rows of the shared KnownAnswers table by algorithm and by source name, and rebuilds
 * each row's message. The pre-standard SHA-3 algorithms have no rows of their own: sameFunction
 * maps them onto the Keccak algorithm of the same size, so answersFor and answer serve both names
 * from one set of rows. messageOf expands a unit repeat times according to the row's fill, and
 * skeinShapeOf gives a Skein row its state and output sizes.
 */
#include "tests/crypto/known_answers.h"

#include <gtest/gtest.h>

namespace quendal::test {

namespace {

Alg sameFunction(Alg algorithm)
{
    switch (algorithm) {
    case Alg::SHA3_224_Old:
        return Alg::Keccak224;
    case Alg::SHA3_256_Old:
        return Alg::Keccak256;
    case Alg::SHA3_384_Old:
        return Alg::Keccak384;
    case Alg::SHA3_512_Old:
        return Alg::Keccak512;
    default:
        // Every other algorithm is looked up under its own name.
        return algorithm;
    }
}

} // namespace

std::vector<const KnownAnswer *> answersFor(Alg algorithm)
{
    std::vector<const KnownAnswer *> rows;
    // Undefined gives no rows, so the empty sentinel below can never be looked up as a real row.
    if (algorithm == Alg::Undefined)
        return rows;
    for (const KnownAnswer &row : KnownAnswers)
        if (row.algorithm == sameFunction(algorithm))
            rows.push_back(&row);
    return rows;
}

const KnownAnswer &answer(Alg algorithm, const std::string &source)
{
    for (const KnownAnswer *row : answersFor(algorithm))
        if (source == row->source)
            return *row;
    // Records a non-fatal failure and returns a static empty row, so the test goes on with an
    // empty message and an empty digest instead of stopping.
    ADD_FAILURE() << "no known answer \"" << source << "\" for algorithm " << static_cast<int>(algorithm);
    static const KnownAnswer none {Alg::Undefined, "", Fill::Text, "", 0, ""};
    return none;
}

Bytes messageOf(const KnownAnswer &answer)
{
    Bytes message;
    switch (answer.fill) {
    case Fill::Text: {
        // Text: repeat copies of the unit's characters, so unit "abc" with repeat 2 gives
        // "abcabc"; repeat 0 gives an empty message.
        const std::string unit = answer.unit;
        for (std::size_t i = 0; i < answer.repeat; ++i)
            message.insert(message.end(), unit.begin(), unit.end());
        break;
    }
    case Fill::Hex: {
        const Bytes unit = fromHex(answer.unit);
        for (std::size_t i = 0; i < answer.repeat; ++i)
            message.insert(message.end(), unit.begin(), unit.end());
        break;
    }
    case Fill::Descending:
        for (std::size_t i = 0; i < answer.repeat; ++i)
            message.push_back(static_cast<std::uint8_t>(0xFF - i % 256));
        break;
    }
    return message;
}

std::pair<int, int> skeinShapeOf(const KnownAnswer &answer)
{
    // A shape written on the row takes precedence; otherwise it follows from the algorithm, and
    // {0, 0} for anything that is not Skein.
    if (answer.skeinStateBits != 0)
        return {answer.skeinStateBits, answer.skeinOutputBits};
    switch (answer.algorithm) {
    case Alg::Skein256_224:
        return {256, 224};
    case Alg::Skein256_256:
        return {256, 256};
    case Alg::Skein512_224:
        return {512, 224};
    case Alg::Skein512_256:
        return {512, 256};
    case Alg::Skein512_384:
        return {512, 384};
    case Alg::Skein512_512:
        return {512, 512};
    case Alg::Skein1024_224:
        return {1024, 224};
    case Alg::Skein1024_256:
        return {1024, 256};
    case Alg::Skein1024_384:
        return {1024, 384};
    case Alg::Skein1024_512:
        return {1024, 512};
    case Alg::Skein1024_1024:
        return {1024, 1024};
    default:
        return {0, 0};
    }
}

} // namespace quendal::test
