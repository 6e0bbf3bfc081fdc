/*
 * Keeps a drive list and a folder tree on the same folder and reports a folder picked in either.
 * fillDrives loads the list and has to run before moveTo, which searches it for the root to show.
 * A pick in the drive list goes through moveTo and then the callback; a pick in the tree reaches
 * the callback through the selection model's signal. Both leave the folder in shown_, from which
 * reveal finds it again as the file system model loads and sorts, for as long as revealFolder_
 * stays set.
 */
#include "wizard/folderbrowser_qt.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileSystemModel>
#include <QScrollBar>
#include <QStorageInfo>
#include <QTreeView>

#include <algorithm>

namespace vorn {

namespace {

constexpr const char* kDriveHint =
    QT_TRANSLATE_NOOP("vorn::FolderBrowser", "Open to select a Hard-drive or Network path");
constexpr const char* kFolderHint =
    QT_TRANSLATE_NOOP("vorn::FolderBrowser", "Double-click to open, close or explore folders");
constexpr const char* kHomeDriveText = QT_TRANSLATE_NOOP("vorn::FolderBrowser", "Home folder");

}  // namespace

// The hook is a child of the object it watches, so Qt deletes it along with that object and the
// caller need not keep the pointer.
EventHook::EventHook(QObject* watched, std::function<bool(QEvent*)> handler)
    : QObject(watched), handler_(std::move(handler))
{
    watched->installEventFilter(this);
}

bool EventHook::eventFilter(QObject* watched, QEvent* event)
{
    return handler_(event) || QObject::eventFilter(watched, event);
}

// An empty path becomes "/", "/home/ann" becomes "/home/ann/", and "/" stays as it is.
std::string withSeparator(const QString& folder)
{
    std::string f = folder.toStdString();
    if (f.empty() || f.back() != '/')
        f += '/';
    return f;
}

FolderBrowser::FolderBrowser(QWidget* parent, std::function<void(const std::string&)> chosen)
    : QObject(parent), chosen_(std::move(chosen))
{
    drives_ = new QComboBox(parent);
    drives_->setObjectName("DriveComboBox1");
    drives_->setToolTip(tr(kDriveHint));
    tree_ = new QTreeView(parent);
    tree_->setObjectName("DirectoryListBox1");
    tree_->setToolTip(tr(kFolderHint));
    tree_->setHeaderHidden(true);
    folders_ = new QFileSystemModel(this);
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    tree_->setModel(folders_);
    for (int c = 1; c < folders_->columnCount(); ++c)
        tree_->hideColumn(c);

    // activated comes from the user's own choice and not from setCurrentIndex, so moveTo can set
    // the drive without leading back here.
    connect(drives_, &QComboBox::activated, this, [this](int index) {
        if (index < 0)
            return;
        const std::string folder = withSeparator(drives_->itemData(index).toString());
        moveTo(folder);
        chosen_(folder);
    });
    // The tree reads and sorts folders in the background: bring the current
    // one into sight once its parents are there, and again after each sort
    // that moves it, until the user takes the tree over.
    connect(folders_, &QFileSystemModel::directoryLoaded, this, [this] { reveal(); });
    connect(folders_, &QAbstractItemModel::layoutChanged, this, [this] { reveal(); });
    // Wheel turns and clicks on rows arrive at the viewport, keys at the tree and drags at the
    // scroll bar, so the three are watched separately. The handler returns false, so the event
    // still has its normal effect.
    for (QObject* part : {static_cast<QObject*>(tree_), static_cast<QObject*>(tree_->viewport()),
                          static_cast<QObject*>(tree_->verticalScrollBar())})
        new EventHook(part, [this](QEvent* event) {
            const QEvent::Type t = event->type();
            if (t == QEvent::MouseButtonPress || t == QEvent::Wheel || t == QEvent::KeyPress)
                revealFolder_ = false;
            return false;
        });
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (!current.isValid())
            return;
        shown_ = withSeparator(folders_->filePath(current));
        if (!moving_)
            chosen_(shown_);
    });
}

void FolderBrowser::fillDrives()
{
    drives_->clear();
    const QString home = QDir::homePath();
    drives_->addItem(QStringLiteral("%1  (%2)").arg(tr(kHomeDriveText), home), home);
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        const QString root = volume.rootPath();
        // A mount point can be reported more than once, and the list shows it once.
        if (roots.contains(root))
            continue;
        roots << root;
    }
    std::sort(roots.begin(), roots.end());
    for (const QString& root : roots) {
        const QString name = QStorageInfo(root).displayName();
        drives_->addItem(name.isEmpty() || name == root ? root : QStringLiteral("%1  (%2)").arg(root, name), root);
    }
}

void FolderBrowser::moveTo(const std::string& folder)
{
    shown_ = folder;
    const QString path = QDir::cleanPath(QString::fromStdString(folder));
    // The drive is the longest root that holds the folder.
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < drives_->count(); ++i) {
        const QString root = drives_->itemData(i).toString();
        // The added separator keeps "/mnt/usb" from claiming "/mnt/usb2/a"; the root "/" already
        // ends in one. With "/" and "/mnt/usb" listed, "/mnt/usb/a" fits both, and length 8 beats
        // length 1.
        const bool holds = path == root || path.startsWith(root.endsWith('/') ? root : root + '/');
        if (holds && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    // If no entry holds the folder, the tree starts at "/" and the drive list keeps its selection.
    const QString root = best >= 0 ? drives_->itemData(best).toString() : QStringLiteral("/");
    if (best >= 0)
        drives_->setCurrentIndex(best);
    revealFolder_ = true;
    folders_->setRootPath(root);
    tree_->setRootIndex(folders_->index(root));
    const QModelIndex index = folders_->index(path);
    if (index.isValid() && path != root) {
        // Not a choice: whoever moves the browser shows the folder's files.
        moving_ = true;
        tree_->setCurrentIndex(index);
        moving_ = false;
        tree_->scrollTo(index);
    }
}

// Looks the folder up from shown_ on each call, because a plain model index is not meant to be
// kept while the model loads and sorts. A folder that is the tree's root has no row to scroll to.
void FolderBrowser::reveal()
{
    if (!revealFolder_)
        return;
    const QModelIndex current = folders_->index(QDir::cleanPath(QString::fromStdString(shown_)));
    if (!current.isValid() || current == tree_->rootIndex())
        return;
    if (tree_->currentIndex() != current) {
        const QSignalBlocker quiet(tree_->selectionModel());  // the files are listed already
        tree_->setCurrentIndex(current);
    }
    tree_->scrollTo(current, QAbstractItemView::PositionAtCenter);
}

}  // namespace vorn
