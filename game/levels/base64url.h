// Base64url (RFC 4648, section 5): the alphabet with "-" and "_" that needs
// no escaping in an address. Written without padding; read with or without.
#pragma once

#include <string>

namespace rules {

std::string Base64UrlEncode(const std::string& bytes);

// The decoded bytes, or `error` filled in when the text is not
// base64url: a character outside the alphabet, misplaced padding, a length
// no encoding has, or bits set past the last whole byte.
struct Base64UrlDecoding {
    std::string bytes;
    std::string error;
};
Base64UrlDecoding Base64UrlDecode(const std::string& text);

}  // namespace rules
