#pragma once
// The hash object of the engines on Crypto++: it turns an exception that
// escapes a run into a result, a Crypto++ one with its own error type.

#include "crypto/api/hash_object.h"
#include "crypto/cryptopp/cryptopp_hashes.h"

namespace kestrow::cryptopp::internal {

static_assert(CryptoPP::Exception::OTHER_ERROR == crypto::internal::OtherExceptionType);

struct CryptoPPExceptionResult
{
    // Called inside a catch block: classifies the exception being handled.
    static Result current()
    {
        try {
            throw;
        } catch (const CryptoPP::Exception &e) {
            return Result(ResultCode(EResultCategory::CryptoPP, static_cast<int32_t>(e.GetErrorType())),
                EResultCode::HashCalculation);
        } catch (...) {
            return crypto::internal::otherExceptionResult();
        }
    }
};

template<class Engine>
using CHash = crypto::internal::HashObject<Engine, CryptoPPExceptionResult>;

} // namespace kestrow::cryptopp::internal
