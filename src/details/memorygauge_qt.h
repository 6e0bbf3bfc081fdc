// The details view's memory box and bar: how much of the unit's memory the
// project's files take, the box red with blue text once it is full.
#pragma once

#include "edit/memoryusage.h"

class QLineEdit;
class QProgressBar;
class QWidget;

namespace vorn {

class MemoryGauge {
public:
    // The box and the bar are made as children of window, which places them.
    explicit MemoryGauge(QWidget* window);
    QLineEdit* box() const { return box_; }
    QProgressBar* bar() const { return bar_; }
    void show(const MemoryUsage& usage);

private:
    QLineEdit* box_;
    QProgressBar* bar_;
};

}  // namespace vorn
