/*
 * Turns a library id and an algorithm id into a hash object held by a shared pointer.
 * getHashCalculator picks the factory type by library id. createWith builds that factory, calls
 * createHash, turns any exception into a result and logs every failure. Each factory's createHash
 * goes to createFromCatalogue, which finds the algorithm's catalogue row and creates the object
 * only when the row belongs to that factory's library. A failure at any step ends as an empty
 * pointer, never as an exception.
 */
#include "crypto/cryptopp/hash_factory.h"

#include "crypto/api/hash_object.h"
#include "crypto/cryptopp/catalogue.h"
#include "foundation/logger/logger.h"

namespace kestrow::crypto {

namespace {

// Both factories: the row of the id, when it belongs to their library.
Result createFromCatalogue(ECryptoLibrary ownLibrary, int libraryId, int algorithmId, IHash **hash)
{
    // Checked first, so a null out-pointer gives InvalidArgument even for an id pair that would be
    // unsupported.
    if (hash == nullptr)
        return Result(EResultCode::InvalidArgument);
    if (libraryId != static_cast<int>(ownLibrary))
        return Result(EResultCode::NotSupported);
    const SHashAlgorithmRow *found = findHashAlgorithm(algorithmId);
    // The algorithm id alone is not enough: a row that names the other library is refused, so
    // asking the Crypto++ factory for an id whose row names the Skein library gives NotSupported.
    if (found == nullptr || found->libraryId != libraryId)
        return Result(EResultCode::NotSupported);
    *hash = found->create();
    return {};
}

// Logging must not fail the caller, not even for want of memory.
template<class... Pieces>
void logError(const Pieces &...pieces) noexcept
{
    try {
        logger::LogSender<char> *sender = logger::LogSender<char>::instance();
        if (sender == nullptr || !sender->isEnabled(logger::LogLevelError))
            return;
        auto record = logger::logError(sender, "getHashCalculator");
        (record << ... << pieces);
    } catch (...) {
    }
}

template<class Factory>
IHash *createWith(int libraryId, int algorithmId, const char *engineTag) noexcept
{
    // Stays null unless createHash succeeds, because createFromCatalogue writes through the
    // pointer only on success.
    IHash *hash = nullptr;
    Result result;
    try {
        Factory factory;
        result = factory.createHash(libraryId, algorithmId, &hash);
    } catch (...) {
        // A failed allocation of the hash object.
        result = Result(internal::otherExceptionResult().error);
    }
    if (!result.isOk())
        logError("Failed to load cryptographic engine (", engineTag, "). ", "Error: ", resultToText(result));
    return hash;
}

} // namespace

std::shared_ptr<IHash> getHashCalculator(int libraryId, int algorithmId)
{
    IHash *hash = nullptr;
    const char *engineTag = nullptr;
    if (libraryId == static_cast<int>(ECryptoLibrary::CryptoPP)) {
        engineTag = "cpp";
        hash = createWith<cryptopp::CHashFactory>(libraryId, algorithmId, engineTag);
    } else if (libraryId == static_cast<int>(ECryptoLibrary::Skein)) {
        engineTag = "sk";
        hash = createWith<skein::CHashFactory>(libraryId, algorithmId, engineTag);
    } else {
        logError("Undefined library type: ", libraryId);
    }
    // Null both for an unknown library and for a failed creation, and each case has already been
    // logged.
    if (hash == nullptr)
        return nullptr;
    try {
        return std::shared_ptr<IHash>(hash);
    } catch (...) {
        // The shared pointer has deleted the object it could not take over.
        logError("Failed to load cryptographic engine (", engineTag, "). ",
            "Error: ", resultToText(Result(internal::otherExceptionResult().error)));
        return nullptr;
    }
}

} // namespace kestrow::crypto

namespace kestrow::cryptopp {

Result CHashFactory::createHash(int libraryId, int algorithmId, crypto::IHash **hash)
{
    return crypto::createFromCatalogue(crypto::ECryptoLibrary::CryptoPP, libraryId, algorithmId, hash);
}

} // namespace kestrow::cryptopp

namespace kestrow::skein {

Result CHashFactory::createHash(int libraryId, int algorithmId, crypto::IHash **hash)
{
    return crypto::createFromCatalogue(crypto::ECryptoLibrary::Skein, libraryId, algorithmId, hash);
}

} // namespace kestrow::skein
