// The report's week page: a heading, the week picture of the timers and the
// findings below it, painted in black and white for paper.
#pragma once

#include "base/translatable.h"
#include "project/projectrecord.h"

#include <QFont>
#include <QRectF>

class QPaintDevice;
class QPainter;

namespace vorn::schedule {

inline constexpr const char* kWeekPageHeading = VORN_TR_NOOP("vorn", "WEEK PLAN");

// True when the project has a programmed timer, so that the report has a
// week page.
bool hasWeekPage(const ProjectRecord& record);

// Paints the page's content into area (the page below its header). The
// sounds' playing times come from the MP3 analysis of the bound files.
void paintWeekPage(QPainter& painter, QPaintDevice* device, const ProjectRecord& record, const QRectF& area,
                   const QFont& font);

}  // namespace vorn::schedule
