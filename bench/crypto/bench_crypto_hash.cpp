// Throughput of every algorithm over one 256 MiB buffer, in one run:
//   (a) through the hash object that getHashCalculator makes, as the hash run
//       uses it: IStreamBytes, 32,768-byte blocks, a progress callback;
//   (b) a reference loop doing the same unavoidable work by hand: copy each
//       32,768-byte block into a block buffer, then the hash class's Update
//       (Crypto++'s, or our own pre-standard SHA-3 and Skein functions);
//   (c) for information, the same loop without the copy.
// (a), (b) and (c) alternate, and the medians are reported, so that drifts of
// a shared machine hit all three alike. Slow algorithms get fewer rounds to
// keep the whole run under ten minutes (MD2, at about 9 MB/s, gets one).
//
// Usage: bench_crypto_hash [rounds]   (default 5)

#include "crypto/cryptopp/catalogue.h"
#include "crypto/cryptopp/cryptopp_hashes.h"
#include "crypto/cryptopp/hash_factory.h"
#include "crypto/skein/skein.h"
#include "foundation/io/stream_bytes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<uint8_t>;
using Alg = kestrow::crypto::ECryptoHashAlgorithm;

constexpr size_t BufferSize = size_t {256} << 20;
constexpr size_t Block = kestrow::crypto::DefaultHashBlockSize;
// A slow algorithm gets fewer rounds, about this long per algorithm but at
// least three; one whose single round takes longer than OneRoundOnly (MD2)
// gets one.
constexpr double SecondsPerAlgorithm = 10.0;
constexpr double OneRoundOnly = 20.0;

// The reference loops. copy = false is loop (c).
template<class HashClass>
Bytes cryptoppLoop(const uint8_t *data, size_t size, uint8_t *block, bool copy)
{
    HashClass hash;
    for (size_t done = 0; done < size; done += Block) {
        const size_t n = std::min(Block, size - done);
        if (copy) {
            std::memcpy(block, data + done, n);
            hash.Update(block, n);
        } else {
            hash.Update(data + done, n);
        }
    }
    Bytes digest(hash.DigestSize());
    hash.Final(digest.data());
    return digest;
}

template<class State, int (*Init)(State *, size_t), int (*Update)(State *, const uint8_t *, size_t),
    int (*Final)(State *, uint8_t *), size_t Bits>
Bytes skeinLoop(const uint8_t *data, size_t size, uint8_t *block, bool copy)
{
    using namespace kestrow::skein;
    State state;
    Init(&state, Bits);
    for (size_t done = 0; done < size; done += Block) {
        const size_t n = std::min(Block, size - done);
        if (copy) {
            std::memcpy(block, data + done, n);
            Update(&state, block, n);
        } else {
            Update(&state, data + done, n);
        }
    }
    Bytes digest(Bits / 8);
    Final(&state, digest.data());
    return digest;
}

template<size_t Bits>
Bytes skein256(const uint8_t *d, size_t s, uint8_t *b, bool c)
{
    using namespace kestrow::skein;
    return skeinLoop<Skein256State, skein256Init, skein256Update, skein256Final, Bits>(d, s, b, c);
}
template<size_t Bits>
Bytes skein512(const uint8_t *d, size_t s, uint8_t *b, bool c)
{
    using namespace kestrow::skein;
    return skeinLoop<Skein512State, skein512Init, skein512Update, skein512Final, Bits>(d, s, b, c);
}
template<size_t Bits>
Bytes skein1024(const uint8_t *d, size_t s, uint8_t *b, bool c)
{
    using namespace kestrow::skein;
    return skeinLoop<Skein1024State, skein1024Init, skein1024Update, skein1024Final, Bits>(d, s, b, c);
}

using Loop = Bytes (*)(const uint8_t *, size_t, uint8_t *, bool);

// The hash class behind each algorithm, called by hand.
const std::map<Alg, Loop> References = {
    {Alg::SHA1, cryptoppLoop<CryptoPP::SHA1>},
    {Alg::SHA224, cryptoppLoop<CryptoPP::SHA224>},
    {Alg::SHA256, cryptoppLoop<CryptoPP::SHA256>},
    {Alg::SHA384, cryptoppLoop<CryptoPP::SHA384>},
    {Alg::SHA512, cryptoppLoop<CryptoPP::SHA512>},
    {Alg::SHA3_224_Old, cryptoppLoop<CryptoPP::SHA3_224_1>},
    {Alg::SHA3_256_Old, cryptoppLoop<CryptoPP::SHA3_256_1>},
    {Alg::SHA3_384_Old, cryptoppLoop<CryptoPP::SHA3_384_1>},
    {Alg::SHA3_512_Old, cryptoppLoop<CryptoPP::SHA3_512_1>},
    {Alg::Tiger192, cryptoppLoop<CryptoPP::Tiger>},
    {Alg::Whirlpool, cryptoppLoop<CryptoPP::Whirlpool>},
    {Alg::RIPEMD128, cryptoppLoop<CryptoPP::RIPEMD128>},
    {Alg::RIPEMD160, cryptoppLoop<CryptoPP::RIPEMD160>},
    {Alg::RIPEMD256, cryptoppLoop<CryptoPP::RIPEMD256>},
    {Alg::RIPEMD320, cryptoppLoop<CryptoPP::RIPEMD320>},
    {Alg::SM3, cryptoppLoop<CryptoPP::SM3>},
    {Alg::Keccak224, cryptoppLoop<CryptoPP::Keccak_224>},
    {Alg::Keccak256, cryptoppLoop<CryptoPP::Keccak_256>},
    {Alg::Keccak384, cryptoppLoop<CryptoPP::Keccak_384>},
    {Alg::Keccak512, cryptoppLoop<CryptoPP::Keccak_512>},
    {Alg::SHA3_224, cryptoppLoop<CryptoPP::SHA3_224>},
    {Alg::SHA3_256, cryptoppLoop<CryptoPP::SHA3_256>},
    {Alg::SHA3_384, cryptoppLoop<CryptoPP::SHA3_384>},
    {Alg::SHA3_512, cryptoppLoop<CryptoPP::SHA3_512>},
    {Alg::Skein256_224, skein256<224>},
    {Alg::Skein256_256, skein256<256>},
    {Alg::Skein512_224, skein512<224>},
    {Alg::Skein512_256, skein512<256>},
    {Alg::Skein512_384, skein512<384>},
    {Alg::Skein512_512, skein512<512>},
    {Alg::Skein1024_224, skein1024<224>},
    {Alg::Skein1024_256, skein1024<256>},
    {Alg::Skein1024_384, skein1024<384>},
    {Alg::Skein1024_512, skein1024<512>},
    {Alg::Skein1024_1024, skein1024<1024>},
    {Alg::MD2, cryptoppLoop<CryptoPP::Weak::MD2>},
    {Alg::MD4, cryptoppLoop<CryptoPP::Weak::MD4>},
    {Alg::MD5, cryptoppLoop<CryptoPP::Weak::MD5>},
    {Alg::Panama, cryptoppLoop<CryptoPP::Weak::PanamaHash<CryptoPP::LittleEndian>>},
    {Alg::Adler32, cryptoppLoop<CryptoPP::Adler32>},
    {Alg::CRC32, cryptoppLoop<CryptoPP::CRC32>},
};

class ProgressCounter : public kestrow::crypto::IHashCallback
{
public:
    int reports = 0;
    void onHashCalculationProgress(int64_t, float, uint64_t) override { ++reports; }
    void onHashCalculationStarted(uint64_t) override { }
    void onHashCalculationFinished(bool, const kestrow::Result *, uint64_t) override { }
};

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double megabytesPerSecond(double seconds)
{
    return static_cast<double>(BufferSize) / 1e6 / seconds;
}

struct Measured
{
    int id = 0;
    int library = 0;
    std::string name;
    int rounds = 0;
    double object = 0; // (a) seconds, median
    double reference = 0; // (b)
    double noCopy = 0; // (c)
};

// One run of (a); returns seconds, or a negative value on a failure.
double timeHashObject(int library, int id, const Bytes &buffer, Bytes &digest)
{
    const std::shared_ptr<kestrow::crypto::IHash> hash = kestrow::crypto::getHashCalculator(library, id);
    kestrow::io::IStreamBytes stream;
    stream.setBytes(buffer); // the copy is the stream's content, made before the clock starts
    ProgressCounter progress;
    const Clock::time_point start = Clock::now();
    const kestrow::Result result = hash->calculate(&stream, &progress);
    const double seconds = secondsSince(start);
    if (!result.isOk() || progress.reports == 0)
        return -1;
    digest.assign(static_cast<size_t>(hash->getDigestSize()), 0);
    hash->getDigest(digest.data(), static_cast<int>(digest.size()));
    return seconds;
}

// Reads a copy of the buffer written just before, as (a) reads the stream's
// copy, so that all three start from memory in the same state. The copy goes
// into one allocation kept for the whole run: a fresh one would spend minutes
// on page faults.
double timeLoop(Loop loop, const Bytes &buffer, Bytes &input, uint8_t *block, bool copy, Bytes &digest)
{
    std::memcpy(input.data(), buffer.data(), buffer.size());
    const Clock::time_point start = Clock::now();
    digest = loop(input.data(), input.size(), block, copy);
    return secondsSince(start);
}

} // namespace

int main(int argc, char **argv)
{
    const int maxRounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    Bytes buffer(BufferSize);
    for (size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = static_cast<uint8_t>((i % 251) * 7 + 1);
    Bytes input(BufferSize);
    std::vector<uint8_t> block(Block);

    std::printf("%zu MiB, blocks of %zu bytes, up to %d rounds; MB = 10^6 bytes\n", BufferSize >> 20, Block,
        maxRounds);
    std::printf("%-15s %6s %10s %10s %8s %10s %8s\n", "algorithm", "rounds", "(a) MB/s", "(b) MB/s",
        "(a)/(b)", "(c) MB/s", "(a)/(c)");

    std::vector<Measured> all;
    const Clock::time_point begin = Clock::now();
    for (int id : kestrow::crypto::HashAlgorithmIdTable) {
        const kestrow::crypto::SHashAlgorithmRow *row = kestrow::crypto::findHashAlgorithm(id);
        const auto found = References.find(static_cast<Alg>(id));
        if (row == nullptr || found == References.end()) {
            std::fprintf(stderr, "no reference loop for algorithm %d\n", id);
            return 1;
        }
        Measured m;
        m.id = id;
        m.library = row->libraryId;
        m.name = row->name;

        std::vector<double> object, reference, noCopy;
        Bytes objectDigest, referenceDigest, noCopyDigest;
        int rounds = maxRounds;
        for (int round = 0; round < rounds; ++round) {
            // Every other round in reverse order, so that neither comes first always.
            const auto runObject
                = [&] { object.push_back(timeHashObject(m.library, id, buffer, objectDigest)); };
            const auto runLoops = [&] {
                reference.push_back(
                    timeLoop(found->second, buffer, input, block.data(), true, referenceDigest));
                noCopy.push_back(timeLoop(found->second, buffer, input, block.data(), false, noCopyDigest));
            };
            if (round % 2 == 0) {
                runObject();
                runLoops();
            } else {
                runLoops();
                runObject();
            }
            if (object.back() < 0) {
                std::fprintf(stderr, "%s: the hash object's run failed\n", row->name);
                return 1;
            }
            // CRC32's engine hands the value out most significant byte first.
            if (id == static_cast<int>(Alg::CRC32))
                std::reverse(referenceDigest.begin(), referenceDigest.end());
            if (objectDigest != referenceDigest) {
                std::fprintf(stderr, "%s: the hash object and the reference loop disagree\n", row->name);
                return 1;
            }
            if (round == 0) {
                const double perRound = object.back() + reference.back() + noCopy.back();
                rounds = perRound > OneRoundOnly
                    ? 1
                    : std::clamp(
                        static_cast<int>(SecondsPerAlgorithm / perRound), std::min(3, maxRounds), maxRounds);
            }
        }
        m.rounds = rounds;
        m.object = median(object);
        m.reference = median(reference);
        m.noCopy = median(noCopy);
        std::printf("%-15s %6d %10.1f %10.1f %8.3f %10.1f %8.3f\n", m.name.c_str(), m.rounds,
            megabytesPerSecond(m.object), megabytesPerSecond(m.reference), m.reference / m.object,
            megabytesPerSecond(m.noCopy), m.noCopy / m.object);
        std::fflush(stdout);
        all.push_back(m);
    }

    // Targets, as ratios within this run.
    auto byId = [&](Alg id) -> const Measured & {
        return *std::find_if(
            all.begin(), all.end(), [&](const Measured &m) { return m.id == static_cast<int>(id); });
    };
    std::vector<double> cryptoppRatios;
    const Measured *worst = nullptr;
    for (const Measured &m : all) {
        if (m.library != static_cast<int>(kestrow::crypto::ECryptoLibrary::CryptoPP))
            continue;
        cryptoppRatios.push_back(m.reference / m.object);
        if (worst == nullptr || m.reference / m.object < worst->reference / worst->object)
            worst = &m;
    }
    std::printf("\nhash object / reference, library 1: median %.3f (target >= 0.97), lowest %.3f %s "
                "(target >= 0.93)\n",
        median(cryptoppRatios), worst->reference / worst->object, worst->name.c_str());

    const std::pair<Alg, Alg> oldVsKeccak[] = {
        {Alg::SHA3_224_Old, Alg::Keccak224},
        {Alg::SHA3_256_Old, Alg::Keccak256},
        {Alg::SHA3_384_Old, Alg::Keccak384},
        {Alg::SHA3_512_Old, Alg::Keccak512},
    };
    for (const auto &[old, keccak] : oldVsKeccak) {
        const Measured &o = byId(old);
        const Measured &k = byId(keccak);
        std::printf("%s / %s: %.3f reference loops, %.3f hash objects (target >= 0.9)\n", o.name.c_str(),
            k.name.c_str(), k.reference / o.reference, k.object / o.object);
    }
    const Measured &sha512 = byId(Alg::SHA512);
    for (Alg skein : {Alg::Skein256_256, Alg::Skein512_512, Alg::Skein1024_1024}) {
        const Measured &s = byId(skein);
        std::printf("%s / SHA-512: %.3f reference loops, %.3f hash objects%s\n", s.name.c_str(),
            sha512.reference / s.reference, sha512.object / s.object,
            skein == Alg::Skein512_512 ? " (target >= 1)" : "");
    }
    std::printf("total %.0f s\n", secondsSince(begin));
    return 0;
}
