/*
 * The three-code overload does all the work. The Result and single-code overloads fill the unused
 * places with default ResultCodes. An OK code is skipped when looking for text, and trailing OK
 * codes are left out of the code list.
 */
#pragma once
// Builds the one-line error message the user sees: the first known text of
// the result's codes (else the caller's text), then "(error: <codes>)".
// What counts as a known text is the derived class's choice.

#include <string>

#include "foundation/util/result.h"

namespace kestrow::err::internal {

template<typename CharT>
class CErrMsgBuilder
{
public:
    using String = std::basic_string<CharT>;

    virtual ~CErrMsgBuilder() = default;

    // True when it put a text for this code into text.
    virtual bool getErrorText(int category, int code, String &text) = 0;

    void buildErrorMessage(const CharT *callerText, const ResultCode &a, const ResultCode &b,
        const ResultCode &c, String &message)
    {
        message.clear();
        // Three OK codes give an empty message, and the caller's text is ignored.
        if (a.isOk() && b.isOk() && c.isOk())
            return;

        String text;
        // Codes are tried in the order a, b, c. A text that trims to empty does not count, so the
        // next failed code gets its turn.
        for (const ResultCode *code : {&a, &b, &c}) {
            if (code->isOk())
                continue;
            String candidate;
            if (getErrorText(code->category, code->code, candidate)) {
                trimText(candidate);
                if (!candidate.empty()) {
                    text = candidate;
                    break;
                }
            }
        }
        // The caller's text is used only when no code gave a text. If it trims to empty, the
        // message is just the code part.
        if (text.empty() && callerText != nullptr) {
            text = callerText;
            trimText(text);
        }

        std::string codes;
        // Only trailing OK codes are dropped. With b and c OK, only a is listed. With only c OK, a
        // and b are listed. Otherwise all three are listed, even an OK b.
        if (b.isOk() && c.isOk())
            codes = resultCodeToText(a);
        else if (c.isOk())
            codes = resultCodesToText(a, b);
        else
            codes = resultCodesToText(a, b, c);

        // With no text, the message starts directly at "(error:".
        if (!text.empty()) {
            message = text;
            message += CharT(' ');
        }
        // Each byte of the narrow code list is widened to CharT on its own, without any decoding.
        for (char ch : std::string("(error: ") + codes + ")")
            message += CharT(ch);
    }

    String buildErrorMessage(const CharT *callerText, const Result &result)
    {
        String message;
        // The error comes first, so its text wins over the context's text.
        buildErrorMessage(callerText, result.error, result.context, ResultCode(), message);
        return message;
    }

    String buildErrorMessage(const CharT *callerText, const ResultCode &code)
    {
        String message;
        buildErrorMessage(callerText, code, ResultCode(), ResultCode(), message);
        return message;
    }

private:
    static bool isSpace(CharT c)
    {
        return c == CharT(' ') || c == CharT('\t') || c == CharT('\n') || c == CharT('\r') || c == CharT('\v')
            || c == CharT('\f');
    }

    // A string of blanks only becomes empty, because end stops at begin.
    static void trimText(String &text)
    {
        std::size_t begin = 0;
        while (begin < text.size() && isSpace(text[begin]))
            ++begin;
        std::size_t end = text.size();
        while (end > begin && isSpace(text[end - 1]))
            --end;
        text = text.substr(begin, end - begin);
    }
};

} // namespace kestrow::err::internal
