/*
 * Converts between a plain caption and Qt's button text, where '&' marks the Alt letter.
 */
#include "ui/altkeys.h"

#include <QAbstractButton>

namespace vorn {

QString captionWithKey(std::string_view caption, char key)
{
    const QString designed = QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
    // at is -1 when the letter is missing, so the loop then adds no mark. "Save" with 'a' gives
    // "S&ave".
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

QString shownCaption(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skipping one '&' turns "&&" into "&"; a single '&' at the very end is kept.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

}  // namespace vorn
