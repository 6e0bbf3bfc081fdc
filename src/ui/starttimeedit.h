// The start time field of the timer pages. It takes a time as people type it
// ("7:55", "07:55", "7.55", "755", "7.55pm"); the core's parseStartTime reads it, and
// the window shows the stored time back as "HH:MM". Entering the field
// selects its text, so typing replaces the time rather than adding to it.
// Enter and leaving the field (Tab, a click elsewhere) ask the window to
// apply the time; a box that the window opens meanwhile does not ask again.
#pragma once

#include <QLineEdit>

#include <string>

namespace vorn {

class StartTimeEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit StartTimeEdit(QWidget* parent = nullptr);

    // The field's text as typed, for parseStartTime.
    std::string fieldText() const;
    // Shows a stored time text ("07:30"); an empty text empties the field.
    void setFieldText(const std::string& text);

signals:
    // byEnter: Enter or Return was pressed; otherwise the field was left.
    void applyRequested(bool byEnter);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void requestApply(bool byEnter);
    bool applying_ = false;
};

}  // namespace vorn
