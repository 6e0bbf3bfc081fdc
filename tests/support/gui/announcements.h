// What the windows say to a screen reader of their own accord (announce()):
// while one of these lives, every spoken announcement is recorded instead of
// going to a screen reader.
#pragma once

#include <QAccessible>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

namespace vorn::test {

class HeardAnnouncements {
public:
    HeardAnnouncements() : wasActive_(QAccessible::isActive())
    {
        heard().clear();
        previous_ = QAccessible::installUpdateHandler(&record);
        QAccessible::setActive(true);
    }
    ~HeardAnnouncements()
    {
        QAccessible::installUpdateHandler(previous_);
        QAccessible::setActive(wasActive_);
    }
    HeardAnnouncements(const HeardAnnouncements&) = delete;
    HeardAnnouncements& operator=(const HeardAnnouncements&) = delete;

    // What was said, oldest first.
    const QStringList& texts() const { return heard(); }
    QString last() const { return heard().isEmpty() ? QString() : heard().back(); }

private:
    static QStringList& heard()
    {
        static QStringList texts;
        return texts;
    }
    static void record(QAccessibleEvent* event)
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement) {
            heard().push_back(static_cast<QAccessibleAnnouncementEvent*>(event)->message());
            return;
        }
#endif
        // Before announcements: an alert on a widget whose description is the text.
        if (event->type() == QAccessible::Alert)
            if (auto* widget = qobject_cast<QWidget*>(event->object()))
                heard().push_back(widget->accessibleDescription());
    }

    bool wasActive_;
    QAccessible::UpdateHandler previous_;
};

}  // namespace vorn::test
