// The sound page's folder browser: the drive list and the folder tree. It
// moves both to a folder (the drive that holds it, the folder in sight) and
// says which folder the user chose in either.
#pragma once

#include <QObject>

#include <functional>
#include <string>

class QComboBox;
class QEvent;
class QFileSystemModel;
class QModelIndex;
class QTreeView;
class QWidget;

namespace vorn {

// Runs a handler for the events of one object; the handler returns true for
// an event it has dealt with, which then goes no further.
class EventHook : public QObject {
public:
    EventHook(QObject* watched, std::function<bool(QEvent*)> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(QEvent*)> handler_;
};

class FolderBrowser : public QObject {
    Q_OBJECT
public:
    // The drive list and the tree are made as children of parent; the page
    // lays them out. chosen(folder) runs for a folder the user picks, with
    // a trailing separator.
    FolderBrowser(QWidget* parent, std::function<void(const std::string&)> chosen);

    QComboBox* drives() const { return drives_; }
    QTreeView* tree() const { return tree_; }

    // The home folder first, then every mounted volume's root.
    void fillDrives();
    // Shows the drive that holds folder and the folder in the tree; the tree
    // keeps it in sight while it loads, until the user takes the tree over.
    // chosen does not run for it: the caller shows the folder's files.
    void moveTo(const std::string& folder);

private:
    void reveal();

    std::function<void(const std::string&)> chosen_;
    QComboBox* drives_ = nullptr;
    QTreeView* tree_ = nullptr;
    QFileSystemModel* folders_ = nullptr;
    std::string shown_;
    bool revealFolder_ = false;
    bool moving_ = false;  // moveTo sets the tree's current folder
};

// A folder's path with a trailing separator.
std::string withSeparator(const QString& folder);

}  // namespace vorn
