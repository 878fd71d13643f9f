// libFuzzer target for the Unblock row readers: the game's lenient reading never fails on any
// bytes, the strict one gives a map or a reason, and an accepted map round-trips through the
// writer and solves (or is refused) without tripping the sanitizers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "games/unblock/rules/Unblock_RowCodec.h"
#include "games/unblock/rules/Unblock_Solver.h"

using namespace Velmora::Unblock;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view row(reinterpret_cast<const char*>(data), size);
    (void)DecodeRow(row);
    const CheckedRow checked = DecodeRowChecked(row);
    if (!checked.map) {
        if (checked.error.empty()) std::abort();
        return 0;
    }
    const CheckedRow again = DecodeRowChecked(EncodeRow(*checked.map));
    if (!again.map || again.map->pieces.size() != checked.map->pieces.size()) std::abort();
    // A shipped level takes the search milliseconds under the sanitizers (150 inputs a second);
    // lots of a few cars reach the same search code at the readers' speed.
    if (checked.map->pieces.size() > 6) return 0;
    static Solver solver;
    const Solution s = solver.Solve(*checked.map);
    if (s.solved && !PlaysOut(*checked.map, s.moves)) std::abort();
    return 0;
}
