/*
 * Turns a vertex id into its table index, leaving the range check to callers.
 */
#include "games/onestroke/rules/OneStroke_VertexIndex.h"

#include <climits>

namespace Velmora::OneStroke {

int ConvertStringToNumber(std::string_view id) {
    long long value = 0;
    for (char c : id) {
        value = value * 10 + (static_cast<unsigned char>(c) - 48);
        if (c >= 'A' && c <= 'Z') value -= 17;
        // Checked per character, while the value still fits easily in long long.
        if (value > INT_MAX || value < INT_MIN) return value > 0 ? INT_MAX : INT_MIN;
    }
    return static_cast<int>(value);
}

}  // namespace Velmora::OneStroke
