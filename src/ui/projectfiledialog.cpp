#include "ui/projectfiledialog.h"

#include <QAbstractFileIconProvider>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>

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
            return QString::fromLatin1(kProjectFileType);
        return QFileIconProvider::type(info);
    }
    static constexpr qint64 kProjectFileSize = 66426;
};

}  // namespace

void prepareProjectFileDialog(QFileDialog& dialog)
{
    dialog.setNameFilter(QString::fromLatin1(kProjectFileFilter));
    dialog.setDefaultSuffix(QString::fromLatin1(kProjectFileSuffix));
    auto* types = new ProjectFileTypes;
    dialog.setIconProvider(types);
    QObject::connect(&dialog, &QObject::destroyed, [types] { delete types; });
    // Room for the places and the name, size, type and date columns, within
    // the screen. (Qt's own dialog; a desktop's dialog sizes itself.)
    const QFontMetrics fm(dialog.font());
    QSize size(fm.averageCharWidth() * 150, fm.height() * 36);
    if (const QScreen* screen = dialog.screen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    dialog.resize(size.expandedTo(dialog.minimumSizeHint()));
    if (auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter")))
        splitter->setSizes({fm.averageCharWidth() * 24, size.width()});
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = list->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        const int pad = fm.averageCharWidth() * 4;
        // The date as the dialog shows it, in the locale's short format.
        const QString date =
            QLocale::system().toString(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)), QLocale::ShortFormat);
        const QString widest[] = {QStringLiteral("999.9 KiB"), QString::fromLatin1(kProjectFileType), date};
        for (int column = 1; column <= 3; ++column)
            header->resizeSection(column, fm.horizontalAdvance(widest[column - 1]) + pad);
    }
}

}  // namespace vorn
