#pragma once
// Turning the input window's text into the bytes that are hashed when it is
// read as HEX or Base64. All routines take the UTF-8 bytes of the text.

#include "foundation/util/result.h"

#include <cstdint>
#include <string>
#include <vector>

namespace thisapp {

// How the input window's text becomes bytes (the "Parse as:" choice). The
// job carries it as an int.
enum class EInputFormat : int {
    Text = 1,
    Hex = 100,
    Base64 = 101,
};

// White space of the HEX routines: exactly space, TAB, LF, VT, FF and CR; no
// byte of a multi-byte UTF-8 character counts.
bool isHexSpace(char c);

// True when every byte that is not white space is a hex digit and their
// number is even. The empty text is accepted.
bool isHexText(const std::string &text);

// Appends one byte per pair of hex digits; a last lone digit is dropped. Stops
// at the first fault with 5/500 (a blank while allowSpaces is false) or 5/502
// (a pair that is not two digits), keeping the bytes decoded before it.
kestrow::ResultCode parseHexBytes(std::vector<uint8_t> &out, const std::string &text, bool allowSpaces);

// Standard Base64 without its padding: decoding ends at the first "=" or at
// the first character outside the alphabet. Only for text that passed
// isBase64Text and stripBase64Padding.
void decodeBase64(const std::string &text, std::vector<uint8_t> &out);

// How many bytes an input yields in the given format: what the
// remaining-time estimate counts against.
uint64_t countInputBytes(EInputFormat inputFormat, const std::string &text);

} // namespace thisapp
