/*
 * Hashes text typed by the user. The input format decides how the string becomes a stream: Hex and
 * Base64 text are decoded into a byte stream, and plain text is read as characters. The shared
 * hash object then consumes that stream, reporting through the caller's callback. A decode failure
 * skips hashing and becomes the result, and any result that is not OK, including a missing hash
 * object, is written to the error log.
 */
#include "app/hashrun/hashcalculation.h"

#include "app/hashrun/inputdecoding.h"
#include "foundation/io/stream_bytes.h"
#include "foundation/io/stream_text.h"
#include "foundation/logger/logger.h"
#include "foundation/util/encoding.h"

#include <vector>

namespace thisapp {

namespace {

void logCalculationError(const std::string &text)
{
    auto *sender = kestrow::logger::LogSender<char>::instance();
    // Logs only when a sender exists and error-level records are enabled.
    if (sender != nullptr && sender->isEnabled(kestrow::logger::LogLevelError)) {
        auto record = kestrow::logger::logError(sender, "calculateHash");
        record << text;
    }
}

} // namespace

kestrow::Result calculateHashOfText(EInputFormat inputFormat, const std::string &text,
    const std::shared_ptr<kestrow::crypto::IHash> &hash, kestrow::crypto::IHashCallback *callback)
{
    // The check comes first because every later path, including the failure log, calls methods on
    // hash.
    if (!hash) {
        logCalculationError("Cryptographic engine is not loaded");
        return kestrow::Result(kestrow::EResultCode::EngineNotInitialized);
    }

    kestrow::Result result;
    // Both concrete streams live for the whole function, because stream points at one of them
    // while calculate runs.
    kestrow::io::internal::IStreamText<char> textStream;
    kestrow::io::IStreamBytes byteStream;
    kestrow::io::internal::IIStream<char> *stream = nullptr;
    if (inputFormat == EInputFormat::Hex) {
        std::vector<uint8_t> bytes;
        const kestrow::ResultCode parsed = parseHexBytes(bytes, text, true);
        // On a parse failure, stream stays null and the parse code becomes the result.
        if (parsed.isOk()) {
            byteStream.setBytes(std::move(bytes));
            stream = &byteStream;
        } else {
            result = kestrow::Result(parsed);
        }
    } else if (inputFormat == EInputFormat::Base64) {
        if (kestrow::isBase64Text(text)) {
            std::vector<uint8_t> bytes;
            // Padding is stripped only after the whole text has passed the Base64 check.
            decodeBase64(kestrow::stripBase64Padding(text), bytes);
            byteStream.setBytes(std::move(bytes));
            stream = &byteStream;
        } else {
            result = kestrow::Result(kestrow::EResultCode::InvalidBase64Text);
        }
    } else {
        // The stream reads up to the first NUL of the text.
        textStream.setText(text.c_str());
        stream = &textStream;
    }

    // A null stream means decoding failed, and result already holds that failure.
    if (stream != nullptr)
        result = hash->calculate(stream, callback);

    if (!result.isOk()) {
        logCalculationError("Failed to calculate the hash. Lib: " + std::to_string(hash->getLibraryId())
            + ". Alg: " + std::to_string(hash->getAlgorithmId())
            + ". Error: " + kestrow::resultToText(result));
    }
    return result;
}

} // namespace thisapp
