// Reads a history file into a parser a slice at a time from the event loop,
// so that a window never stops answering while a long history loads. The
// busy cursor shows while it reads.
#pragma once

#include <QObject>

#include <cstdio>
#include <string>

class QTimer;

namespace vorn {

class HistoryParser;

class HistorySlices : public QObject {
    Q_OBJECT
public:
    explicit HistorySlices(QObject* parent = nullptr);
    ~HistorySlices() override;

    // Starts feeding the file at path to parser (which must outlive the
    // read). False when there is nothing to read: the file is missing (error
    // stays empty) or cannot be opened (error says why).
    bool start(const std::string& path, HistoryParser& parser, std::string& error);
    // Stops a read under way; nothing more is fed.
    void stop();
    bool reading() const { return file_ != nullptr; }
    // Why the read stopped short, once finished; empty when it did not.
    const std::string& error() const { return error_; }
    // "Reading the history . . . 1234 lines", for the window's status line.
    QString statusText() const;

signals:
    // A slice was fed and more follows.
    void sliceRead();
    // The whole file was fed (or error() says why not).
    void finished();

private:
    void readSlice();

    std::FILE* file_ = nullptr;
    HistoryParser* parser_ = nullptr;
    std::string error_;
    QTimer* timer_;
};

}  // namespace vorn
