/*
 * Runs the dialog that creates a project or edits the summary of an open one. projectSummary calls
 * prepare, which loads the controls from the document, and then runs the dialog modally. While the
 * user types, lineEdited and commentsChanged put back the last accepted text when an input cannot
 * be stored. The record is left alone until butnextClick hands all inputs to setSummary or
 * createProject in one go; doc_.projectOpen decides which. Refusals keep the dialog open, and
 * failed saves travel as exceptions to the handler of the button.
 */
#include "project/newprojectform.h"

#include "ui/altkeys.h"
#include "ui/translation.h"
#include "ui/projectfiledialog.h"
#include "ui/shell.h"
#include "ui/tipspanel.h"
#include "ui/working.h"
#include "base/readabletext.h"
#include "base/clock.h"
#include "project/codepage.h"
#include "base/fileerror.h"
#include "project/memorysize.h"
#include "project/projectops.h"
#include "base/messages.h"
#include "project/settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <algorithm>
#include <exception>

namespace vorn {

namespace {

constexpr int kLineLimit = static_cast<int>(kSummaryLineLimit);
// Must stay the position of the blank entry that prepare adds after the four sizes; butnextClick
// compares with it to see that no size was chosen.
constexpr int kEmptyMemoryItem = 4;
// Each line edit carries its own last accepted text under this property, so one handler can serve
// all seven.
constexpr const char* kLastGoodProperty = "lastStorableText";
// The memory list's items, in the order of the sizes.
constexpr const auto& kMemoryItemKB = kMemorySizesKB;

// Only marked for translation here and looked up by tr in prepare, so the context named here must
// match the class.
constexpr const char* kTipText = QT_TRANSLATE_NOOP(
    "vorn::Tnewprojectform",
    "The summary describes your project: its title, subject, author and the other fields "
    "appear on the project report and help you find the project later. The title is "
    "proposed as the name of the project file.\n\n"
    "Select the memory size installed in your VORN Hardware, or connect the hardware and use "
    "Auto Detect. VORN-Console uses it to make sure that your triggers and audio files never "
    "need more memory than the hardware has.\n\n"
    "The copy choice is made once, when the project is created: when ticked, every audio file "
    "you choose is copied into the project's folder.");

// Paths are kept as bytes in the file system's encoding, while Qt works with QString; fromLocal is
// the way back.
std::string toLocal(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString fromLocal(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// Line ends become the single "\n" that the plain text edit works with.
QString commentsFromFile(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t;
}

template <std::size_t N>
QString textOf(const CountedText<N>& t)
{
    return QString::fromStdString(toUtf8(t));
}

}  // namespace

namespace {

void fillLine(QLineEdit* edit, const QString& text)
{
    // The limit has to be raised before setText, because QLineEdit cuts a text that is longer than
    // its maximum length. A loaded text longer than kLineLimit thus stays whole.
    edit->setMaxLength(std::max<int>(kLineLimit, static_cast<int>(text.size())));
    edit->setText(text);
}

}  // namespace

// Translates the size a unit reports into a position in the memory list, which follows the order
// of kMemorySizesKB. A value that is not listed gives nothing, so the caller can leave the choice
// alone.
std::optional<int> memoryItemForUnitKB(std::uint16_t memoryKB)
{
    switch (memoryKB) {
    case 0x2000:
        return 0;
    case 0x4000:
        return 1;
    case 0x8000:
        return 2;
    // 65536 does not fit into 16 bits, so the largest 16-bit value stands for the 64 MByte item.
    case 0xFFFF:
        return 3;
    default:
        return std::nullopt;
    }
}

// Only builds the controls; they hold no project data and the memory list has no entries until
// prepare runs. The services are kept by reference and must outlive the dialog.
Tnewprojectform::Tnewprojectform(AppState& state, Messages& messages, MemoryDetector& detector, Clock& clock, Shell& shell,
                                 QWidget* parent)
    : QDialog(parent),
      state_(state),
      doc_(state.doc),
      settings_(state.settings),
      messages_(messages),
      detector_(detector),
      clock_(clock),
      shell_(shell)
{
    setObjectName("newprojectform");
    setWindowTitle(tr("Project Properties"));
    buildControls();
}

// Creates the widgets once, with the dialog as parent, so Qt deletes them together with it. Texts
// that depend on the project, such as the caption of butnext_, are set again by prepare.
void Tnewprojectform::buildControls()
{
    auto* heading = new QLabel(tr("Summary"), this);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.4);
    heading->setFont(headingFont);

    auto makeLine = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setMaxLength(kLineLimit);
        // textEdited is sent for the user's changes but not for setText, so neither prepare nor
        // the restoring in lineEdited calls the handler again.
        connect(e, &QLineEdit::textEdited, this, [this, e] { lineEdited(e); });
        return e;
    };
    smTitle_ = makeLine("smTitle");
    smSubject_ = makeLine("smSubject");
    smAuthor_ = makeLine("smAuthor");
    smManager_ = makeLine("smManager");
    smCompany_ = makeLine("smCompany");
    smCategory_ = makeLine("smCategory");
    smKeywords_ = makeLine("smKeywords");
    smComments_ = new QPlainTextEdit(this);
    smComments_->setObjectName("smComments");
    // Tab moves on to the next control instead of putting a tab character into the comments.
    smComments_->setTabChangesFocus(true);
    smComments_->setMinimumHeight(70);
    // Unlike textEdited, textChanged also reports changes made by the program; that is why
    // restoring_ exists.
    connect(smComments_, &QPlainTextEdit::textChanged, this, &Tnewprojectform::commentsChanged);

    auto* form = new QFormLayout;
    form->addRow(tr("Title"), smTitle_);
    form->addRow(tr("Subject"), smSubject_);
    form->addRow(tr("Author"), smAuthor_);
    form->addRow(tr("Manager"), smManager_);
    form->addRow(tr("Company"), smCompany_);
    form->addRow(tr("Category"), smCategory_);
    form->addRow(tr("Keywords"), smKeywords_);
    form->addRow(tr("Comments"), smComments_);

    cbmemsize_ = new QComboBox(this);
    cbmemsize_->setObjectName("cbmemsize");
    cbmemsize_->setEditable(false);
    cbmemsize_->setToolTip(tr("Click to open drop-down list and select the default memory capacity of your VORN Hardware."));

    Button1_ = new QPushButton(tr("Auto &Detect ..."), this);
    Button1_->setObjectName("Button1");
    // Push buttons in a dialog are auto-default unless told otherwise and would take over Enter
    // when focused. Switching it off here and on CANCEL leaves Enter to butnext_.
    Button1_->setAutoDefault(false);
    Button1_->setToolTip(tr("Auto Detect will search the default port \"as configured\" to search for the VORN "
                            "Hardware, and detect the installed memory."));
    connect(Button1_, &QPushButton::clicked, this, &Tnewprojectform::Button1Click);

    cbcopyfiles_ = new QCheckBox(tr("Copy Audio &Files to Project Folder?"), this);
    cbcopyfiles_->setObjectName("cbcopyfiles");
    cbcopyfiles_->setToolTip(tr("Enable to Copy all associated Audio Files to the default Project Folder."));

    auto* memoryLabel = new QLabel(tr("VORN Memory Available"), this);
    memoryLabel->setBuddy(cbmemsize_);
    auto* memoryRow = new QHBoxLayout;
    memoryRow->addWidget(memoryLabel);
    memoryRow->addWidget(cbmemsize_);
    memoryRow->addWidget(Button1_);
    memoryRow->addStretch();

    // The translated text is escaped because it is placed inside HTML, where a "&" or "<" would be
    // read as markup.
    Label10_ = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>").arg(QLatin1String(kHelpOverviewPage), tr("More info ...").toHtmlEscaped()), this);
    Label10_->setObjectName("Label10");
    Label10_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(Label10_, &QLabel::linkActivated, this, [this] {
        openHelpPage(shell_, state_.programFolder, kHelpOverviewPage);
    });

    tip1_ = tipLabel("tip1", this);
    auto* tips = tipsPanel(this);
    auto* tipsLayout = new QVBoxLayout(tips);
    tipsLayout->addWidget(tip1_);
    tipsLayout->addStretch();
    tipsLayout->addWidget(Label10_);
    tips->setMinimumWidth(230);
    tips->setMaximumWidth(280);

    butnext_ = new QPushButton(tr("&NEXT >"), this);
    butnext_->setObjectName("butnext");
    butnext_->setDefault(true);
    butnext_->setToolTip(tr("Click NEXT > to open the File Save As dialog"));
    // The exception must be caught inside the slot, since Qt does not support exceptions passing
    // through its event loop.
    connect(butnext_, &QPushButton::clicked, this, [this] {
        // A file that cannot be written is reported here, and the dialog stays
        // open with everything the user typed, so another place can be chosen.
        try {
            butnextClick();
        } catch (const std::exception& e) {
            messages_.beep();
            messages_.show(MessageIcon::Error, asDesignedText(e.what()));
        }
    });
    butcancel_ = new QPushButton(tr("&CANCEL"), this);
    butcancel_->setObjectName("butcancel");
    butcancel_->setAutoDefault(false);
    butcancel_->setToolTip(tr("The CANCEL option will close this dialog AND discard any changes you made to this "
                              "Project's properties"));
    connect(butcancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* left = new QVBoxLayout;
    left->addWidget(heading);
    left->addLayout(form);
    left->addLayout(memoryRow);
    left->addWidget(cbcopyfiles_);

    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addWidget(tips);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(butnext_);
    buttons->addWidget(butcancel_);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(body);
    outer->addLayout(buttons);

    // Reading order: the summary, the memory choice, the link in the tips
    // beside them, then the buttons below.
    QWidget* order[] = {smTitle_,    smSubject_, smAuthor_, smManager_,   smCompany_, smCategory_, smKeywords_,
                        smComments_, cbmemsize_, Button1_,  cbcopyfiles_, Label10_,   butnext_,    butcancel_};
    // Each call links one pair, so the 14 widgets need 13 calls; a new control belongs in the
    // array at its place in the reading order.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
}

// Brings the reused dialog into the state of the current document. Everything is cleared first, so
// that text left from an earlier, cancelled run cannot reappear. The last accepted texts are
// recorded after the fields are filled, and the enabling and focus come at the end.
void Tnewprojectform::prepare(bool editingProperties)
{
    // Keeps commentsChanged quiet while the comments are cleared and loaded; otherwise it would
    // judge the loaded text by a limit that is not set yet and could put back an old text.
    restoring_ = true;
    tip1_->setText(tr(kTipText));
    for (QLineEdit* e : {smTitle_, smSubject_, smAuthor_, smManager_, smCompany_, smCategory_, smKeywords_}) {
        // An earlier project with a long text may have raised the limit through fillLine.
        e->setMaxLength(kLineLimit);
        e->clear();
    }
    smComments_->clear();
    commentsLimit_ = kCommentsLimit;
    // A flag still set from an earlier document would disable the fields further down.
    if (!editingProperties)
        doc_.readOnly = false;

    // Without the clear, a second run would append the five entries again and the positions would
    // no longer match the sizes.
    cbmemsize_->clear();
    cbmemsize_->addItems({" 8 MByte", "16 MByte", "32 MByte", "64 MByte", ""});

    const ProjectRecord& r = doc_.record;
    if (doc_.projectOpen) {
        butnext_->setText(tr("C&LOSE"));
        cbcopyfiles_->setChecked(r.copyAudioFiles != 0);
        // The choice is made when the project is created, so for an open project it is shown but
        // cannot be changed.
        cbcopyfiles_->setEnabled(false);
        int item = -1;
        for (std::size_t i = 0; i < kMemoryItemKB.size(); ++i)
            if (r.memorySizeKB.get() == kMemoryItemKB[i])
                item = static_cast<int>(i);
        cbmemsize_->setCurrentIndex(item);
        fillLine(smTitle_, textOf(r.title));
        fillLine(smSubject_, textOf(r.subject));
        fillLine(smAuthor_, textOf(r.author));
        fillLine(smManager_, textOf(r.manager));
        fillLine(smCompany_, textOf(r.company));
        fillLine(smCategory_, textOf(r.category));
        fillLine(smKeywords_, textOf(r.keywords));
        smComments_->setPlainText(commentsFromFile(textOf(r.comments)));
        // The record holds one character more than the edits take: a longer
        // text from the file is shown and kept whole, never cut.
        commentsLimit_ = std::max<int>(kCommentsLimit, r.comments.length());
    } else {
        butnext_->setText(tr("&NEXT >"));
        cbcopyfiles_->setEnabled(true);
        cbcopyfiles_->setChecked(false);
        cbmemsize_->setCurrentIndex(kEmptyMemoryItem);
    }
    // From here on the loaded text is what lineEdited falls back to, even before the user's first
    // accepted change.
    for (QLineEdit* e : {smTitle_, smSubject_, smAuthor_, smManager_, smCompany_, smCategory_, smKeywords_})
        e->setProperty(kLastGoodProperty, e->text());
    lastGoodComments_ = smComments_->toPlainText();
    // Released only after lastGoodComments_ matches the edit, so the first real change has a valid
    // text to return to.
    restoring_ = false;

    const bool editable = !doc_.readOnly;
    for (QWidget* w : std::initializer_list<QWidget*>{smTitle_, smSubject_, smAuthor_, smManager_, smCompany_,
                                                      smCategory_, smKeywords_, smComments_, butnext_})
        w->setEnabled(editable);
    // A disabled widget cannot take the focus, so a read-only project starts on CANCEL.
    if (editable)
        smTitle_->setFocus();
    else
        butcancel_->setFocus();
}

// Returns true only when butnextClick accepted the dialog; CANCEL gives false.
bool Tnewprojectform::projectSummary()
{
    prepare(state_.editingProperties);
    return exec() == QDialog::Accepted;
}

void Tnewprojectform::lineEdited(QLineEdit* edit)
{
    const QString text = edit->text();
    // The record's character set is narrower than what can be typed, so a text counts as good only
    // if utf8ToCp1252 can convert all of it.
    if (utf8ToCp1252(text.toStdString())) {
        edit->setProperty(kLastGoodProperty, text);
        return;
    }
    // Refuse the whole input (typed or pasted): the edit keeps what it had.
    const QString kept = edit->property(kLastGoodProperty).toString();
    // Moves the cursor back by the length the refused input added. With "abc" kept and four
    // characters pasted after "ab", the cursor stands at 6 and the lengths are 7 and 3, so it
    // returns to 2.
    const int cursor = edit->cursorPosition() - static_cast<int>(text.size() - kept.size());
    edit->setText(kept);
    edit->setCursorPosition(std::clamp(cursor, 0, static_cast<int>(kept.size())));
    messages_.beep();
    messages_.show(MessageIcon::Error, coreTextUtf8(kNotStorableText));
}

void Tnewprojectform::commentsChanged()
{
    if (restoring_)
        return;
    const QString text = smComments_->toPlainText();
    std::string stored;
    // The limit is compared with the length of the converted text in stored, not with the number
    // of characters on the screen.
    const TextFit fit = commentsForFile(text.toStdString(), stored);
    // The length is checked against commentsLimit_ here, because a long text from the file raises
    // that limit above kCommentsLimit.
    if (fit != TextFit::NotStorable && stored.size() <= static_cast<std::size_t>(commentsLimit_)) {
        lastGoodComments_ = text;
        return;
    }
    // Too long or not storable: the edit keeps its previous text.
    const int cursor = smComments_->textCursor().position() - static_cast<int>(text.size() - lastGoodComments_.size());
    // setPlainText sends textChanged again; the flag makes that nested call return at once.
    restoring_ = true;
    smComments_->setPlainText(lastGoodComments_);
    // textCursor returns a copy, so the new position takes effect only through setTextCursor.
    QTextCursor c = smComments_->textCursor();
    c.setPosition(std::clamp(cursor, 0, static_cast<int>(lastGoodComments_.size())));
    smComments_->setTextCursor(c);
    restoring_ = false;
    // A text that is merely too long is put back without a message; only characters that cannot be
    // stored are reported.
    if (fit == TextFit::NotStorable) {
        messages_.beep();
        messages_.show(MessageIcon::Error, coreTextUtf8(kNotStorableText));
    }
}

void Tnewprojectform::Button1Click()
{
    // Declared outside the block so the answer outlives the busy state, which ends with the block
    // before a message is shown.
    MemoryDetection found;
    {
        BusyCursor busy;
        // The buttons wait while the unit is asked (window messages run meanwhile).
        DisabledWhileWorking working{Button1_, butnext_, butcancel_};
        found = detector_.detectMemory();
    }
    if (!found.answered) {
        messages_.beep();
        messages_.show(MessageIcon::Error, found.failure);
        return;
    }
    // A size that is not in the list leaves the user's current choice as it is.
    if (auto item = memoryItemForUnitKB(found.memoryKB))
        cbmemsize_->setCurrentIndex(*item);  // no change handler: applied with the dialog
}

// Asks for the path of the new project file and returns it in the file system's encoding, or an
// empty string when the user cancels.
std::string Tnewprojectform::runSaveDialog(const std::string& startFolder, const std::string& proposedName)
{
    // A hook that is set takes the place of the whole dialog, including its question about an
    // existing file.
    if (hooks.chooseSaveFile)
        return hooks.chooseSaveFile(startFolder, proposedName);
    QFileDialog dialog(this);
    dialog.setObjectName("SaveDialog1");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    prepareProjectFileDialog(dialog);
    // Makes the dialog ask before an existing file is chosen; butnextClick relies on this when it
    // tells createProject that replacing is allowed.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (!startFolder.empty())
        dialog.setDirectory(fromLocal(startFolder));
    dialog.selectFile(QString::fromStdString(proposedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return toLocal(dialog.selectedFiles().constFirst());
}

// Takes the day from clock_ rather than from the system directly, so the clock passed to the
// constructor decides the date in the summary.
std::string Tnewprojectform::todayShortDate()
{
    const LocalDateTime now = clock_.localNow();
    return summaryDateText(now.year, now.month, now.day);
}

// Collects the inputs, runs the project operation and acts on its outcome. A refusal shows the
// message and returns, a failed save is thrown to the handler in buildControls, and otherwise the
// dialog is accepted.
void Tnewprojectform::butnextClick()
{
    if (doc_.readOnly)  // the button is disabled then; never write a read-only project
        return;
    if (cbmemsize_->currentIndex() == kEmptyMemoryItem) {
        messages_.beep();
        messages_.show(MessageIcon::Error, coreTextUtf8(kChooseMemoryText));
        return;
    }

    // The project's operation checks every text and the memory size before
    // anything changes; CANCEL therefore leaves the record as it was.
    QLineEdit* lines[] = {smTitle_, smSubject_, smAuthor_, smManager_, smCompany_, smCategory_, smKeywords_};
    SummaryInput input;
    // The order matters: places 0 to 6 follow the lines array and 7 is the comments, and a refusal
    // names its field by the same numbers.
    for (std::size_t i = 0; i < 7; ++i)
        input.texts[i] = lines[i]->text().toStdString();
    input.texts[7] = smComments_->toPlainText().toStdString();
    const int item = cbmemsize_->currentIndex();
    input.memoryKB = kMemoryItemKB[static_cast<std::size_t>(std::clamp(item, 0, 3))];
    input.copyAudioFiles = cbcopyfiles_->isChecked();
    input.date = todayShortDate();

    OpOutcome outcome;
    if (doc_.projectOpen) {
        outcome = setSummary(doc_, input);
    } else {
        // Checked before the save dialog asks for a name.
        SummaryTexts ignored;
        // Only the outcome is used here; the converted texts go into ignored, as createProject is
        // given the input itself.
        outcome = checkSummaryTexts(input.texts, kCommentsLimit, ignored);
        if (outcome.ok()) {
            std::string start = toUtf8(settings_.record.lastProjectFolder);
            std::string proposed = lines[0]->text().toStdString();
            std::replace(proposed.begin(), proposed.end(), '/', '_');  // a name, never a path
            const std::string path = runSaveDialog(start, proposed);
            if (path.empty())
                return;
            // The save dialog asked before an existing file is replaced.
            outcome = createProject(doc_, path, input, true);
            // The folder is remembered only after the project exists, so a refused or failed
            // creation leaves the settings as they were.
            if (outcome.ok()) {
                // Kept only when it can be stored whole (as the open command does).
                assignUtf8(settings_.record.lastProjectFolder, doc_.projectFolder);
                settings_.writeSettings();
            }
        }
    }
    if (outcome.status == OpStatus::Refused) {
        messages_.beep();
        messages_.show(MessageIcon::Error, outcome.message);
        // A negative field means that the refusal concerns no single text. Field 2, for example,
        // puts the focus on the author, and 7 on the comments.
        if (outcome.field >= 0)
            (outcome.field < 7 ? static_cast<QWidget*>(lines[outcome.field]) : smComments_)->setFocus();
        return;
    }
    // Thrown before accept is reached, so the dialog and the typed texts remain for another try.
    if (outcome.status == OpStatus::SaveFailed)
        throw FileError(doc_.projectPath, outcome.message);
    accept();  // the caller sets the caption and refreshes the commands
}

}  // namespace vorn
