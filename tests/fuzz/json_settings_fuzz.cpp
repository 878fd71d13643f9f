// libFuzzer entry: any bytes as a settings file and as level records. A crash, an escaped exception,
// a refusal without a reason or an accepted file with out-of-range ad timings is a finding.
//   json_settings_fuzz -max_total_time=60 assets/   (the shipped files make a good starting corpus)
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>

#include "platform/json.h"
#include "platform/settings.h"
#include "tests/fuzz/fuzz_quiet.h"

namespace {

struct FuzzRecord {
    int width = 0;
    float speed = 1.0f;
    std::string name;
    std::vector<std::vector<int>> rows;
    std::map<std::string, double> weights;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FuzzRecord, width, speed, name, rows, weights)

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    Velmora::Settings settings;
    std::string error;
    if (Velmora::ParseSettings(text, settings, &error)) {
        const Velmora::AdSimulatorSettings& sim = settings.adSimulator;
        Require(sim.fillRate >= 0 && sim.fillRate <= 1);
        Require(std::isfinite(sim.loadLatency) && sim.loadLatency >= 0);
        Require(std::isfinite(sim.rewardedLength) && sim.rewardedLength >= 0);
        Require(std::isfinite(sim.interstitialCloseDelay) && sim.interstitialCloseDelay >= 0);
        Require(!settings.appIdentifier.empty() && settings.raw.is_object());
    } else {
        Require(!error.empty());
    }

    FuzzRecord record;
    error.clear();
    if (!Velmora::Json::Parse(text, record, &error)) Require(!error.empty());
    std::vector<FuzzRecord> records;
    error.clear();
    if (!Velmora::Json::Parse(text, records, &error)) Require(!error.empty());
    return 0;
}
