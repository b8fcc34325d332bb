// Text input as the characters of messages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// The characters of UTF-8 text, each as the low 8 bits of its code point; a
// byte that does not start a valid sequence stands for itself.
std::vector<std::uint8_t> DecodeText(const std::string& utf8);

}  // namespace plat
