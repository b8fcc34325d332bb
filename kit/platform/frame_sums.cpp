// Checksums of shown pictures: a recording gets one line per show, and a
// replay compares its own pictures with the lines it meets, so a replayed run
// proves it showed the very pixels of the recorded one.
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "kit/platform/input_script.h"
#include "kit/platform/pump_timing.h"
#include "kit/platform/script_reader.h"

namespace plat::script {

namespace {

constexpr std::uint64_t kFnvOffsetBasis = 0xcbf29ce484222325ull;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ull;

// Never destroyed: shows may come while static destructors run.
ScriptReader* sumReader = nullptr;
// The next checksum line, when one is left.
FrameSum expected;
bool expecting = false;

void ReadExpected() { expecting = sumReader->NextSum(expected); }

[[noreturn]] void Differs() {
    std::fprintf(stderr, "Lumenkit: replay differs at frame %llu\n", (unsigned long long)timing.shows);
    std::exit(4);
}

// Checks this show's lines, passing over those of shows already gone.
void CheckShow(std::uint64_t sum) {
    for (; expecting && expected.show <= timing.shows; ReadExpected())
        if (expected.show == timing.shows && expected.sum != sum) Differs();
}

}  // namespace

std::uint64_t PictureSum(const Bitmap& picture) {
    std::uint64_t hash = kFnvOffsetBasis;
    for (std::uint32_t pixel : picture.pixels)
        for (int shift : {16, 8, 0}) {
            hash ^= (pixel >> shift) & 0xFFu;
            hash *= kFnvPrime;
        }
    return hash;
}

void StartSumChecks(std::FILE* script) {
    sumReader = new ScriptReader(script);
    ReadExpected();
}

void SumAfterShow(Window* window) {
    bool checking = expecting && expected.show <= timing.shows;
    if (!checking && !Recording()) return;
    std::uint64_t sum = PictureSum(window->screen);
    RecordSum(FrameSum{timing.shows, sum});
    CheckShow(sum);
}

}  // namespace plat::script
