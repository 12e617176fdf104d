/*
 * Formats result codes as "category/code" text joined by commas, all through one ostringstream
 * writer.
 */
#include "foundation/util/result.h"

#include <sstream>

namespace kestrow {

namespace {
void writeCode(std::ostringstream &out, const ResultCode &code)
{
    out << code.category << '/' << code.code;
}
} // namespace

std::string resultCodeToText(const ResultCode &code)
{
    std::ostringstream out;
    writeCode(out, code);
    return out.str();
}

std::string resultCodesToText(const ResultCode &a, const ResultCode &b)
{
    // The {0, 0} third code is never printed, so this gives the pair form.
    return resultCodesToText(a, b, ResultCode {});
}

std::string resultCodesToText(const ResultCode &a, const ResultCode &b, const ResultCode &c)
{
    std::ostringstream out;
    writeCode(out, a);
    // Only b and c are skipped when {0, 0}; a is always written, so a={5,41}, b={0,0}, c={1,2}
    // gives "5/41,1/2".
    for (const ResultCode *next : {&b, &c}) {
        if (!next->isOk()) {
            out << ',';
            writeCode(out, *next);
        }
    }
    return out.str();
}

std::string resultToText(const Result &result)
{
    return resultCodesToText(result.error, result.context);
}

std::string result3ToText(const Result3 &result)
{
    return resultCodesToText(result.first, result.second, result.third);
}

} // namespace kestrow
