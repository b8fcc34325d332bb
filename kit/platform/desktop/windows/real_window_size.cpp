// Windows reports a window's size as it really is, so SDL's own size is used
// as it stands: nothing to correct.
#include "kit/platform/desktop/picture_view.h"

namespace plat {

void NoteRealSize(Window*) {}

}  // namespace plat
