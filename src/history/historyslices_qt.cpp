/*
 * Feeds a file to a HistoryParser in short turns of the event loop. start() opens the file and
 * starts a timer whose ticks run readSlice(), and stop() ends the read, at the end of the file, on
 * an error or from outside. A non-null file_ marks a read under way, and the timer and busy cursor
 * follow it.
 */
#include "history/historyslices_qt.h"

#include "history/historyfile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <vector>

namespace vorn {

namespace {

// Work per slice of the read: well inside the 50 ms a window may be busy,
// with room for the view to take in the slice's rows.
constexpr qint64 kSliceMs = 10;
constexpr std::size_t kChunk = 64 * 1024;

}  // namespace

HistorySlices::HistorySlices(QObject* parent) : QObject(parent), timer_(new QTimer(this))
{
    // At 0 the timer fires once the event loop has no other events waiting, so the window's own
    // come between slices.
    timer_->setInterval(0);
    connect(timer_, &QTimer::timeout, this, &HistorySlices::readSlice);
}

HistorySlices::~HistorySlices()
{
    stop();
}

bool HistorySlices::start(const std::string& path, HistoryParser& parser, std::string& error)
{
    stop();
    error_.clear();
    error.clear();
    parser_ = nullptr;
    file_ = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (!file_) {
        if (!path.empty() && errno != ENOENT)
            error = std::strerror(errno);
        return false;
    }
    parser_ = &parser;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    timer_->start();
    return true;
}

void HistorySlices::stop()
{
    timer_->stop();
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
        // Qt stacks override cursors, so each one set in start() needs exactly one restore; the
        // test of file_ sees to that.
        QApplication::restoreOverrideCursor();
    }
}

QString HistorySlices::statusText() const
{
    if (parser_ && parser_->lineCount() > 0)
        return tr("Reading the history . . . %1 lines").arg(parser_->lineCount());
    return tr("Reading the history . . .");
}

void HistorySlices::readSlice()
{
    if (!file_) {
        timer_->stop();
        return;
    }
    QElapsedTimer slice;
    slice.start();
    std::vector<char> buf(kChunk);
    while (slice.elapsed() < kSliceMs) {
        const std::size_t got = std::fread(buf.data(), 1, buf.size(), file_);
        if (got > 0)
            parser_->feed(std::string_view(buf.data(), got));
        // A short read means the end or an error: a file of exactly 128 KiB gives two full chunks,
        // then 0 bytes.
        if (got < buf.size()) {
            if (std::ferror(file_))
                error_ = std::strerror(errno);
            // Runs after errno is copied, which fclose() may change, and before finished(), so
            // that a handler finds reading() false.
            stop();
            emit finished();
            return;
        }
    }
    emit sliceRead();
}

}  // namespace vorn
