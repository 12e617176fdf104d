#pragma once
// Reads a properties file (key = value lines, "#" and "!" comments, a
// trailing backslash continuing a line) and hands each pair to a setter.

#include <string>

#include "foundation/file/text_encoding.h"
#include "foundation/file/text_file_reader.h"
#include "foundation/file/variables_setter.h"
#include "foundation/sync/lockable.h"
#include "foundation/util/result.h"
#include "foundation/util/strings.h"

namespace kestrow::file {

class IKeyFilter
{
public:
    virtual ~IKeyFilter() = default;
    virtual bool accept(const std::string &key) = 0;
};

class ITextTransform
{
public:
    virtual ~ITextTransform() = default;
    virtual void apply(std::string &text) = 0;
};

template<typename T>
class IPropertiesFileReader
{
public:
    using String = std::basic_string<T>;
    using Setter = vars::internal::IVariablesSetter<T>;

    virtual ~IPropertiesFileReader() = default;

    // `encoding` decodes a file without a byte-order mark. 5/5
    // (EResultCode::InvalidArgument) for an empty path or a null setter; else
    // the reader's open failure, the first read error or the first failure of
    // the setter.
    virtual ResultCode read(const String &path, Setter *setter, IKeyFilter *filter, ITextTransform *transform,
        bool acceptAll, const String &keyPrefix, ETextEncoding encoding)
        = 0;
    virtual ResultCode read(const String &path, Setter *setter, IKeyFilter *filter, ITextTransform *transform,
        bool acceptAll, ETextEncoding encoding)
        = 0;
    virtual ResultCode read(const String &path, Setter *setter, IKeyFilter *filter, ITextTransform *transform,
        ETextEncoding encoding)
        = 0;
    virtual ResultCode read(
        const String &path, Setter *setter, bool acceptAll, const String &keyPrefix, ETextEncoding encoding)
        = 0;
    virtual ResultCode read(const String &path, Setter *setter, ETextEncoding encoding) = 0;
    // Ends a read running on another thread before its next line.
    virtual void stop() = 0;
};

namespace internal {

// Adds one physical line (as readLine gives it) to the logical line being
// built. True when the logical line is complete; false when it continues on
// the next line or the physical line was blank or a comment.
bool appendPropertyLine(std::string &logical, bool &pending, std::string physical);

// Splits a logical line at its first unescaped "=" or ":" and decodes the
// escapes; the key comes back trimmed.
void parsePropertyLine(const std::string &line, std::string &key, std::string &value);

template<typename T, typename Reader>
class PropertiesFileReader;

template<typename Reader>
class PropertiesFileReader<char, Reader> : public IPropertiesFileReader<char>
{
public:
    PropertiesFileReader() = default;
    ~PropertiesFileReader() override { setStopped(true); }
    PropertiesFileReader(const PropertiesFileReader &) = delete;
    PropertiesFileReader &operator=(const PropertiesFileReader &) = delete;

    ResultCode read(const String &path, Setter *setter, IKeyFilter *filter, ITextTransform *transform,
        bool acceptAll, const String &keyPrefix, ETextEncoding encoding) override
    {
        if (path.empty() || setter == nullptr)
            return EResultCode::InvalidArgument;
        setStopped(false);
        Reader reader;
        const ResultCode opened = reader.open(path, encoding);
        if (!opened.isOk())
            return opened;

        ResultCode result;
        auto keepFirst = [&result](const ResultCode &code) {
            if (result.isOk())
                result = code;
        };
        auto deliver = [&](const std::string &line) {
            std::string key, value;
            parsePropertyLine(line, key, value);
            if (key.empty())
                return;
            if (transform != nullptr) {
                transform->apply(key);
                transform->apply(value);
                trim(key);
                if (key.empty())
                    return;
            }
            if (!keyPrefix.empty())
                key.insert(0, keyPrefix);
            if (acceptAll || filter == nullptr || filter->accept(key))
                keepFirst(setter->setVariable(key, value, vars::internal::SVariableOptions {false, 1}));
        };

        std::string logical, physical;
        bool pending = false;
        while (!isStopped() && reader.readLine(physical)) {
            // A line that cannot be read or decoded is not silently taken as
            // an empty one.
            keepFirst(reader.getLastError());
            if (appendPropertyLine(logical, pending, physical)) {
                deliver(logical);
                logical.clear();
            }
        }
        keepFirst(reader.getLastError());
        if (pending && !isStopped())
            deliver(logical);
        reader.close();
        return result;
    }

    ResultCode read(const String &path, Setter *setter, IKeyFilter *filter, ITextTransform *transform,
        bool acceptAll, ETextEncoding encoding) override
    {
        return read(path, setter, filter, transform, acceptAll, String(), encoding);
    }
    ResultCode read(const String &path, Setter *setter, IKeyFilter *filter, ITextTransform *transform,
        ETextEncoding encoding) override
    {
        return read(path, setter, filter, transform, true, String(), encoding);
    }
    ResultCode read(const String &path, Setter *setter, bool acceptAll, const String &keyPrefix,
        ETextEncoding encoding) override
    {
        return read(path, setter, nullptr, nullptr, acceptAll, keyPrefix, encoding);
    }
    ResultCode read(const String &path, Setter *setter, ETextEncoding encoding) override
    {
        return read(path, setter, nullptr, nullptr, true, String(), encoding);
    }

    void stop() override { setStopped(true); }

private:
    void setStopped(bool value)
    {
        sync::ScopedLock lock(&locker);
        stopped = value;
    }
    bool isStopped()
    {
        sync::ScopedLock lock(&locker);
        return stopped;
    }

    sync::Locker locker;
    bool stopped = false; // guarded by locker
};

} // namespace internal
} // namespace kestrow::file
