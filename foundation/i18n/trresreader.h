#pragma once
// Reader of translation files: keyword blocks, one per translated text.
//
//   # comment
//   @include "common.tr"
//   @begin
//     @context CMainWindow
//     @src Stop
//     @tr <translated text>
//   @end
//
// Includes come first; blocks follow, their three fields in any order. The
// reader never fails on content: what it cannot use it skips, so a damaged
// file still yields every block it can read whole.

#include <cstddef>
#include <deque>
#include <string>

#include "foundation/io/istream.h"
#include "foundation/sync/lockable.h"
#include "foundation/util/result.h"

namespace kestrow::trres {

namespace internal {

template<typename CharT>
class ITrResReadCallback
{
public:
    using String = std::basic_string<CharT>;

    virtual ~ITrResReadCallback() = default;
    virtual void onInclude(const String &path) = 0;
    // Named entries belong to the interface, but the format has no syntax for
    // them: the reader never calls these two.
    virtual void onUseEntry(const String &name, const String &translation) = 0;
    virtual void onDefineEntry(
        const String &name, const String &context, const String &source, const String &translation)
        = 0;
    virtual void onEntry(const String &context, const String &source, const String &translation) = 0;
};

} // namespace internal

// One reader per file. Its owner calls stop() once it is done with it; a
// stopped reader reports nothing more.
class TrResReader
{
public:
    // {5, 5} (EResultCode::InvalidArgument) without a stream; otherwise reads everything and answers {0, 0}.
    ResultCode read(io::internal::IIStream<char> *stream, internal::ITrResReadCallback<char> *callback);
    void stop();
    bool isStopped();

private:
    bool readInclude(std::string &path);
    bool readBlock(std::string &context, std::string &source, std::string &translation);
    // Reads one field value after its keyword; false when the input ends first.
    bool readValue(std::string &value, bool decodeEscapes);
    void skipToBegin();
    void skipBlanks();
    void skipBlanksAndComments();

    // Look-ahead: tests never consume; consume() drops matched bytes.
    bool fill(std::size_t count);
    bool startsWith(const char *text);
    bool startsKeyword();
    void consume(std::size_t count);

    sync::Locker stopLock;
    bool stopped = false;
    std::deque<char> lookAhead;
    io::internal::IIStream<char> *stream = nullptr;
    internal::ITrResReadCallback<char> *callback = nullptr;
};

} // namespace kestrow::trres
