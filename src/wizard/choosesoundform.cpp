/*
 * Runs the page on which the user picks the MP3 file for the current event. The constructor joins
 * a folder browser, a file list, the figures of the chosen file, a preview player and tips. A
 * folder change ends in showFolderFiles, which sets currentFolder_ and refills the list; a
 * selected row goes through FileListBox1Click to chooseFileRow, which sets selectedSoundFile_ and
 * shownFigures_ for butApplyClick to bind. Imported, spoken and dropped sounds come through
 * importSound and selectFile into that same row path. formShow has to run at each showing, since
 * it clears the previous choice and loads what the event already has.
 */
#include "wizard/choosesoundform.h"

#include "wizard/folderbrowser_qt.h"
#include "wizard/previewplayer_qt.h"

#include "convert/importsoundform.h"
#include "convert/unitfit.h"
#include "ui/shell.h"
#include "ui/tipspanel.h"
#include "ui/translation.h"
#include "ui/working.h"

#include "audio/audiosummary.h"
#include "project/codepage.h"
#include "ui/accessible.h"
#include "ui/projectfiledialog.h"
#include "edit/soundfolder.h"
#include "edit/wizardrules.h"
#include "base/pathparts.h"
#include "base/readabletext.h"

#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace vorn {

namespace {

// The texts are only marked here and translated by tr() where they are used. The context has to
// stay the full class name, since tr() looks the text up under it; with another context the
// English text would appear.
constexpr const char* kCaption = QT_TRANSLATE_NOOP("vorn::Tchoosesoundform", "Sound File Setup");
constexpr const char* kTitle = QT_TRANSLATE_NOOP("vorn::Tchoosesoundform", "Sound File Selection");
constexpr const char* kMemoHeading = QT_TRANSLATE_NOOP("vorn::Tchoosesoundform", "File:");

constexpr const char* kFileHint =
    QT_TRANSLATE_NOOP("vorn::Tchoosesoundform", "Click on an MP3 audio file to associate with this trigger");
constexpr const char* kMemoHint = QT_TRANSLATE_NOOP("vorn::Tchoosesoundform", "Shows the associated audio file name");
// The box above, for a screen reader.
constexpr const char* kMemoName = QT_TRANSLATE_NOOP("vorn::Tchoosesoundform", "Chosen audio file");
constexpr const char* kApplyHint =
    QT_TRANSLATE_NOOP("vorn::Tchoosesoundform", "Click APPLY to close and open the Trigger Details Dialog");
constexpr const char* kCloseHint = QT_TRANSLATE_NOOP("vorn::Tchoosesoundform", "Click CANCEL to return");
constexpr const char* kFolderPathHint =
    QT_TRANSLATE_NOOP("vorn::Tchoosesoundform", "Type or paste the path of a folder, then press Enter to go there");
// The shortcut buttons: a short caption with its key, and what it leads to in the tip.
constexpr const char* kParentFolderText = QT_TRANSLATE_NOOP("vorn::Tchoosesoundform", "&Up");
constexpr const char* kParentFolderHint =
    QT_TRANSLATE_NOOP("vorn::Tchoosesoundform", "Parent folder: the folder above the one shown");
constexpr const char* kProjectFolderText = QT_TRANSLATE_NOOP("vorn::Tchoosesoundform", "Pro&ject");
constexpr const char* kProjectFolderHint =
    QT_TRANSLATE_NOOP("vorn::Tchoosesoundform", "Project folder: the folder of the open project");
constexpr const char* kLastFolderText = QT_TRANSLATE_NOOP("vorn::Tchoosesoundform", "&Last used");
constexpr const char* kLastFolderHint =
    QT_TRANSLATE_NOOP("vorn::Tchoosesoundform", "Last audio folder: the folder of the last file applied");

constexpr const char* kTip1 = QT_TRANSLATE_NOOP(
    "vorn::Tchoosesoundform",
    "Please select a MP3 audio file to associate with this trigger. The file should comply with the \"MP3 "
    "Standardized\" restrictions and optimizations, so that the VORN Hardware plays it as intended: a constant "
    "sample rate and bit rate, and no other audio format inside an .mp3 file.");
constexpr const char* kTip3 = QT_TRANSLATE_NOOP(
    "vorn::Tchoosesoundform",
    "MP3 Audio Compression Quality: the sample rate and bit rate of a file decide both its sound and the memory "
    "it takes in the VORN Hardware. See \"More info\" below for the sample rates and bit rates appropriate for "
    "MP3 files.");
constexpr const char* kMoreInfo = QT_TRANSLATE_NOOP("vorn::Tchoosesoundform", "More info...");
constexpr const char* kMoreInfoMp3 =
    QT_TRANSLATE_NOOP("vorn::Tchoosesoundform", "More Info on Working with .MP3 files");

// Reads the string as UTF-8. Text held in code page 1252, such as the last audio folder in the
// settings, has to pass through cp1252ToUtf8 first.
QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

constexpr const char* kImportButtonText = QT_TRANSLATE_NOOP("vorn::Tchoosesoundform", "Import Sound ...");
constexpr const char* kImportHint = QT_TRANSLATE_NOOP(
    "vorn::Tchoosesoundform",
    "Convert a recording (WAV, AIFF, FLAC, Ogg, Opus or MP3) into an MP3 file the VORN Hardware plays");
constexpr const char* kSpeakHint = QT_TRANSLATE_NOOP(
    "vorn::Tchoosesoundform", "Make an announcement from typed text into an MP3 file the VORN Hardware plays");
// Two filters separated by ";;". A translation may change the words but has to keep the patterns
// in parentheses, since the file dialog filters by them.
constexpr const char* kImportFilter = QT_TRANSLATE_NOOP(
    "vorn::Tchoosesoundform",
    "Recordings (*.wav *.WAV *.aif *.aiff *.flac *.ogg *.oga *.opus *.mp3 *.MP3);;All files (*)");

// Without a focus policy the box takes no focus by Tab or click, so the figures need no place in
// the page's tab order.
QLineEdit* readOnlyBox(const char* name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// The "#" target is a dummy: QLabel reports a click or Enter on it through linkActivated, and the
// handler ignores the target. The text is escaped so that a "&" or "<" in a translation shows as
// typed instead of being read as markup.
QLabel* link(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(text.toHtmlEscaped()), parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    return label;
}

}  // namespace

Tchoosesoundform::Tchoosesoundform(AppState& state, Messages& messages, Shell& shell, TAudioInfo& info,
                                   AudioCopier& copier, QWidget* parent)
    : WizardPage(state, messages, parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      shell_(shell),
      info_(info),
      copier_(copier)
{
    setObjectName("choosesoundform");
    setWindowTitle(tr(kCaption));

    // The browser: drives, folders, MP3 files.
    auto* browser = new QWidget(this);
    auto* browse = new QVBoxLayout(browser);
    browse->setContentsMargins(0, 0, 0, 0);
    auto* pathLabel = new QLabel(tr("Folder pat&h:"), browser);
    folderPath_ = new QLineEdit(browser);
    folderPath_->setObjectName("folderPath");
    folderPath_->setToolTip(tr(kFolderPathHint));
    folderPath_->setClearButtonEnabled(true);
    // The buddy gets the focus when the label's Alt key is pressed. The page's own English
    // captions use H, U, J, L, D, O, F, I, T, A and C, one each; a new caption needs a free
    // letter, or the key no longer leads straight to one control.
    pathLabel->setBuddy(folderPath_);
    auto* jumps = new QHBoxLayout;
    // Each row holds the address of the member that receives its button, so the loop below both
    // builds the button and fills the member. The members are unusable before that loop has run.
    const struct {
        QToolButton** button;
        const char* name;
        const char* text;
        const char* hint;
        QStyle::StandardPixmap icon;
    } jumpButtons[] = {
        {&parentFolder_, "parentFolder", kParentFolderText, kParentFolderHint, QStyle::SP_FileDialogToParent},
        {&projectFolder_, "projectFolder", kProjectFolderText, kProjectFolderHint, QStyle::SP_DirHomeIcon},
        {&lastAudioFolder_, "lastAudioFolder", kLastFolderText, kLastFolderHint, QStyle::SP_DirOpenIcon}};
    for (const auto& j : jumpButtons) {
        auto* button = new QToolButton(browser);
        button->setObjectName(j.name);
        button->setText(tr(j.text));
        button->setToolTip(tr(j.hint));
        button->setIcon(style()->standardIcon(j.icon));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // StrongFocus lets the buttons take the focus by Tab and by click, which their places in
        // the tab order below rely on.
        button->setFocusPolicy(Qt::StrongFocus);
        jumps->addWidget(button);
        *j.button = button;
    }
    jumps->addStretch();
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(pathLabel);
    pathRow->addWidget(folderPath_, 1);
    browse->addLayout(pathRow);
    browse->addLayout(jumps);
    auto* driveLabel = new QLabel(tr("&Drive:"), browser);
    // The callback goes to showFolderFiles and not to moveToFolder, because the browser itself
    // reports the folder here; moveToFolder would send it there again.
    browser_ = new FolderBrowser(browser, [this](const std::string& folder) { showFolderFiles(folder); });
    DriveComboBox1 = browser_->drives();
    driveLabel->setBuddy(DriveComboBox1);
    auto* folderLabel = new QLabel(tr("F&olders:"), browser);
    DirectoryListBox1 = browser_->tree();
    nameByLabel(folderLabel, DirectoryListBox1);
    auto* fileLabel = new QLabel(tr("MP3 &files:"), browser);
    FileListBox1 = new QListView(browser);
    FileListBox1->setObjectName("FileListBox1");
    FileListBox1->setToolTip(tr(kFileHint));
    FileListBox1->setUniformItemSizes(true);  // keeps a folder of thousands of files quick
    FileListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One model serves for the life of the page and only its strings are replaced. The selection
    // model connected further down therefore stays the list's own; a new setModel would give the
    // list another one, and clicks would no longer arrive.
    fileNames_ = new QStringListModel(this);
    FileListBox1->setModel(fileNames_);
    nameByLabel(fileLabel, FileListBox1);
    browse->addWidget(driveLabel);
    browse->addWidget(DriveComboBox1);
    browse->addWidget(folderLabel);
    browse->addWidget(DirectoryListBox1, 1);
    browse->addWidget(fileLabel);
    browse->addWidget(FileListBox1, 1);
    butImport = new QPushButton(tr("&Import Sound ..."), browser);
    butImport->setObjectName("butImport");
    butImport->setToolTip(tr(kImportHint));
    // Push buttons in a dialog are auto-default unless told otherwise, and one with the focus
    // would then take Enter. Turning it off on the page's own buttons keeps Enter with APPLY.
    butImport->setAutoDefault(false);
    butSpeak = new QPushButton(tr("Speak &Text ..."), browser);
    butSpeak->setObjectName("butSpeak");
    butSpeak->setToolTip(tr(kSpeakHint));
    butSpeak->setAutoDefault(false);
    auto* importRow = new QHBoxLayout;
    importRow->addWidget(butImport);
    importRow->addWidget(butSpeak);
    importRow->addStretch();
    browse->addLayout(importRow);
    // Without this Qt delivers neither dragEnterEvent nor dropEvent to the page.
    setAcceptDrops(true);

    // The chosen file's figures and the preview player.
    auto* details = new QWidget(this);
    auto* detail = new QVBoxLayout(details);
    detail->setContentsMargins(0, 0, 0, 0);
    Memo1 = new QPlainTextEdit(details);
    Memo1->setObjectName("Memo1");
    Memo1->setToolTip(tr(kMemoHint));
    Memo1->setAccessibleName(tr(kMemoName));
    Memo1->setReadOnly(true);
    Memo1->setTabChangesFocus(true);
    // Room for about five lines: with a line spacing of 16 pixels the limit is 16 * 5 + 12 = 92
    // pixels. Longer text, such as a path with the notes on an unfit file, scrolls.
    Memo1->setMaximumHeight(Memo1->fontMetrics().lineSpacing() * 5 + 12);
    detail->addWidget(Memo1);
    auto* figures = new QGridLayout;
    struct BoxRow {
        QLineEdit** box;
        const char* name;
        const char* label;
        const char* unit;
    };
    // One grid row per figure: label, box, unit. The QT_TR_NOOP texts are translated in the loop,
    // and the boxes exist only after it, so showBoxes must not run earlier.
    const BoxRow rows[] = {{&cbfilesize, "cbfilesize", QT_TR_NOOP("File Size"), QT_TR_NOOP("kByte")},
                           {&cbduration, "cbduration", QT_TR_NOOP("Duration"), QT_TR_NOOP("H:MM:SS")},
                           {&cbsamplerate, "cbsamplerate", QT_TR_NOOP("Sample Rate"), QT_TR_NOOP("/s")},
                           {&cbbitrate, "cbbitrate", QT_TR_NOOP("Bit Rate"), QT_TR_NOOP("kbs")},
                           {&cbstereo, "cbstereo", QT_TR_NOOP("Channel"), ""}};
    int r = 0;
    for (const BoxRow& row : rows) {
        *row.box = readOnlyBox(row.name, details);
        figures->addWidget(new QLabel(tr(row.label), details), r, 0);
        figures->addWidget(*row.box, r, 1);
        figures->addWidget(new QLabel(tr(row.unit), details), r, 2);
        ++r;
    }
    figures->setColumnStretch(1, 1);
    detail->addLayout(figures);

    auto* playerLabel = new QLabel(tr("Audio Playback"), details);
    player_ = new PreviewPlayer(details);
    detail->addSpacing(8);
    detail->addWidget(playerLabel);
    detail->addWidget(player_->buttonRow());
    detail->addWidget(player_->stateLine());
    detail->addStretch();

    butApply = new QPushButton(tr("&APPLY"), this);
    butApply->setObjectName("butApply");
    butApply->setToolTip(tr(kApplyHint));
    butApply->setAutoDefault(false);
    // Enter applies the chosen file (APPLY checks that there is one).
    butApply->setDefault(true);
    butClose = new QPushButton(tr("&CANCEL"), this);
    butClose->setObjectName("butClose");
    butClose->setToolTip(tr(kCloseHint));
    butClose->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(butApply);
    buttons->addWidget(butClose);
    detail->addLayout(buttons);

    auto* tips = tipsPanel(this);
    auto* tipsLayout = new QVBoxLayout(tips);
    tip1 = tipLabel("tip1", tips);
    tip2 = link("tip2", tr(kMoreInfo), tips);
    tip3 = tipLabel("tip3", tips);
    tip4 = link("tip4", tr(kMoreInfo), tips);
    tip5 = link("tip5", tr(kMoreInfoMp3), tips);
    tip5->setWordWrap(true);
    // A label guesses between plain and rich text by default; fixing it to plain keeps a
    // translated tip from being taken for markup.
    for (QLabel* l : {tip1, tip3})
        l->setTextFormat(Qt::PlainText);
    for (QLabel* l : {tip1, tip2, tip3, tip4, tip5})
        tipsLayout->addWidget(l);
    tipsLayout->addStretch();
    tips->setFixedWidth(250);
    for (QLabel* l : {tip2, tip4, tip5})
        connect(l, &QLabel::linkActivated, this, [this] { openSoundHelp(); });

    auto* columns = new QHBoxLayout;
    columns->addWidget(browser, 3);
    columns->addWidget(details, 2);
    auto* left = new QVBoxLayout;
    left->addWidget(headingLabel(tr(kTitle), this));
    left->addSpacing(8);
    left->addLayout(columns, 1);
    auto* main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addWidget(tips);
    resize(980, 620);

    // Comes after all of these controls have been made, the player's buttons included. The order
    // follows the page from the browser to the preview, the two closing buttons and the links.
    chainTabOrder({folderPath_, parentFolder_, projectFolder_, lastAudioFolder_, DriveComboBox1, DirectoryListBox1, FileListBox1, butImport, butSpeak, Memo1, player_->button(PlayerButton::Play),
                   player_->button(PlayerButton::Pause), player_->button(PlayerButton::Stop),
                   butApply, butClose, tip2, tip4, tip5});

    // Enter in the path field goes to the typed folder and no further: it
    // never reaches the dialog's default button (APPLY).
    new EventHook(folderPath_, [this](QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        // Qt reports the main Enter key as Key_Return and the one on the number pad as Key_Enter,
        // so both are tested. Other keys return false and reach the field as usual.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        folderPathEntered();
        return true;
    });
    connect(parentFolder_, &QToolButton::clicked, this, [this] { moveToFolder(parentFolder(currentFolder_)); });
    // The folder is looked up again at the click, although updateFolderShortcuts has already
    // enabled the button by the same test: the folder may have gone since the page was shown, and
    // then nothing happens.
    connect(projectFolder_, &QToolButton::clicked, this, [this] {
        if (const auto f = projectFolderShortcut())
            moveToFolder(*f);
    });
    connect(lastAudioFolder_, &QToolButton::clicked, this, [this] {
        if (const auto f = lastAudioFolderShortcut())
            moveToFolder(*f);
    });
    // A choice is a selected row (by mouse or keys).
    connect(FileListBox1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // An empty selection is passed over, so clearing the highlight does not undo the choice:
        // selectedSoundFile_ and the figures stay until another row is chosen.
        const QModelIndexList chosen = FileListBox1->selectionModel()->selectedIndexes();
        if (!chosen.isEmpty())
            FileListBox1Click(chosen.first().row());
    });
    // The highlighted file follows the keyboard: where the keys put the
    // list's cursor, that file is chosen as a click would choose it.
    const auto chooseCurrentFile = [this] {
        // With no current row the first one is taken; in an empty list index(0) is invalid too,
        // and nothing is chosen. A row already selected is left alone, because selectionChanged
        // has reported it and the file would otherwise be read twice.
        QModelIndex current = FileListBox1->currentIndex();
        if (!current.isValid())
            current = fileNames_->index(0);
        if (current.isValid() && !FileListBox1->selectionModel()->isSelected(current))
            FileListBox1->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
    };
    new EventHook(FileListBox1, [this, chooseCurrentFile](QEvent* event) {
        // Moving with the keys (Ctrl with an arrow included) chooses the
        // file; the focus alone (the page's own on showing) does not.
        bool keyboard = false;
        if (event->type() == QEvent::KeyPress) {
            switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_Home:
            case Qt::Key_End:
                keyboard = true;
                break;
            default:
                break;
            }
        }
        if (keyboard)
            QTimer::singleShot(0, this, chooseCurrentFile);  // after the list has moved its cursor
        // The key is only watched, never consumed: the list still needs it to move its cursor, and
        // the delayed call above depends on that move.
        return false;
    });
    connect(butApply, &QPushButton::clicked, this, [this] { guarded([this] { butApplyClick(); }); });
    connect(butClose, &QPushButton::clicked, this, [this] { butCloseClick(); });
    connect(butImport, &QPushButton::clicked, this, [this] { butImportClick(); });
    // The import window without a recording opens on its Speak Text page.
    connect(butSpeak, &QPushButton::clicked, this, [this] { importSound(""); });

    // This has to stay at the end: moveToFolder writes to the path field, the parent button and
    // the file list, which must all exist. The home folder is only a first place, so that
    // currentFolder_ is set before formShow falls back on it.
    browser_->fillDrives();
    moveToFolder(withSeparator(QDir::homePath()));
}

// Covers a page that is destroyed without having gone through done().
Tchoosesoundform::~Tchoosesoundform()
{
    player_->close();
}

// The way to change the folder from code: it moves the browser and then fills the list, so the two
// agree.
void Tchoosesoundform::moveToFolder(const std::string& folder)
{
    browser_->moveTo(folder);
    // cleanPath resolves ".." and doubled separators and drops a trailing one, so
    // "/music/../sounds/" becomes "/sounds". The separator is then put back, because chooseFileRow
    // appends the file name directly to currentFolder_: "/sounds/" + "door.mp3".
    showFolderFiles(withSeparator(QDir::cleanPath(qs(folder))));
}

// Expects a folder ending in a separator. The chosen file, its figures and the state of APPLY are
// not touched, since looking into another folder is not yet a choice.
void Tchoosesoundform::showFolderFiles(const std::string& folder)
{
    currentFolder_ = folder;
    folderPath_->setText(qs(folder));
    // The root has no parent to go to.
    parentFolder_->setEnabled(folder != "/");
    QStringList names;
    for (const std::string& name : listMp3Files(folder))
        names << qs(name);
    // The blocker has to be in place before setStringList, which resets the model and drops the
    // old selection, and it holds until the function returns.
    const QSignalBlocker quiet(FileListBox1->selectionModel());  // filling the list is no click
    fileNames_->setStringList(names);
}

void Tchoosesoundform::folderPathEntered()
{
    // The typed text is kept as it was for the message. After a refusal the field keeps it too,
    // with the focus, so that it can be corrected; currentFolder_ and the list stay unchanged.
    const std::string typed = folderPath_->text().toStdString();
    const auto folder = typedFolder(typed, QDir::homePath().toStdString());
    if (!folder) {
        messages_.beep();
        messages_.show(MessageIcon::Error, noSuchFolderText(typed));
        folderPath_->setFocus();
        return;
    }
    moveToFolder(*folder);
}

std::optional<std::string> Tchoosesoundform::projectFolderShortcut() const
{
    return typedFolder(state_.doc.projectFolder, {});
}

std::optional<std::string> Tchoosesoundform::lastAudioFolderShortcut() const
{
    // The setting is in code page 1252, while the paths here are UTF-8. An "ö" is the single byte
    // F6 in the setting and C3 B6 in UTF-8, so without the conversion such a folder would not be
    // found.
    return typedFolder(cp1252ToUtf8(state_.settings.record.lastAudioFolder.view()), {});
}

// Uses the same two lookups as the click handlers, so a button is enabled exactly when its folder
// could be found at this moment. It runs at each showing, since the project and the last folder
// may change in between.
void Tchoosesoundform::updateFolderShortcuts()
{
    projectFolder_->setEnabled(projectFolderShortcut().has_value());
    lastAudioFolder_->setEnabled(lastAudioFolderShortcut().has_value());
}

// Replaces the whole text, which also removes the notes that chooseFileRow may have appended for
// the previous file. An empty path leaves the heading alone.
void Tchoosesoundform::showMemoPath(const std::string& path)
{
    Memo1->setPlainText(path.empty() ? tr(kMemoHeading) : tr(kMemoHeading) + '\n' + qs(path));
}

void Tchoosesoundform::showBoxes(const SoundBoxes& boxes)
{
    cbfilesize->setText(qs(boxes.fileSize));
    cbduration->setText(qs(boxes.duration));
    cbsamplerate->setText(qs(boxes.sampleRate));
    cbbitrate->setText(qs(boxes.bitRate));
    cbstereo->setText(coreText(boxes.channel));  // a channel mode's name, or a figure
}

void Tchoosesoundform::formShow()
{
    tip1->setText(tr(kTip1));
    tip3->setText(tr(kTip3));
    // Only chooseFileRow enables APPLY again. A file the event already has is shown and may be
    // played, but selectedSoundFile_ stays empty, so there is nothing to apply until a row is
    // chosen.
    butApply->setEnabled(false);
    showMemoPath({});
    showBoxes({});
    shownFigures_ = AudioFigures{};
    selectedSoundFile_.clear();

    updateFolderShortcuts();
    const std::string lastFolder = cp1252ToUtf8(state_.settings.record.lastAudioFolder.view());
    if (const auto start = soundPageFolder(lastFolder, state_.doc.projectFolder, state_.doc.projectPath,
                                               state_.doc.record))
        moveToFolder(*start);
    else
        showFolderFiles(currentFolder_);  // the list is read afresh at every showing

    const auto kind = static_cast<EventKind>(state_.currentKind);
    // With locationChanged the page stays blank as cleared above. Otherwise the path and figures
    // are shown even when the read failed, and start.preview alone decides whether the player
    // opens the file.
    const SoundPageStart start = soundPageStart(state_.doc.record, kind, state_.currentEvent, info_);
    if (start.locationChanged) {
        messages_.beep();
        messages_.show(MessageIcon::Error, kMovedFilesText);
    } else {
        showMemoPath(start.path);
        showBoxes(start.boxes);
        shownFigures_ = start.figures;
        if (start.readFailed) {
            messages_.beep();
            messages_.show(MessageIcon::Error, std::string(kAudioReadErrorText));
        }
        if (start.preview)
            player_->open(start.path);
    }
    // Each showing starts with the list ready. Were the flag still set, FileListBox1Click would
    // only note the row and return.
    soundListBusy_ = false;
    FileListBox1->setFocus();
}

// A row chosen while another is being handled (a message about the first
// runs its own event loop, which lets the next click or arrow key in) is
// handled right after it, so that the figures and APPLY always follow the
// highlighted file.
void Tchoosesoundform::FileListBox1Click(int row)
{
    // Only the newest row is kept. If row 3 has a message open and the arrow key moves on to 4 and
    // then 5, pendingRow_ ends as 5; when the message closes, the loop handles 5 and skips 4.
    pendingRow_ = row;
    if (soundListBusy_)
        return;
    while (pendingRow_ >= 0) {
        const int next = pendingRow_;
        // Cleared before the row is handled, so that a value of 0 or more afterwards can only mean
        // a row chosen meanwhile. Clearing it later would lose that row.
        pendingRow_ = -1;
        chooseFileRow(next);
    }
}

void Tchoosesoundform::chooseFileRow(int row)
{
    // The range is tested here because a waiting row may be older than the list: a folder change
    // in between can leave fewer files.
    if (soundListBusy_ || row < 0 || row >= fileNames_->rowCount())
        return;
    soundListBusy_ = true;
    selectedSoundFile_ = currentFolder_ + fileNames_->index(row).data().toString().toStdString();
    SoundClick click;
    {
        // The inner scope ends the busy cursor before a message can open; otherwise the wait
        // cursor would still show over the message box.
        BusyCursor busy;
        click = soundFileClicked(info_, selectedSoundFile_);
        if (click.isMp3) {
            showMemoPath(selectedSoundFile_);
            showBoxes(click.boxes);
            shownFigures_ = click.figures;
        }
    }
    // No figures are filled in and the player is not opened for such a file. The flag has to be
    // cleared on this early way out as well, or later rows would only queue up.
    if (!click.isMp3) {
        showMemoPath({});
        soundListBusy_ = false;
        return;
    }
    // One note at most: a file that could not be read gets the error message, and only a readable
    // one is measured against the unit through info_, which was handed to soundFileClicked just
    // before.
    if (click.readFailed) {
        messages_.beep();
        messages_.show(MessageIcon::Error, std::string(kAudioReadErrorText));
    } else if (const auto unfit = unitFitProblems(info_); !unfit.empty()) {
        // Shown, not refused: the unit may still play it; the import converts it.
        Memo1->appendPlainText(qs(unitFitText(unfit)) + '\n' + coreText(kConvertOffer));
    }
    soundListBusy_ = false;
    // Reached after a read error or an unfit result too: the file can still be heard and applied,
    // and bindAudioFile has the last word, with NotMpeg among its refusals.
    player_->open(selectedSoundFile_);
    butApply->setEnabled(true);
}

void Tchoosesoundform::butApplyClick()
{
    // Enter and the button both lead here, so the test for a chosen file stands here and not only
    // in the button's enabled state.
    if (selectedSoundFile_.empty())
        return;
    player_->close();
    BindRequest request;
    request.kind = static_cast<EventKind>(state_.currentKind);
    request.event = state_.currentEvent;
    request.file = selectedSoundFile_;
    request.figures = shownFigures_;
    // Reset first, so that if bindAudioFile leaves by an exception, lastBinding_ does not still
    // show the result of an earlier APPLY.
    lastBinding_ = BindResult{};
    lastBinding_ = bindAudioFile(state_.doc, request, messages_, copier_);
    // A file that cannot be taken leaves the page open for another choice;
    // a full table ends the page as usual.
    if (lastBinding_.outcome == BindOutcome::PathRefused || lastBinding_.outcome == BindOutcome::CopyFailed
        || lastBinding_.outcome == BindOutcome::NotMpeg) {
        // The preview was closed before the binding; it is opened again on the player's own file,
        // so the refused file can still be heard while another is sought.
        player_->open(player_->file());
        return;
    }
    // A failed save is said; the record holds the binding all the same.
    if (lastBinding_.outcome == BindOutcome::SaveFailed) {
        messages_.beep();
        messages_.show(MessageIcon::Error, asDesignedText(lastBinding_.message));
    }
    // From here on the bound path counts, which need not be the path that was clicked. With other
    // outcomes that reach this point, such as a full table, the clicked path stays.
    if (lastBinding_.outcome == BindOutcome::Bound || lastBinding_.outcome == BindOutcome::SaveFailed)
        selectedSoundFile_ = lastBinding_.boundPath;
    rememberAudioFolder(state_.settings, currentFolder_);
    // The next page is set before accept(), because accept() ends the dialog and the code waiting
    // for it may read state_.nextPage at once.
    state_.nextPage = nextPageAfterSound(state_.returnPage);
    accept();
}

void Tchoosesoundform::butCloseClick()
{
    player_->close();
    state_.nextPage = nextPageAfterSound(state_.returnPage);
    // Calls the base class by name: the page's own reject() leads back to butCloseClick, and
    // calling it here would never end.
    QDialog::reject();
}

// Escape reaches a dialog as reject(), so it takes the same way out as CANCEL and also sets the
// next page.
void Tchoosesoundform::reject()
{
    butCloseClick();
}

// QDialog's accept() and reject() both end in done(), so the preview stops however the page is
// closed. The player may already be closed by then, so its close() has to bear repeated calls.
void Tchoosesoundform::done(int result)
{
    player_->close();
    WizardPage::done(result);
}

void Tchoosesoundform::openSoundHelp()
{
    openHelpPage(shell_, state_.programFolder, kHelpSoundFilesPage);
}

}  // namespace vorn

namespace vorn {

void Tchoosesoundform::butImportClick()
{
    const QString chosen = chooseOpenFile(this, tr(kImportButtonText), qs(currentFolder_), tr(kImportFilter));
    if (!chosen.isEmpty())
        importSound(chosen.toStdString());
}

void Tchoosesoundform::importSound(const std::string& source)
{
    // The preview stops before the import window opens, so the two do not sound together.
    player_->close();
    // Into the project folder when a project is open, otherwise beside the list's files.
    const std::string folder = state_.doc.projectOpen && !state_.doc.projectFolder.empty() ? state_.doc.projectFolder
                                                                                           : currentFolder_;
    // The memory size comes from the project's record; without an open project 0 is passed.
    Timportsoundform window(source, folder, state_.doc.projectOpen ? state_.doc.record.memorySizeKB.get() : 0,
                            messages_, this);
    // The order matters: a window not worth showing is never run, and converted() is asked only
    // after the window was accepted. In the other cases the list and the choice stay as they were.
    if (!window.worthShowing() || window.exec() != QDialog::Accepted || !window.converted())
        return;
    selectFile(window.target());
}

void Tchoosesoundform::selectFile(const std::string& path)
{
    // Reads the folder again even when it is already shown, so that a file just written is in the
    // list. The refill also clears the selection, so choosing the same name again still counts as
    // a change.
    moveToFolder(folderOf(path));
    const QString name = qs(fileNameOf(path));
    // The name has to match exactly, letter case included. A file that is not listed gives -1: its
    // folder is shown, but no file is chosen.
    const int row = fileNames_->stringList().indexOf(name);
    if (row < 0)
        return;
    FileListBox1->setFocus();
    FileListBox1->setCurrentIndex(fileNames_->index(row));  // chooses it as a click does
}

void Tchoosesoundform::dragEnterEvent(QDragEnterEvent* event)
{
    // Without acceptance here Qt would not send the drop, so the pointer already shows whether the
    // file can be taken.
    if (!droppedFile(event->mimeData()).empty())
        event->acceptProposedAction();
}

void Tchoosesoundform::dropEvent(QDropEvent* event)
{
    const std::string file = droppedFile(event->mimeData());
    if (file.empty())
        return;
    // Accepted before importSound, which may run a whole import window before it returns.
    event->acceptProposedAction();
    importSound(file);
}

std::string Tchoosesoundform::droppedFile(const QMimeData* data)
{
    // Exactly one local file is taken; several files, web addresses and plain text give an empty
    // string. The null test has to come first, as the others read through the pointer.
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return {};
    const QString path = data->urls().first().toLocalFile();
    // Folders are also local URLs, so isFile() sorts them out. The kind of sound is not checked
    // here: the path goes to the import window whatever its extension.
    return QFileInfo(path).isFile() ? path.toStdString() : std::string();
}

}  // namespace vorn
