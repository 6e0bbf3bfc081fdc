// The hardware advanced set-up dialog: the unit's clock from the PC or to the
// zero date, and the erase of its whole flash.
#pragma once

#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QProgressBar;
class QPushButton;

namespace vorn {

class Link;
class Messages;
class Tparportform;

class Tadvancedform : public QDialog {
    Q_OBJECT
public:
    // testDialog: opened by the invisible "Parport Form" button.
    Tadvancedform(Link& link, Messages& messages, Tparportform& testDialog, QWidget* parent = nullptr);

    void updatebutClick();
    void zerodatetimeClick();
    void resetbutClick();

    // A command that lives above this folder (the verify of the whole unit):
    // its button caption, hint and a paragraph for the tips; run opens it,
    // available tells on show whether it can run. Until it is set, its button
    // is hidden.
    struct ExtraCommand {
        std::string caption, hint, tip;
        std::function<void()> run;
        std::function<bool()> available;
    };
    void setVerifyCommand(ExtraCommand command);
    void verifybutClick();

    bool erasing() const { return erasing_; }

protected:
    void showEvent(QShowEvent* event) override;
    // Closing waits while the erase runs.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    auto disableButtons();
    void setClock(bool zeroDate);

    Link& link_;
    Messages& messages_;
    Tparportform& testDialog_;
    QLabel* tip1_ = nullptr;
    QPushButton* updatebut_ = nullptr;
    QPushButton* zerodatetime_ = nullptr;
    QPushButton* resetbut_ = nullptr;
    QPushButton* butcancel_ = nullptr;
    QPushButton* Button1_ = nullptr;
    QPushButton* verifybut_ = nullptr;
    QProgressBar* eraseprogress_ = nullptr;
    QLabel* eraseinfo_ = nullptr;
    bool erasing_ = false;
    ExtraCommand verify_;
};

}  // namespace vorn
