// The help pages in a window of the program: a browser over the installed
// HTML pages with Back, Forward, Contents and Close, so that help works
// without a web browser. F1 in any window opens the page of that window.
#pragma once

#include <QUrl>
#include <QWidget>

#include <string>

class QPushButton;
class QTextBrowser;

namespace vorn {

class Shell;

// The help page that belongs to a window, found by the window's object name;
// the contents page for a window that has none of its own.
std::string helpPageOfWindow(const QWidget* window);

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);
    void showPage(const QUrl& url);
    QUrl page() const;

private:
    QTextBrowser* browser_;
    QPushButton* back_;
    QPushButton* forward_;
    QPushButton* contents_;
    QUrl contentsUrl_;
};

// Shows url in the help window that belongs to the active window (the window
// of an open modal dialog, so that the help can be read and clicked while the
// dialog waits), made when there is none yet.
HelpWindow* showHelpWindow(const QUrl& url);

// F1 in any window opens the help page of the active window, through the
// shell (which names a page that is not there). Installed once, on the
// application; the main window's Help command does the same.
void installHelpKey(Shell& shell, const std::string& programFolder);

}  // namespace vorn
