#pragma once

#include <QString>

#include <vector>

// The languages the program's texts come in besides English.
struct Language {
    QString code; // as in the translation files' names: "de", "pt_BR"
    QString name; // in the language itself: "Deutsch", "Português (Brasil)"
};

namespace Languages {

// In the order the Language menu shows them; English last.
const std::vector<Language>& all();
// "en": the texts as written.
inline const QString kEnglish = QStringLiteral("en");

} // namespace Languages

namespace Languages {

// Puts a language in place for the whole program: its translation of the
// program's texts and Qt's of its standard dialogs. Empty: the system's
// language. English, or a language without a translation: the texts as
// written. Every window hears of it (QEvent::LanguageChange).
void apply(const QString& code);

} // namespace Languages
