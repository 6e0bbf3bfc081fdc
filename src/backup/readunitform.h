// The windows that read a unit back ("Read Project from Unit") and compare
// it with the open project ("Compare with Unit"): progress, time left and
// Cancel while they read. The work is core code (backup.h, compare.h).
#pragma once

#include "backup/unitimage.h"
#include "download/progressdisplay_qt.h"
#include "project/project.h"
#include "ui/jobdialog.h"

#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace vorn {

class Messages;

class Treadunitform : public JobDialog, private ProgressObserver {
    Q_OBJECT
public:
    enum class Mode { Read, Compare };
    // openProject: opens the recovered project in the main window.
    Treadunitform(Mode mode, const ProjectDocument& doc, Link& link, Messages& messages, Pump& pump,
                  std::function<void(const std::string&)> openProject, QWidget* parent = nullptr);

    QLineEdit* folderEdit() const { return folder_; }

public slots:
    void startbutClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void progress(ProgressPhase, std::uint64_t done, std::uint64_t total) override;
    bool cancelled() override { return abortRequested_; }
    void runRead();
    void runCompare();
    void offerCancel();
    void say(const QString& line);
    void sayVerdict(const QString& line);

    Mode mode_;
    const ProjectDocument& doc_;
    Link& link_;
    Messages& messages_;
    Pump& pump_;
    std::function<void(const std::string&)> openProject_;

    QLineEdit* folder_ = nullptr;
    QPushButton* browse_ = nullptr;
    QCheckBox* content_ = nullptr;
    QPlainTextEdit* report_;
    QProgressBar* bar_;
    QLabel* timeleft_;
    std::optional<ProgressDisplay> display_;
    QPushButton* start_;
    QPushButton* close_;
};

}  // namespace vorn
