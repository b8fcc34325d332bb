// The page has one canvas: the window shown last that is still live owns it,
// showing its screen there and taking the page's input.
#pragma once

#include "kit/platform/window_record.h"

namespace plat {

// The window on the canvas, or null when no window is shown.
Window* CanvasWindow();

}  // namespace plat
