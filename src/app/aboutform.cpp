/*
 * Builds a fixed-size dialog with the program's facts, two links, a check box for the welcome
 * dialog and an OK button. The constructor makes the widgets and their connections once, while
 * showEvent() fills in the texts and the check box each time the dialog appears. Clicks on the
 * links go through open() to the shell, and a click on the check box changes the shared settings
 * record and writes it at once.
 */
#include "app/aboutform.h"

#include "buildconfig.h"

#include "ui/translation.h"
#include "ui/shell.h"
#include "project/makerinfo.h"
#include "project/settings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace vorn {

namespace {

QString linkHtml(const QString& target, const QString& text)
{
    // Both places are filled in one pass, so a "%2" inside the address is not taken for the second
    // place. Escaping keeps a quote in the address from ending the attribute early.
    return QString("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), text.toHtmlEscaped());
}

}  // namespace

Taboutform::Taboutform(Settings& settings, Shell& shell, QWidget* parent)
    : QDialog(parent), settings_(settings), shell_(shell)
{
    setObjectName("aboutform");
    setWindowTitle(tr("About: VORN-Console"));

    auto* name = new QLabel("VORN-Console", this);
    QFont big = name->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.8);
    name->setFont(big);

    maker_ = new QLabel(this);
    maker_->setWordWrap(true);
    version_ = new QLabel(this);
    version_->setObjectName("version");
    released_ = new QLabel(this);
    released_->setObjectName("releasedate");

    Label1_ = new QLabel(this);
    Label1_->setObjectName("Label1");
    Label1_->setText(linkHtml(kMakerWebPage, kMakerWebPage));
    Label1_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // A QLabel does not open links by itself unless told to; it only reports the activation, and
    // the handler opens the constant address.
    connect(Label1_, &QLabel::linkActivated, this, [this] { open(kMakerWebPage); });

    // The e-mail link opens "mailto:" followed by the address it shows.
    Label2_ = new QLabel(this);
    Label2_->setObjectName("Label2");
    Label2_->setText(linkHtml(QString("mailto:") + kMakerEmail, kMakerEmail));
    Label2_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(Label2_, &QLabel::linkActivated, this, [this] { open(QString("mailto:") + kMakerEmail); });

    showwelcome_ = new QCheckBox(tr("Enable/Show Welcome Dialog"), this);
    showwelcome_->setObjectName("showwelcome");
    showwelcome_->setToolTip(tr("Enable to see the Welcome Dialog again at Program Startup"));
    // clicked() comes from the user only. With toggled(), the setChecked() in showEvent() would
    // write the settings file whenever the stored value changed the box.
    connect(showwelcome_, &QCheckBox::clicked, this, &Taboutform::showwelcomeClick);

    Button1_ = new QPushButton(tr("OK"), this);
    Button1_->setObjectName("Button1");
    Button1_->setDefault(true);
    connect(Button1_, &QPushButton::clicked, this, &QDialog::accept);

    auto* facts = new QGridLayout;
    facts->addWidget(new QLabel(tr("Program Version:"), this), 0, 0);
    facts->addWidget(version_, 0, 1);
    facts->addWidget(new QLabel(tr("Release date:"), this), 1, 0);
    facts->addWidget(released_, 1, 1);
    facts->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(showwelcome_);
    buttons->addStretch();
    buttons->addWidget(Button1_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(name);
    layout->addWidget(maker_);
    layout->addSpacing(8);
    layout->addLayout(facts);
    layout->addSpacing(8);
    layout->addWidget(Label1_);
    layout->addWidget(Label2_);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // A fixed size, the size its content asks for: nothing to stretch.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // A word-wrapped label has no firm width of its own, so this minimum keeps the fixed-size
    // dialog from becoming narrow and tall.
    maker_->setMinimumWidth(380);
}

void Taboutform::showEvent(QShowEvent* event)
{
    maker_->setText(coreText(kMakerText));
    version_->setText(QStringLiteral("V") + QString::fromLatin1(kVersion));  // the build's one version
    released_->setText(kReleaseDate);
    // The setting can change between two showings, so it is read again here. Only the value 1
    // counts as on.
    showwelcome_->setChecked(settings_.record.showWelcome == 1);
    Button1_->setFocus();
    QDialog::showEvent(event);
}

// Takes effect without waiting for OK, which merely closes the dialog; closing it another way does
// not undo the change.
void Taboutform::showwelcomeClick(bool checked)
{
    settings_.record.showWelcome = checked ? 1 : 0;
    settings_.writeSettings();
}

void Taboutform::open(const QString& url)
{
    shell_.openUrl(QUrl(url));
}

}  // namespace vorn
