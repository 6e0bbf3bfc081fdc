/*
 * Plays one chosen file through Qt Multimedia, with three buttons and a status label. open() just
 * records the path and enables the buttons; the first Play goes through click() to load(), which
 * creates the player if needed and gives it the file. loaded_ tells whether the player has been
 * given the current file, and the label's text depends on it. Player signals and button clicks
 * both end in showState(), where a stored error takes precedence over the playback state.
 */
#include "wizard/previewplayer_qt.h"

#include "ui/working.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QStyle>
#include <QToolButton>
#include <QUrl>

namespace vorn {

namespace {

constexpr const char* kPlayerHint = QT_TRANSLATE_NOOP("vorn::PreviewPlayer", "Click to Play, Pause or Stop playback");
constexpr const char* kPlayerStopped = QT_TRANSLATE_NOOP("vorn::PreviewPlayer", "Stopped");
constexpr const char* kPlayerPlaying = QT_TRANSLATE_NOOP("vorn::PreviewPlayer", "Playing");
constexpr const char* kPlayerPaused = QT_TRANSLATE_NOOP("vorn::PreviewPlayer", "Paused");
constexpr const char* kNoSoundOutput = QT_TRANSLATE_NOOP(
    "vorn::PreviewPlayer", "No sound output was found: the preview cannot be heard on this computer.");
// %1: the media back end's reason.
constexpr const char* kPlayerFailed = QT_TRANSLATE_NOOP("vorn::PreviewPlayer", "The preview cannot play: %1");

}  // namespace

PreviewPlayer::PreviewPlayer(QWidget* parent) : QObject(parent)
{
    buttons_ = new QWidget(parent);
    buttons_->setObjectName("MediaPlayer1");
    buttons_->setToolTip(tr(kPlayerHint));
    auto* row = new QHBoxLayout(buttons_);
    row->setContentsMargins(0, 0, 0, 0);
    // Each row holds the address of a member pointer, so the loop below both builds the button and
    // fills play_, pause_ or stop_.
    const struct {
        QToolButton** button;
        const char* name;
        const char* caption;  // with its key
        QStyle::StandardPixmap icon;
        PlayerButton which;
    } kButtons[] = {{&play_, "Play", QT_TR_NOOP("&Play"), QStyle::SP_MediaPlay, PlayerButton::Play},
                    {&pause_, "Pause", QT_TR_NOOP("Paus&e"), QStyle::SP_MediaPause, PlayerButton::Pause},
                    {&stop_, "Stop", QT_TR_NOOP("&Stop"), QStyle::SP_MediaStop, PlayerButton::Stop}};
    for (const auto& b : kButtons) {
        auto* button = new QToolButton(buttons_);
        button->setObjectName(b.name);
        button->setText(tr(b.caption));
        button->setIcon(parent->style()->standardIcon(b.icon));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setToolTip(tr(kPlayerHint));
        button->setFocusPolicy(Qt::StrongFocus);
        // Copied out of the table because the table ends with the constructor, while the click
        // handler lives on.
        const PlayerButton which = b.which;
        connect(button, &QToolButton::clicked, this, [this, which] { click(which); });
        row->addWidget(button);
        *b.button = button;
    }
    row->addStretch();
    state_ = new QLabel(parent);
    state_->setObjectName("playerState");
    state_->setWordWrap(true);
    // Has to follow the loop, since it uses the three button pointers. The label stays blank until
    // the first showState().
    setButtons(false);
}

PreviewPlayer::~PreviewPlayer()
{
    if (player_ && loaded_)
        player_->stop();
}

QToolButton* PreviewPlayer::button(PlayerButton which) const
{
    return which == PlayerButton::Play ? play_ : which == PlayerButton::Pause ? pause_ : stop_;
}

void PreviewPlayer::setButtons(bool on)
{
    for (QToolButton* b : {play_, pause_, stop_})
        b->setEnabled(on);
}

// A missing path or a folder changes nothing, so an earlier file stays current. For a real file,
// clearing loaded_ makes the next Play hand the new path to the player.
void PreviewPlayer::open(const std::string& path)
{
    if (path.empty() || !QFileInfo(QString::fromStdString(path)).isFile())
        return;
    file_ = path;
    loaded_ = false;
    setButtons(true);
    error_.clear();
    showState();
}

void PreviewPlayer::load()
{
    if (loaded_)
        return;
    BusyCursor busy;
    // The player and its output are made once and reused for later files, so the signals are
    // connected a single time.
    if (!player_) {
        player_ = new QMediaPlayer(this);
        output_ = new QAudioOutput(this);
        player_->setAudioOutput(output_);
        // The state line follows the player; an error stays on it until
        // another file is loaded.
        connect(player_, &QMediaPlayer::playbackStateChanged, this, [this] { showState(); });
        connect(player_, &QMediaPlayer::errorOccurred, this, [this] {
            error_ = tr(kPlayerFailed).arg(player_->errorString());
            showState();
        });
    }
    player_->setSource(QUrl::fromLocalFile(QString::fromStdString(file_)));
    loaded_ = true;
}

// The empty source makes the player let go of the file. file_ keeps its path, so it is the
// disabled Play button that makes click() ignore calls from here until the next open().
void PreviewPlayer::close()
{
    if (player_ && loaded_) {
        player_->stop();
        player_->setSource(QUrl());
    }
    loaded_ = false;
    error_.clear();
    setButtons(false);
    showState();
}

void PreviewPlayer::showState()
{
    if (!error_.isEmpty()) {
        state_->setText(error_);
        return;
    }
    // Before the first load there is no player to ask, and after open() the player does not yet
    // hold the new file; both count as stopped.
    const QMediaPlayer::PlaybackState s = player_ && loaded_ ? player_->playbackState() : QMediaPlayer::StoppedState;
    state_->setText(tr(s == QMediaPlayer::PlayingState ? kPlayerPlaying
                       : s == QMediaPlayer::PausedState ? kPlayerPaused
                                                        : kPlayerStopped));
}

void PreviewPlayer::click(PlayerButton which)
{
    if (file_.empty() || !play_->isEnabled())
        return;
    if (which == PlayerButton::Play)
        load();
    // Before the first Play player_ is still null, so this return also protects the calls below.
    // After Play the flag is set, as load() sets it.
    if (!loaded_)
        return;  // nothing plays yet: Pause and Stop have nothing to do
    switch (which) {
    case PlayerButton::Play:
        // play() is still called without an output device; the message then takes the place of
        // "Playing" on the state line.
        if (QMediaDevices::defaultAudioOutput().isNull())
            error_ = tr(kNoSoundOutput);
        player_->play();
        break;
    case PlayerButton::Pause:
        player_->pause();
        break;
    case PlayerButton::Stop:
        player_->stop();
        // The next Play starts from the beginning, whereas after Pause it goes on from where it
        // was.
        player_->setPosition(0);
        break;
    }
    showState();
}

}  // namespace vorn
