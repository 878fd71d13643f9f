#include "platform/analytics.h"

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/append_file.h"
#include "platform/log.h"
#include "platform/paths.h"

namespace Velmora::Analytics {

namespace {
struct State {
    std::string file;  // empty: the data folder's events.jsonl
    bool ready = false;
    AppendFile out;  // EventsFile(), opened on the first event
    std::vector<std::function<void(DependencyStatus)>> pendingChecks;
    std::function<void(const std::string&, const std::vector<Parameter>&)> observer;
};
State& S() {
    static State s;
    return s;
}
double WallSeconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() / 1000.0;
}
}  // namespace

void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    if (done) S().pendingChecks.push_back(std::move(done));
}

void UseDefaultApp() {
    S().ready = true;
}
bool ready() {
    return S().ready;
}

void Pump() {
    auto checks = std::move(S().pendingChecks);
    S().pendingChecks.clear();
    for (auto& check : checks) check(DependencyStatus::Available);
}

std::string EventsFile() {
    return S().file.empty() ? Paths::DataDir() + "/events.jsonl" : S().file;
}
void SetEventsFile(const std::string& path) {
    S().file = path;
    S().out.SetPath("");
}

std::string FormatEvent(const std::string& name, const std::vector<Parameter>& parameters, double time) {
    nlohmann::json params = nlohmann::json::object();
    for (const auto& p : parameters) {
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    }
    nlohmann::json line = {{"name", name}, {"params", params}, {"time", time}};
    // Names and texts come from the games (an error message may hold anything): never let a byte
    // that is not UTF-8 turn into an exception.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    std::string line = FormatEvent(name, parameters, WallSeconds());
    Log::Debug("analytics " + line);
    // The data folder may be set after the first event of a test; follow it.
    if (S().out.path() != EventsFile()) {
        S().out.SetPath(EventsFile());
        S().out.SetReporter(
            [](const std::string& message) { Log::Error("Error: analytics events " + message); });
    }
    S().out.Append(line + '\n');
    if (S().observer) S().observer(name, parameters);
}

void SetObserver(std::function<void(const std::string&, const std::vector<Parameter>&)> observer) {
    S().observer = std::move(observer);
}

void Reset() {
    State& s = S();
    s.file.clear();
    s.ready = false;
    s.pendingChecks.clear();
    s.observer = nullptr;
    s.out.SetPath("");
}

}  // namespace Velmora::Analytics
