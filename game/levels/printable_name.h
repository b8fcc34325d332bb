// Names read from files, links and maps, made safe to print: a terminal, the
// window and the page show them as text and never act on them.
#pragma once

#include <string>

namespace rules {

// `name` with its control characters escaped: C0 controls, DEL and the C1
// controls as "\x1b" (C1 as their UTF-8 bytes, "\xc2\x9b"), bytes that are no
// UTF-8 likewise. Other UTF-8 text is kept as it is.
std::string PrintableName(const std::string& name);

}  // namespace rules
