/*
 * AppTranslator answers from QTranslator's own catalog and always reports itself non-empty;
 * MyTranslator skips that catalog and asks the process-wide string-bundle manager instead.
 */
#include "foundation/i18n/apptranslator.h"

#include <string>

#include "foundation/i18n/strbundle.h"

namespace kestrow {

AppTranslator::~AppTranslator() = default;

QString AppTranslator::translate(
    const char *context, const char *sourceText, const char *disambiguation, int n) const
{
    return QTranslator::translate(context, sourceText, disambiguation, n);
}

bool AppTranslator::isEmpty() const
{
    return false;
}

} // namespace kestrow

QString MyTranslator::translate(
    const char *context, const char *sourceText, const char * /*disambiguation*/, int /*n*/) const
{
    const std::string translated = kestrow::i18n::getStrBundleMgr()->translate(context, sourceText);
    // The explicit length keeps any NUL bytes inside the translation rather than stopping at the
    // first one.
    if (!translated.empty())
        return QString::fromUtf8(translated.c_str(), static_cast<int>(translated.size()));
    return QString::fromUtf8(sourceText);
}
