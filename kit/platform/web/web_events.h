// What the page's event side tells the rest of the web platform.
#pragma once

#include <cstdint>

namespace plat {

// The browser has just had its turn (a frame or a wait): the program may run
// a while before it must let the browser run again.
void NoteBrowserRan();
// When the browser last had its turn.
std::int64_t LastBrowserTurn();

}  // namespace plat
