// A dark desktop's palette, as a dark Fusion theme sets it: light text on
// dark grey. For the tests and the window pictures (VORN_SHOTS_DARK=1).
#pragma once

#include <QColor>
#include <QPalette>

namespace vorn::test {

// Builds the palette from four shared colours and some single shades, setting each role for all
// states first and then greying the texts of disabled controls.
inline QPalette darkPalette()
{
    QPalette p;
    const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230), disabled(127, 127, 127);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Light, QColor(80, 80, 80));
    p.setColor(QPalette::Midlight, QColor(66, 66, 66));
    p.setColor(QPalette::Mid, QColor(110, 110, 110));
    p.setColor(QPalette::Dark, QColor(25, 25, 25));
    p.setColor(QPalette::Shadow, QColor(10, 10, 10));
    p.setColor(QPalette::Link, QColor(100, 170, 255));
    p.setColor(QPalette::LinkVisited, QColor(180, 140, 255));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    // Black, unlike the other texts, because the highlight behind it is a brighter blue.
    p.setColor(QPalette::HighlightedText, Qt::black);
    // Has to come after the calls above: setColor() without a group sets the active, inactive and
    // disabled colours alike and would overwrite the grey of 127 with the normal 230.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

}  // namespace vorn::test
