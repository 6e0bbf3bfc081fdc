// The details view's two generic controls: a titled group of radio buttons
// and the grid of one kind's events.
#pragma once

#include <QGroupBox>
#include <QTableWidget>

#include <cstddef>
#include <string>
#include <vector>

class QAbstractButton;
class QButtonGroup;

namespace vorn {

// A titled group of radio buttons side by side; item -1 is none chosen.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    // The buttons are named name_0, name_1, ...
    RadioGroup(const char* name, const QString& title, const QStringList& items, QWidget* parent = nullptr);
    int itemIndex() const;
    void setItemIndex(int index);  // no signal
    QList<QAbstractButton*> buttons() const;

signals:
    void itemClicked(int index);  // the user chose an item
    void entered();               // the keyboard moved the focus into the group

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QButtonGroup* group_;
};

// One of the view's grids: a header row, the slot number in column 0, one row
// per slot (table row n - 1 is slot n), whole rows selected. A last column,
// the description, shows when the grid is wide enough for it.
class DetailsGrid : public QTableWidget {
    Q_OBJECT
public:
    // widest: for each column but the last, the widest texts it shows.
    DetailsGrid(const char* name, int slotCount, const char* const* headers, const int* widths, int columns,
                const std::vector<std::vector<const char*>>& widest, QWidget* parent = nullptr);
    // Slot of the selected row (1..), 0 when none.
    int selectedSlot() const;
    // Selects the row of slot n without running the grid's click handler.
    void selectSlot(int n);
    // The row's cells from column 0 (Windows-1252), each set only when it changes.
    void setRowCells(int slot, const std::vector<std::string>& cells);
    // The description column's cell of slot n (Windows-1252).
    void setDescription(int slot, const std::string& text);
    // What a screen reader hears on any cell of the row.
    void setSpokenRow(int slot, const std::string& text);
    int descriptionColumn() const { return columnCount() - 1; }

signals:
    // The user (mouse or keyboard) moved the selection to another row.
    void rowClicked();
    // A double-click on a row, or Enter on the selected row.
    void rowDoubleClicked();
    // The Delete key on the selected row.
    void deleteRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The keyboard's context menu (the Menu key) opens on the selected row,
    // not where the mouse pointer happens to be.
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Asks for the pop-up menu at the selected row, as a right-click there does.
    void menuOnSelectedRow();
    bool selecting_ = false;
    int columnsWidth_ = 0;  // of the designed columns, the description's not counted
    int fileWidth_ = 0;     // the file name column's own width
};

}  // namespace vorn
