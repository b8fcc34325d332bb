// What the page adds to the platform's record of a window: nothing but the
// canvas it may own. The page has one canvas; the window shown last owns it.
#pragma once

namespace plat {

struct DesktopWindow {};

}  // namespace plat
