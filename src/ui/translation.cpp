/*
 * Puts one language in force for the windows, for Qt's own texts and for core. The list from
 * wantedLanguages goes to installTranslations, which loads the translators and hooks
 * translateCoreText into core; removeTranslations undoes all of it. The language and the list of
 * translators are shared by these functions and change only together.
 */
#include "ui/translation.h"

#include "base/translatable.h"
#include "project/programlanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <vector>

namespace vorn {

namespace {

constexpr const char* kProgramTranslationPrefix = "vorn-console_";
constexpr const char* kQtTranslationPrefix = "qtbase_";

QString& languageInForce()
{
    static QString language = QString::fromLatin1(kSourceLanguage);
    return language;
}

// The translators installed, so that they can be taken away again.
std::vector<QTranslator*>& installed()
{
    static std::vector<QTranslator*> translators;
    return translators;
}

// Installs a translator owned by app for file in folder; false when there is
// no such file.
bool install(QCoreApplication& app, const QString& file, const QString& folder)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(file, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed().push_back(translator);
    return true;
}

// Core's texts through the program's translation.
std::string translateCoreText(std::string_view english)
{
    return coreText(english).toStdString();
}

}  // namespace

QStringList wantedLanguages(const std::string& storedChoice)
{
    // A stored choice stands alone: if it has no translation, the desktop's languages are not
    // tried.
    if (!storedChoice.empty())
        return {QString::fromStdString(storedChoice)};
    return QLocale::system().uiLanguages();
}

QString installTranslations(QCoreApplication& app, const QString& folder, const QStringList& wanted)
{
    // Starting from the source language lets a second call replace the first, and gives the right
    // result when the loop finds nothing.
    removeTranslations();
    for (QString language : wanted) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));  // "de-AT" -> "de_AT", as the files are named
        // Stops rather than skips: with "en-GB" before "de", the windows stay English even if a
        // German file exists.
        if (language == QLatin1String(kSourceLanguage) || language.startsWith(QLatin1String(kSourceLanguage) + '_'))
            break;
        // Tries vorn-console_de_AT.qm, then vorn-console_de.qm.
        if (!install(app, QLatin1String(kProgramTranslationPrefix) + language, folder))
            continue;
        // Read before Qt's translator is appended, since back() would then be that one. For
        // "de_AT" served by the "de" file, this is the language the file itself names.
        const QString found = installed().back()->language();
        // The result is ignored: without Qt's file, the program's own translation still counts.
        install(app, QLatin1String(kQtTranslationPrefix) + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        languageInForce() = found.isEmpty() ? language : found;
        setTextTranslator(&translateCoreText);
        return languageInForce();
    }
    return languageInForce();
}

// Call this while the application still exists: it owns the translators, and the list holds plain
// pointers.
void removeTranslations()
{
    for (QTranslator* translator : installed()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installed().clear();
    setTextTranslator(nullptr);
    languageInForce() = QString::fromLatin1(kSourceLanguage);
}

QString programLanguage()
{
    return languageInForce();
}

QString coreText(const char* text)
{
    return QCoreApplication::translate(kCoreTextContext, text);
}

QString coreText(std::string_view text)
{
    // The copy supplies the terminating null that translate needs and a string_view may lack.
    const std::string source(text);
    return coreText(source.c_str());
}

std::string coreTextUtf8(const char* text)
{
    return coreText(text).toStdString();
}

}  // namespace vorn
