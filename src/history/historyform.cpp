/*
 * Shows the operation history in a dialog whose table can be filtered, sorted and exported as CSV.
 * Showing the dialog starts a load: HistorySlices is given a HistoryParser, whose sink gathers
 * entries in arrived_, and after a slice they move on into HistoryModel. The model keeps the
 * entries apart from rows_, the indices of those that pass the filter, so filtering never moves an
 * entry. Sorting does reorder them, so it stays locked, as does the export, until finishLoad has
 * taken the last entries from the parser.
 */
#include "history/historyform.h"

#include "base/atomicfile.h"
#include "base/fileerror.h"
#include "base/messages.h"
#include "history/historyslices_qt.h"
#include "ui/altkeys.h"
#include "ui/projectfiledialog.h"
#include "ui/readablecolour.h"
#include "ui/translation.h"

#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace vorn {

namespace {

// The size is passed along, so a zero byte inside the text does not cut it short.
QString qs(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Only marks the text for translation; the context has to name the dialog's class, or tr() in the
// constructor would not find it.
constexpr const char* kAllOperations = QT_TRANSLATE_NOOP("vorn::THistoryform", "All operations");
// These are listed untranslated, because applyFilter takes the chosen item's text as the exact
// operation to match.
constexpr std::string_view kOperations[] = {historyop::kDownload, historyop::kVerify,    historyop::kErase,
                                            historyop::kClockSet, historyop::kClockZero, historyop::kBackup,
                                            historyop::kRestore,  historyop::kTestPlay,  historyop::kStatus};

}  // namespace

// Replaces everything and goes back to newest first, but keeps filter_, so entries added later are
// still held against the filter in force.
void HistoryModel::setEntries(std::vector<HistoryEntry> entries)
{
    beginResetModel();
    entries_.assign(std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()));
    newestFirst_ = true;
    refilter();
    endResetModel();
}

// Takes the entries over and leaves the caller's vector empty, so that it can collect the next
// batch. The view is told of one inserted block, not of a reset, so its selection and scroll
// position can survive while a history loads.
void HistoryModel::addEntries(std::vector<HistoryEntry>& entries)
{
    std::vector<std::size_t> rows;
    for (HistoryEntry& e : entries) {
        // Tested before the move below empties e; entries_.size() is the index e is about to get.
        if (matches(e, filter_))
            rows.push_back(entries_.size());
        entries_.push_back(std::move(e));
    }
    entries.clear();
    // With no matching row the range given to beginInsertRows would end before it starts.
    if (rows.empty())
        return;
    // Newest first: with three entries held and two matching ones arriving, rows 3, 4 become 4, 3
    // and go in front of 2, 1, 0.
    std::reverse(rows.begin(), rows.end());
    if (newestFirst_) {
        beginInsertRows({}, 0, static_cast<int>(rows.size()) - 1);
        rows_.insert(rows_.begin(), rows.begin(), rows.end());
    } else {
        // After a sort by a column, new rows go at the end until the next sort.
        beginInsertRows({}, static_cast<int>(rows_.size()), static_cast<int>(rows_.size() + rows.size()) - 1);
        rows_.insert(rows_.end(), rows.rbegin(), rows.rend());
    }
    endInsertRows();
}

void HistoryModel::setFilter(const HistoryFilter& filter)
{
    beginResetModel();
    filter_ = filter;
    refilter();
    endResetModel();
}

// Rebuilds rows_ from entries_ and filter_. Callers wrap it in a model reset, since any row may
// change. While newestFirst_ holds, entries_ is oldest first and is walked backwards: of three
// entries, k = 0 gives index 2. After a column sort entries_ is already in display order and is
// walked forwards.
void HistoryModel::refilter()
{
    rows_.clear();
    for (std::size_t k = 0; k < entries_.size(); ++k) {
        const std::size_t i = newestFirst_ ? entries_.size() - 1 - k : k;
        if (matches(entries_[i], filter_))
            rows_.push_back(i);
    }
}

// Copies the entries in row order, so the export follows both the filter and the sort.
std::vector<HistoryEntry> HistoryModel::shown() const
{
    std::vector<HistoryEntry> out;
    out.reserve(rows_.size());
    for (std::size_t i : rows_)
        out.push_back(entries_[i]);
    return out;
}

int HistoryModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells in a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int HistoryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kHistoryColumnCount;
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size()))
        return {};
    const HistoryEntry& e = entries_[rows_[static_cast<std::size_t>(index.row())]];
    const auto column = static_cast<HistoryColumn>(index.column());
    // The tip repeats the cell's text, so that a value cut off by a narrow column can still be
    // read.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return qs(historyCell(e, column));
    if (role == Qt::ForegroundRole && column == HistoryColumn::Result && e.result != historyresult::kOk)
        return warningColour(QGuiApplication::palette(), QPalette::Base);
    return {};
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kHistoryColumnCount)
        return coreText(historyColumnTitle(static_cast<HistoryColumn>(section)));
    return QAbstractTableModel::headerData(section, orientation, role);
}

// Sorts all the entries, not just the rows shown, so a later change of filter keeps the chosen
// order.
void HistoryModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= kHistoryColumnCount)
        return;
    // The order read is the order the operations started: newest first by
    // time is that order backwards, as shown already.
    if (newestFirst_ && column == static_cast<int>(HistoryColumn::Time) && order == Qt::DescendingOrder)
        return;
    beginResetModel();
    if (newestFirst_)
        std::reverse(entries_.begin(), entries_.end());  // as shown, so that equal keys keep their order
    // Cleared before refilter, which would otherwise walk the sorted entries backwards. Only
    // setEntries sets it again, so a later sort by time goes through sortHistory.
    newestFirst_ = false;
    std::vector<HistoryEntry> sorted(std::make_move_iterator(entries_.begin()), std::make_move_iterator(entries_.end()));
    sortHistory(sorted, static_cast<HistoryColumn>(column), order == Qt::AscendingOrder);
    entries_.assign(std::make_move_iterator(sorted.begin()), std::make_move_iterator(sorted.end()));
    refilter();
    endResetModel();
}

THistoryform::THistoryform(std::string historyPath, Messages& messages, QWidget* parent)
    : QDialog(parent), path_(std::move(historyPath)), messages_(messages)
{
    setObjectName("historyform");
    setWindowTitle(tr("History"));
    resize(900, 520);

    auto* filterLabel = new QLabel(tr("&Filter:"), this);
    filteredit_ = new QLineEdit(this);
    filteredit_->setObjectName("filteredit");
    filteredit_->setPlaceholderText(tr("serial number, project, result or reason"));
    filteredit_->setClearButtonEnabled(true);
    filterLabel->setBuddy(filteredit_);
    operationbox_ = new QComboBox(this);
    operationbox_->setObjectName("operationbox");
    operationbox_->addItem(tr(kAllOperations));
    for (std::string_view op : kOperations)
        operationbox_->addItem(QString::fromUtf8(op.data(), static_cast<qsizetype>(op.size())));

    model_ = new HistoryModel(this);
    historytable_ = new QTableView(this);
    historytable_->setObjectName("historytable");
    historytable_->setAccessibleName(windowTitle());
    historytable_->setModel(model_);
    historytable_->setSortingEnabled(true);
    historytable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    historytable_->setWordWrap(false);
    historytable_->verticalHeader()->hide();
    historytable_->verticalHeader()->setDefaultSectionSize(historytable_->fontMetrics().height() + 6);
    // Rows of one height: a long table costs the view nothing to lay out.
    historytable_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    historytable_->horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
    historytable_->horizontalHeader()->setStretchLastSection(true);
    // In the order of HistoryColumn, for a font whose average character is 7 pixels wide. At 9
    // pixels the first becomes 170 * 9 / 7 = 218, before the minimum widths below apply.
    const int widths[kHistoryColumnCount] = {170, 80, 80, 120, 90, 60, 90, 260, 120, 80, 60, 80, 100, 160, 300, 60, 120, 140, 90};
    // Each column at least as wide as its header with the sort arrow, the
    // time column as wide as a whole time.
    const QFontMetrics cells = historytable_->fontMetrics();
    const QFontMetrics heads = historytable_->horizontalHeader()->fontMetrics();
    for (int c = 0; c < kHistoryColumnCount; ++c) {
        const QString head = model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        int width = std::max(widths[c] * cells.averageCharWidth() / 7,
                             heads.horizontalAdvance(head) + 2 * heads.height());
        if (c == 0)
            width = std::max(width, cells.horizontalAdvance("0000-00-00T00:00:00.000Z") + cells.height());
        historytable_->setColumnWidth(c, width);
    }

    statuslabel_ = new QLabel(this);
    statuslabel_->setObjectName("statuslabel");
    statuslabel_->setTextFormat(Qt::PlainText);
    exportbut_ = new QPushButton(tr("&Export CSV ..."), this);
    exportbut_->setObjectName("exportbut");
    exportbut_->setToolTip(tr("Write the operations shown, in the order shown, to a CSV file"));
    // In a QDialog, Enter in the filter field would otherwise press an auto-default button.
    exportbut_->setAutoDefault(false);
    closebut_ = new QPushButton(tr("Close"), this);
    closebut_->setObjectName("closebut");
    closebut_->setAutoDefault(false);
    giveFreeKeys(this, {closebut_});

    auto* top = new QHBoxLayout;
    top->addWidget(filterLabel);
    top->addWidget(filteredit_, 1);
    top->addWidget(operationbox_);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(statuslabel_, 1);
    bottom->addWidget(exportbut_);
    bottom->addWidget(closebut_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(historytable_, 1);
    layout->addLayout(bottom);
    setTabOrder(filteredit_, operationbox_);
    setTabOrder(operationbox_, historytable_);
    setTabOrder(historytable_, exportbut_);
    setTabOrder(exportbut_, closebut_);

    slices_ = new HistorySlices(this);
    // Entries gathered by the sink go to the model once per slice, not one at a time.
    connect(slices_, &HistorySlices::sliceRead, this, [this] {
        showArrived();
        statuslabel_->setText(slices_->statusText());
    });
    connect(slices_, &HistorySlices::finished, this, [this] {
        readError_ = slices_->error();
        finishLoad();
    });
    // Connected only now: filling the empty combo box above changes its current index, and
    // applyFilter needs model_, slices_ and statuslabel_ to exist.
    connect(filteredit_, &QLineEdit::textChanged, this, &THistoryform::applyFilter);
    connect(operationbox_, &QComboBox::currentIndexChanged, this, &THistoryform::applyFilter);
    connect(exportbut_, &QPushButton::clicked, this, &THistoryform::exportbutClick);
    connect(closebut_, &QPushButton::clicked, this, &QDialog::accept);
}

THistoryform::~THistoryform() = default;

void THistoryform::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as when a minimised window is
    // restored; only a show by the program reads the file again.
    if (!event->spontaneous())
        load();
}

bool THistoryform::loading() const
{
    return slices_->reading();
}

void THistoryform::load()
{
    // Comes before parser_ is replaced, because an earlier start() was given a reference to the
    // old parser.
    slices_->stop();
    parser_ = std::make_unique<HistoryParser>();
    parser_->setSink([this](HistoryEntry&& e) { arrived_.push_back(std::move(e)); });
    arrived_.clear();
    readError_.clear();
    model_->setEntries({});
    // After setEntries, so that the sort a changed indicator sets off finds newestFirst_ set and
    // returns at once.
    historytable_->horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
    // Sorting waits for the whole history.
    historytable_->horizontalHeader()->setSectionsClickable(false);
    exportbut_->setEnabled(false);
    // When no reading starts, finishLoad runs here instead of from the finished signal, so that
    // the header and the export button are unlocked again.
    if (!slices_->start(path_, *parser_, readError_)) {
        finishLoad();
        return;
    }
    statuslabel_->setText(slices_->statusText());
}

void THistoryform::showArrived()
{
    model_->addEntries(arrived_);
}

void THistoryform::finishLoad()
{
    // finish() hands the entries still held to the sink, so it has to come before showArrived, and
    // take() after both. Because of the sink, what take() returns matters here only for its notes.
    parser_->finish();
    showArrived();
    historytable_->horizontalHeader()->setSectionsClickable(true);
    const HistoryRead read = parser_->take();
    const std::vector<std::string> notes = historyNotes(read);
    QStringList tip;
    for (const std::string& n : notes)
        tip << qs(n);
    if (!readError_.empty())
        tip.prepend(tr("The history could not be read to its end: %1").arg(qs(readError_)));
    statuslabel_->setToolTip(tip.join('\n'));
    // Comes after the tip is set, because applyFilter looks at the tip to decide whether the
    // status mentions unreadable lines.
    applyFilter();
    exportbut_->setEnabled(true);
}

void THistoryform::applyFilter()
{
    HistoryFilter f;
    f.text = filteredit_->text().toStdString();
    // Index 0 is the entry for all operations; it leaves f.operation empty, which matches any.
    if (operationbox_->currentIndex() > 0)
        f.operation = operationbox_->currentText().toStdString();
    // Done during a load too: the rows already in are filtered again, and addEntries uses the same
    // filter for those still to come.
    model_->setFilter(f);
    if (loading())
        return;  // the status shows the reading until the whole history is in
    QString status = tr("%1 of %2 operations").arg(model_->rowCount()).arg(model_->entries().size());
    if (!statuslabel_->toolTip().isEmpty() || !readError_.empty())
        status += tr("; some lines could not be read (details in the tip)");
    statuslabel_->setText(status);
}

void THistoryform::exportbutClick()
{
    std::optional<std::string> path;
    // When chooseExportPath is set, it takes the place of the file dialog. No path from it, or an
    // empty name from the dialog, ends the export without a message.
    if (chooseExportPath) {
        path = chooseExportPath();
    } else {
        const QString chosen = chooseSaveFile(this, tr("Export CSV"), QDir::homePath() + "/history.csv",
                                             tr("CSV files (*.csv);;All files (*)"));
        if (!chosen.isEmpty())
            path = chosen.toStdString();
    }
    if (!path)
        return;
    const std::string csv = historyCsv(model_->shown());
    try {
        writeFileAtomically(*path, csv.data(), csv.size());
    } catch (const FileError& e) {
        messages_.beep();
        messages_.show(MessageIcon::Error, e.what());
    }
}

}  // namespace vorn
