// Pieces the wizard's windows share: the page base (a modal dialog of the
// page loop), the description memo, the priority list, headings and the
// numbered step rows.
#pragma once

#include "project/appstate.h"
#include "base/messages.h"

#include <QDialog>
#include <QPlainTextEdit>

#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QGridLayout;
class QLabel;

namespace vorn {

// A dialog of the page loop: showPage() shows it modally; the steps of its
// showing run from formShow(), before it is first painted.
class WizardPage : public QDialog, public Page {
    Q_OBJECT
public:
    WizardPage(AppState& state, Messages& messages, QWidget* parent, Qt::WindowFlags flags);
    void showPage() override { exec(); }

protected:
    virtual void formShow() = 0;
    void showEvent(QShowEvent* event) override;
    // Runs a handler through the top-level error handler, so that a project
    // file that cannot be written is reported and the page stays usable.
    bool guarded(const std::function<void()>& handler);
    // The warning beep (or the default beep) and an error box.
    void refuse(const std::string& text, bool defaultBeep = false);

    AppState& state_;
    Messages& messages_;
};

// The description memo: the page stores each edit through the project's
// operation; an edit the operation refuses is undone, the cursor staying
// where the typing was.
class DescriptionMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DescriptionMemo(QWidget* parent);
    // Shows a stored description without asking the page to store it.
    void showStored(const std::string& memoText);
    // The text as typed: UTF-8, line breaks "\n".
    std::string typed() const;
    // The page stored the typed text, or refused it (the memo goes back to
    // the text it stored last).
    void keepTyped();
    void undoTyped();
    // "12 of 254": the characters the file keeps of the most it takes, for
    // the page to place below the memo; it follows every change of the text.
    QLabel* counter() const { return counter_; }
    // Characters the text has gained since it was last stored: one for a
    // key typed, more for a paste.
    qsizetype gainedSinceKept() const { return toPlainText().size() - lastGood_.size(); }

signals:
    // The user changed the text.
    void edited();

private:
    void changed();
    QString lastGood_;
    bool restoring_ = false;
    QLabel* counter_;
};

// Fills a priority list: the empty row, then "1" to "250".
void fillPriorityList(QComboBox* list);

// The page's title in large bold letters.
QLabel* headingLabel(const QString& text, QWidget* parent);

// A numbered step row: "1." and its label in the first two columns of grid.
QLabel* addStepLabels(QGridLayout* grid, int row, int step, const QString& label, QWidget* parent);

// Tab order in the order given.
void chainTabOrder(std::initializer_list<QWidget*> widgets);

}  // namespace vorn
