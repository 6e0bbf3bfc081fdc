#include "ui/services.h"

#include "base/fileerror.h"
#include "base/installlayout.h"
#include "base/readabletext.h"
#include "ui/helpwindow.h"
#include "ui/readablecolour.h"

#include <QAbstractButton>
#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QCursor>
#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QEvent>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QTime>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace vorn {

namespace {

// Titles of the message boxes, by icon.
constexpr const char* kTitleError = "Error";
constexpr const char* kTitleWarning = "Warning";
constexpr const char* kTitleInformation = "Information";
constexpr const char* kTitleConfirmation = "Confirm";
// Shown when a command ends by something that is not a standard exception.
constexpr const char* kUnknownErrorText = "The command was ended by an unexpected error.";

}  // namespace

void QtMessages::beep()
{
    QApplication::beep();
}

namespace {

// A modal box with the icon's symbol and title and the given buttons; returns
// the button pressed.
QMessageBox::StandardButton runBox(QWidget* owner, MessageIcon icon, const std::string& text,
                                   QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
    const char* title = "";
    switch (icon) {
    case MessageIcon::Error:
        boxIcon = QMessageBox::Critical;
        title = kTitleError;
        break;
    case MessageIcon::Warning:
        boxIcon = QMessageBox::Warning;
        title = kTitleWarning;
        break;
    case MessageIcon::Information:
        boxIcon = QMessageBox::Information;
        title = kTitleInformation;
        break;
    case MessageIcon::Confirmation:
        boxIcon = QMessageBox::Question;
        title = kTitleConfirmation;
        break;
    }
    // Over the dialog that is up, if any, so that the box is never hidden
    // behind it; otherwise over the main window.
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = owner ? owner : QApplication::activeWindow();
    QMessageBox box(boxIcon, QString::fromLatin1(title), captionText(text), buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void QtMessages::show(MessageIcon icon, const std::string& text)
{
    runBox(parent_, icon, text, QMessageBox::Ok);
}

// A question with the Confirmation icon asks before something that cannot be
// taken back (an erase, a delete): No is its default button.
bool QtMessages::ask(MessageIcon icon, const std::string& text)
{
    const auto defaultButton = icon == MessageIcon::Confirmation ? QMessageBox::No : QMessageBox::NoButton;
    return runBox(parent_, icon, text, QMessageBox::Yes | QMessageBox::No, defaultButton) == QMessageBox::Yes;
}

BusyCursor::BusyCursor()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor()
{
    QApplication::restoreOverrideCursor();
}

Shell::~Shell()
{
    *self_ = nullptr;
}

bool Shell::openUrl(const QUrl& url)
{
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
        openFailed(url);
        return false;
    }
    std::weak_ptr<Shell*> self = self_;
    const bool started = launch(url, [self, url] {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->openFailed(url);
    });
    if (!started)
        openFailed(url);
    return started;
}

bool Shell::launch(const QUrl& url, std::function<void()> failed)
{
    // xdg-open finds the desktop's handler and says by its exit status when
    // there is none; without it, Qt's own way is the last resort.
    auto* opener = new QProcess;
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(opener, &QProcess::finished, opener, [opener, failed](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0)
            failed();
        opener->deleteLater();
    });
    opener->start();
    if (opener->waitForStarted())
        return true;
    delete opener;
    return QDesktopServices::openUrl(url);
}

void Shell::openFailed(const QUrl& url)
{
    if (!messages_)
        return;
    std::string text;
    if (url.isLocalFile())
        text = std::string(QFileInfo::exists(url.toLocalFile()) ? kPageNotOpenedText : kPageNotFoundText) + "\r\n"
               + url.toLocalFile().toStdString();
    else if (url.scheme() == QLatin1String("mailto"))
        text = std::string(kMailNotOpenedText) + "\r\n" + url.path().toStdString();
    else
        text = std::string(kLinkNotOpenedText) + "\r\n" + url.toString().toStdString();
    messages_->beep();
    messages_->show(MessageIcon::Error, asDesignedText(text));
}

QUrl helpPageUrl(const std::string& programFolder, const std::string& page)
{
    return QUrl::fromLocalFile(QString::fromStdString(helpPagesFolder(programFolder) + page));
}

bool openHelpPage(Shell& shell, const std::string& programFolder, const std::string& page)
{
    return shell.openHelp(helpPageUrl(programFolder, page));
}

bool Shell::openHelp(const QUrl& url)
{
    if (!QFileInfo::exists(url.toLocalFile())) {
        openFailed(url);
        return false;
    }
    showHelpWindow(url);
    return true;
}

DisabledWhileWorking::DisabledWhileWorking(std::initializer_list<QWidget*> controls)
    : focus_(QApplication::focusWidget())
{
    for (QWidget* w : controls) {
        controls_.emplace_back(w, w->isEnabled());
        w->setEnabled(false);
    }
    // Called from a click without the keyboard focus (a test, a shortcut):
    // the focus goes to the first control, the one that started the work.
    if (!focus_ && !controls_.empty())
        focus_ = controls_.front().first;
}

DisabledWhileWorking::~DisabledWhileWorking()
{
    for (auto& [w, enabled] : controls_)
        if (w)
            w->setEnabled(enabled);
    if (focus_ && focus_->isEnabled() && focus_->isVisible())
        focus_->setFocus(Qt::OtherFocusReason);
}

namespace {

class KeyboardKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && object->isWidgetType()) {
            auto* closed = static_cast<QWidget*>(object);
            if (closed->isWindow() && closed->windowType() == Qt::Dialog) {
                QPointer<QWidget> owner = closed->parentWidget() ? closed->parentWidget()->window() : nullptr;
                QPointer<QWidget> gone = closed;
                // Once the dialog has left the modal stack. The system may not
                // have said yet that the closed window lost the keyboard.
                QTimer::singleShot(0, this, [owner, gone] {
                    QWidget* active = QApplication::activeWindow();
                    if ((active && active != gone && active->isVisible()) || QApplication::activePopupWidget())
                        return;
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

double fontScale(const QWidget* widget)
{
    QFont design = widget->font();
    design.setPointSizeF(9);
    const double ratio = QFontMetricsF(widget->font()).height() / QFontMetricsF(design).height();
    return ratio > 1.0 ? ratio : 1.0;
}

int scaled(const QWidget* widget, int v)
{
    return static_cast<int>(v * fontScale(widget) + 0.5);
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
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        if (!button || button->window() != watched || !button->isEnabled() || !button->isVisible()
            || button->isCheckable())
            return false;
        button->animateClick();
        return true;
    }
};

}  // namespace

void enterPressesFocusedButton(QWidget* window)
{
    window->installEventFilter(new EnterOnFocusedButton(window));
}

namespace {

// Names our project files in the file dialog's type column; the desktop's
// database may call any ".psf" a console font. A project file has its exact
// size, which a console font of that size would only have by chance.
class ProjectFileTypes : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override
    {
        if (info.isFile() && info.suffix().compare(QLatin1String(kProjectFileSuffix), Qt::CaseInsensitive) == 0
            && info.size() == kProjectFileSize)
            return QString::fromLatin1(kProjectFileType);
        return QFileIconProvider::type(info);
    }
    static constexpr qint64 kProjectFileSize = 66426;
};

}  // namespace

void prepareProjectFileDialog(QFileDialog& dialog)
{
    dialog.setNameFilter(QString::fromLatin1(kProjectFileFilter));
    dialog.setDefaultSuffix(QString::fromLatin1(kProjectFileSuffix));
    auto* types = new ProjectFileTypes;
    dialog.setIconProvider(types);
    QObject::connect(&dialog, &QObject::destroyed, [types] { delete types; });
    // Room for the places and the name, size, type and date columns, within
    // the screen. (Qt's own dialog; a desktop's dialog sizes itself.)
    const QFontMetrics fm(dialog.font());
    QSize size(fm.averageCharWidth() * 150, fm.height() * 36);
    if (const QScreen* screen = dialog.screen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    dialog.resize(size.expandedTo(dialog.minimumSizeHint()));
    if (auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter")))
        splitter->setSizes({fm.averageCharWidth() * 24, size.width()});
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = list->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        const int pad = fm.averageCharWidth() * 4;
        // The date as the dialog shows it, in the locale's short format.
        const QString date =
            QLocale::system().toString(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)), QLocale::ShortFormat);
        const QString widest[] = {QStringLiteral("999.9 KiB"), QString::fromLatin1(kProjectFileType), date};
        for (int column = 1; column <= 3; ++column)
            header->resizeSection(column, fm.horizontalAdvance(widest[column - 1]) + pad);
    }
}

bool runCommand(Messages& messages, const std::function<void()>& command)
{
    std::string text;
    try {
        command();
        return true;
    } catch (const FileError& e) {
        text = asDesignedText(e.what());  // a path in it keeps every "&"
    } catch (const std::exception& e) {
        text = asDesignedText(e.what());
    } catch (...) {
        text = kUnknownErrorText;
    }
    messages.beep();
    messages.show(MessageIcon::Error, text);
    return false;
}

void QtPump::pump()
{
    const std::int64_t now = clock_.nowMs();
    if (pumped_ && now - lastMs_ < minGapMs_)
        return;
    QCoreApplication::processEvents();
    pumped_ = true;
    lastMs_ = clock_.nowMs();
}

QString captionText(std::string_view designed)
{
    return QString::fromStdString(readableText(designed));
}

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
    // placed: the widget whose place in a layout decides whether the window
    // can give more height: the tips panel, or the scroll area itself.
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
    explicit TipsPanel(QWidget* parent) : QGroupBox(QString::fromLatin1(kTipsTitle), parent) {}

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
    auto* label = new QLabel(kImportantText, parent);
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
