/*
 * Watches drag events on a table's viewport and hands a dropped file to a callback together with
 * its row. Drag and drop events go through the same two tests, a row under the pointer and one
 * usable file, so the cursor promises only what the drop will take. The watcher is a child of the
 * grid and is deleted with it.
 */
#include "details/griddrop_qt.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTableWidget>
#include <QUrl>

namespace vorn {

std::string droppedLocalFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return {};
    const QString path = data->urls().first().toLocalFile();
    return QFileInfo(path).isFile() ? path.toStdString() : std::string();
}

GridDropWatcher::GridDropWatcher(QTableWidget* grid, std::function<void(int, const std::string&)> dropped)
    : QObject(grid), grid_(grid), viewport_(grid->viewport()), dropped_(std::move(dropped))
{
    grid_->viewport()->setAcceptDrops(true);
    grid_->viewport()->installEventFilter(this);
}

bool GridDropWatcher::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Compared with the stored pointer before grid_ is touched; other events go on to the viewport
    // as usual.
    if (watched != viewport_ || (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop))
        return false;
    switch (type) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);  // QDragEnterEvent is one
        // rowAt gives -1 below the last row, so empty space takes no file.
        const bool onRow = grid_->rowAt(drag->position().toPoint().y()) >= 0;
        if (onRow && !droppedLocalFile(drag->mimeData()).empty())
            drag->acceptProposedAction();
        else
            drag->ignore();
        // True even when ignored: the table's own drag handling must not answer the event again.
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const int row = grid_->rowAt(drop->position().toPoint().y());
        const std::string file = droppedLocalFile(drop->mimeData());
        if (row < 0 || file.empty()) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        dropped_(row, file);
        return true;
    }
    default:
        return false;
    }
}

}  // namespace vorn
