// Colours chosen against the palette in use, so that a warning reads on a
// light and on a dark desktop alike. Header only: the week picture (Qt Gui,
// no widgets) uses it as well as the windows.
#pragma once

#include <QColor>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace vorn {

// The contrast that ordinary text needs against its background.
inline constexpr double kReadableContrast = 4.5;

// Relative luminance of a colour: 0 black .. 1 white.
inline double luminance(const QColor& c)
{
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// 1 (the same) .. 21 (black on white).
inline double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The fullest colour of hue (0..359) that reads on background: from the pure
// hue it goes darker on a light background and lighter on a dark one until
// the contrast is enough; black or white if none is.
inline QColor readableOn(const QColor& background, int hue)
{
    const bool darker = contrastRatio(background, Qt::black) >= contrastRatio(background, Qt::white);
    for (int lightness = 128; lightness >= 0 && lightness <= 255; lightness += darker ? -4 : 4) {
        const QColor c = QColor::fromHsl(hue, 255, lightness);
        if (contrastRatio(c, background) >= kReadableContrast)
            return c;
    }
    return darker ? QColor(Qt::black) : QColor(Qt::white);
}

// The red of warnings and refusals, on the palette's background role.
inline constexpr int kWarningHue = 0;
inline constexpr int kBlueHue = 240;
inline QColor warningColour(const QPalette& palette, QPalette::ColorRole background = QPalette::Window)
{
    return readableOn(palette.color(background), kWarningHue);
}

}  // namespace vorn
