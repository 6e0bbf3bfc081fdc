/*
 * Turns F1 into the help page of the window it was pressed in, and shows pages in a browser window
 * that belongs to the window being helped. An event filter on the application looks the window's
 * object name up in a table and passes the page's name to openHelpPage. showHelpWindow works from
 * a finished address: it reuses the visible help window of the active window or makes one, and
 * showPage loads the address and works out where Contents leads.
 */
#include "ui/helpwindow.h"

#include "ui/translation.h"
#include "project/programlanguage.h"
#include "ui/fontscale.h"
#include "ui/shell.h"
#include "ui/windowfit.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cstring>
#include <utility>

namespace vorn {

namespace {

struct WindowPage {
    const char* window;  // object name
    const char* page;
};

// Names are compared exactly, case included. A window whose object name is changed without its row
// here silently falls back to the start page.
constexpr WindowPage kWindowPages[] = {
    {"mainform", kHelpStartPage},
    {"newprojectform", kHelpOverviewPage},
    {"choosetriggertypeform", kHelpWizardPage},
    {"triggersetupform", kHelpWizardPage},
    {"schedulesetupform", kHelpWizardPage},
    {"rs485setupform", kHelpWizardPage},
    {"choosesoundform", kHelpSoundPage},
    {"myfilecopyform", kHelpSoundPage},
    {"triggerdetailsform", kHelpDetailsPage},
    {"move_triggerform", kHelpDetailsPage},
    {"move_rs485form", kHelpDetailsPage},
    {"compileform", kHelpDownloadPage},
    {"verifyform", kHelpVerifyPage},
    {"statusform", kHelpUnitPage},
    {"advancedform", kHelpUnitPage},
    {"parportform", kHelpUnitPage},
    {"programoptionsform", kHelpUnitPage},
    {"startupform", kHelpUnitPage},
    {"printreportform", kHelpReportPage},
    {"portcheckform", kHelpConnectingPage},
    {"importsoundform", kHelpSoundFilesPage},
    {"weekviewform", kHelpDetailsPage},
    {"readunitform", kHelpVerifyPage},
    {"compareunitform", kHelpVerifyPage},
    {"historyform", kHelpUnitPage},
    {"unitsform", kHelpUnitPage},
    {"stationform", kHelpDownloadPage},
};

constexpr const char* kHelpWindowName = "helpwindow";

class HelpKey : public QObject {
public:
    HelpKey(Shell& shell, std::string programFolder, QObject* parent)
        : QObject(parent), shell_(shell), programFolder_(std::move(programFolder))
    {
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // The application's filter also sees key presses sent to objects that are not widgets,
        // such as the native window; the widget test makes the cast to QWidget below valid.
        if (event->type() != QEvent::KeyPress || !object->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Repeats of a held F1 and F1 with a modifier pass on untouched, so holding the key opens
        // the page once.
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || key->isAutoRepeat())
            return false;
        QWidget* window = static_cast<QWidget*>(object)->window();
        // F1 inside the help passes on, so the page being read is not replaced.
        if (window->objectName() == QLatin1String(kHelpWindowName))
            return false;
        openHelpPage(shell_, programFolder_, helpPageOfWindow(window));
        // True ends the event here; otherwise an ignored key would travel up the parent widgets
        // and meet this filter again at each one.
        return true;
    }

private:
    // Kept by reference in a filter that the application owns, so the shell must live as long as
    // F1 can still arrive.
    Shell& shell_;
    std::string programFolder_;
};

}  // namespace

std::string helpPageOfWindow(const QWidget* window)
{
    if (window) {
        const QByteArray name = window->objectName().toLatin1();
        for (const auto& w : kWindowPages)
            if (name == w.window)
                return w.page;
    }
    return kHelpStartPage;
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(kHelpWindowName);
    // Closing destroys the window, so a pointer from showHelpWindow must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("VORN-Console Help"));

    // The pages have no translations; a translated program says so once, above them.
    auto* english = new QLabel(tr("The help pages are in English."), this);
    english->setObjectName("helpinenglish");
    english->setWordWrap(true);
    english->setVisible(programLanguage() != QLatin1String(kSourceLanguage));

    browser_ = new QTextBrowser(this);
    browser_->setObjectName("helpbrowser");
    browser_->setAccessibleName(tr("Help page"));
    // Web links go to the desktop's browser instead of being loaded in this window.
    browser_->setOpenExternalLinks(true);
    back_ = new QPushButton(tr("&Back"), this);
    back_->setObjectName("helpback");
    forward_ = new QPushButton(tr("&Forward"), this);
    forward_->setObjectName("helpforward");
    contents_ = new QPushButton(tr("C&ontents"), this);
    contents_->setObjectName("helpcontents");
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName("helpclose");
    // There is no history yet; from here on the browser's two available signals below switch these
    // buttons.
    back_->setEnabled(false);
    forward_->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addWidget(contents_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(english);
    layout->addWidget(browser_, 1);

    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
    // The address is read at the click, because showPage sets it only after the constructor has
    // run.
    connect(contents_, &QPushButton::clicked, this, [this] { browser_->setSource(contentsUrl_); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the help as it closes the program's dialogs.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // By this signal the new page is loaded and its title can be read; a page without one gets the
    // general title.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? tr("VORN-Console Help") : title);
    });

    resize(scaled(this, 720), scaled(this, 620));
}

void HelpWindow::showPage(const QUrl& url)
{
    // The start page is looked for in the folder of the page shown, so url must be a full address
    // and the pages must share one folder.
    contentsUrl_ = url.adjusted(QUrl::RemoveFilename).resolved(QUrl(QString::fromLatin1(kHelpStartPage)));
    browser_->setSource(url);
    browser_->setFocus();
}

QUrl HelpWindow::page() const
{
    return browser_->source();
}

HelpWindow* showHelpWindow(const QUrl& url)
{
    // The modal dialog comes first: it blocks windows that are not its children, so a help window
    // owned by another window could not be clicked.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    // Called from the help itself, the search goes on with the help's owner, so that this window
    // is reused and no help window comes to own another.
    if (owner && owner->objectName() == QLatin1String(kHelpWindowName))
        owner = owner->parentWidget();
    HelpWindow* help = nullptr;
    // A closed help window may still wait for its deletion; the visibility test keeps it from
    // being reused. owner may be null, which matches a help window without a parent.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<HelpWindow*>(w); h && h->parentWidget() == owner && h->isVisible())
            help = h;
    const bool fresh = !help;
    if (fresh)
        help = new HelpWindow(owner);
    help->showPage(url);
    // Only a new window is placed; a reused one stays where the user moved it.
    if (fresh) {
        fitToScreen(help);
        centreOnParent(help);
    }
    help->show();
    help->raise();
    help->activateWindow();
    return help;
}

void installHelpKey(Shell& shell, const std::string& programFolder)
{
    qApp->installEventFilter(new HelpKey(shell, programFolder, qApp));
}

}  // namespace vorn
