#include "foundation/i18n/trresreader.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <mutex>

#include "foundation/util/strings.h"

namespace kestrow::trres {

namespace {

constexpr const char *KeywordInclude = "@include";
constexpr const char *KeywordBegin = "@begin";
constexpr const char *KeywordContext = "@context";
constexpr const char *KeywordSrc = "@src";
constexpr const char *KeywordTr = "@tr";
constexpr const char *KeywordEnd = "@end";
constexpr const char *Keywords[]
    = {KeywordInclude, KeywordBegin, KeywordContext, KeywordSrc, KeywordTr, KeywordEnd};

// Bytes of 0x80 and above are never blanks: they belong to UTF-8 sequences.
bool isBlank(char c)
{
    return isAsciiSpace(c);
}

char unescape(char c)
{
    switch (c) {
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
    case 'u': // the format has no code-point escapes: \u and \U give a tab
    case 'U':
        return '\t';
    default:
        return c;
    }
}

// Quotes keep blanks and escaped line ends at a value's edges from the trim.
void trimValue(std::string &value, bool unquote)
{
    trim(value);
    if (unquote && value.size() > 1 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
}

} // namespace

ResultCode TrResReader::read(
    io::internal::IIStream<char> *stream_, internal::ITrResReadCallback<char> *callback_)
{
    if (stream_ == nullptr)
        return EResultCode::InvalidArgument;
    {
        std::lock_guard<sync::Locker> guard(stopLock);
        stopped = false;
    }
    stream = stream_;
    callback = callback_;
    lookAhead.clear();

    std::string path;
    while (!isStopped() && readInclude(path)) {
        if (callback != nullptr && !isStopped())
            callback->onInclude(path);
    }

    std::string context, source, translation;
    while (!isStopped()) {
        if (readBlock(context, source, translation)) {
            if (callback != nullptr && !isStopped())
                callback->onEntry(context, source, translation);
        } else {
            skipToBegin();
        }
        if (!fill(1))
            break;
    }
    return {};
}

void TrResReader::stop()
{
    std::lock_guard<sync::Locker> guard(stopLock);
    stopped = true;
}

bool TrResReader::isStopped()
{
    std::lock_guard<sync::Locker> guard(stopLock);
    return stopped;
}

bool TrResReader::readInclude(std::string &path)
{
    skipBlanksAndComments();
    if (!startsWith(KeywordInclude))
        return false;
    consume(std::strlen(KeywordInclude));
    skipBlanks();
    if (!startsWith("\""))
        return false;
    consume(1);
    // A quote after a backslash belongs to the path, backslash and all.
    path.clear();
    char previous = '\0';
    while (fill(1)) {
        const char c = lookAhead.front();
        consume(1);
        if (c == '"' && previous != '\\')
            return true;
        path.push_back(c);
        previous = c;
    }
    return false;
}

bool TrResReader::readBlock(std::string &context, std::string &source, std::string &translation)
{
    skipBlanksAndComments();
    skipBlanks();
    if (!startsWith(KeywordBegin))
        return false;
    consume(std::strlen(KeywordBegin));

    struct Field
    {
        const char *keyword;
        std::string *value;
        bool decodeEscapes; // the context is taken as written
        bool seen;
    };
    Field fields[] = {{KeywordContext, &context, false, false}, {KeywordSrc, &source, true, false},
        {KeywordTr, &translation, true, false}};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        skipBlanks();
        Field *field = nullptr;
        for (Field &candidate : fields) {
            if (startsWith(candidate.keyword)) {
                field = &candidate;
                break;
            }
        }
        // A missing or repeated field drops the block; the repeated keyword is
        // left for the skip, which goes on to the next begin.
        if (field == nullptr || field->seen)
            return false;
        consume(std::strlen(field->keyword));
        // A context that the end of the input cuts off is incomplete.
        if (!readValue(*field->value, field->decodeEscapes) && !field->decodeEscapes)
            return false;
        field->seen = true;
    }
    skipBlanks();
    if (!startsWith(KeywordEnd))
        return false;
    consume(std::strlen(KeywordEnd));
    return true;
}

bool TrResReader::readValue(std::string &value, bool decodeEscapes)
{
    skipBlanks();
    value.clear();
    char previous = '\0';
    bool endedByKeyword = false;
    while (!isStopped() && fill(1)) {
        const char c = lookAhead.front();
        // An at sign after a backslash byte never ends a value, however many
        // backslashes stand before it.
        if (c == '@' && previous != '\\' && startsKeyword()) {
            endedByKeyword = true;
            break;
        }
        consume(1);
        if (!decodeEscapes)
            value.push_back(c);
        else if (previous == '\\')
            value.push_back(unescape(c)); // an escaped backslash stays, once
        else if (c != '\\')
            value.push_back(c);
        previous = c;
    }
    trimValue(value, decodeEscapes);
    return endedByKeyword;
}

void TrResReader::skipToBegin()
{
    while (!isStopped() && fill(1) && !startsWith(KeywordBegin))
        consume(1);
}

void TrResReader::skipBlanks()
{
    while (fill(1) && isBlank(lookAhead.front()))
        consume(1);
}

void TrResReader::skipBlanksAndComments()
{
    for (;;) {
        skipBlanks();
        if (!startsWith("#"))
            return;
        while (fill(1)) {
            const char c = lookAhead.front();
            consume(1);
            if (c == '\n' || c == '\r')
                break;
        }
    }
}

bool TrResReader::fill(std::size_t count)
{
    if (lookAhead.size() >= count)
        return true;
    if (stream == nullptr)
        return false;
    char buffer[16];
    // Keywords are short; a stream may deliver less than asked, so ask again
    // until it has nothing more to give.
    while (lookAhead.size() < count) {
        const std::size_t missing = count - lookAhead.size();
        const int wanted = static_cast<int>(missing < sizeof(buffer) ? missing : sizeof(buffer));
        int got = 0;
        if (!stream->read(buffer, wanted, got) || got <= 0) {
            (void)stream->getLastError();
            return false;
        }
        lookAhead.insert(lookAhead.end(), buffer, buffer + (got < wanted ? got : wanted));
    }
    return true;
}

bool TrResReader::startsWith(const char *text)
{
    const std::size_t length = std::strlen(text);
    if (!fill(length))
        return false;
    return std::equal(text, text + length, lookAhead.begin());
}

bool TrResReader::startsKeyword()
{
    for (const char *keyword : Keywords) {
        if (startsWith(keyword))
            return true;
    }
    return false;
}

void TrResReader::consume(std::size_t count)
{
    lookAhead.erase(lookAhead.begin(), lookAhead.begin() + static_cast<std::ptrdiff_t>(count));
}

} // namespace kestrow::trres
