// A level as a link: the level text compressed as a zlib stream and written
// in base64url, to follow "#level=" in the page's address. A link is
// untrusted input, so decoding is bounded on both sides.
#pragma once

#include <cstddef>
#include <string>

namespace rules {

// The most level text a link may hold.
inline constexpr std::size_t kMaxLinkedLevel = 64 * 1024;
// The longest link data read: the largest zlib stream kMaxLinkedLevel bytes
// can make (stored, uncompressed) in base64url, with room to spare.
inline constexpr std::size_t kMaxLinkLength = 90112;
// What precedes the data in an address.
inline constexpr char kLinkPrefix[] = "#level=";

// The link data for the level text (without kLinkPrefix).
std::string EncodeLevelLink(const std::string& levelText);

// The level text, or why the data cannot be one.
struct LinkDecoding {
    std::string levelText;
    std::string error;
};
LinkDecoding DecodeLevelLink(const std::string& linkData);

// The data part of an address, a fragment or the bare data: what follows
// the last kLinkPrefix, or "level=" at the start, or the whole argument.
std::string LinkData(const std::string& link);

}  // namespace rules
