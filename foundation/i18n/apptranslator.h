#pragma once
// Bridges Qt's tr() to the translation manager. The translator holds no
// texts itself, so a window that retranslates after a language switch gets
// the new language without the translator being installed again.

#include <QString>
#include <QTranslator>

namespace kestrow {

class AppTranslator : public QTranslator
{
public:
    ~AppTranslator() override;
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
        int n = -1) const override;
    // Never empty, so that Qt always asks it.
    bool isEmpty() const override;
};

} // namespace kestrow

// Answers from the manager; the source text where the manager has nothing
// (or an empty translation). Disambiguation and count make no difference.
class MyTranslator : public kestrow::AppTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
        int n = -1) const override;
};
