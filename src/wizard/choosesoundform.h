// The sound page: browse drives and folders for MP3 files, see a clicked
// file's size, duration, sample rate, bit rate and channel mode, listen to
// it, and bind it to the event being edited (APPLY), copying it into the
// project folder when the project asks for that.
#pragma once

#include "audio/audioinfo.h"
#include "ui/shell.h"
#include "edit/soundbinding.h"
#include "wizard/folderbrowser_qt.h"
#include "wizard/previewplayer_qt.h"
#include "wizard/wizardwidgets_qt.h"

#include <optional>
#include <string>

class QDragEnterEvent;
class QDropEvent;
class QMimeData;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QStringListModel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QTreeView;

namespace vorn {

class Tchoosesoundform : public WizardPage {
    Q_OBJECT
public:
    // info: the main window's audio information object; copier: the copy
    // window (or, in tests, a direct copy).
    Tchoosesoundform(AppState& state, Messages& messages, Shell& shell, TAudioInfo& info, AudioCopier& copier,
                     QWidget* parent = nullptr);
    ~Tchoosesoundform() override;

    void FileListBox1Click(int row);
    void butApplyClick();
    void butCloseClick();

    // The folder the tree shows and the file list lists.
    const std::string& currentFolder() const { return currentFolder_; }
    // Moves the drive list, the tree and the file list to folder.
    void moveToFolder(const std::string& folder);
    // The result of the last APPLY.
    const BindResult& lastBinding() const { return lastBinding_; }
    // "Import Sound ...": a recording converted into the project folder, then
    // chosen in the list as a click would.
    void butImportClick();
    void importSound(const std::string& source);
    // Moves the list to the file's folder and chooses the file.
    void selectFile(const std::string& path);

protected:
    void formShow() override;
    void reject() override;  // Escape acts as CANCEL
    void done(int result) override;
    // A recording dropped onto the page opens the import window.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void chooseFileRow(int row);
    // The path field: goes to the folder typed there, or says that it does
    // not exist and changes nothing else.
    void folderPathEntered();
    // Where the Project and Last used buttons lead; nothing when that folder is gone.
    std::optional<std::string> projectFolderShortcut() const;
    std::optional<std::string> lastAudioFolderShortcut() const;
    // The shortcut buttons follow the folders they lead to.
    void updateFolderShortcuts();
    void showFolderFiles(const std::string& folder);
    void showMemoPath(const std::string& path);
    void showBoxes(const SoundBoxes& boxes);
    void openSoundHelp();
    static std::string droppedFile(const QMimeData* data);

    Shell& shell_;
    TAudioInfo& info_;
    AudioCopier& copier_;

    AudioFigures shownFigures_;  // the figures the boxes show, as APPLY stores them
    std::string selectedSoundFile_;
    std::string currentFolder_;
    bool soundListBusy_ = false;
    int pendingRow_ = -1;  // a row chosen while another was being handled
    BindResult lastBinding_;

    QComboBox* DriveComboBox1 = nullptr;
    QTreeView* DirectoryListBox1 = nullptr;
    QListView* FileListBox1 = nullptr;
    QStringListModel* fileNames_ = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLineEdit* cbfilesize = nullptr;
    QLineEdit* cbduration = nullptr;
    QLineEdit* cbsamplerate = nullptr;
    QLineEdit* cbbitrate = nullptr;
    QLineEdit* cbstereo = nullptr;
    QLineEdit* folderPath_ = nullptr;
    QToolButton* parentFolder_ = nullptr;
    QToolButton* projectFolder_ = nullptr;
    QToolButton* lastAudioFolder_ = nullptr;
    PreviewPlayer* player_ = nullptr;
    FolderBrowser* browser_ = nullptr;
    QPushButton* butImport = nullptr;
    QPushButton* butSpeak = nullptr;
    QPushButton* butApply = nullptr;
    QPushButton* butClose = nullptr;
    QLabel* tip1 = nullptr;
    QLabel* tip2 = nullptr;
    QLabel* tip3 = nullptr;
    QLabel* tip4 = nullptr;
    QLabel* tip5 = nullptr;
};

}  // namespace vorn
