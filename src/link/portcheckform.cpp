/*
 * Shows a port check in a modal dialog: a verdict, then the candidates' lines as text that can be
 * copied. runAndShow gets a fresh check from the surveyor, hands it to setCheck to fill the
 * widgets, and then waits until the user closes the dialog. checkPortsButton builds the matching
 * button for other windows and leaves connecting its click to the caller.
 */
#include "link/portcheckform.h"

#include "link/linktexts.h"
#include "ui/altkeys.h"
#include "ui/translation.h"
#include "ui/working.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorn {

Tportcheckform::Tportcheckform(QWidget* parent) : QDialog(parent)
{
    setObjectName("portcheckform");
    setWindowTitle(coreText(linktext::kPortCheckTitle));

    auto* heading = new QLabel(coreText(linktext::kPortCheckHeading), this);
    QFont f = heading->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    heading->setFont(f);

    verdict_ = new QLabel(this);
    verdict_->setObjectName("verdict");
    verdict_->setWordWrap(true);

    // Read-only but reachable with the keyboard, so that the lines can be
    // selected and copied into a support request.
    lines_ = new QPlainTextEdit(this);
    lines_->setObjectName("portlines");
    lines_->setReadOnly(true);
    // Must follow setReadOnly, which sets interaction flags of its own and would replace these.
    lines_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    lines_->setTabChangesFocus(true);
    lines_->setMinimumSize(560, 260);
    heading->setBuddy(lines_);

    closebut_ = new QPushButton(tr("&CLOSE"), this);
    closebut_->setObjectName("closebut");
    closebut_->setDefault(true);
    connect(closebut_, &QPushButton::clicked, this, &QDialog::accept);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(closebut_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(verdict_);
    layout->addWidget(lines_, 1);
    layout->addLayout(bottom);
    setTabOrder(lines_, closebut_);
    resize(680, 380);
}

void Tportcheckform::setCheck(const PortCheck& check)
{
    verdict_->setText(coreText(check.anyUsable() ? linktext::kPortCheckSomeUsable : linktext::kPortCheckNoneUsable));
    QString text;
    for (const PortCheckLine& line : check.lines)
        text += QString::fromStdString(line.text()) + "\n\n";
    if (!check.summary.empty())
        text += QString::fromStdString(check.summary) + "\n";
    // trimmed removes the blank line left after the last entry.
    lines_->setPlainText(text.trimmed());
}

void Tportcheckform::runAndShow(PortSurveyor& surveyor, const PortAddresses& inUse)
{
    {
        // The inner block ends the busy cursor before exec, which would otherwise keep it up for
        // as long as the dialog is open.
        BusyCursor busy;
        setCheck(surveyor.check(inUse));
    }
    closebut_->setFocus();
    exec();
}

QPushButton* checkPortsButton(QWidget* parent)
{
    auto* button =
        new QPushButton(captionWithKey(coreTextUtf8(linktext::kCheckPortsCaption), linktext::kCheckPortsKey), parent);
    button->setObjectName("checkportsbut");
    // Buttons in a QDialog are auto-default, so Enter in another field could otherwise start a
    // port check.
    button->setAutoDefault(false);
    button->setToolTip(coreText(linktext::kCheckPortsHint));
    return button;
}

}  // namespace vorn
