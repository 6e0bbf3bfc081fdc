// The sound page's preview player: Play, Pause and Stop for the chosen file,
// and a line that says whether it plays, is paused or stopped, or why
// nothing is heard. The file is loaded at the first Play, so that browsing
// never waits for the media back end.
#pragma once

#include <QObject>
#include <QString>

#include <string>

class QAudioOutput;
class QLabel;
class QMediaPlayer;
class QToolButton;
class QWidget;

namespace vorn {

enum class PlayerButton { Play, Pause, Stop };

class PreviewPlayer : public QObject {
    Q_OBJECT
public:
    // The button row and the state line are made as children of parent; the
    // page lays them out.
    explicit PreviewPlayer(QWidget* parent);
    ~PreviewPlayer() override;

    QWidget* buttonRow() const { return buttons_; }
    QLabel* stateLine() const { return state_; }
    QToolButton* button(PlayerButton which) const;

    // Makes path the preview file and enables the buttons; nothing when it is
    // no file.
    void open(const std::string& path);
    // Stops and lets the file go; the buttons are disabled.
    void close();
    void click(PlayerButton which);
    const std::string& file() const { return file_; }

private:
    void load();
    void setButtons(bool on);
    void showState();

    QWidget* buttons_ = nullptr;
    QToolButton* play_ = nullptr;
    QToolButton* pause_ = nullptr;
    QToolButton* stop_ = nullptr;
    QLabel* state_ = nullptr;
    QString error_;
    QMediaPlayer* player_ = nullptr;
    QAudioOutput* output_ = nullptr;
    std::string file_;
    bool loaded_ = false;  // the player holds file_
};

}  // namespace vorn
