/*
 * Supplies a command's icon: commandIcon asks the desktop theme first and falls back to an SVG
 * resource wrapped in an icon engine. The engine renders into a transparent image on each request,
 * and paint goes through the same pixmap call, so both give the same look. Copies made by clone
 * share one renderer instead of parsing the file again.
 */
#include "ui/commandicons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>

// Resources of a static library are registered by hand, outside any namespace.
static void registerToolIcons()
{
    // The macro declares the resource's init function where it stands; inside a namespace that
    // declaration would name a function that does not exist, and linking would fail.
    Q_INIT_RESOURCE(toolicons);
}

namespace vorn {

namespace {

// Draws one of our SVG icons at any size; the disabled look is the style's.
class SvgIconEngine : public QIconEngine {
public:
    SvgIconEngine(const QString& file, const QString& name)
        : file_(file), name_(name), renderer_(std::make_shared<QSvgRenderer>(file))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            renderer_->render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        QPixmap pm = QPixmap::fromImage(image);
        if (mode == QIcon::Disabled) {
            QStyleOption option;
            option.palette = QApplication::palette();
            return QApplication::style()->generatedIconPixmap(QIcon::Disabled, pm, &option);
        }
        return pm;
    }

    // A vector drawing has no preferred sizes, so any size asked for is granted.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QString iconName() override { return name_; }
    bool isNull() override { return !renderer_->isValid(); }
    QString key() const override { return QStringLiteral("VornSvgIconEngine"); }
    QIconEngine* clone() const override { return new SvgIconEngine(*this); }

private:
    QString file_;
    QString name_;
    std::shared_ptr<QSvgRenderer> renderer_;
};

}  // namespace

QIcon commandIcon(const char* themeName, const char* ownName)
{
    // Runs once, at the first call, and before the engine below, whose constructor already loads
    // the file.
    static const bool registered = (registerToolIcons(), true);
    (void)registered;
    const QString theme = QString::fromLatin1(themeName);
    if (!theme.isEmpty() && QIcon::hasThemeIcon(theme))
        return QIcon::fromTheme(theme);
    const QString own = QString::fromLatin1(ownName);
    // QIcon takes ownership of the engine. With an empty theme name, "open" gives
    // ":/icons/open.svg" and the name "vorn-open".
    return QIcon(new SvgIconEngine(QStringLiteral(":/icons/%1.svg").arg(own),
                                   theme.isEmpty() ? QStringLiteral("vorn-") + own : theme));
}

}  // namespace vorn
