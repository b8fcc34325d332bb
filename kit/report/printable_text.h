// Names the kit prints on standard error (picture and log files), made safe
// for a terminal: it shows them as text and never acts on them.
#pragma once

#include <string>

// `text` with control characters written as "\x1b": C0 controls, DEL and the
// C1 controls (their UTF-8 bytes, "\xc2\x9b"). Other bytes are kept.
std::string PrintableText(const std::string& text);
