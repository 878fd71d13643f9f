// velmora autoplay all: the robot over every shipped level of every built game. Each game plays in
// a process of its own (this binary again, `autoplay GAME`), several at once, so one game's run
// cannot disturb another's and the whole collection fits in minutes; the table gathers their
// totals, times and resident memory.
#include <fcntl.h>
#include <limits.h>

#include "app/cli.h"

#ifdef __EMSCRIPTEN__
#include <iostream>

namespace Velmora::App {
// A page has no processes to spread the games over; the robot runs from the command line.
int AutoplayAll(const Options&) {
    std::cerr << "autoplay all: not in the browser build\n";
    return 2;
}
}  // namespace Velmora::App
#else
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace Velmora::App {
namespace {

struct GameRun {
    const GameModule* game = nullptr;
    std::vector<std::string> args;
    std::string outFile;
    pid_t pid = -1;
    std::chrono::steady_clock::time_point started;
    double seconds = 0;
    long maxRssKb = 0;
    int status = -1;
};

std::string SelfPath() {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0) return "velmora";
    buf[n] = 0;
    return buf;
}

std::string LastLine(const std::string& path) {
    std::ifstream in(path);
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    return last;
}

bool Start(GameRun& run, const std::string& self) {
    std::vector<char*> argv;
    std::vector<std::string> all{self};
    all.insert(all.end(), run.args.begin(), run.args.end());
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, run.outFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    run.started = std::chrono::steady_clock::now();
    int rc = posix_spawn(&run.pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0;
}

}  // namespace

int AutoplayAll(const Options& o) {
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::string dataRoot;
    for (size_t i = 2; i + 1 < o.command.size(); ++i)
        if (o.command[i] == "--jobs") jobs = std::max(1, std::atoi(o.command[i + 1].c_str()));
    char tmpl[] = "/tmp/velmora-autoplay-XXXXXX";
    if (!mkdtemp(tmpl)) {
        std::cerr << "autoplay all: cannot make a working folder\n";
        return 1;
    }
    dataRoot = tmpl;
    const std::string self = SelfPath();
    std::vector<GameRun> runs;
    for (const auto& g : Games()) {
        if (!g.autoplay) continue;
        GameRun run;
        run.game = &g;
        // Each game on a store of its own in the working folder, as a first-time player.
        run.args = {"--data-dir", dataRoot + "/" + g.folder, "--seed", std::to_string(o.seed), "autoplay",
                    g.folder};
        if (g.levelMax > 0)
            run.args.insert(run.args.end(), {"--levels", "1-" + std::to_string(g.levelMax)});
        else
            run.args.insert(run.args.end(), {"--games", "20"});
        run.outFile = dataRoot + "/" + g.folder + ".out";
        runs.push_back(std::move(run));
    }
    // Longest runs first, so the last to start is not the one everybody waits for.
    std::stable_sort(runs.begin(), runs.end(),
                     [](const GameRun& a, const GameRun& b) { return a.game->levelMax > b.game->levelMax; });
    std::printf("autoplay all: %zu games, %d at a time, logs in %s\n", runs.size(), jobs, dataRoot.c_str());
    std::fflush(stdout);
    const auto t0 = std::chrono::steady_clock::now();
    size_t next = 0, running = 0, done = 0;
    std::map<pid_t, GameRun*> byPid;
    while (done < runs.size()) {
        while (running < static_cast<size_t>(jobs) && next < runs.size()) {
            GameRun& run = runs[next++];
            if (!Start(run, self)) {
                run.status = -1;
                ++done;
                continue;
            }
            byPid[run.pid] = &run;
            ++running;
        }
        if (running == 0) continue;
        int status = 0;
        rusage usage{};
        pid_t pid = wait4(-1, &status, 0, &usage);
        if (pid < 0) break;
        auto it = byPid.find(pid);
        if (it == byPid.end()) continue;
        GameRun& run = *it->second;
        run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - run.started).count();
        run.maxRssKb = usage.ru_maxrss;
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        byPid.erase(it);
        --running;
        ++done;
    }
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    int failed = 0;
    std::printf("%-14s %-6s %8s %9s  %s\n", "game", "result", "time s", "memory MB", "robot's total");
    for (const GameRun& run : runs) {
        const bool ok = run.status == 0;
        failed += ok ? 0 : 1;
        std::printf("%-14s %-6s %8.1f %9.1f  %s\n", run.game->folder.c_str(), ok ? "won" : "FAILED",
                    run.seconds, run.maxRssKb / 1024.0, LastLine(run.outFile).c_str());
        if (!ok) std::printf("  exit %d; see %s\n", run.status, run.outFile.c_str());
    }
    std::printf("autoplay all: %zu games, %d failed, %.1f s in all\n", runs.size(), failed, total);
    return failed == 0 ? 0 : 1;
}

}  // namespace Velmora::App
#endif
