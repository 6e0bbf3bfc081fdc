/*
 * Names controls after their labels and sends status texts to screen readers, by the announcement
 * event where Qt has one and by description and alert before 6.8.
 */
#include "ui/accessible.h"

#include "ui/altkeys.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QLabel>
#include <QWidget>
#include <QtGlobal>

namespace vorn {

void nameByLabel(QLabel* label, QWidget* control)
{
    label->setBuddy(control);
    if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
        // The label's text is copied once, so a later change of it does not reach the view's name.
        view->setAccessibleName(shownCaption(label->text()));
        // A description already set wins; otherwise the tip is copied, so it must be set before
        // this call.
        if (view->accessibleDescription().isEmpty())
            view->setAccessibleDescription(view->toolTip());
    }
}

namespace {

AnnouncementObserver& announcementObserver()
{
    // Null until observeAnnouncements assigns through the returned reference.
    static AnnouncementObserver observer = nullptr;
    return observer;
}

}  // namespace

void observeAnnouncements(AnnouncementObserver observer)
{
    announcementObserver() = observer;
}

void announce(QWidget* source, const QString& text)
{
    if (!source || text.isEmpty())
        return;
    if (announcementObserver())
        announcementObserver()(source, text);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(source, text);
    QAccessible::updateAccessibility(&event);
#else
    // Without announcements the text becomes the source's description and
    // the change is sent as an alert, which screen readers speak.
    source->setAccessibleDescription(text);
    QAccessibleEvent alert(source, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
#endif
}

}  // namespace vorn
