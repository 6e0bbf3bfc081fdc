#include "ui/readablecolour.h"
#include "ui/tipspanel.h"

#include "ui/fontscale.h"
#include "ui/messagebox.h"
#include "ui/translation.h"

#include <QApplication>
#include <QEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace vorn {

namespace {

bool holds(const QLayout* layout, const QWidget* widget);

bool inParentLayout(const QWidget* widget)
{
    const QWidget* parent = widget ? widget->parentWidget() : nullptr;
    return parent && parent->layout() && holds(parent->layout(), widget);
}

// The scrolling part of a tips panel. Its hints ask for the height the text
// needs at its width (up to two thirds of the screen), so that a dialog that
// can give it shows the whole text without scrolling.
class TipsScroll : public QScrollArea {
public:
    // Whether the window can give more height depends on the place of the
    // tips panel (the parent) in a layout, or of the scroll area itself when
    // it stands alone.
    explicit TipsScroll(QWidget* parent, bool standalone = false) : QScrollArea(parent), standalone_(standalone)
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        viewport()->setAutoFillBackground(false);
        // A tab stop only while there is something to scroll with the keys.
        setFocusPolicy(Qt::NoFocus);
        connect(verticalScrollBar(), &QScrollBar::rangeChanged, this,
                [this](int, int maximum) { setFocusPolicy(maximum > 0 ? Qt::StrongFocus : Qt::NoFocus); });
    }

    QSize sizeHint() const override
    {
        QSize s = QScrollArea::sizeHint();
        s.setHeight(std::max(s.height(), neededHeight()));
        return s;
    }
    // Only a panel in a layout can be given more room; one placed at a fixed
    // place scrolls instead.
    QSize minimumSizeHint() const override
    {
        QSize s = QScrollArea::minimumSizeHint();
        if (!inParentLayout(standalone_ ? this : parentWidget()))
            return s;
        int cap = 480;
        if (const QScreen* sc = screen())
            cap = sc->availableGeometry().height() * 2 / 3;
        s.setHeight(std::max(s.height(), std::min(neededHeight(), cap)));
        return s;
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QScrollArea::resizeEvent(event);
        if (event->size().width() != event->oldSize().width()) {
            const int needed = neededHeight();
            if (needed != lastNeeded_) {
                lastNeeded_ = needed;
                updateGeometry();
            }
        }
    }

private:
    // The width the text is wrapped to: the present one once laid out, else
    // the widest the panel may become (a narrower guess would ask too much).
    int textWidth() const
    {
        if (isVisible() && width() > 0)
            return width() - 2 * frameWidth();
        const QWidget* panel = standalone_ ? nullptr : parentWidget();
        int w = widget() ? widget()->sizeHint().width() : 0;
        if (panel && panel->maximumWidth() < QWIDGETSIZE_MAX) {
            const QMargins m = panel->contentsMargins();
            w = panel->maximumWidth() - m.left() - m.right() - 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        }
        return std::max(w, 1);
    }
    // Measured as if the scroll bar took its room: a bar shown for a moment
    // while the dialog settles then goes again.
    int neededHeight() const
    {
        const QWidget* content = widget();
        if (!content)
            return 0;
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        const int h = content->heightForWidth(std::max(textWidth() - bar, 1));
        return (h >= 0 ? h : content->sizeHint().height()) + 2 * frameWidth();
    }

    bool standalone_ = false;
    int lastNeeded_ = -1;
};

bool holds(const QLayout* layout, const QWidget* widget)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget || (item->layout() && holds(item->layout(), widget)))
            return true;
    }
    return false;
}

class TipsPanel : public QGroupBox {
public:
    explicit TipsPanel(QWidget* parent) : QGroupBox(coreText(kTipsTitle), parent) {}

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Polish)
            wrapContent();
        return QGroupBox::event(event);
    }

private:
    // Moves the layout the dialog put on the panel, with its widgets, into a
    // scroll area that fills the panel.
    void wrapContent()
    {
        QLayout* content = layout();
        if (scroll_ || !content)
            return;
        // Created in this window, so that its widgets keep their place in the
        // window's tab order as they move.
        auto* inner = new QWidget(this);
        inner->setObjectName(QStringLiteral("tipsContent"));
        inner->setLayout(content);  // takes it, and its widgets, from the panel
        scroll_ = new TipsScroll(this);
        scroll_->setObjectName(QStringLiteral("tipsScroll"));
        scroll_->setWidget(inner);
        inner->setAutoFillBackground(false);
        auto* frame = new QVBoxLayout(this);
        frame->setContentsMargins(0, 0, 0, 0);
        frame->addWidget(scroll_);
    }

    TipsScroll* scroll_ = nullptr;
};

}  // namespace

QGroupBox* tipsPanel(QWidget* parent)
{
    return new TipsPanel(parent);
}

QScrollArea* scrollWhenShort(QWidget* content, QWidget* parent)
{
    auto* scroll = new TipsScroll(parent, true);
    scroll->setWidget(content);
    content->setAutoFillBackground(false);
    return scroll;
}

QLabel* tipLabel(const char* objectName, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    return label;
}

QLabel* importantLabel(QWidget* parent)
{
    auto* label = new QLabel(coreText(kImportantText), parent);
    label->setObjectName("important");
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    QPalette red = label->palette();
    red.setColor(QPalette::WindowText, warningColour(red));
    label->setPalette(red);
    return label;
}

}  // namespace vorn
