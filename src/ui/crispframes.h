// Text boxes keep their whole frame at fractional scales (1.25, 1.5): the
// style draws a frame's one-pixel lines between device pixels there, and the
// left and bottom lines vanish. The frame is drawn once more on whole device
// pixels.
#pragma once

namespace vorn {

// Sets the application's style to its current style with crisp frames.
// Called once, before the first window is made.
void keepFramesAtFractionalScales();

}  // namespace vorn
