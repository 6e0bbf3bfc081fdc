#include "ui/windowfit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace vorn {

namespace {

constexpr const char* kFittedProperty = "vornFitted";
constexpr const char* kFitterName = "vornFitWhenShown";

QRect availableArea(const QWidget* window)
{
    QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The frame the window manager adds around the client area: known once the
// window is shown; before that, a usual title bar and border.
QSize frameExtra(const QWidget* window)
{
    const QSize extra = window->frameGeometry().size() - window->geometry().size();
    if (window->isVisible() && extra.width() >= 0 && extra.height() > 0)
        return extra;
    return {8, 32};
}

class Anchors : public QObject {
public:
    Anchors(QWidget* window, std::initializer_list<std::pair<QWidget*, unsigned>> children)
        : QObject(window), host_(window), designed_(window->size())
    {
        for (const auto& [child, how] : children)
            children_.push_back({child, child->geometry(), how});
        window->installEventFilter(this);
    }

    // The children moved into a scroll area's content: it grows instead.
    void moveTo(QWidget* host)
    {
        host_->removeEventFilter(this);
        host_ = host;
        host_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == host_ && event->type() == QEvent::Resize) {
            const int dx = std::max(0, host_->width() - designed_.width());
            const int dy = std::max(0, host_->height() - designed_.height());
            for (const Child& c : children_) {
                if (!c.widget)
                    continue;  // already gone while the window is taken down
                QRect r = c.designed;
                if (c.how & kGrowWidth)
                    r.setWidth(r.width() + dx);
                if (c.how & kGrowHeight)
                    r.setHeight(r.height() + dy);
                if (c.how & kFollowRight)
                    r.moveLeft(r.left() + dx);
                if (c.how & kFollowBottom)
                    r.moveTop(r.top() + dy);
                c.widget->setGeometry(r);
            }
        }
        return false;
    }

private:
    struct Child {
        QPointer<QWidget> widget;
        QRect designed;
        unsigned how;
    };
    QWidget* host_;
    QSize designed_;
    std::vector<Child> children_;
};

// Puts the window's content into a scroll area: the widgets of its layout, or
// all its child widgets at their fixed places when it has none.
void scrollContent(QWidget* window)
{
    auto* content = new QWidget;
    content->setObjectName("fittedContent");
    if (QLayout* layout = window->layout()) {
        content->setLayout(layout);  // takes the layout and its widgets along
    } else {
        content->setMinimumSize(window->size());
        const auto children = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* child : children) {
            if (child->isWindow())
                continue;
            const QRect place = child->geometry();
            const bool visible = !child->isHidden();
            child->setParent(content);
            child->setGeometry(place);
            child->setVisible(visible);
        }
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        for (QObject* o : window->children())
            if (auto* anchors = dynamic_cast<Anchors*>(o))
                anchors->moveTo(content);
    }
    auto* area = new QScrollArea(window);
    area->setObjectName("fittedScroll");
    area->setAccessibleName(window->windowTitle());  // a screen reader names the window's whole content
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
}

// Lets the window's layout settle before it is measured: panels whose word-
// wrapped texts learn their width only in the first layout pass, or get their
// texts as the window is shown, ask for more height then, and the window
// grows once more.
void settleLayout(QWidget* window)
{
    for (int pass = 0; pass < 8; ++pass) {
        const QSize before = window->size();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (window->size() == before)
            break;
    }
}

bool fixedSize(const QWidget* window)
{
    return window->minimumSize() == window->maximumSize() && window->minimumWidth() > 0;
}

// Whether the window, with its frame, lies wholly on its screen's available area.
bool fitsOnScreen(const QWidget* window)
{
    const QRect area = availableArea(window);
    return area.isEmpty() || area.contains(QRect(window->pos(), window->size() + frameExtra(window)));
}

void place(QWidget* window, bool centre)
{
    fitToScreen(window);
    if (centre)
        centreOnParent(window);
}

class FitWhenShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && object->isWidgetType()) {
            // A fitted window that grows by itself (a part unfolds) is kept on
            // the screen as well.
            auto* window = static_cast<QWidget*>(object);
            if (!refitting_ && window->isWindow() && window->isVisible()
                && window->property(kFittedProperty).toBool() && !fitsOnScreen(window)) {
                refitting_ = true;  // its own resize comes back here
                fitToScreen(window);
                refitting_ = false;
            }
            return false;
        }
        if (event->type() != QEvent::Show || !object->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(object);
        // The control with the focus shows its frame from the start, also
        // when the window put the focus there itself, not only after Tab.
        if (window->isWindow())
            window->setAttribute(Qt::WA_KeyboardFocusChange);
        if (!window->isWindow() || window->property(kFittedProperty).toBool())
            return false;
        const Qt::WindowType type = window->windowType();
        if (type != Qt::Window && type != Qt::Dialog)
            return false;
        window->setProperty(kFittedProperty, true);
        const bool centre = type == Qt::Dialog || window->parentWidget();
        place(window, centre);
        const QSize placed = window->size();
        // Once more when the showing is done and the layout has settled:
        // otherwise a window that grows then would be fitted and centred at
        // its first, smaller size.
        QMetaObject::invokeMethod(
            window,
            [window, centre, placed] {
                if (!window->isVisible())
                    return;
                settleLayout(window);
                if (window->size() != placed)
                    place(window, centre);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    bool refitting_ = false;
};

}  // namespace

void anchorToWindow(QWidget* window, std::initializer_list<std::pair<QWidget*, unsigned>> children)
{
    new Anchors(window, children);
}

void fitToScreen(QWidget* window)
{
    const QRect area = availableArea(window);
    if (area.isEmpty())
        return;
    const QSize room = area.size() - frameExtra(window);
    // Once the content scrolls, its own minimum is the designed one.
    const auto* scroll = window->findChild<QScrollArea*>("fittedScroll", Qt::FindDirectChildrenOnly);
    const QWidget* measured = scroll ? scroll->widget() : window;
    const QSize designed = fixedSize(measured) ? measured->minimumSize()
                                               : measured->minimumSizeHint().expandedTo(measured->minimumSize());
    QSize minimum = designed;
    bool scrolls = scroll != nullptr;
    if (minimum.width() > room.width() || minimum.height() > room.height()) {
        if (!scrolls)
            scrollContent(window);
        scrolls = true;
        // As small as designed, or as the screen allows: smaller than that
        // would only hide the scroll bars that reach the rest.
        minimum = minimum.boundedTo(room);
        window->setMinimumSize(minimum);
    } else if (scrolls && !QRect(QPoint(), room).contains(QRect(QPoint(), window->minimumSize()))) {
        // A window that sets its own height as it is shown again (to the
        // text it shows) sets it on the scrolling window: held to the room.
        window->setMinimumSize(window->minimumSize().boundedTo(room));
    }
    QSize size = window->size();
    if (scrolls) {
        // Room for the bar of the way it scrolls, so that the other way needs none.
        const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
        if (designed.height() > room.height())
            size.setWidth(std::max(size.width(), designed.width() + bar));
        if (designed.width() > room.width())
            size.setHeight(std::max(size.height(), designed.height() + bar));
    }
    size = size.boundedTo(room).expandedTo(minimum.boundedTo(room));
    if (size != window->size())
        window->resize(size);
    // Fully on the area, title bar included.
    const QSize extra = frameExtra(window);
    QPoint at = window->pos();
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width() - extra.width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height() - extra.height())));
    if (at != window->pos())
        window->move(at);
}

void centreOnParent(QWidget* window)
{
    QWidget* parent = window->parentWidget() ? window->parentWidget()->window() : QApplication::activeWindow();
    if (parent == window)
        parent = nullptr;
    const QRect area = availableArea(window);
    const QRect over = parent && parent->isVisible() ? parent->frameGeometry() : area;
    const QSize extra = frameExtra(window);
    const QSize whole = window->size() + extra;
    QPoint at = over.center() - QPoint(whole.width() / 2, whole.height() / 2);
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - whole.width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - whole.height())));
    window->move(at);
}

void fitWindowsWhenShown()
{
    if (qApp->findChild<QObject*>(kFitterName, Qt::FindDirectChildrenOnly))
        return;  // installed already: once is enough
    auto* fitter = new FitWhenShown(qApp);
    fitter->setObjectName(kFitterName);
    qApp->installEventFilter(fitter);
}

}  // namespace vorn
