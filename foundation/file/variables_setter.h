#pragma once
// The receiver of key/value pairs, as the properties reader hands them out.

#include <cstdint>
#include <string>

#include "foundation/util/result.h"

namespace kestrow::vars::internal {

// The properties reader always passes {false, 1}; the receivers of this
// library ignore the record.
struct SVariableOptions
{
    bool flag = false;
    int32_t mode = 1;
};

template<typename T>
class IVariablesSetter
{
public:
    virtual ~IVariablesSetter() = default;

    virtual ResultCode setVariable(
        const std::basic_string<T> &key, const std::basic_string<T> &value, const SVariableOptions &options)
        = 0;
    virtual ResultCode setVariable(const std::basic_string<T> &key, const std::basic_string<T> &value) = 0;
    virtual ResultCode reserved1() = 0;
    virtual ResultCode reserved2() = 0;
};

} // namespace kestrow::vars::internal
