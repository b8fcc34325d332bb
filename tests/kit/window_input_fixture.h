// A test with a fresh window whose message queue starts empty, for feeding
// it desktop events.
#pragma once

#include "kit_fixture.h"

class WindowInputTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        w = &NewWindow();
        handle = WindowTestAccess(*w).Handle();
        ASSERT_NE(handle, nullptr);
        plat::Message leftOver;
        while (TakePending(handle, leftOver)) {
        }
    }

    window* w = nullptr;
    plat::WindowHandle handle = nullptr;
};
