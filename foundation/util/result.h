#pragma once
// Failures are values: a ResultCode is one {category, code} pair, a Result
// adds the step in which the error arose. {0, 0} is success.

#include <cstdint>
#include <string>

namespace kestrow {

enum class EResultCategory : int32_t {
    None = 0,
    Win32 = 1, // a system error code (errno on this platform)
    Errno = 3, // a C run-time error number
    Own = 5, // an EResultCode below
    CryptoPP = 53, // the error type of a caught CryptoPP::Exception; 6 for any other exception
    Skein = 54, // a non-zero return code of a Skein function
};

enum class EResultCode : int32_t {
    NotFound = 2,
    EndOfData = 3,
    NoHandle = 4,
    InvalidArgument = 5,
    NullPointer = 6,
    AlreadyExists = 7,
    AlreadyRunning = 8,
    BufferTooSmall = 10,
    NoDataStream = 17,
    EmptyFileName = 40,
    FileNotFound = 41,
    CannotOpen = 42,
    FileSizeFailed = 43,
    ReadFailed = 45,
    AlreadyOpen = 54,
    StreamReadFailed = 60,
    NotSupported = 70,
    NotOpen = 104,
    NoFileName = 200,
    NoSuchFile = 201,
    SeekFailed = 204,
    EncodingSetupFailed = 205,
    NoRunnable = 300,
    ThreadStartFailed = 303,
    SpaceNotAllowed = 500,
    InvalidHexDigit = 502,
    InvalidBase64Text = 503,
    NoFactory = 630,
    StoppedByRequest = 1004,
    HashCalculation = 4000,
    HashFinal = 4001,
    EngineNotInitialized = 4006,
    HashInit = 4008,
    XmlParseFailed = 22112,
    XmlException = 22120,
};

struct ResultCode
{
    int32_t category = 0;
    int32_t code = 0;

    constexpr ResultCode() = default;
    constexpr ResultCode(int32_t category_, int32_t code_)
        : category(category_)
        , code(code_)
    {
    }
    constexpr ResultCode(EResultCategory category_, int32_t code_)
        : category(static_cast<int32_t>(category_))
        , code(code_)
    {
    }
    // The library's own codes are always category 5.
    constexpr ResultCode(EResultCode code_)
        : category(static_cast<int32_t>(EResultCategory::Own))
        , code(static_cast<int32_t>(code_))
    {
    }

    constexpr bool isOk() const { return category == 0 && code == 0; }
    constexpr bool operator==(const ResultCode &other) const
    {
        return category == other.category && code == other.code;
    }
    constexpr bool operator!=(const ResultCode &other) const { return !(*this == other); }
};

struct Result
{
    ResultCode error;
    ResultCode context;

    constexpr Result() = default;
    constexpr Result(ResultCode error_, ResultCode context_ = {})
        : error(error_)
        , context(context_)
    {
    }

    constexpr bool isOk() const { return error.isOk() && context.isOk(); }
    constexpr bool operator==(const Result &other) const
    {
        return error == other.error && context == other.context;
    }
    constexpr bool operator!=(const Result &other) const { return !(*this == other); }
};

struct Result3
{
    ResultCode first;
    ResultCode second;
    ResultCode third;
};

// Text forms: "category/code", further pairs after "," only when not {0, 0}.
std::string resultCodeToText(const ResultCode &code);
std::string resultCodesToText(const ResultCode &a, const ResultCode &b);
std::string resultCodesToText(const ResultCode &a, const ResultCode &b, const ResultCode &c);
std::string resultToText(const Result &result);
std::string result3ToText(const Result3 &result);

} // namespace kestrow
