// The window's drawing objects: deleting one it owns.
#pragma once

#include "kit/window.h"

// Deletes a drawing object of the window, reporting a refusal; clears the field.
void DeleteOwnedObject(plat::Object*& object, const char* failure);
