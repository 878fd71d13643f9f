#pragma once
// The analytics platform: a local event sink. Each event is appended as one JSON line
// {"name", "params" (typed: integers, floats, strings), "time"} to events.jsonl in the data folder
// and written to the debug log. Logging never fails toward the caller: a file that cannot be
// written is reported once in the error log and the event still reaches the log and the observer.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Velmora::Analytics {

struct Parameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;

    Parameter(std::string n, int v) : name(std::move(n)), value(int64_t{v}) {}
    Parameter(std::string n, int64_t v) : name(std::move(n)), value(v) {}
    Parameter(std::string n, double v) : name(std::move(n)), value(v) {}
    Parameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    Parameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
};

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };

// Checks (and would repair) what the platform needs; the answer arrives on the platform's own
// schedule (the next call to Pump, once a frame).
void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
// Marks the platform's default app as obtained; events flow either way (they are kept locally).
void UseDefaultApp();
bool ready();

void LogEvent(const std::string& name, const std::vector<Parameter>& parameters = {});

// Delivers pending dependency answers (the shell's analytics component calls it once a frame).
void Pump();

// Where events go: <data folder>/events.jsonl unless a file was set.
std::string EventsFile();
void SetEventsFile(const std::string& path);  // empty: back to the default
// The JSON line of an event (without the newline), as written to the file.
std::string FormatEvent(const std::string& name, const std::vector<Parameter>& parameters, double time);

// Tests watch events without reading the file; an empty function removes the observer.
void SetObserver(std::function<void(const std::string& name, const std::vector<Parameter>&)> observer);
void Reset();

}  // namespace Velmora::Analytics
