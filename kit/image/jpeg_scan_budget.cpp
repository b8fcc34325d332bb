#include "kit/image/jpeg_scan_budget.h"

#include <type_traits>

#include "kit/image/image_decode.h"

namespace {

constexpr std::uint64_t kVisitsPerBlock = 16;
// The work of one block visit in a scan, and of one block in the output pass
// (its inverse transform, upsampling and colour conversion).
constexpr std::uint64_t kSequentialVisit = 30;
constexpr std::uint64_t kProgressiveVisit = 35;
constexpr std::uint64_t kArithmeticVisit = 100;
constexpr std::uint64_t kOutputBlock = 60;

// Our messages, added to the library's table.
constexpr int kTooManyScans = 1000;
constexpr int kTooCostly = 1001;
const char* const kMessages[] = {"Too many scans for a picture of this size",
                                 "Picture too costly to decode for its size", nullptr};

std::uint64_t BlocksIn(const jpeg_component_info& component) {
    return std::uint64_t(component.width_in_blocks) * component.height_in_blocks;
}

// Through the library's error exit, which does not return.
void Refuse(jpeg_decompress_struct& info, int message) {
    info.err->msg_code = message;
    (*info.err->error_exit)(reinterpret_cast<j_common_ptr>(&info));
}

}  // namespace

ScanBudget::ScanBudget(jpeg_decompress_struct& info, DecodeOutcome& result)
    : monitor{}, outcome(&result) {
    static_assert(std::is_standard_layout_v<ScanBudget>, "the monitor must start the object");
    std::uint64_t blocks = 0;
    for (int i = 0; i < info.num_components; ++i) blocks += BlocksIn(info.comp_info[i]);
    visitsLeft = kVisitsPerBlock * blocks;
    monitor.progress_monitor = Check;
    info.progress = &monitor;
    info.err->addon_message_table = kMessages;
    info.err->first_addon_message = kTooManyScans;
    info.err->last_addon_message = kTooCostly;
    spent = blocks * kOutputBlock;
    outcome->Spent(spent);
    if (spent > kPictureWorkBudget) Refuse(info, kTooCostly);
}

std::uint64_t ScanBudget::WorkPerVisit(const jpeg_decompress_struct& info) const {
    if (info.arith_code) return kArithmeticVisit;
    return info.progressive_mode ? kProgressiveVisit : kSequentialVisit;
}

void ScanBudget::Spend(jpeg_decompress_struct& info, std::uint64_t visits) {
    if (visits > visitsLeft) return Refuse(info, kTooManyScans);
    visitsLeft -= visits;
    spent += visits * WorkPerVisit(info);
    outcome->Spent(spent);
    if (spent > kPictureWorkBudget) Refuse(info, kTooCostly);
}

// Called as the decoder goes; each new scan spends the blocks it covers.
void ScanBudget::Check(j_common_ptr common) {
    auto& info = *reinterpret_cast<j_decompress_ptr>(common);
    auto& budget = *reinterpret_cast<ScanBudget*>(info.progress);
    if (info.input_scan_number == budget.scansCounted) return;
    budget.scansCounted = info.input_scan_number;
    std::uint64_t visits = 0;
    for (int i = 0; i < info.comps_in_scan; ++i) visits += BlocksIn(*info.cur_comp_info[i]);
    budget.Spend(info, visits);
}
