#include "games/unblock/rules/Unblock_MapDataWriter.h"

#include "games/unblock/rules/Unblock_MapData.h"

namespace Velmora::Unblock {
namespace {

// Rows use '\\' as a cell code; nothing else needs escaping (no '"', and C++20 has no trigraphs).
std::string Literal(const std::string& row) {
    std::string text = "\"";
    for (char c : row) {
        if (c == '\\' || c == '"') text += '\\';
        text += c;
    }
    return text + "\"";
}

void AppendArray(std::string& out, const char* name, const char* size,
                 const std::array<std::string, kRowCount>& rows, int first, int count) {
    out += "const char* const ";
    out += name;
    out += "[";
    out += size;
    out += "] = {\n";
    for (int i = 0; i < count; ++i) out += "    " + Literal(rows[first + i]) + ",\n";
    out += "};\n\n";
}

}  // namespace

std::string MapDataSource(const std::array<std::string, kRowCount>& rows, std::uint64_t seed) {
    std::string out;
    out += "// The Unblock level table, written by unblock_generate --seed " + std::to_string(seed) +
           ".\n// Do not edit by hand: regenerate (the same seed gives the same file).\n";
    out += "#include \"games/unblock/rules/Unblock_MapData.h\"\n\n";
    out += "namespace Velmora::Unblock {\n\n";
    AppendArray(out, "kMapData1", "kData1Rows", rows, 0, kData1Rows);
    AppendArray(out, "kMapData2", "kDataRows", rows, kData1Rows, kDataRows);
    AppendArray(out, "kMapData3", "kDataRows", rows, kData1Rows + kDataRows, kDataRows);
    AppendArray(out, "kMapData4", "kDataRows", rows, kData1Rows + 2 * kDataRows, kDataRows);
    out += "}  // namespace Velmora::Unblock\n";
    return out;
}

}  // namespace Velmora::Unblock
