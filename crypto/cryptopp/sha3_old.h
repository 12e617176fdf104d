#pragma once

// SHA-3 as it stood before FIPS 202: the Keccak sponge with the padding of the
// Keccak submission (first pad byte 0x01, where FIPS 202 SHA3 uses 0x06), so
// its digests are the Keccak-224 to Keccak-512 ones. The classes are ours, not
// Crypto++'s; they live in namespace CryptoPP and derive from
// HashTransformation so that the Crypto++ engines wrap them like any
// Crypto++ hash class.

#include <crypto++/cryptlib.h>
#include <crypto++/secblock.h>

#include <cstddef>
#include <string>

namespace CryptoPP {

class SHA3_1 : public HashTransformation
{
public:
    std::string AlgorithmName() const override;
    void Update(const byte *input, size_t length) override;
    void Restart() override;
    unsigned int DigestSize() const override { return digestSize; }
    unsigned int OptimalDataAlignment() const override;
    void TruncatedFinal(byte *hash, size_t size) override;

protected:
    // Protected: the rate is 200 - 2 * digestSize, so only the four fixed
    // sizes below make a sound sponge.
    explicit SHA3_1(unsigned int digestSize);

    // The one Keccak final of the family: pads with `padByte` ... 0x80,
    // permutes, squeezes `size` bytes and restarts. The submission's padding
    // and FIPS 202's differ only in this byte.
    void PadAndSqueeze(byte padByte, byte *hash, size_t size);

private:
    unsigned int rate() const { return 200 - 2 * digestSize; }

    FixedSizeSecBlock<word64, 25> state;
    word32 digestSize;
    // Bytes of the current block absorbed so far: the state itself holds the
    // partial block, there is no separate buffer.
    word32 counter;
};

class SHA3_224_1 : public SHA3_1
{
public:
    SHA3_224_1()
        : SHA3_1(28)
    {
    }
};

class SHA3_256_1 : public SHA3_1
{
public:
    SHA3_256_1()
        : SHA3_1(32)
    {
    }
};

class SHA3_384_1 : public SHA3_1
{
public:
    SHA3_384_1()
        : SHA3_1(48)
    {
    }
};

class SHA3_512_1 : public SHA3_1
{
public:
    SHA3_512_1()
        : SHA3_1(64)
    {
    }
};

} // namespace CryptoPP
