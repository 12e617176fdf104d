#pragma once
// Sets or removes an environment variable for the life of the object and
// puts the old state back afterwards.

#include <cstdlib>
#include <optional>
#include <string>

namespace quendal::test {

class EnvironmentScope
{
public:
    // nullopt removes the variable.
    EnvironmentScope(std::string name, const std::optional<std::string> &value)
        : name(std::move(name))
    {
        if (const char *old = std::getenv(this->name.c_str()))
            saved = old;
        if (value)
            setenv(this->name.c_str(), value->c_str(), 1);
        else
            unsetenv(this->name.c_str());
    }
    ~EnvironmentScope()
    {
        if (saved)
            setenv(name.c_str(), saved->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    EnvironmentScope(const EnvironmentScope &) = delete;
    EnvironmentScope &operator=(const EnvironmentScope &) = delete;

private:
    std::string name;
    std::optional<std::string> saved;
};

} // namespace quendal::test
