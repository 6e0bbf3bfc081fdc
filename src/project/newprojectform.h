// The project summary dialog: creates a new project (summary, memory size,
// copy choice, file name) and edits the summary of the open one.
#pragma once

#include "base/translatable.h"
#include "project/appstate.h"
#include "project/memorydetector.h"
#include "project/summarytext.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vorn {

class Clock;
class Messages;
class Shell;

// Texts of this dialog that tests and other windows compare against.
inline constexpr const char* kChooseMemoryText =
    VORN_TR_NOOP("vorn",
                 "Please select your VORN Hardware installed Memory Size, as\r\n"
                 "knowledge of the target hardware memory capacity ensures that\r\n"
                 "VORN-Console cannot exceed the VORN Hardware's installed memory during setup. ");

// Memory list item (0..3) for a memory size the unit reports, or none.
std::optional<int> memoryItemForUnitKB(std::uint16_t memoryKB);

class Tnewprojectform : public QDialog {
    Q_OBJECT
public:
    struct Hooks {
        // The save dialog: returns the chosen path, or "" when cancelled.
        // Empty: the real file dialog SaveDialog1.
        std::function<std::string(const std::string& startFolder, const std::string& proposedName)> chooseSaveFile;
    };

    // state: the open project, the settings, editingProperties and the program
    // folder (for the help page); detector: Auto Detect; clock: today's date;
    // shell: opens the help page.
    Tnewprojectform(AppState& state, Messages& messages, MemoryDetector& detector, Clock& clock, Shell& shell,
                    QWidget* parent = nullptr);

    Hooks hooks;

    // Shows the dialog modally: a new project when state.editingProperties is
    // false, the open project's properties when true. Returns true when the
    // dialog was applied (the file was written and projectOpen is set); the
    // caller then sets the caption, the recent list and the commands.
    bool projectSummary();

    // The steps run when the dialog is shown; public so that tests can show
    // the dialog without a modal loop.
    void prepare(bool editingProperties);

    // NEXT > / CLOSE and Auto Detect ... (public for tests). butnextClick
    // throws FileError when the project file cannot be written; the button
    // shows that error and keeps the dialog open.
    void butnextClick();
    void Button1Click();

private:
    void buildControls();
    // Refuses an edit that cannot be stored; connected to every summary edit.
    void lineEdited(QLineEdit* edit);
    void commentsChanged();
    std::string runSaveDialog(const std::string& startFolder, const std::string& proposedName);
    std::string todayShortDate();

    AppState& state_;
    ProjectDocument& doc_;
    Settings& settings_;
    Messages& messages_;
    MemoryDetector& detector_;
    Clock& clock_;
    Shell& shell_;

    QLineEdit* smTitle_ = nullptr;
    QLineEdit* smSubject_ = nullptr;
    QLineEdit* smAuthor_ = nullptr;
    QLineEdit* smManager_ = nullptr;
    QLineEdit* smCompany_ = nullptr;
    QLineEdit* smCategory_ = nullptr;
    QLineEdit* smKeywords_ = nullptr;
    QPlainTextEdit* smComments_ = nullptr;
    QComboBox* cbmemsize_ = nullptr;
    QCheckBox* cbcopyfiles_ = nullptr;
    QPushButton* Button1_ = nullptr;
    QLabel* Label10_ = nullptr;
    QPushButton* butnext_ = nullptr;
    QPushButton* butcancel_ = nullptr;
    QLabel* tip1_ = nullptr;

    QString lastGoodComments_;
    int commentsLimit_ = 0;
    bool restoring_ = false;
};

}  // namespace vorn
