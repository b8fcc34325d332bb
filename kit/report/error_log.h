// Where the kit's reports are written: the log named by LUMEN_ERROR_LOG, or
// Lumenkit-error-log.txt in the working folder; the user's state folder when
// that cannot be written; standard error when neither can.
#pragma once

#include <string>

namespace errorlog {

// Appends the line, which ends in its line end, to the first log that takes
// it. Whenever the first log stops taking reports, one notice on standard
// error says why and where the reports go instead.
void Append(const std::string& line);

}  // namespace errorlog
