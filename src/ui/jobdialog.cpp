/*
 * While running_ is set, closing only raises abortRequested_; otherwise even reject ends in
 * accept, so the dialog's result is Accepted.
 */
#include "ui/jobdialog.h"

#include <QCloseEvent>

namespace vorn {

void JobDialog::closebutClick()
{
    if (running_) {
        abortRequested_ = true;
        return;
    }
    accept();
}

void JobDialog::reject()
{
    closebutClick();
}

void JobDialog::closeEvent(QCloseEvent* event)
{
    if (running_) {
        abortRequested_ = true;
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace vorn
