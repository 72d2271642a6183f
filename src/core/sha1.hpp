#pragma once

#include <string>
#include <string_view>

namespace redav {

// Lower-case hexadecimal SHA-1 digest of the bytes.
std::string sha1_hex(std::string_view veri);

}  // namespace redav
