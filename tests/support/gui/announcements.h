// What the windows say to a screen reader of their own accord (announce()):
// while one of these lives, every announcement is recorded as well.
#pragma once

#include "ui/accessible.h"

#include <QString>
#include <QStringList>

namespace vorn::test {

class HeardAnnouncements {
public:
    HeardAnnouncements()
    {
        heard().clear();
        observeAnnouncements(&record);
    }
    ~HeardAnnouncements() { observeAnnouncements(nullptr); }
    HeardAnnouncements(const HeardAnnouncements&) = delete;
    HeardAnnouncements& operator=(const HeardAnnouncements&) = delete;

    // What was said, oldest first.
    const QStringList& texts() const { return heard(); }

private:
    static QStringList& heard()
    {
        static QStringList texts;
        return texts;
    }
    static void record(QWidget*, const QString& text) { heard().push_back(text); }
};

}  // namespace vorn::test
