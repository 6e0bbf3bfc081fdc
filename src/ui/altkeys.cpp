/*
 * Puts a key's '&' into captions, reads it back out, and picks keys that are still free in a
 * window. In these texts "&&" stands for a literal ampersand, so keyOf and shownCaption step over
 * such a pair as one. giveFreeKeys first collects the keys in use, then adds each letter it hands
 * out to the same set.
 */
#include "ui/altkeys.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QTabWidget>

#include <string>

namespace vorn {

QString captionWithKey(std::string_view caption, char key)
{
    const QString designed = QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
    // This is -1 when the letter is missing, which no index matches. "Save & Exit" with key 'x'
    // becomes "Save && E&xit".
    const qsizetype at = designed.indexOf(QChar::fromLatin1(key), 0, Qt::CaseInsensitive);
    QString text;
    for (qsizetype i = 0; i < designed.size(); ++i) {
        if (i == at)
            text += QLatin1Char('&');
        if (designed[i] == QLatin1Char('&'))
            text += QLatin1Char('&');
        text += designed[i];
    }
    return text;
}

void setCaptionWithKey(QAbstractButton* button, std::string_view caption, char key)
{
    button->setText(captionWithKey(caption, key));
}

namespace {

// The key letter a text shows ('&' before it), lower case; none for a text without.
QChar keyOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        // In "A && &B" the pair is skipped and the key is b.
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].isLetterOrNumber() ? text[i + 1].toLower() : QChar();
        ++i;
    }
    return {};
}

}  // namespace

void giveFreeKeys(QWidget* window, std::initializer_list<QAbstractButton*> buttons)
{
    QSet<QChar> taken;
    auto take = [&taken](const QString& text) {
        if (const QChar k = keyOf(text); !k.isNull())
            taken.insert(k);
    };
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
        take(b->text());
    for (const QLabel* l : window->findChildren<QLabel*>())
        take(l->text());
    for (const QGroupBox* g : window->findChildren<QGroupBox*>())
        take(g->title());
    for (const QTabWidget* t : window->findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i)
            take(t->tabText(i));
    for (QAbstractButton* b : buttons) {
        const QString text = b->text();
        if (!keyOf(text).isNull())
            continue;
        for (const QChar c : text) {
            // With c taken, "Close" gets l and becomes "C&lose". Only ASCII letters and digits
            // qualify, so the cast to char loses nothing.
            if (c.unicode() < 0x80 && c.isLetterOrNumber() && !taken.contains(c.toLower())) {
                taken.insert(c.toLower());
                // A doubled '&' must be single again here, since captionWithKey doubles it once
                // more.
                const std::string caption = shownCaption(text).toStdString();
                b->setText(captionWithKey(caption, static_cast<char>(c.toLatin1())));
                break;
            }
        }
    }
}

QString shownCaption(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A last '&' with nothing after it is kept.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

}  // namespace vorn
