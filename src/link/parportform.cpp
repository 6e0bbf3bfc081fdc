/*
 * Builds a dialog of buttons that call straight into a Link held by reference, so the link and the
 * message sink must outlive the dialog. Commands that can fail come back as a bool, and false goes
 * through fail(), which beeps and shows an error; the four line buttons and the strobe test report
 * nothing. Sending and reading a file work on fixed names in scratchFolder_, which is worked out
 * once in the constructor, and they also catch FileError. Memo1_ takes the hex dump of a read and
 * the error text of a failed send.
 */
#include "link/parportform.h"

#include "link/link.h"
#include "link/linktexts.h"
#include "base/atomicfile.h"
#include "base/fileerror.h"
#include "base/messages.h"
#include "project/project.h"
#include "project/settings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>

namespace vorn {

namespace {

// Sixteen bytes a line: offset, then the bytes in hex.
QString dumpLine(std::size_t offset, const std::uint8_t* bytes, std::size_t n)
{
    // The offset is padded to six hex digits and followed by a blank, and each byte brings a blank
    // of its own: offset 528 with first byte 0x0A starts "000210  0a".
    QString line = QString("%1 ").arg(offset, 6, 16, QLatin1Char('0'));
    for (std::size_t i = 0; i < n; ++i)
        line += QString(" %1").arg(bytes[i], 2, 16, QLatin1Char('0'));
    return line;
}

}  // namespace

Tparportform::Tparportform(Link& link, Messages& messages, const Settings& settings, QWidget* parent)
    : QDialog(parent), link_(link), messages_(messages), scratchFolder_(folderOf(settings.path()))
{
    setObjectName("parportform");
    setWindowTitle("parportform");

    auto* lines = new QGridLayout;
    int n = 0;
    auto place = [&](QPushButton* b) {
        // Four buttons a row, filled in the order of the place() calls: "InitMp3" is the tenth, so
        // n is 9 and it lands in row 2, column 1, both counted from 0.
        lines->addWidget(b, n / 4, n % 4);
        ++n;
    };
    place(addButton("StrobeH", tr("Strobe H"), nullptr));
    // place() returns nothing, so the button is looked up again by its object name. The two
    // strings must stay equal: with a mismatch findChild() gives null and the button does nothing.
    connect(findChild<QPushButton*>("StrobeH"), &QPushButton::clicked, this, [this] { link_.strobeHigh(); });
    place(addButton("StrobeL", tr("Strobe L"), nullptr));
    connect(findChild<QPushButton*>("StrobeL"), &QPushButton::clicked, this, [this] { link_.strobeLow(); });
    place(addButton("RWH", tr("RW H"), nullptr));
    connect(findChild<QPushButton*>("RWH"), &QPushButton::clicked, this, [this] { link_.rwHigh(); });
    place(addButton("RWL", tr("RW L"), nullptr));
    connect(findChild<QPushButton*>("RWL"), &QPushButton::clicked, this, [this] { link_.rwLow(); });
    place(addButton("SendTest", tr("Send Test Comms Command"), &Tparportform::sendTestClick));
    place(addButton("StrobeSpeed", tr("Strobe Speed Test"), &Tparportform::strobeSpeedClick));
    place(addButton("SendFile", tr("Send File addr 0"), &Tparportform::sendFileClick));
    place(addButton("EraseAll", tr("Erase all Blocks"), &Tparportform::eraseAllClick));
    place(addButton("ReadFile", tr("Read File addr 0"), &Tparportform::readFileClick));
    place(addButton("InitMp3", tr("Init MP3 chip"), &Tparportform::initMp3Click));
    for (int file = 1; file <= 3; ++file) {
        const QString name = QString("PlayFile%1").arg(file);
        auto* b = new QPushButton(tr("Play File %1").arg(file), this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        // file is captured by value, since the loop variable is gone by the time of a click.
        connect(b, &QPushButton::clicked, this, [this, file] { playCommand(file); });
        place(b);
    }
    place(addButton("StopPlay", tr("Stop Play"), nullptr));
    // File number 0 is playCommand()'s sign for stopping.
    connect(findChild<QPushButton*>("StopPlay"), &QPushButton::clicked, this, [this] { playCommand(0); });

    Memo1_ = new QPlainTextEdit(this);
    Memo1_->setObjectName("Memo1");
    Memo1_->setAccessibleName(tr("Output"));
    Memo1_->setReadOnly(true);
    Memo1_->setFont(QFont("Liberation Mono", 9));
    auto* clear = addButton("Clear", tr("Clear"), nullptr);
    // This connects to Memo1_ directly, so the text box must be created before it.
    connect(clear, &QPushButton::clicked, Memo1_, &QPlainTextEdit::clear);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(clear);
    bottom->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lines);
    layout->addWidget(Memo1_, 1);
    layout->addLayout(bottom);
    resize(640, 480);
}

QPushButton* Tparportform::addButton(const char* name, const QString& caption, void (Tparportform::*handler)())
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    // A push button in a QDialog is an auto-default button unless told otherwise, and Enter could
    // then set off a command such as the erase.
    b->setAutoDefault(false);
    // A null handler leaves the button unconnected; the caller then connects it, as for lambdas
    // that call the link.
    if (handler)
        connect(b, &QPushButton::clicked, this, handler);
    return b;
}

void Tparportform::fail(const char* text)
{
    messages_.beep();
    messages_.show(MessageIcon::Error, text);
}

void Tparportform::sendTestClick()
{
    if (link_.linkTest()) {
        messages_.beep();
        messages_.show(MessageIcon::Confirmation, linktext::kTestCommandOk);
    } else {
        fail(linktext::kTestCommsError);
    }
}

void Tparportform::strobeSpeedClick()
{
    // Four low-high pairs with no pause added between them; the last call leaves the strobe set
    // high.
    for (int i = 0; i < 4; ++i) {
        link_.strobeLow();
        link_.strobeHigh();
    }
}

void Tparportform::sendFileClick()
{
    const std::string path = scratchFolder_ + kTestSendFileName;
    // Stays false when sendFile() throws, so a file error puts its text in the box and then shows
    // the general failure message as well.
    bool ok = false;
    try {
        ok = link_.sendFile(0, path);
    } catch (const FileError& e) {
        Memo1_->appendPlainText(QString::fromLocal8Bit(e.what()));
    }
    if (ok) {
        messages_.beep();
        messages_.show(MessageIcon::Confirmation, linktext::kTestDone);
    } else {
        fail(linktext::kTestUnsuccessful);
    }
}

void Tparportform::eraseAllClick()
{
    // Success is silent here, as it is for the decoder and play commands.
    if (!link_.eraseFlash())
        fail(linktext::kTestEraseError);
}

void Tparportform::readFileClick()
{
    Memo1_->clear();
    const std::string path = scratchFolder_ + kTestReadFileName;
    QStringList text;
    try {
        // Written under a name of its own and renamed into place, so that a
        // link or a FIFO at the name is never written through.
        ReplacementFile out(path);
        Block block{};
        for (int k = 0; k < kTestReadBlocks; ++k) {
            if (!link_.readBlock(static_cast<std::uint16_t>(k), block)) {
                // A commit that throws lands in the catch below, and the user then sees the file
                // error in place of the read error.
                out.commit();  // what was read so far
                Memo1_->setPlainText(text.join('\n'));
                fail(linktext::kTestReadCommandError);
                return;
            }
            out.write(block.data(), block.size());
            // dumpLine() is always given 16 bytes, so the block size has to be a multiple of 16 or
            // the last line would read past the block. The offset counts from the start of the
            // flash read, not of the block.
            for (std::size_t i = 0; i < block.size(); i += 16)
                text << dumpLine(static_cast<std::size_t>(k) * kBlockSize + i, block.data() + i, 16);
        }
        out.commit();
    } catch (const FileError& e) {
        // The dump of the blocks read before the file error is still shown; text lives outside the
        // try for this.
        Memo1_->setPlainText(text.join('\n'));
        messages_.beep();
        messages_.show(MessageIcon::Error, e.what());
        return;
    }
    Memo1_->setPlainText(text.join('\n'));
}

void Tparportform::initMp3Click()
{
    if (!link_.initDecoder())
        fail(linktext::kTestCommunicationsError);
}

void Tparportform::playCommand(int file)
{
    // The cast keeps only the low eight bits; the buttons pass 0 to 3.
    const bool ok = file == 0 ? link_.stopPlaying() : link_.playFile(static_cast<std::uint8_t>(file));
    if (!ok)
        fail(linktext::kTestCommunicationsError);
}

}  // namespace vorn
