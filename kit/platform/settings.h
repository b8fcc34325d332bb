// The platform's settings, given the way SDL's own are: as environment variables.
#pragma once

namespace plat {

// The value of the environment variable, or null when it is unset or empty.
const char* Setting(const char* name);

}  // namespace plat
