// Fuzzes the level-link decoder: any input is refused with a reason or gives
// at most 64 KiB of level text, and a level it gives makes a link that gives
// the same level again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "game/levels/level_link.h"

namespace {

// Decoding, inflating at most 64 KiB and encoding again.
constexpr fuzz::WorkAllowance kAllowance{1.0, 10e-6};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::WorkGuard guard("link", size, kAllowance);
    const rules::LinkDecoding decoding =
        rules::DecodeLevelLink(rules::LinkData(std::string(reinterpret_cast<const char*>(data), size)));
    if (!decoding.error.empty() && !decoding.levelText.empty()) std::abort();
    if (decoding.levelText.size() > rules::kMaxLinkedLevel) std::abort();
    if (decoding.error.empty() &&
        rules::DecodeLevelLink(rules::EncodeLevelLink(decoding.levelText)).levelText != decoding.levelText)
        std::abort();
    return 0;
}
