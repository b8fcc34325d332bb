// A window class whose procedure records every message it gets, and a fixture
// that opens windows of it and pumps their messages the way the kit does.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "desktop_input.h"
#include "kit/platform/platform.h"

namespace platform_test {

inline constexpr const char* kClassName = "Platform Test";
inline constexpr plat::ColorRef kBackground = 0x336699;

// Messages the procedure received, in order.
inline std::vector<plat::Message> received;
// Set by a test around a call, to see whether a message arrived inside it.
inline bool insideCall = false;
inline std::vector<bool> receivedInsideCall;

inline long RecordingProcedure(plat::WindowHandle window, const plat::Message& message) {
    received.push_back(message);
    receivedInsideCall.push_back(insideCall);
    if (message.kind == plat::MessageKind::CloseRequest)
        return plat::DefaultWindowProcedure(window, message);
    return 0;
}

inline void RegisterTestClass() {
    plat::WindowClass windowClass;
    windowClass.name = kClassName;
    windowClass.procedure = RecordingProcedure;
    windowClass.background = kBackground;
    plat::RegisterWindowClass(windowClass);
}

// The outer size whose drawing area is width by height.
inline int OuterWidth(int width) { return width + plat::SystemMetric(plat::Metric::EdgeWidth); }
inline int OuterHeight(int height) {
    return height + plat::SystemMetric(plat::Metric::EdgeHeight) +
           plat::SystemMetric(plat::Metric::CaptionHeight) - 1;
}

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestClass();
        received.clear();
        receivedInsideCall.clear();
    }
    void TearDown() override {
        for (plat::WindowHandle window : windows) plat::DestroyWindow(window);
        plat::testing::RefuseWindowCreation(false);
    }

    plat::WindowHandle Open(int width = 120, int height = 90) {
        return OpenAt(width, height, plat::kDefaultPosition, 0);
    }
    // A window whose drawing area is width by height at (x, y).
    plat::WindowHandle OpenAt(int width, int height, int x, int y) {
        plat::WindowHandle window = plat::CreateWindow(kClassName, "test", x, y, OuterWidth(width),
                                                       OuterHeight(height));
        windows.push_back(window);
        return window;
    }

    // Peeks, translates and dispatches until the window has nothing pending.
    static void PumpAll(plat::WindowHandle window) {
        plat::Message message;
        while (plat::PeekMessage(window, message)) {
            plat::TranslateMessage(message);
            plat::DispatchMessage(message);
        }
    }

    std::vector<plat::WindowHandle> windows;
};

}  // namespace platform_test
