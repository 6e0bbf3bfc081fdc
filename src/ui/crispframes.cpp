/*
 * Wraps the application's style in a proxy that lets it draw each PE_Frame, then outlines the
 * frame again when the device's pixel ratio is fractional.
 */
#include "ui/crispframes.h"

#include <QApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <cmath>

namespace vorn {

namespace {

class CrispFrames : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_Frame || !painter->device())
            return;
        const qreal ratio = painter->device()->devicePixelRatioF();
        // Ratios 1 and 2 stop here; 1.25 is 0.25 away from 1 and goes on.
        if (std::abs(ratio - std::round(ratio)) < 0.01)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(option->palette.window().color().darker(140), 0));  // one device pixel
        painter->setBrush(Qt::NoBrush);
        // At ratio 1.25 this is 0.4 logical units, half a device pixel, which keeps the line
        // inside the rectangle.
        const qreal half = 0.5 / ratio;
        painter->drawRect(QRectF(option->rect).adjusted(half, half, -half, -half));
        painter->restore();
    }
};

}  // namespace

void keepFramesAtFractionalScales()
{
    // A new instance is made by name, since setStyle deletes the style in use.
    QApplication::setStyle(new CrispFrames(QStyleFactory::create(QApplication::style()->name())));
}

}  // namespace vorn
