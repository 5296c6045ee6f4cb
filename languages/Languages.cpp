/*
 * Lists the languages on offer and switches the running program between them. A switch first takes
 * out the earlier translators, then works out the locale and loads up to two new ones, for the
 * program's own texts and for Qt's. Both stay in one shared static, as the application does not
 * take ownership of them. English ends with none installed.
 */
#include "Languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace Languages {

const std::vector<Language>& all()
{
    // Each in its own name: never translated.
    static const std::vector<Language> languages = {
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("tr"), QStringLiteral("Türkçe")},
        {QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {kEnglish, QStringLiteral("English")},
    };
    return languages;
}

} // namespace Languages

namespace {

// Installed ones, for the program's lifetime.
struct Installed {
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
};

Installed& installed()
{
    static Installed translators;
    return translators;
}

// The first folder with a fitting file wins; null when none has one. Qt also tries shorter names:
// for pt_BR, reelshift_pt_BR.qm comes before reelshift_pt.qm.
std::unique_ptr<QTranslator> loaded(const QLocale& locale, const QString& name, const QStringList& folders)
{
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder : folders) {
        if (translator->load(locale, name, QStringLiteral("_"), folder))
            return translator;
    }
    return nullptr;
}

} // namespace

namespace Languages {

void apply(const QString& code)
{
    Installed& now = installed();
    for (std::unique_ptr<QTranslator>* translator : {&now.own, &now.qt}) {
        if (*translator)
            QCoreApplication::removeTranslator(translator->get());
        translator->reset();
    }
    if (code == kEnglish)
        return;
    // An empty code follows the system; one Qt does not know gives the C locale, which the next
    // test treats like English.
    const QLocale locale = code.isEmpty() ? QLocale::system() : QLocale(code);
    // English texts are the sources: no file for them.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return;
    now.own = loaded(locale, QStringLiteral("reelshift"), {QStringLiteral(":/translations")});
    // Qt's own: built into a Windows program, else where this Qt keeps them.
    now.qt = loaded(locale, QStringLiteral("qtbase"),
                    {QStringLiteral(":/qt-translations"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    // Qt asks the translator installed last first, so the program's own goes in second and wins
    // where both have a text.
    for (QTranslator* translator : {now.qt.get(), now.own.get()}) {
        if (translator)
            QCoreApplication::installTranslator(translator);
    }
}

} // namespace Languages
