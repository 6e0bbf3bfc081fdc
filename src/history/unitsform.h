// The Units window: every unit the history names, with its name, site and
// notes from the registry (edited in place), the project it last received,
// when, its last clock drift and whether that project file has changed
// since. The history is read a slice at a time, so that a long one never
// stops the window from answering; a filter narrows the rows as one types.
#pragma once

#include "history/unitregistry.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItem;
class QStandardItemModel;
class QTableView;

namespace vorn {

class HistoryParser;
class HistorySlices;
class Messages;

class TUnitsform : public QDialog {
    Q_OBJECT
public:
    TUnitsform(std::string historyPath, Messages& messages, QWidget* parent = nullptr);
    ~TUnitsform() override;

    // Starts reading the history and the registry afresh (done on every show).
    void load();
    bool loading() const;
    // The rows as shown (after the filter), for tests.
    int shownRows() const;
    QStandardItemModel& model() { return *model_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void finishLoad();
    void itemChanged(QStandardItem* item);
    void showStatus();

    std::string path_;
    Messages& messages_;
    std::unique_ptr<HistoryParser> parser_;
    UnitTable table_;
    HistorySlices* slices_;
    std::string readError_;
    std::vector<std::string> problems_;
    bool filling_ = false;  // rows being filled, not edited

    QLineEdit* filteredit_;
    QTableView* unitstable_;
    QStandardItemModel* model_;
    QSortFilterProxyModel* proxy_;
    QLabel* statuslabel_;
    QPushButton* closebut_;
};

}  // namespace vorn
