/*
 * appendPropertyLine joins continued physical lines into one logical line, and parsePropertyLine
 * splits that into key and value. The caller clears logical after each complete line. At end of
 * file it checks pending to see whether an unfinished line is left.
 */
#include "foundation/file/properties_reader.h"

namespace kestrow::file::internal {

bool appendPropertyLine(std::string &logical, bool &pending, std::string physical)
{
    // Dropping the carriage return lets CRLF files read like LF files. Continuation lines also
    // lose their leading blanks.
    if (!physical.empty() && physical.back() == '\r')
        physical.pop_back();
    size_t begin = 0;
    while (begin < physical.size() && isAsciiSpace(physical[begin]))
        ++begin;
    physical.erase(0, begin);
    // Blank and comment lines are skipped even inside a continued line.
    if (physical.empty() || physical[0] == '#' || physical[0] == '!')
        return false;

    size_t last = physical.size() - 1;
    while (isAsciiSpace(physical[last]))
        --last; // stops at 0 at the latest: physical[0] is not blank
    // One backslash continues; two are an escaped backslash; a lone one is text.
    const bool continues = physical[last] == '\\' && last > 0 && physical[last - 1] != '\\';
    if (continues) {
        // The backslash and any blanks after it are dropped. Blanks before it are kept: "a=b \"
        // followed by "c" gives "a=b c".
        logical.append(physical, 0, last);
        pending = true;
        return false;
    }
    logical += physical;
    pending = false;
    return true;
}

void parsePropertyLine(const std::string &line, std::string &key, std::string &value)
{
    key.clear();
    value.clear();
    bool inKey = true;
    char previous = '\0';
    for (const char c : line) {
        std::string &part = inKey ? key : value;
        const bool escaped = previous == '\\';
        switch (c) {
        case '\\':
            if (escaped)
                part.push_back('\\');
            break;
        case 'n':
        case 'r':
        case 't':
            // In a key these letters stay literal. In a value an escaped one becomes a control
            // character: "k=a\tb" gives a, tab, b.
            if (inKey || !escaped)
                part.push_back(c);
            else
                part.push_back(c == 'n' ? '\n' : c == 'r' ? '\r' : '\t');
            break;
        case 'U':
        case 'u':
            if (inKey || !escaped)
                part.push_back(c);
            break;
        case '=':
        case ':':
            // Only the first unescaped separator splits the line: "a=b=c" gives key "a" and value
            // "b=c".
            if (inKey && !escaped)
                inKey = false; // the separator itself is not stored
            else
                part.push_back(c);
            break;
        default:
            if (isAsciiSpace(c)) {
                // Blanks are skipped only at the start of key and value. Inner blanks and trailing
                // blanks in the value are kept.
                if (!part.empty())
                    part.push_back(c);
            } else {
                part.push_back(c);
            }
            break;
        }
        previous = c;
    }
    trim(key);
}

} // namespace kestrow::file::internal
