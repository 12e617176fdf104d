#pragma once
// Told when the application's language changes: (language code, country
// code, user value).

#include <string>
#include <tuple>

#include "foundation/callback/callback.h"

namespace kestrow::i18n::internal {

template<typename CharT>
class ILocaleCallback
    : public callback::ICallback<std::tuple<std::basic_string<CharT>, std::basic_string<CharT>, long>>
{
public:
    using String = std::basic_string<CharT>;

    virtual void onLocaleChanged(const String &language, const String &country, long userValue) = 0;
};

} // namespace kestrow::i18n::internal
