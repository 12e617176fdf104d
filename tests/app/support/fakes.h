/*
 * Fake implementations of the main window's interfaces, for tests that build one dialog on its
 * own. The algorithm provider answers from the static thisapp::HashAlgorithmList table, and the
 * translation list answers from the language and country codes passed to its constructor. The
 * locale callback and the options handler record each call in public vectors, so a test can check
 * what a dialog reported and in what order.
 */
#pragma once
// Stand-ins for the main window's interfaces, for dialogs tested alone.

#include <string>
#include <tuple>
#include <vector>

#include "app/algorithms.h"
#include "app/dialogs/appoptions.h"
#include "crypto/cryptopp/catalogue.h"
#include "foundation/i18n/localecallback.h"
#include "foundation/i18n/strbundle.h"

namespace quendal::test {

// The program's 41 algorithms in display order.
class FakeAlgorithmProvider : public thisapp::IHashAlgProvider
{
public:
    // The count is the size of the static table, so this fake follows the table when rows are
    // added or removed.
    int getAlgorithmCount() override { return static_cast<int>(std::size(thisapp::HashAlgorithmList)); }
    bool getAlgorithm(thisapp::SHashAlgId &key, int index) override
    {
        // An index outside 0..count-1 returns false and leaves key as it was.
        if (index < 0 || index >= getAlgorithmCount())
            return false;
        key = thisapp::HashAlgorithmList[index];
        return true;
    }
    std::string getAlgorithmName(const thisapp::SHashAlgId &key) override
    {
        return kestrow::crypto::getHashAlgorithmName(key.algorithmId);
    }
    // A key is available only if it equals a row of the table, found by a linear scan with ==;
    // anything else is unavailable.
    bool isAlgorithmAvailable(const thisapp::SHashAlgId &key) override
    {
        for (const auto &row : thisapp::HashAlgorithmList)
            if (row == key)
                return true;
        return false;
    }
};

// A translation list as the manager gives it: the listed files, then en-US.
class FakeTranslationList : public kestrow::i18n::internal::ITranslationListProvider<char>
{
public:
    // There is one entry per code pair, in the given order, and nothing else is added; the other
    // Translation fields keep their defaults.
    explicit FakeTranslationList(std::vector<std::pair<std::string, std::string>> codes)
    {
        for (const auto &[language, country] : codes) {
            kestrow::i18n::internal::Translation<char> entry;
            entry.language = language;
            entry.country = country;
            entries.push_back(entry);
        }
    }
    int getTranslationCount() override { return static_cast<int>(entries.size()); }
    bool getTranslation(kestrow::i18n::internal::Translation<char> &translation, int index) override
    {
        if (index < 0 || index >= getTranslationCount())
            return false;
        translation = entries[index];
        return true;
    }
    std::vector<kestrow::i18n::internal::Translation<char>> entries;
};

class FakeLocaleCallback : public kestrow::i18n::internal::ILocaleCallback<char>
{
public:
    // Generic callbacks are ignored; only locale changes are recorded.
    void onCallback(const std::tuple<std::string, std::string, long> &) override { }
    void onLocaleChanged(const std::string &language, const std::string &country, long userValue) override
    {
        calls.emplace_back(language, country, userValue);
    }
    std::vector<std::tuple<std::string, std::string, long>> calls;
};

class FakeOptionsHandler : public thisapp::IAppOptionsChanged
{
public:
    // Each call appends to both vectors, so applied[i] and shownAtApply[i] always come from the
    // same call.
    void onAppOptionsChanged(const thisapp::SAppOptions &options, const thisapp::SAppOptions &shown) override
    {
        applied.push_back(options);
        shownAtApply.push_back(shown);
    }
    std::vector<thisapp::SAppOptions> applied;
    std::vector<thisapp::SAppOptions> shownAtApply;
};

} // namespace quendal::test
