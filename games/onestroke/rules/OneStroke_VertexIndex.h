#pragma once
// The vertex index that rows and columns of the pair-count table are addressed by.
#include <string_view>

namespace Velmora::OneStroke {

inline constexpr int kTableSize = 30;  // indexes 0..29

// `ConvertStringToNumber`: value = value * 10 + (c - 48) per character, a further 17 off for
// A..Z, so "A".."Z" give 0..25 and "12" gives 12. Saturates instead of overflowing, so a long or
// strange id simply lands outside 0..29 (which the loader refuses).
int ConvertStringToNumber(std::string_view id);

inline bool IsTableIndex(int index) {
    return index >= 0 && index < kTableSize;
}

}  // namespace Velmora::OneStroke
