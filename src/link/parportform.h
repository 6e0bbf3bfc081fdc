// The hidden test dialog: drives single lines and single commands of the link,
// for bench work on a unit. Its scratch files lie beside the settings file.
#pragma once

#include <QDialog>
#include <QString>

#include <string>

class QPlainTextEdit;
class QPushButton;

namespace vorn {

class Link;
class Messages;
class Settings;

inline constexpr const char* kTestSendFileName = "sendfile.dat";
inline constexpr const char* kTestReadFileName = "readfile.dat";
inline constexpr int kTestReadBlocks = 51;  // blocks 0 to 50

class Tparportform : public QDialog {
    Q_OBJECT
public:
    // "sendfile.dat" is taken from and "readfile.dat" written to the folder of
    // the settings file.
    Tparportform(Link& link, Messages& messages, const Settings& settings, QWidget* parent = nullptr);

    const std::string& scratchFolder() const { return scratchFolder_; }

private:
    QPushButton* addButton(const char* name, const QString& caption, void (Tparportform::*handler)());
    void fail(const char* text);

    void sendTestClick();
    void strobeSpeedClick();
    void sendFileClick();
    void eraseAllClick();
    void readFileClick();
    void initMp3Click();
    void playCommand(int file);

    Link& link_;
    Messages& messages_;
    std::string scratchFolder_;
    QPlainTextEdit* Memo1_ = nullptr;
};

}  // namespace vorn
