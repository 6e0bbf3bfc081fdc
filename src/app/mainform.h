// The main window: menu, tool bar and the five large buttons, the enabling of
// every command by project state, the window caption, the project commands
// (open, open by path, close, recent items), the page loop and the start-up
// sequence. Dialogs built elsewhere plug in through MainHooks and PageLoop.
#pragma once

#include "base/systemclock.h"
#include "project/appstate.h"
#include "app/pageloop.h"
#include "ui/shell.h"
#include "ui/working.h"
#include "base/messages.h"
#include "base/translatable.h"
#include "project/projectmessages.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <optional>
#include <string>

class QAction;
class QFileDialog;
class QIcon;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class QToolBar;
class QToolButton;

namespace vorn {

// Window captions.
inline constexpr const char* kCaptionNoProject = "VORN-Console  ";
inline constexpr const char* kCaptionOpenedByDialog = "VORN-Console  : ";  // new, or the open dialog
inline constexpr const char* kCaptionOpenedByPath = "VORN-Console   ";     // recent list, command line
inline constexpr const char* kCaptionReadOnlySuffix = QT_TRANSLATE_NOOP("vorn::Tmainform", " (Read Only)");

// Said once at start when the settings file had the wrong size. (The texts of
// the open commands are in project/projectmessages.h.)
inline constexpr const char* kSettingsDamagedText =
    VORN_TR_NOOP("vorn",
                 "The settings file was damaged and has been reset to the default settings.\r\n"
                 "Please check the port choice (Options, Ports).");

// Where the dialogs and the link plug into the main window. A command whose
// hook is empty stays visible but disabled; an empty start-up hook is skipped.
struct MainHooks {
    // The project summary dialog (new project when editingProperties is 0,
    // the open project's properties when 1). Returns true when the dialog was
    // applied: the project file was written and projectOpen is set.
    std::function<bool()> projectSummary;
    std::function<void()> printPreview;    // project report on screen
    std::function<void()> print;           // project report to the printer
    std::function<void()> hardwareStatus;  // hardware status dialog
    std::function<void()> readUnit;        // read a project back from the unit (backup)
    std::function<void()> compareUnit;     // compare the unit with the open project
    std::function<void()> portOptions;     // program options dialog (ports)
    std::function<void()> advanced;        // hardware advanced set-up dialog
    std::function<void()> history;         // the programming history
    std::function<void()> units;           // the units by name
    std::function<void()> about;           // about box
    std::function<void()> welcome;         // welcome dialog, shown modally
    std::function<void()> weekView;        // the timers' week (Triggers > Week)

    // Start-up, after the settings were read: copy the stored port triple into
    // the link. settingsRead is false when the file could not be read; the
    // link then uses LPT1.
    std::function<void(bool settingsRead)> useStoredPort;
    // Start-up: put the port's handshake lines idle (rwLow, then strobeHigh).
    std::function<void()> idleHandshake;
    // Part of updateCommands: select row 1 of the details view's hardware
    // trigger grid.
    std::function<void()> selectFirstTrigger;

    // Chooses the project file to open, starting in startFolder (empty: the
    // dialog's own). Returns nothing when cancelled. Empty: OpenDialog1.
    std::function<std::optional<std::string>(const std::string& startFolder)> chooseOpenPath;

    // The port the program will use and the backend behind it, for the
    // status bar ("LPT2 (0x278) through /dev/parport1 (Linux ppdev)"); asked again after
    // every command, since the port dialogs change it.
    std::function<std::string()> portInUse;
};

class Tmainform : public QMainWindow {
    Q_OBJECT

public:
    Tmainform(AppState& state, Messages& messages, Shell& shell, QWidget* parent = nullptr);
    ~Tmainform() override;

    MainHooks& hooks() { return hooks_; }
    PageLoop& pages() { return pageLoop_; }

    // The project to open at start instead of showing the welcome dialog.
    void setCommandLineProject(std::string path) { commandLineProject_ = std::move(path); }

    // Rebuilds the recent-project items and sets every command's state.
    void updateCommands();

    // The commands. Each runs through the top-level error handler.
    void newProject();
    void openProject();                             // with the file dialog
    void openProjectByPath(const std::string& path);
    void closeProject();
    void openRecent(int k);                         // k = 1..5
    void showProperties();
    void runPages(std::uint8_t firstPage);
    void newEvent(std::uint8_t setupPage);
    void showHelp();

    // The start-up sequence; runs once, queued from the first show.
    void startUp();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;  // warns about an incomplete project

private:
    void buildMenu();
    void buildToolBar();
    void buildBigButtons();
    QAction* addCommand(QMenu* menu, const char* name, const QString& caption, std::function<void()> command);
    QToolButton* addToolButton(const char* name, const char* hint, const QIcon& icon, std::function<void()> command);
    QPushButton* addBigButton(const char* name, const QString& hint, std::function<void()> command);
    void command(const std::function<void()>& body);
    // After a command: the window is active again with the keyboard focus on
    // one of its enabled controls, and the status bar names the port in use.
    void afterCommand();
    void showPortInUse();

    // False when the open project has an incomplete event and the user
    // chose to stay.
    bool confirmLeaving(bool quitting);
    void doOpenProject();
    void doOpenProjectByPath(const std::string& path);
    void acceptOpenedProject(const std::string& path, const char* captionPrefix);
    void setCaption(const std::string& caption);
    std::optional<std::string> chooseWithOpenDialog(const std::string& startFolder);
    void timer1Timer();

    AppState& state_;
    Messages& messages_;
    Shell& shell_;
    MainHooks hooks_;
    SystemClock clock_;
    QtPump loopPump_{clock_, 0};
    PageLoop pageLoop_{state_, loopPump_};
    std::optional<std::string> commandLineProject_;
    bool shown_ = false;

    QAction* New1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Close1 = nullptr;
    QAction* Properties1 = nullptr;
    QMenu* Print1 = nullptr;
    QAction* Printpre1 = nullptr;
    QAction* Printt1 = nullptr;
    QAction* nameline = nullptr;
    std::array<QAction*, 5> menufile{};
    QAction* Exit1 = nullptr;
    QMenu* Triggers1 = nullptr;
    QAction* SetupWizard1 = nullptr;
    QAction* HardwareTriggers1 = nullptr;
    QAction* Schedule1 = nullptr;
    QAction* SerialRS4851 = nullptr;
    QAction* TriggerDetails1 = nullptr;
    QAction* Week1 = nullptr;
    QAction* HardwareStatus1 = nullptr;
    QAction* History1 = nullptr;
    QAction* Units1 = nullptr;
    QAction* Download1 = nullptr;
    QAction* ReadUnit1 = nullptr;
    QAction* CompareUnit1 = nullptr;
    QAction* Ports1 = nullptr;
    QAction* Advanced1 = nullptr;
    QAction* Help2 = nullptr;
    QAction* About1 = nullptr;

    QToolBar* ToolBar1 = nullptr;
    QToolButton* toolbutnew = nullptr;
    QToolButton* toolbutopen = nullptr;
    QToolButton* toolbutclose = nullptr;
    QToolButton* toolbutproperties = nullptr;
    QToolButton* toolbutpreview = nullptr;
    QToolButton* toolbutprint = nullptr;
    QToolButton* toolbutwizard = nullptr;
    QToolButton* toolbuttrigsall = nullptr;
    QToolButton* toolbutdownload = nullptr;

    QPushButton* bignewbut = nullptr;
    QPushButton* bigopenbut = nullptr;
    QPushButton* bigwizardbut = nullptr;
    QPushButton* bigtriggerdetailsbut = nullptr;
    QPushButton* bigcompilebut = nullptr;

    QFileDialog* OpenDialog1 = nullptr;
    QTimer* Timer1 = nullptr;
    QLabel* portlabel = nullptr;
};

}  // namespace vorn
