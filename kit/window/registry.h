// The window's private part: the platform interface it stands on, the registry
// of live windows by desktop handle, and the window procedure.
#pragma once

#include <cstdint>
#include <map>

#include "kit/platform/platform.h"
#include "kit/window.h"

static_assert(window::DEFAULT_POSITION == plat::kDefaultPosition,
              "the kit's default position is the platform's");

// The kit's window procedure, registered in the "Lumenkit Library" class.
long WindowProcedure(plat::WindowHandle handle, const plat::Message& message);

// Orders handles by their value taken as an unsigned number.
struct HandleOrder {
    bool operator()(plat::WindowHandle a, plat::WindowHandle b) const {
        return reinterpret_cast<std::uintptr_t>(a) < reinterpret_cast<std::uintptr_t>(b);
    }
};

// Every live, registered window by its desktop handle; exists only while one does.
extern std::map<plat::WindowHandle, window*, HandleOrder>* windowRegistry;
