// The start time field of the timer pages: "HH:MM" where the first hour digit
// may be left blank and the other three digits are required; blanks show as
// "_". Enter and leaving the field (Tab, a click elsewhere) ask the window to
// apply the time; a box that the window opens meanwhile does not ask again.
#pragma once

#include <QLineEdit>

#include <string>

namespace vorn {

class StartTimeEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit StartTimeEdit(QWidget* parent = nullptr);

    // The five characters of the field, unfilled places as blanks (" 7:30",
    // "  :  " when empty), as parseStartTime reads them.
    std::string fieldText() const;
    // Shows a stored time text ("07:30"); an empty text empties the field.
    void setFieldText(const std::string& text);

signals:
    // byEnter: Enter or Return was pressed; otherwise the field was left.
    void applyRequested(bool byEnter);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void requestApply(bool byEnter);
    bool applying_ = false;
};

}  // namespace vorn
