#include "ui/projectfiledialog.h"

#include "ui/translation.h"

#include <QAbstractFileIconProvider>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>

#include <algorithm>

namespace vorn {

namespace {

// Names our project files in the file dialog's type column; the desktop's
// database may call any ".psf" a console font. A project file has its exact
// size, which a console font of that size would only have by chance.
class ProjectFileTypes : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override
    {
        if (info.isFile() && info.suffix().compare(QLatin1String(kProjectFileSuffix), Qt::CaseInsensitive) == 0
            && info.size() == kProjectFileSize)
            return coreText(kProjectFileType);
        return QFileIconProvider::type(info);
    }
    static constexpr qint64 kProjectFileSize = 66426;
};

}  // namespace

void prepareProjectFileDialog(QFileDialog& dialog)
{
    dialog.setNameFilter(coreText(kProjectFileFilter));
    dialog.setDefaultSuffix(QString::fromLatin1(kProjectFileSuffix));
    auto* types = new ProjectFileTypes;
    dialog.setIconProvider(types);
    QObject::connect(&dialog, &QObject::destroyed, [types] { delete types; });
    sizeFileDialog(dialog, coreText(kProjectFileType));
}

void sizeFileDialog(QFileDialog& dialog, const QString& widestType)
{
    // Room for the places and the name, size, type and date columns, within
    // the screen. (Qt's own dialog; a desktop's dialog sizes itself.)
    const QFontMetrics fm(dialog.font());
    const int ch = fm.averageCharWidth();
    QSize size(ch * 150, fm.height() * 36);
    if (const QScreen* screen = dialog.screen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    size = size.expandedTo(dialog.minimumSizeHint());
    dialog.resize(size);
    // The places give up room on a small screen.
    const int places = std::min(ch * 24, size.width() / 6);
    if (auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter")))
        splitter->setSizes({places, size.width() - places});
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list)
        return;
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    const int pad = ch * 4;
    // The date as the dialog shows it, in the locale's short format.
    const QString date =
        QLocale::system().toString(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)), QLocale::ShortFormat);
    const int sizeWidth = fm.horizontalAdvance(QStringLiteral("999.9 KiB")) + pad;
    const int dateWidth = fm.horizontalAdvance(date) + pad;
    int typeWidth = fm.horizontalAdvance(widestType) + pad;
    // The Name column keeps at least half of the list (the margins, the
    // splitter's handle and a scroll bar taken off); the type column, the
    // least needed, gives up room first and goes where too little is left.
    const int listWidth = size.width() - places - ch * 6;
    const int others = listWidth - std::max(ch * 40, listWidth / 2);
    typeWidth = std::min(typeWidth, others - sizeWidth - dateWidth);
    header->setSectionHidden(2, typeWidth < ch * 10);
    header->resizeSection(1, sizeWidth);
    if (typeWidth >= ch * 10)
        header->resizeSection(2, typeWidth);
    header->resizeSection(3, dateWidth);
}

namespace {

QString runFileDialog(QFileDialog& dialog, const QString& widestType)
{
    sizeFileDialog(dialog, widestType);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// The type column's widest entry where the list shows sound files, calendars and the like.
constexpr const char* kWidestFileType = "Microsoft Excel spreadsheet";

}  // namespace

QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return runFileDialog(dialog, QString::fromLatin1(kWidestFileType));
}

QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter)
{
    QFileDialog dialog(parent, caption, proposed, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return runFileDialog(dialog, QString::fromLatin1(kWidestFileType));
}

QString chooseFolder(QWidget* parent, const QString& caption, const QString& folder)
{
    QFileDialog dialog(parent, caption, folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return runFileDialog(dialog, QStringLiteral("Folder"));
}

}  // namespace vorn
