// Reading the platform's settings from the environment.
#include "kit/platform/settings.h"

#include <cstdlib>

namespace plat {

const char* Setting(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

}  // namespace plat
