// A one-line label for a text that may be longer than any window, such as a
// path: where it does not fit it is shortened in the middle, so that its start
// and its end stay visible, and the whole text is its tooltip.
#pragma once

#include <QLabel>

namespace vorn {

class ElidedLabel : public QLabel {
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void setText(const QString& text);  // hides QLabel::setText: keeps the tooltip in step

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vorn
