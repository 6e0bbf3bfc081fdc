// The history window: every operation on a unit, in a table that sorts by a
// click on a column's title and filters as one types, with an export to CSV.
// A long history is read a slice at a time, so the window never stops
// answering while it loads, and each slice's operations show at once, the
// newest on top.
#pragma once

#include "history/historyfile.h"

#include <QAbstractTableModel>
#include <QDialog>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace vorn {

class HistorySlices;
class Messages;

// The table's rows: indices into the entries that pass the filter. The
// entries are kept in the order read and shown newest first until a column
// is sorted.
class HistoryModel : public QAbstractTableModel {
public:
    explicit HistoryModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
    // Entries in the order the operations started.
    void setEntries(std::vector<HistoryEntry> entries);
    // More of them, newer than all before: those that pass the filter go on top.
    void addEntries(std::vector<HistoryEntry>& entries);
    void setFilter(const HistoryFilter& filter);
    const std::deque<HistoryEntry>& entries() const { return entries_; }
    // The entries shown, in the order shown.
    std::vector<HistoryEntry> shown() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    void refilter();
    // A deque: it grows as the history is read without moving what it holds.
    std::deque<HistoryEntry> entries_;
    std::vector<std::size_t> rows_;
    HistoryFilter filter_;
    bool newestFirst_ = true;  // entries_ in the order read, shown backwards
};

class THistoryform : public QDialog {
    Q_OBJECT
public:
    THistoryform(std::string historyPath, Messages& messages, QWidget* parent = nullptr);
    ~THistoryform() override;

    // Where the export goes; asks with a file dialog unless a test sets it.
    std::function<std::optional<std::string>()> chooseExportPath;

    // Starts reading the history afresh (the window does on every show).
    void load();
    bool loading() const;
    HistoryModel& model() { return *model_; }

public slots:
    void exportbutClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showArrived();
    void applyFilter();
    void finishLoad();

    std::string path_;
    Messages& messages_;
    HistoryModel* model_;
    std::unique_ptr<HistoryParser> parser_;
    std::vector<HistoryEntry> arrived_;  // handed out by the parser, not yet in the model
    HistorySlices* slices_;
    std::string readError_;

    QLineEdit* filteredit_;
    QComboBox* operationbox_;
    QTableView* historytable_;
    QLabel* statuslabel_;
    QPushButton* exportbut_;
    QPushButton* closebut_;
};

}  // namespace vorn
