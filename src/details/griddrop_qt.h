// Files dropped onto the rows of a grid: a filter on the grid's viewport
// that takes a drag of one local file and says which row it was dropped on.
#pragma once

#include <QObject>

#include <functional>
#include <string>

class QMimeData;
class QTableWidget;

namespace vorn {

// The one local regular file a drag carries, or "" (none, several, a folder).
std::string droppedLocalFile(const QMimeData* data);

class GridDropWatcher : public QObject {
public:
    // dropped(row, path): a file was dropped onto table row `row` (0-based).
    GridDropWatcher(QTableWidget* grid, std::function<void(int, const std::string&)> dropped);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidget* grid_;
    // Kept apart: the filter also sees the viewport's events while the grid
    // is being destroyed, when the grid may no longer be asked anything.
    QObject* viewport_;
    std::function<void(int, const std::string&)> dropped_;
};

}  // namespace vorn
