#pragma once
// The texts of the user's error messages: translated texts for some of the
// library's own codes, the system's text for a system error code.

#include <string>

#include "foundation/err/errmsgbuilder.h"

namespace thisapp {

class CErrMsg : public kestrow::err::internal::CErrMsgBuilder<char>
{
public:
    bool getErrorText(int category, int code, std::string &text) override;
};

} // namespace thisapp
