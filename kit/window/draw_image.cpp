// Pictures onto the active surface: copied at their own size or scaled, and
// PNG pictures at their own size mixed by their alpha over what lies there.
#include "kit/error.h"
#include "kit/image.h"
#include "kit/window/registry.h"

namespace {

// Reports name the desktop calls these steps once were. Intended: kept on purpose.
const char* const kUnscaledFailed = "Failed to SetDIBitsToDevice in DrawImage!";

// Writes a report; out of line, so that drawing itself stays lean.
__attribute__((noinline, cold)) void Report(int kind, const char* message) {
    error(kind, message);
}

// One unscaled transfer of the rows to (x, y).
void CopyAtOwnSize(plat::Surface* active, int x, int y, const plat::PixelRows& rows) {
    if (plat::PutPixels(active, x, y, rows) == 0) Report(SYSTEM, kUnscaledFailed);
}

// One transfer of the whole picture scaled to width by height at (x, y); the
// sizes go to the platform as given.
void CopyScaled(plat::Surface* active, int x, int y, int width, int height,
                const plat::PixelRows& rows) {
    if (plat::StretchPixels(active, x, y, width, height, rows) == 0)
        Report(SYSTEM, "Failed to StretchDIBits in DrawImage!");
}

// One unscaled transfer that mixes the picture over what the surface holds
// there, read in the same pass: (picture * alpha + surface * (255 - alpha)) >> 8.
// Its stages are reported as the copy of the covered area, its read-back and
// the write, in that order, each going on after a failure.
// Nothing temporary is made, so no storage, temporary surface or bitmap report can occur.
void BlendAtOwnSize(plat::Surface* active, int x, int y, const plat::PixelRows& rows) {
    const unsigned done = plat::BlendPixels(active, x, y, rows);
    if (done == plat::kBlendAllStages) return;
    if (!(done & plat::kBlendCopied)) Report(SYSTEM, "Failed to BitBlt in DrawImage!");
    if (!(done & plat::kBlendReadBack)) Report(SYSTEM, "Failed to GetDIBits in DrawImage!");
    if (!(done & plat::kBlendWritten)) Report(SYSTEM, kUnscaledFailed);
}

}  // namespace

// Pumps, then draws by the picture's kind; an empty (or missing) picture draws nothing.
void window::DrawImage(image* picture, int x, int y, int width, int height) {
    PumpOneMessage();
    if (picture == nullptr || picture->Width() == 0 || picture->Height() == 0) return;
    const ImageKind kind = picture->Kind();
    if (kind != JPEG && kind != PNG && kind != UNKNOWN_IMAGE) {
        Report(USER, "Unsupported image type in DrawImage!");
        return;
    }
    const plat::PixelRows rows{picture->Pixels(), picture->Width(), picture->Height()};
    if (width != -1 && height != -1)
        CopyScaled(dcActive, x, y, width, height, rows);
    else if (kind == PNG)
        BlendAtOwnSize(dcActive, x, y, rows);
    else
        CopyAtOwnSize(dcActive, x, y, rows);
}

void window::DrawImage(image& picture, int x, int y, int width, int height) {
    DrawImage(&picture, x, y, width, height);
}
