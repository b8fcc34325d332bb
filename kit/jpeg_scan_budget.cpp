/*
 * Gives a JPEG decoder an allowance of block visits and stops it through the library's error exit
 * when a new scan would exceed what is left.
 */
#include "kit/jpeg_scan_budget.h"

#include <type_traits>

namespace {

constexpr std::uint64_t kVisitsPerBlock = 16;

// Our one message, added to the library's table.
constexpr int kTooManyScans = 1000;
const char* const kMessages[] = {"Too many scans for a picture of this size", nullptr};

std::uint64_t BlocksIn(const jpeg_component_info& component) {
    return std::uint64_t(component.width_in_blocks) * component.height_in_blocks;
}

}  // namespace

// The decoder keeps a pointer to monitor, so this object must outlive the decoding. A single
// component of 100 by 50 blocks allows 16 * 5000 = 80000 visits.
ScanBudget::ScanBudget(jpeg_decompress_struct& info) : monitor{} {
    static_assert(std::is_standard_layout_v<ScanBudget>, "the monitor must start the object");
    for (int i = 0; i < info.num_components; ++i)
        visitsLeft += kVisitsPerBlock * BlocksIn(info.comp_info[i]);
    monitor.progress_monitor = Check;
    info.progress = &monitor;
    info.err->addon_message_table = kMessages;
    info.err->first_addon_message = kTooManyScans;
    info.err->last_addon_message = kTooManyScans;
}

// Called as the decoder goes; each new scan spends the blocks it covers.
void ScanBudget::Check(j_common_ptr common) {
    auto& info = *reinterpret_cast<j_decompress_ptr>(common);
    auto& budget = *reinterpret_cast<ScanBudget*>(info.progress);
    // The library calls this many times during one scan; only a change of scan number is charged.
    if (info.input_scan_number == budget.scansCounted) return;
    budget.scansCounted = info.input_scan_number;
    std::uint64_t visits = 0;
    // A scan pays only for the components it carries.
    for (int i = 0; i < info.comps_in_scan; ++i) visits += BlocksIn(*info.cur_comp_info[i]);
    if (visits <= budget.visitsLeft) {
        budget.visitsLeft -= visits;
        return;
    }
    info.err->msg_code = kTooManyScans;
    (*info.err->error_exit)(common);
}
