/*
 * Moves window activation and key focus where the window system or Qt would leave them elsewhere.
 * One event filter watches the whole application for dialogs being hidden, the other watches a
 * single window for Enter. Each filter is owned by the object it watches and goes away with it.
 */
#include "ui/keyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace vorn {

namespace {

class KeyboardKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && object->isWidgetType()) {
            auto* closed = static_cast<QWidget*>(object);
            // Popups, tool tips and ordinary windows have another window type and are left out.
            if (closed->isWindow() && closed->windowType() == Qt::Dialog) {
                // Both may be deleted before the timer fires; the guarded pointers then read as
                // null.
                QPointer<QWidget> owner = closed->parentWidget() ? closed->parentWidget()->window() : nullptr;
                QPointer<QWidget> gone = closed;
                // Once the dialog has left the modal stack. The system may not
                // have said yet that the closed window lost the keyboard.
                QTimer::singleShot(0, this, [owner, gone] {
                    QWidget* active = QApplication::activeWindow();
                    // An open menu holds the keyboard too, so nothing is activated under it.
                    if ((active && active != gone && active->isVisible()) || QApplication::activePopupWidget())
                        return;
                    // When a second dialog closes over a first modal one, the first is found here,
                    // ahead of the owner.
                    QWidget* next = QApplication::activeModalWidget();
                    if (!next)
                        next = owner;
                    if (next && next->isVisible())
                        next->activateWindow();
                });
            }
        }
        return false;
    }
};

}  // namespace

void handBackKeyboardAfterDialogs()
{
    static KeyboardKeeper* keeper = nullptr;
    // A call before the application exists leaves keeper null, so a later call can still install
    // it.
    if (keeper || !qApp)
        return;
    keeper = new KeyboardKeeper(qApp);
    qApp->installEventFilter(keeper);
}

void focusBack(QWidget* button)
{
    if (button && button->isEnabled() && button->isVisible())
        button->setFocus(Qt::OtherFocusReason);
}

namespace {

// Sees the Enter that a focused button left unhandled on its way up to the
// window, before the window hands it to its default button.
class EnterOnFocusedButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the number pad carries the keypad modifier, which is masked out; Ctrl+Enter and
        // the like pass on.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        // Checkable buttons are left out, so Enter does not toggle them.
        if (!button || button->window() != watched || !button->isEnabled() || !button->isVisible()
            || button->isCheckable())
            return false;
        // The click follows from a timer, after this filter has returned.
        button->animateClick();
        // Passing the key on would let a dialog press its default button as well.
        return true;
    }
};

}  // namespace

void enterPressesFocusedButton(QWidget* window)
{
    window->installEventFilter(new EnterOnFocusedButton(window));
}

}  // namespace vorn
