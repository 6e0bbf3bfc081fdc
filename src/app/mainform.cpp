/*
 * Gives the main window its menus, tool bar and big buttons and decides which of them can be used
 * at each moment. Their clicks run through command(), which executes the body and then brings the
 * port label and the keyboard focus up to date. Dialogs and pages are reached through hooks_ and
 * pageLoop_, which the owner fills after construction. Opening and closing a project change the
 * shared state_, and updateCommands() must follow so that the controls match it. The start-up work
 * waits for the first showEvent(), which queues startUp().
 */
#include "app/mainform.h"

#include "ui/translation.h"

#include "backup/backuptexts.h"
#include "base/pathparts.h"
#include "edit/leavewarning.h"
#include "ui/messagebox.h"
#include "ui/projectfiledialog.h"
#include "ui/shell.h"

#include "link/linktexts.h"
#include "project/codepage.h"
#include "project/projectops.h"
#include "ui/commandicons.h"
#include "ui/keyboard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <filesystem>
#include <system_error>

namespace vorn {

namespace {

constexpr const char* kProgramTitle = "VORN-Console";
constexpr int kWelcomeDelayMs = 100;

// False for an empty path and also when the path cannot be examined: the error_code overload
// reports a failure through ec and does not throw.
bool folderExists(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

// Paths as the settings file stores them (Windows-1252, at most 255 bytes)
// and as the file system sees them (UTF-8).
std::string storedToNativePath(std::string_view stored)
{
    return cp1252ToUtf8(stored);
}

// Nothing when the path cannot be stored whole: a cut or changed path would
// name another file, so such a path is kept out of the settings.
std::optional<std::string> nativeToStoredPath(const std::string& native)
{
    std::optional<std::string> stored = utf8ToCp1252(native);
    // The limit applies to the converted text, not to the UTF-8 form. A path of 200 "é" takes 400
    // bytes in UTF-8 but 200 in Windows-1252, so it fits.
    if (!stored || stored->size() > CountedText<255>::capacity)
        return std::nullopt;
    return stored;
}

// A file name shown in a menu item: '&' would otherwise mark a mnemonic.
QString menuText(const std::string& text)
{
    return QString::fromStdString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

// One overload for each kind of control, so that updateCommands() can treat the menu item, the
// tool button and the big button of a command alike.
void setCommandState(QAction* action, bool on)
{
    action->setEnabled(on);
}

// The entry that opens a menu from its parent is the menuAction(), an object separate from the
// menu itself, so both are set and stay in step.
void setCommandState(QMenu* menu, bool on)
{
    menu->setEnabled(on);
    menu->menuAction()->setEnabled(on);
}

void setCommandState(QToolButton* button, bool on)
{
    button->setEnabled(on);
    // A button can be switched off by the very command it started; clearing the pressed state
    // keeps it from staying drawn as held down.
    button->setDown(false);
}

void setCommandState(QPushButton* button, bool on)
{
    button->setEnabled(on);
}

}  // namespace

Tmainform::Tmainform(AppState& state, Messages& messages, Shell& shell, QWidget* parent)
    : QMainWindow(parent), state_(state), messages_(messages), shell_(shell)
{
    setObjectName("mainform");
    setWindowTitle(QString::fromLatin1(kProgramTitle));
    // The menus come first: the tool bar copies the pointers of their actions and gives those
    // actions icons, and the minimum width below is measured from the finished menu titles.
    // Nothing is enabled or disabled yet, because hooks and pages are still to be added; startUp()
    // does that.
    buildMenu();
    buildToolBar();
    buildBigButtons();
    // Every menu title in sight, in languages with longer titles too.
    setMinimumWidth(menuBar()->sizeHint().width());
    statusBar();  // shows the hints of the controls under the mouse
    // Enter on a focused big button runs its command, as Space does.
    enterPressesFocusedButton(this);
    // The port in use stays in sight, so the user always knows whether a real
    // unit is being programmed.
    portlabel = new QLabel(this);
    portlabel->setObjectName("portlabel");
    statusBar()->addPermanentWidget(portlabel);

    // One dialog serves every opening, so it keeps the folder it was last in when
    // chooseWithOpenDialog() is given no start folder.
    OpenDialog1 = new QFileDialog(this);
    OpenDialog1->setObjectName("OpenDialog1");
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    prepareProjectFileDialog(*OpenDialog1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(kWelcomeDelayMs);
    // The timer repeats by default; timer1Timer() stops it on its first tick.
    connect(Timer1, &QTimer::timeout, this, [this] { timer1Timer(); });
}

Tmainform::~Tmainform() = default;

// The window owns the action and the menu only shows it. The body is moved into the connection, so
// it lives as long as the action. Some bodies call methods that use command() themselves; the
// calls then nest, and afterCommand() runs once for each level.
QAction* Tmainform::addCommand(QMenu* menu, const char* name, const QString& caption, std::function<void()> body)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    menu->addAction(action);
    connect(action, &QAction::triggered, this, [this, body = std::move(body)] { command(body); });
    return action;
}

void Tmainform::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");

    QMenu* project = bar->addMenu(tr("&Project"));
    project->setObjectName("Project1");
    New1 = addCommand(project, "New1", tr("&New"), [this] { newProject(); });
    Open1 = addCommand(project, "Open1", tr("&Open"), [this] { openProject(); });
    Close1 = addCommand(project, "Close1", tr("&Close"), [this] { closeProject(); });
    project->addSeparator();
    Properties1 = addCommand(project, "Properties1", tr("&Properties"), [this] { showProperties(); });
    project->addSeparator();
    Print1 = project->addMenu(tr("&Print"));
    Print1->setObjectName("Print1");
    Printpre1 = addCommand(Print1, "Printpre1", tr("&Print Preview"), [this] {
        // The hook is tested when the item is chosen, not when the menu is built, because the
        // hooks are assigned only after the constructor has returned.
        if (hooks_.printPreview)
            hooks_.printPreview();
    });
    Printt1 = addCommand(Print1, "Printt1", tr("Prin&t"), [this] {
        if (hooks_.print)
            hooks_.print();
    });
    // Kept as a member because updateCommands() hides this line when no recent project can be
    // shown below it.
    nameline = project->addSeparator();
    nameline->setObjectName("nameline");
    static constexpr const char* kRecentNames[] = {"menufile1", "menufile2", "menufile3", "menufile4", "menufile5"};
    static constexpr const char* kRecentDesignCaptions[] = {"1:", "2:", "3:", "4:", "5:"};
    // The captions are placeholders until updateCommands() puts in the file names. The lambda
    // copies k, since the loop variable is gone when the item is chosen, and passes it on counted
    // from 1, as openRecent() expects.
    for (int k = 0; k < 5; ++k)
        menufile[k] = addCommand(project, kRecentNames[k], kRecentDesignCaptions[k], [this, k] { openRecent(k + 1); });
    project->addSeparator();
    // Exit goes through close() and so through closeEvent(), which can still refuse to leave an
    // unfinished project.
    Exit1 = addCommand(project, "Exit1", tr("&Exit"), [this] { close(); });

    Triggers1 = bar->addMenu(tr("&Triggers"));
    Triggers1->setObjectName("Triggers1");
    SetupWizard1 =
        addCommand(Triggers1, "SetupWizard1", tr("&Setup Wizard"), [this] { runPages(kPageTriggerChooser); });
    // The three "New" items use newEvent(), which asks for a free event; the wizard above and the
    // details view below use runPages() and leave that request unset.
    HardwareTriggers1 =
        addCommand(Triggers1, "HardwareTriggers1", tr("... New Hardware"), [this] { newEvent(kPageHardwareTrigger); });
    Schedule1 = addCommand(Triggers1, "Schedule1", tr("... New Schedule"), [this] { newEvent(kPageTimer); });
    SerialRS4851 =
        addCommand(Triggers1, "SerialRS4851", tr("... New Serial RS-485"), [this] { newEvent(kPageRs485Trigger); });
    Triggers1->addSeparator();
    TriggerDetails1 =
        addCommand(Triggers1, "TriggerDetails1", tr("&Trigger Details"), [this] { runPages(kPageTriggerDetails); });
    Week1 = addCommand(Triggers1, "Week1", tr("&Week"), [this] {
        if (hooks_.weekView)
            hooks_.weekView();
    });

    QMenu* hardware = bar->addMenu(tr("&Hardware"));
    hardware->setObjectName("Hardware1");
    HardwareStatus1 = addCommand(hardware, "HardwareStatus1", tr("&Status"), [this] {
        if (hooks_.hardwareStatus)
            hooks_.hardwareStatus();
    });
    Download1 = addCommand(hardware, "Download1", tr("&Download"), [this] { runPages(kPageDownload); });
    hardware->addSeparator();
    ReadUnit1 = addCommand(hardware, "ReadUnit1", coreText(texts::kReadUnitMenu), [this] {
        if (hooks_.readUnit)
            hooks_.readUnit();
    });
    CompareUnit1 = addCommand(hardware, "CompareUnit1", coreText(texts::kCompareUnitMenu), [this] {
        if (hooks_.compareUnit)
            hooks_.compareUnit();
    });
    History1 = addCommand(hardware, "History1", tr("&History ..."), [this] {
        if (hooks_.history)
            hooks_.history();
    });
    Units1 = addCommand(hardware, "Units1", tr("&Units ..."), [this] {
        if (hooks_.units)
            hooks_.units();
    });

    QMenu* options = bar->addMenu(tr("&Options"));
    options->setObjectName("Options1");
    Ports1 = addCommand(options, "Ports1", tr("&Ports"), [this] {
        if (hooks_.portOptions)
            hooks_.portOptions();
    });
    Advanced1 = addCommand(options, "Advanced1", tr("&Advanced"), [this] {
        if (hooks_.advanced)
            hooks_.advanced();
    });

    QMenu* help = bar->addMenu(tr("&Help"));
    help->setObjectName("Help1");
    Help2 = addCommand(help, "Help2", tr("&Help"), [this] { showHelp(); });
    About1 = addCommand(help, "About1", tr("&About VORN - Console"), [this] {
        if (hooks_.about)
            hooks_.about();
    });

    // The keys a Linux user tries first, beside the designed mnemonics; the
    // menus show them.
    const std::pair<QAction*, QKeySequence> keys[] = {
        {New1, QKeySequence(Qt::CTRL | Qt::Key_N)},   {Open1, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {Close1, QKeySequence(Qt::CTRL | Qt::Key_W)}, {Printt1, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {Exit1, QKeySequence(Qt::CTRL | Qt::Key_Q)},  {Help2, QKeySequence(Qt::Key_F1)},
    };
    // A shortcut belongs to its action and does not fire while the action is disabled, so
    // updateCommands() governs the keys along with the menu items.
    for (const auto& [item, key] : keys)
        item->setShortcut(key);
}

QToolButton* Tmainform::addToolButton(const char* name, const char* hint, const QIcon& icon,
                                      std::function<void()> body)
{
    auto* button = new QToolButton(ToolBar1);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(icon);
    // The hint arrives as untranslated source text, only marked by QT_TR_NOOP in the table of
    // buildToolBar(), and is translated here. addBigButton() differs: its callers pass text
    // already translated.
    const QString shownHint = tr(hint);
    button->setToolTip(shownHint);
    button->setStatusTip(shownHint);
    button->setAccessibleName(shownHint);  // it shows only its icon
    ToolBar1->addWidget(button);
    connect(button, &QToolButton::clicked, this, [this, body = std::move(body)] { command(body); });
    return button;
}

void Tmainform::buildToolBar()
{
    ToolBar1 = addToolBar(tr("ToolBar1"));  // its title names it in the window menu and to a screen reader
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setMovable(false);
    // Each tool button runs the command of its menu item and shows the icon
    // that the item shows too.
    struct Tool {
        // A reference to the window's member, so that the loop below can store the new button in
        // it through the table.
        QToolButton*& button;
        const char* name;
        const char* hint;
        QAction* item;
        QIcon icon;
        std::function<void()> body;
        bool separatorAfter;
    };
    // The item column copies the action pointers as they are now, so buildMenu() must have run
    // before. Preview and print trigger their menu item and thereby reuse its test for the hook.
    const Tool tools[] = {
        {toolbutnew, "toolbutnew", QT_TR_NOOP("Create a New Project"), New1, commandIcon("document-new", "new"),
         [this] { newProject(); }, false},
        {toolbutopen, "toolbutopen", QT_TR_NOOP("Open Existing Project"), Open1,
         commandIcon("document-open", "open"), [this] { openProject(); }, false},
        {toolbutclose, "toolbutclose", QT_TR_NOOP("Close Current Project"), Close1,
         commandIcon("document-close", "close"), [this] { closeProject(); }, true},
        {toolbutproperties, "toolbutproperties", QT_TR_NOOP("Display Current Project Properties"), Properties1,
         commandIcon("document-properties", "properties"), [this] { showProperties(); }, true},
        {toolbutpreview, "toolbutpreview", QT_TR_NOOP("Preview Print Project Details"), Printpre1,
         commandIcon("document-print-preview", "preview"), [this] { Printpre1->trigger(); }, false},
        {toolbutprint, "toolbutprint", QT_TR_NOOP("Print Project Details"), Printt1,
         commandIcon("document-print", "print"), [this] { Printt1->trigger(); }, true},
        {toolbutwizard, "toolbutwizard", QT_TR_NOOP("Trigger Setup Wizard"), SetupWizard1,
         commandIcon("tools-wizard", "wizard"), [this] { runPages(kPageTriggerChooser); }, false},
        {toolbuttrigsall, "toolbuttrigsall", QT_TR_NOOP("Show Trigger(s) Details"), TriggerDetails1,
         commandIcon("view-list-details", "details"), [this] { runPages(kPageTriggerDetails); }, false},
        {toolbutdownload, "toolbutdownload", QT_TR_NOOP("Compile and Download"), Download1,
         commandIcon("", "download"), [this] { runPages(kPageDownload); }, false},
    };
    for (const Tool& t : tools) {
        t.button = addToolButton(t.name, t.hint, t.icon, t.body);
        t.item->setIcon(t.icon);
        if (t.separatorAfter)
            ToolBar1->addSeparator();
    }
}

QPushButton* Tmainform::addBigButton(const char* name, const QString& hint, std::function<void()> body)
{
    // Made without a parent; adding it to the column in buildBigButtons() hands it to the picture
    // widget, which then owns it.
    auto* button = new QPushButton(hint);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    button->setStatusTip(hint);
    button->setMinimumSize(320, 48);
    connect(button, &QPushButton::clicked, this, [this, body = std::move(body)] { command(body); });
    return button;
}

void Tmainform::buildBigButtons()
{
    auto* picture = new QWidget(this);
    picture->setObjectName("picture");
    auto* column = new QVBoxLayout(picture);
    column->setContentsMargins(32, 32, 32, 32);
    column->setSpacing(16);
    bignewbut = addBigButton("bignewbut", tr("Create a New Project ..."), [this] { newProject(); });
    bigopenbut = addBigButton("bigopenbut", tr("Open an Existing Project ..."), [this] { openProject(); });
    bigwizardbut =
        addBigButton("bigwizardbut", tr("Open the New Trigger Wizard ..."), [this] { runPages(kPageTriggerChooser); });
    bigtriggerdetailsbut = addBigButton("bigtriggerdetailsbut", tr("Open and shows Trigger Details..."),
                                        [this] { runPages(kPageTriggerDetails); });
    bigcompilebut = addBigButton("bigcompilebut", tr("Compile and Download ..."), [this] { runPages(kPageDownload); });
    // This one array sets both the order on screen and the order of the Tab key, and
    // afterCommand() looks for a usable button in the same sequence.
    QPushButton* order[] = {bignewbut, bigopenbut, bigwizardbut, bigtriggerdetailsbut, bigcompilebut};
    for (QPushButton* b : order)
        column->addWidget(b, 0, Qt::AlignLeft);
    column->addStretch(1);
    // Links neighbours, so five buttons need four calls, for i from 0 to 3. It follows the layout
    // loop because setTabOrder() needs both widgets in the same window, and they have no parent
    // before that loop.
    for (int i = 0; i + 1 < 5; ++i)
        setTabOrder(order[i], order[i + 1]);
    setCentralWidget(picture);
}

// Runs the body to its end before returning, so callers may capture locals by reference.
// afterCommand() comes second because the body may have changed the port, closed a dialog or
// disabled the focused button.
void Tmainform::command(const std::function<void()>& body)
{
    runCommand(messages_, body);
    afterCommand();
}

void Tmainform::afterCommand()
{
    // Stands before the early return below, so the label is refreshed even while a dialog is open
    // or the window is hidden.
    showPortInUse();
    // When the last dialog has closed, this window takes the keyboard back.
    // Without a window manager (or before a slow one acts) a closed dialog
    // leaves the keyboard with no window at all, and the next keys, such as
    // the first Alt+letter for the menu, are lost.
    if (!isVisible() || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    if (QApplication::activeWindow() != this)
        activateWindow();
    // The focus stays where it is if that widget can still take keys. After New has opened a
    // project, the New button is disabled and the search below moves on: New and Open are off, so
    // the wizard button gets the focus, or the details button for a read-only project, provided
    // their pages are registered.
    QWidget* focus = focusWidget();
    if (focus && focus->isEnabled() && focus->isVisible())
        return;
    for (QPushButton* b : {bignewbut, bigopenbut, bigwizardbut, bigtriggerdetailsbut, bigcompilebut})
        if (b->isEnabled()) {
            b->setFocus(Qt::OtherFocusReason);
            return;
        }
    // Reached when no big button is enabled; the window itself then takes the keys, so that menu
    // shortcuts go on working.
    setFocus(Qt::OtherFocusReason);
}

// Asks the hook each time and keeps no copy, since a port dialog may have changed the addresses.
// Without the hook the label stays empty.
void Tmainform::showPortInUse()
{
    if (hooks_.portInUse)
        portlabel->setText(coreText(linktext::kPortPrefix) + QString::fromStdString(hooks_.portInUse()));
}

void Tmainform::setCaption(const std::string& caption)
{
    // "[*]" in a title is Qt's placeholder for the modified mark; a path that
    // holds it literally is written doubled so that it shows as it is.
    setWindowTitle(QString::fromStdString(caption).replace(QLatin1String("[*]"), QLatin1String("[*][*]")));
}

// Works out every control afresh from the document, the settings, the hooks and the registered
// pages, so it can be called after any change and does not depend on the previous state, apart
// from the four setup items noted below. It also puts the current event back to the first hardware
// trigger.
void Tmainform::updateCommands()
{
    // Recent projects: only entries whose file exists, numbering keeps its gaps.
    nameline->setVisible(false);
    // Every item is cleared and hidden first, so an entry that has vanished leaves nothing behind.
    // If slots 1 and 3 exist and 2 is gone, the menu shows 1 and 3; the number still matches the
    // slot that openRecent() reads.
    for (int k = 0; k < 5; ++k) {
        QAction* item = menufile[k];
        item->setText(QString());
        item->setVisible(false);
        const auto& entry = state_.settings.record.recent[k];
        if (entry.empty())
            continue;
        const std::string path = storedToNativePath(entry.view());
        if (!somethingAt(path))
            continue;
        // Slot 3 with the file "R&D.psf" gives "&3 R&&D.psf", shown as "3 R&D.psf" with the digit
        // as its mnemonic.
        item->setText(QStringLiteral("&%1 ").arg(k + 1) + menuText(fileNameOf(path)));
        item->setVisible(true);
        nameline->setVisible(true);
    }

    const bool open = state_.doc.projectOpen;
    const bool none = !open;
    // A read-only project can still be viewed, printed and downloaded; what needs this flag is the
    // wizard and the commands for new events.
    const bool editable = open && !state_.doc.readOnly;
    // An empty hook converts to false, so a command whose dialog has not been connected stays
    // switched off.
    const bool summary = bool(hooks_.projectSummary);
    const bool preview = bool(hooks_.printPreview);
    const bool print = bool(hooks_.print);
    const bool wizard = pageLoop_.hasPage(kPageTriggerChooser);
    const bool details = pageLoop_.hasPage(kPageTriggerDetails);
    const bool download = pageLoop_.hasPage(kPageDownload);

    // New and Open need the current project to be closed first, so a new one never replaces it
    // without the question asked by closeProject().
    setCommandState(New1, none && summary);
    setCommandState(toolbutnew, none && summary);
    setCommandState(bignewbut, none && summary);
    setCommandState(Open1, none);
    setCommandState(toolbutopen, none);
    setCommandState(bigopenbut, none);
    setCommandState(Close1, open);
    setCommandState(toolbutclose, open);
    setCommandState(Properties1, open && summary);
    setCommandState(toolbutproperties, open && summary);
    setCommandState(Print1, open && (preview || print));
    // The items follow their menu; set too, so that their shortcuts do.
    setCommandState(Printpre1, open && preview);
    setCommandState(Printt1, open && print);
    setCommandState(toolbutpreview, open && preview);
    setCommandState(toolbutprint, open && print);
    setCommandState(Triggers1, open);
    setCommandState(Download1, open && download);
    setCommandState(toolbutdownload, open && download);
    setCommandState(bigcompilebut, open && download);
    setCommandState(TriggerDetails1, details);  // otherwise follows its menu
    setCommandState(Week1, bool(hooks_.weekView));  // otherwise follows its menu
    setCommandState(toolbuttrigsall, open && details);
    setCommandState(bigtriggerdetailsbut, open && details);
    setCommandState(toolbutwizard, editable && wizard);
    setCommandState(bigwizardbut, editable && wizard);
    if (open) {  // without a project they keep their state (their menu is off)
        setCommandState(SetupWizard1, editable && wizard);
        setCommandState(HardwareTriggers1, editable && pageLoop_.hasPage(kPageHardwareTrigger));
        setCommandState(Schedule1, editable && pageLoop_.hasPage(kPageTimer));
        setCommandState(SerialRS4851, editable && pageLoop_.hasPage(kPageRs485Trigger));
    }
    // Hiding and enabling are separate: with a project open the recent files stay listed but
    // cannot be chosen.
    for (QAction* item : menufile)
        setCommandState(item, none);

    // Always available once their dialogs are there.
    setCommandState(HardwareStatus1, bool(hooks_.hardwareStatus));
    setCommandState(ReadUnit1, bool(hooks_.readUnit));
    // Comparing needs a project to hold against the unit, while reading the unit does not.
    setCommandState(CompareUnit1, bool(hooks_.compareUnit) && open);
    setCommandState(History1, bool(hooks_.history));
    setCommandState(Units1, bool(hooks_.units));
    setCommandState(Ports1, bool(hooks_.portOptions));
    setCommandState(Advanced1, bool(hooks_.advanced));
    setCommandState(About1, bool(hooks_.about));
    setCommandState(Help2, true);
    setCommandState(Exit1, true);

    if (hooks_.selectFirstTrigger)
        hooks_.selectFirstTrigger();
    // Set after the hook, so that the selection ends on event 1 whatever the hook has done to
    // these two fields.
    state_.currentEvent = 1;
    state_.currentKind = kKindHardwareTrigger;
}

void Tmainform::newProject()
{
    command([this] {
        if (!hooks_.projectSummary || state_.doc.projectOpen)
            return;
        // New and Properties share one hook; this flag tells them apart and must be set before the
        // call.
        state_.editingProperties = false;
        const bool applied = hooks_.projectSummary();
        if (applied && state_.doc.projectOpen) {
            // Success needs both the hook's answer and an open project. A path that cannot be
            // stored still gets its caption and is only left out of the recent list.
            setCaption(kCaptionOpenedByDialog + state_.doc.projectPath);
            // Written here only when newly at the head; a path that was only
            // moved up goes out with the next settings write.
            if (const auto stored = nativeToStoredPath(state_.doc.projectPath))
                if (state_.settings.addRecentProject(*stored))
                    state_.settings.writeSettings();
        }
        updateCommands();
    });
}

// The counterpart of newProject() for a project that is already open. The caption is built again
// because the path may differ after the dialog, and a cancelled dialog leaves caption and commands
// untouched.
void Tmainform::showProperties()
{
    command([this] {
        if (!hooks_.projectSummary || !state_.doc.projectOpen)
            return;
        state_.editingProperties = true;
        if (hooks_.projectSummary() && state_.doc.projectOpen) {
            setCaption(kCaptionOpenedByDialog + state_.doc.projectPath);
            updateCommands();
        }
    });
}

// Returns nothing when the user cancels or no file is selected. An empty start folder leaves the
// dialog in the folder it already shows.
std::optional<std::string> Tmainform::chooseWithOpenDialog(const std::string& startFolder)
{
    if (!startFolder.empty())
        OpenDialog1->setDirectory(QString::fromStdString(startFolder));
    if (OpenDialog1->exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = OpenDialog1->selectedFiles();
    if (files.isEmpty())
        return std::nullopt;
    return files.first().toStdString();
}

void Tmainform::openProject()
{
    // The work sits in a separate method without command(); openRecent() uses its sibling
    // doOpenProjectByPath() in the same way, inside a command of its own.
    command([this] { doOpenProject(); });
}

void Tmainform::doOpenProject()
{
    if (state_.doc.projectOpen)
        return;
    std::string startFolder;
    const auto& last = state_.settings.record.lastProjectFolder;
    // The stored folder may have been removed or its drive unmounted since the last run; it is
    // then passed on as empty.
    if (!last.empty() && folderExists(storedToNativePath(last.view())))
        startFolder = storedToNativePath(last.view());
    // A hook, when set, supplies the path in place of the dialog and may also return nothing,
    // which ends the command without a message.
    const std::optional<std::string> chosen =
        hooks_.chooseOpenPath ? hooks_.chooseOpenPath(startFolder) : chooseWithOpenDialog(startFolder);
    if (!chosen)
        return;
    // A missing file, a wrong size and wrong magic texts all get the same
    // message here; the state stays as it was.
    if (const OpOutcome opened = openProjectFile(state_.doc, *chosen, true); !opened.ok()) {
        messages_.beep();
        messages_.show(MessageIcon::Error, opened.message);
        return;
    }
    acceptOpenedProject(*chosen, kCaptionOpenedByDialog);
}

void Tmainform::openProjectByPath(const std::string& path)
{
    // Capturing path by reference is sound because command() finishes the body before it returns;
    // nothing keeps the lambda.
    command([this, &path] { doOpenProjectByPath(path); });
}

// Makes no test for an open project itself; openRecent() does so before the call. The path is put
// into the document before the file is read.
void Tmainform::doOpenProjectByPath(const std::string& path)
{
    state_.doc.projectPath = path;
    if (const OpOutcome opened = openProjectFile(state_.doc, path); !opened.ok()) {
        messages_.beep();
        messages_.show(MessageIcon::Error, opened.message);
        return;
    }
    acceptOpenedProject(path, kCaptionOpenedByPath);
}

// Both ways of opening end here once the file has been read. The recent list and the last folder
// are changed before the one write, so a single save holds both, and updateCommands() comes last
// because it shows that list and depends on the read-only flag.
void Tmainform::acceptOpenedProject(const std::string& path, const char* captionPrefix)
{
    const ProjectDocument& doc = state_.doc;
    std::string suffix;
    if (doc.readOnly) {
        messages_.beep();
        messages_.show(MessageIcon::Information, kReadOnlyProjectText);
        suffix = tr(kCaptionReadOnlySuffix).toStdString();
    }
    setCaption(captionPrefix + path + suffix);
    // A path or folder that cannot be stored whole leaves the earlier entry in the settings as it
    // was.
    if (const auto stored = nativeToStoredPath(path))
        state_.settings.addRecentProject(*stored);
    if (const auto storedFolder = nativeToStoredPath(doc.projectFolder))
        state_.settings.record.lastProjectFolder.assign(*storedFolder);
    state_.settings.writeSettings();
    updateCommands();
}

bool Tmainform::confirmLeaving(bool quitting)
{
    const std::string question = leaveProjectQuestion(state_.doc, quitting);
    // An empty question means there is nothing to warn about, and the short circuit then leaves
    // without showing a box.
    return question.empty() || messages_.ask(MessageIcon::Confirmation, question);
}

void Tmainform::closeEvent(QCloseEvent* event)
{
    if (!confirmLeaving(true)) {
        // An ignored close event keeps the window open, and with it the message loop.
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void Tmainform::closeProject()
{
    command([this] {
        if (!confirmLeaving(false))
            return;
        // Only the flag is cleared, while the document's other fields keep their values; code that
        // uses them has to test projectOpen first.
        state_.doc.projectOpen = false;
        setCaption(kCaptionNoProject);
        updateCommands();
    });
}

void Tmainform::openRecent(int k)
{
    command([this, k] {
        // k counts from 1 to 5, whereas the stored array starts at 0: item 3 reads recent[2]. The
        // range test comes before that access.
        if (state_.doc.projectOpen || k < 1 || k > 5)
            return;
        const std::string path = storedToNativePath(state_.settings.record.recent[k - 1].view());
        doOpenProjectByPath(path);
        // A successful opening has already updated the commands in acceptOpenedProject(). After a
        // failed one, this call removes an entry whose file no longer exists.
        if (!state_.doc.projectOpen)
            updateCommands();  // the file may have gone since the menu was built
    });
}

// Shows the given page first and leaves the sequence that follows to the page loop. A page that
// was never registered makes this do nothing.
void Tmainform::runPages(std::uint8_t firstPage)
{
    command([this, firstPage] {
        if (pageLoop_.hasPage(firstPage))
            pageLoop_.run(firstPage);
    });
}

void Tmainform::newEvent(std::uint8_t setupPage)
{
    // A "New" command starts a new event: the page opens on the first free one.
    state_.openOnFreeEvent = true;
    runPages(setupPage);
    // Cleared again so that a page reached later through the wizard or the details view does not
    // start on a free event.
    state_.openOnFreeEvent = false;
}

void Tmainform::showHelp()
{
    command([this] { openHelpPage(shell_, state_.programFolder, kHelpStartPage); });
}

void Tmainform::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Show events come again whenever the window is hidden and shown; the flag lets the start-up
    // work run only for the first.
    if (shown_)
        return;
    shown_ = true;
    // After the window has appeared, so that its boxes show over it.
    QMetaObject::invokeMethod(this, [this] { startUp(); }, Qt::QueuedConnection);
}

// The order matters: the settings file is created if needed, then read, then the port is chosen
// from it, and only then are the commands and the port label set.
void Tmainform::startUp()
{
    setCaption(kCaptionNoProject);
    state_.doc.readOnly = false;
    state_.doc.projectOpen = false;

    // Each step on its own: a failure is shown and the start goes on.
    Settings& settings = state_.settings;
    command([&settings] {
        if (!somethingAt(settings.path()))
            settings.writeDefaultSettings();
    });
    // Stays false unless the read succeeds at least in part: a damaged file counts as read after
    // its warning, an unreadable one does not. The port hook is told, so that it need not rely on
    // addresses that were never loaded.
    bool settingsRead = false;
    command([this, &settings, &settingsRead] {
        const Settings::ReadResult result = settings.readSettings();
        settingsRead = result != Settings::ReadResult::Unreadable;
        if (result == Settings::ReadResult::Damaged) {
            messages_.beep();
            messages_.show(MessageIcon::Warning, kSettingsDamagedText);
        }
    });
    if (hooks_.useStoredPort)
        command([this, settingsRead] { hooks_.useStoredPort(settingsRead); });
    command([this] { updateCommands(); });
    showPortInUse();
    // Drives lines of the port, so it has to wait until useStoredPort has set the addresses.
    if (hooks_.idleHandshake)
        command([this] { hooks_.idleHandshake(); });
    // Lets the window draw its new state before a project is opened, which may put a message box
    // over it.
    QCoreApplication::processEvents();

    // A project from the command line takes the place of the welcome dialog. The path is copied
    // and the member cleared before opening, so the request is used only once.
    if (commandLineProject_) {
        const std::string path = *commandLineProject_;
        commandLineProject_.reset();
        openProjectByPath(path);
    } else {
        Timer1->start();
    }
}

void Tmainform::timer1Timer()
{
    // Stopped before the dialog opens: the dialog runs its own event loop, in which a timer still
    // ticking every 100 ms would ask for the welcome again.
    Timer1->stop();
    if (state_.settings.record.showWelcome == 1 && hooks_.welcome)
        command([this] { hooks_.welcome(); });
}

}  // namespace vorn
