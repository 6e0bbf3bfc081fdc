/*
 * Shows the units of a history in a sortable, filtered table and writes edits of name, site and
 * notes to the registry. A show runs load(), which empties the model and starts a sliced read; the
 * parser's sink collects entries in table_, and finishLoad() joins that table with the registry
 * into model_. The view sits on proxy_, so filter and sort leave the rows of model_ alone. Both
 * the program's own changes and the user's edits can reach itemChanged(), and filling_ tells them
 * apart.
 */
#include "history/unitsform.h"

#include "base/messages.h"
#include "history/historyfile.h"
#include "history/historyslices_qt.h"
#include "ui/translation.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>


namespace vorn {

namespace {

// The columns the user edits.
bool editable(UnitColumn c)
{
    return c == UnitColumn::Name || c == UnitColumn::Site || c == UnitColumn::Notes;
}

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

}  // namespace

TUnitsform::TUnitsform(std::string historyPath, Messages& messages, QWidget* parent)
    : QDialog(parent), path_(std::move(historyPath)), messages_(messages)
{
    setObjectName("unitsform");
    setWindowTitle(tr("Units"));
    resize(900, 420);

    auto* filterLabel = new QLabel(tr("&Filter:"), this);
    filteredit_ = new QLineEdit(this);
    filteredit_->setObjectName("filteredit");
    filteredit_->setPlaceholderText(tr("serial number, name, site, project or notes"));
    filteredit_->setClearButtonEnabled(true);
    filterLabel->setBuddy(filteredit_);

    model_ = new QStandardItemModel(0, kUnitColumnCount, this);
    for (int c = 0; c < kUnitColumnCount; ++c) {
        const std::string_view title = unitColumnTitle(static_cast<UnitColumn>(c));
        model_->setHeaderData(c, Qt::Horizontal, coreText(title));
    }
    proxy_ = new QSortFilterProxyModel(this);
    proxy_->setSourceModel(model_);
    // Column -1 makes the filter look at every column: a row stays when at least one of its cells
    // contains the text.
    proxy_->setFilterKeyColumn(-1);
    proxy_->setFilterCaseSensitivity(Qt::CaseInsensitive);

    unitstable_ = new QTableView(this);
    unitstable_->setObjectName("unitstable");
    unitstable_->setAccessibleName(windowTitle());
    unitstable_->setModel(proxy_);
    unitstable_->setSortingEnabled(true);
    unitstable_->sortByColumn(0, Qt::AscendingOrder);
    unitstable_->setSelectionBehavior(QAbstractItemView::SelectItems);
    unitstable_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                 | QAbstractItemView::AnyKeyPressed);
    unitstable_->setWordWrap(false);
    unitstable_->verticalHeader()->hide();
    unitstable_->horizontalHeader()->setStretchLastSection(true);
    const int widths[kUnitColumnCount] = {140, 140, 140, 100, 260, 120, 200, 100, 90, 200, 200};
    const QFontMetrics cells = unitstable_->fontMetrics();
    const QFontMetrics heads = unitstable_->horizontalHeader()->fontMetrics();
    for (int c = 0; c < kUnitColumnCount; ++c) {
        const QString head = model_->headerData(c, Qt::Horizontal).toString();
        // The listed widths hold for a font whose average character is 7 pixels wide and grow with
        // the font: at 9 pixels, 140 becomes 140 * 9 / 7 = 180. A title that needs more than that
        // wins, with twice the header font's height added as room around it.
        unitstable_->setColumnWidth(c, std::max(widths[c] * cells.averageCharWidth() / 7,
                                                heads.horizontalAdvance(head) + 2 * heads.height()));
    }

    statuslabel_ = new QLabel(this);
    statuslabel_->setObjectName("statuslabel");
    statuslabel_->setTextFormat(Qt::PlainText);
    closebut_ = new QPushButton(tr("Close"), this);
    closebut_->setObjectName("closebut");
    // An auto-default button would be pressed by Enter in the filter field and close the window.
    closebut_->setAutoDefault(false);

    auto* top = new QHBoxLayout;
    top->addWidget(filterLabel);
    top->addWidget(filteredit_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(statuslabel_, 1);
    bottom->addWidget(closebut_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(unitstable_, 1);
    layout->addLayout(bottom);
    setTabOrder(filteredit_, unitstable_);
    setTabOrder(unitstable_, closebut_);

    slices_ = new HistorySlices(this);
    connect(slices_, &HistorySlices::sliceRead, this, [this] {
        statuslabel_->setText(slices_->statusText());
    });
    connect(slices_, &HistorySlices::finished, this, [this] {
        // Kept in the same member that load() hands to start(), so finishLoad() reports a failed
        // start and a failed read alike.
        readError_ = slices_->error();
        finishLoad();
    });
    connect(filteredit_, &QLineEdit::textChanged, this, [this](const QString& text) {
        proxy_->setFilterFixedString(text);
        // The filter can be typed in while the history is still being read; showStatus() then
        // leaves the reading text alone.
        showStatus();
    });
    connect(model_, &QStandardItemModel::itemChanged, this, &TUnitsform::itemChanged);
    connect(closebut_, &QPushButton::clicked, this, &QDialog::accept);
}

// Defined here because deleting parser_ needs the full HistoryParser type, which the header only
// declares.
TUnitsform::~TUnitsform() = default;

void TUnitsform::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored. They do not start a new read.
    if (!event->spontaneous())
        load();
}

int TUnitsform::shownRows() const
{
    return proxy_->rowCount();
}

bool TUnitsform::loading() const
{
    return slices_->reading();
}

void TUnitsform::load()
{
    // A read still under way works with the parser that is replaced below, so it has to stop
    // first.
    slices_->stop();
    table_ = UnitTable();
    parser_ = std::make_unique<HistoryParser>();
    // The sink writes to table_, which is why the table is emptied before a new read can deliver
    // entries.
    parser_->setSink([this](HistoryEntry&& e) { table_.add(e); });
    readError_.clear();
    problems_.clear();
    // Raised while the program itself changes the model, so that itemChanged() does not take the
    // change for an edit.
    filling_ = true;
    model_->removeRows(0, model_->rowCount());
    filling_ = false;
    // A failed start still goes through finishLoad(), which lists the reason and sets the status
    // line.
    if (!slices_->start(path_, *parser_, readError_)) {
        finishLoad();
        return;
    }
    statuslabel_->setText(slices_->statusText());
}

void TUnitsform::finishLoad()
{
    // The parser is told that the input has ended before its notes and the collected rows are
    // used. This also holds after a read that broke off, so the units found up to there are shown.
    parser_->finish();
    for (const std::string& note : historyNotes(parser_->result()))
        problems_.push_back(note);
    if (!readError_.empty())
        problems_.push_back(tr("the history could not be read to its end: %1").arg(qs(readError_)).toStdString());
    const std::string registryPath = unitRegistryPath(path_);
    // Read anew at the end of each load. An error here only adds to the problems; the rows are
    // filled all the same.
    const UnitRegistry registry = readUnitRegistry(registryPath);
    for (const std::string& note : registry.notes)
        problems_.push_back(registryPath + ": " + note);
    if (!registry.error.empty())
        problems_.push_back(tr("the unit registry cannot be read: %1").arg(qs(registry.error)).toStdString());

    filling_ = true;
    unitstable_->setSortingEnabled(false);
    for (const UnitSummary& row : table_.rows(registry)) {
        QList<QStandardItem*> items;
        for (int c = 0; c < kUnitColumnCount; ++c) {
            const UnitColumn column = static_cast<UnitColumn>(c);
            // The words of the Behind column are the program's; the others are the unit's data.
            const std::string cell = unitCell(row, column);
            auto* item = new QStandardItem(column == UnitColumn::Behind ? coreText(cell) : qs(cell));
            // Each cell carries its unit's serial number, so itemChanged() can find the unit from
            // the edited cell alone, wherever sorting has put the row.
            item->setData(qs(row.info.serial), Qt::UserRole);
            if (!editable(column))
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            items.push_back(item);
        }
        // The model takes ownership of the items.
        model_->appendRow(items);
    }
    // Turning sorting back on sorts at once by the column and order the header shows, so the
    // user's choice outlasts a reload.
    unitstable_->setSortingEnabled(true);
    filling_ = false;
    QStringList tip;
    for (const std::string& p : problems_)
        tip << qs(p);
    // One problem per line. With no problems the text is empty, which also clears the tip of the
    // load before.
    statuslabel_->setToolTip(tip.join('\n'));
    showStatus();
}

void TUnitsform::showStatus()
{
    if (loading())
        return;  // the status shows the reading until the whole history is in
    // With 12 units of which 3 pass the filter this reads "3 of 12 units".
    QString status = tr("%1 of %2 units").arg(proxy_->rowCount()).arg(model_->rowCount());
    if (!problems_.empty())
        status += tr("; some lines could not be read (details in the tip)");
    statuslabel_->setText(status);
}

void TUnitsform::itemChanged(QStandardItem* item)
{
    if (filling_)
        return;
    const UnitColumn column = static_cast<UnitColumn>(item->column());
    const std::string serial = item->data(Qt::UserRole).toString().toStdString();
    const std::string value = item->text().toStdString();
    // The conditional below picks the member to assign, so only the edited field is set in the
    // change. Notes is the fallback, which relies on editable() letting through no column but
    // Name, Site and Notes.
    UnitInfoChange change;
    (column == UnitColumn::Name ? change.name : column == UnitColumn::Site ? change.site : change.notes) = value;
    const std::string error = writeUnitChange(unitRegistryPath(path_), serial, change);
    if (error.empty())
        return;
    // Refused or not written: the cell shows what the registry holds.
    const auto registry = readUnitRegistry(unitRegistryPath(path_));
    // A unit without a registry entry gets an empty cell back.
    const UnitInfo* known = registry.find(serial);
    const std::string kept = !known                         ? std::string()
                             : column == UnitColumn::Name ? known->name
                             : column == UnitColumn::Site ? known->site
                                                          : known->notes;
    // setText() makes the model report the item as changed again; without the flag the restored
    // text would be written to the registry as a new edit.
    filling_ = true;
    item->setText(qs(kept));
    filling_ = false;
    messages_.beep();
    messages_.show(MessageIcon::Error, tr("The unit %1 was not changed: %2").arg(qs(serial), qs(error)).toStdString());
}

}  // namespace vorn
