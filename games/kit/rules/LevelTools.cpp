/*
 * Supports the level checks with running tallies and their summary text, the process's peak
 * memory, and a loop that can spread indexes over threads. Verify solves inside that loop and adds
 * to its ToolTally only outside it, so the tally needs no lock.
 */
#include "games/kit/rules/LevelTools.h"

#include <sched.h>
#include <sys/resource.h>

#include <atomic>
#include <thread>

namespace Velmora::Kit {

void ToolTally::AddSolution(size_t moves, bool optimal, long statesSeen) {
    const long m = static_cast<long>(moves);
    // A negative movesLeast means nothing was added yet, so the first solution sets it; starting
    // from 0 would pin the minimum at 0.
    movesLeast = movesLeast < 0 ? m : std::min(movesLeast, m);
    movesMost = std::max(movesMost, m);
    movesTotal += m;
    shortest += optimal ? 1 : 0;
    states += statesSeen;
}

std::string ToolTally::Summary() const {
    std::string s = std::to_string(levels) + " levels, " + std::to_string(good) + " good, " +
                    std::to_string(failures) + " failures, " + std::to_string(shortest) + " shortest";
    if (duplicates > 0) s += ", " + std::to_string(duplicates) + " duplicates";
    if (good > 0)
        s += ", moves " + std::to_string(movesLeast) + ".." + std::to_string(movesMost) + " (mean " +
             std::to_string(movesTotal / good) + ")";
    return s;
}

long PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;  // kilobytes on Linux
}

void ForEachIndex(int count, bool parallel, const std::function<void(int index)>& work) {
    unsigned threads = 1;
#ifndef __EMSCRIPTEN__  // no threads in the browser build
    if (parallel) {
        // The cores this process may run on (taskset), not every core of the machine.
        cpu_set_t cores;
        threads = sched_getaffinity(0, sizeof(cores), &cores) == 0 ? CPU_COUNT(&cores)
                                                                   : std::thread::hardware_concurrency();
        // hardware_concurrency may report 0; the clamp lifts it to 1, which selects the plain loop
        // below.
        threads = std::clamp(threads, 1u, 16u);
    }
#endif
    if (threads <= 1 || count <= 1) {
        for (int i = 0; i < count; ++i) work(i);
        return;
    }
    std::atomic<int> next{0};
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            // The shared counter gives each index to one thread, so a slow index does not hold up
            // the rest; a thread ends on drawing a number at or past count.
            for (int i = next++; i < count; i = next++) work(i);
        });
    for (std::thread& thread : pool) thread.join();
}

}  // namespace Velmora::Kit
