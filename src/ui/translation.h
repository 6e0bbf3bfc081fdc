// The windows' language: the program's translation and Qt's own for the
// language the user wants, installed on the application once at start.
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>

class QCoreApplication;

namespace vorn {

// The languages wanted, most wanted first: the stored choice alone when there
// is one, else the desktop's list (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
QStringList wantedLanguages(const std::string& storedChoice);

// Installs on app the program's translation (vorn-console_CODE.qm in folder)
// for the first wanted language that has one, and Qt's own translation for
// the same language (standard buttons and dialogs). English, or a language
// reached before any translation is found, keeps the windows' own texts.
// Returns the language now in force ("en" for the windows' own texts).
QString installTranslations(QCoreApplication& app, const QString& folder, const QStringList& wanted);

// Takes the installed translations away again: English, as before.
void removeTranslations();

// The language installTranslations put in force; "en" before.
QString programLanguage();

// A text that core marked with VORN_TR_NOOP, in the program's language.
QString coreText(const char* text);
QString coreText(std::string_view text);
std::string coreTextUtf8(const char* text);

}  // namespace vorn
