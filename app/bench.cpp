// Benchmarks: the cost of a frame of the engine, and the games' solvers.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "app/cli.h"
#include "hub/app_shell.h"
#include "platform/engine.h"
#include "platform/game_module.h"
#include "platform/memory.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/sprites.h"
#include "platform/tweens_on.h"
#include "platform/world.h"

namespace Velmora::App {
namespace {

// One frame's share of a second at 60 frames per second, in seconds. Measured times are divided by
// it to give a percentage of the budget.
constexpr double kFrameBudget = 1.0 / 60.0;

// Counts trigger events so the physics work is really used.
struct TriggerCounter : Component {
    // One total shared by every TriggerCounter. Nothing resets it, so the figure BenchFrames
    // prints also covers the warm-up and the drawn frames.
    static inline long events = 0;
    void OnTriggerEnter2D(Collider2D*) override { ++events; }
    void OnTriggerExit2D(Collider2D*) override { ++events; }
};

// Tweens and colliders go to the first objects in the list, so the loops cap both counts at the
// number of sprites. With 500, 200 and 100, the first 100 objects move and collide, the next 100
// only move, and the last 300 stand still.
void BuildBenchScene(int sprites, int tweens, int colliders) {
    GameObject* camObj = GameObject::Create("Main Camera");
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 10;
    Camera::main = cam;
    // Painted once, outside the loop, so the sprites share one picture and painting is not
    // multiplied by their number.
    SpritePtr ball = Sprites::Paint("bench/ball", 64, 64, [](Painter& p) {
        p.GlossyBall({32, 32}, 30, Color::Hex(0x4fc3f7));
    });
    std::vector<GameObject*> objs;
    for (int i = 0; i < sprites; ++i) {
        GameObject* o = GameObject::Create("Sprite");
        o->transform.SetPosition({Random::Range(-5.f, 5.f), Random::Range(-9.f, 9.f), 0});
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = ball;
        r->SetSize({0.5f, 0.5f});
        // Spreads the sprites over seven sorting orders, 0 to 6, so that neighbours in the list do
        // not share one.
        r->sortingOrder = i % 7;
        objs.push_back(o);
    }
    for (int i = 0; i < tweens && i < sprites; ++i) {
        // Each target lies at most 2 units from the start on either axis, and the durations
        // differ, so the objects do not move in step. The loop count of -1 keeps the tweens
        // running for the whole measurement instead of finishing part way.
        Vec3 p = objs[i]->transform.position();
        Tw::Move(objs[i]->transform, {p.x + Random::Range(-2.f, 2.f), p.y + Random::Range(-2.f, 2.f), 0},
                 Random::Range(0.5f, 2.f))
            ->SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine);
    }
    for (int i = 0; i < colliders && i < sprites; ++i) {
        GameObject* o = objs[i];  // moving ones: their overlaps begin and end
        auto* c = o->AddComponent<CircleCollider2D>();
        c->SetRadius(0.25f);
        // Even indices become triggers and odd ones solid: with 100 colliders, 50 of each.
        c->isTrigger = i % 2 == 0;
        o->AddComponent<TriggerCounter>();
    }
}

// This is the highest resident size the process has reached, so it never falls when memory is
// released. Linux gives it in kilobytes, which the divisions by 1024 in the callers rely on.
long PeakRssKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Runs three stretches on one scene: 30 warm-up frames, 600 frames timed without drawing, then 120
// timed with it. Returns 1 if the engine does not start.
int BenchFrames(const Options& o) {
    Options h = o;
    h.headless = true;
    if (!StartEngine(h)) return 1;
    const int sprites = 500, tweens = 200, colliders = 100, frames = 600;
    {
        // The inner braces end this scope before the first frame runs.
        BuildScope scope;
        BuildBenchScene(sprites, tweens, colliders);
    }
    Engine::drawEnabled = false;
    Engine::RunFrames(30);  // warm up
    double logic = 0, worst = 0;
    for (int i = 0; i < frames; ++i) {
        // The step is fixed, not taken from the clock, so a slow and a fast machine both simulate
        // the same 10 seconds.
        Engine::Step(1.f / 60.f);
        logic += Engine::lastLogicSeconds();
        worst = std::max(worst, Engine::lastLogicSeconds());
    }
    // Turns the sum into a mean in seconds. A mean of 0.0005 prints as 0.500 ms and 3.00% of the
    // budget.
    logic /= frames;
    Engine::drawEnabled = true;
    // Wall time around whole frames, so the result is the cost of a complete drawn frame, not of
    // the drawing alone.
    auto t0 = std::chrono::steady_clock::now();
    const int drawFrames = 120;
    Engine::RunFrames(drawFrames);
    double withDraw =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / drawFrames;
    std::printf("bench frames: %d sprites, %d running tweens, %d colliders, %d frames\n", sprites, tweens,
                colliders, frames);
    std::printf(
        "  engine work (no drawing): %.3f ms/frame = %.2f%% of the 16.7 ms budget (worst frame %.3f ms)\n",
        logic * 1e3, logic / kFrameBudget * 100, worst * 1e3);
    std::printf("  with software drawing at %dx%d: %.3f ms/frame = %.1f%% of the budget\n", h.width, h.height,
                withDraw * 1e3, withDraw / kFrameBudget * 100);
    std::printf("  trigger events seen: %ld; peak resident memory: %.1f MB\n", TriggerCounter::events,
                PeakRssKb() / 1024.0);
    Engine::Shutdown();
    return 0;
}

// Hub -> each built game -> hub, `rounds` times, drawing every frame as a window would; the
// resident memory after each round shows whether a round trip leaves anything behind.
int BenchRoundTrips(const Options& o) {
    int rounds = 10;
    // The count is the third word, as in "bench roundtrips 5". Text that is not a number reads as
    // 0 and is raised to 1.
    if (o.command.size() >= 3) rounds = std::max(1, std::atoi(o.command[2].c_str()));
    Options h = o;
    h.headless = true;
    if (!StartEngine(h)) return 1;
    Shell::CreatePersistentServices();
    Shell::LoadWallet();
    Shell::PublishReturnHooks();
    if (!SceneManager::LoadSceneNow("Menu")) return 1;
    Engine::RunFrames(60);
    std::printf("bench roundtrips: hub -> every game -> hub, %d rounds, drawing at %dx%d\n", rounds, h.width,
                h.height);
    std::printf("  start: %.1f MB resident\n", Memory::ResidentKb() / 1024.0);
    for (int round = 1; round <= rounds; ++round) {
        for (const auto& g : Games()) {
            // A game whose scene was not registered is left out of the trip.
            if (!SceneRegistry::Has(g.sceneName)) continue;
            SceneManager::LoadSceneNow(g.sceneName);
            Engine::RunFrames(90);
            SceneManager::LoadSceneNow("Menu");
            Engine::RunFrames(30);
            // Later rounds print only their closing line, so growth from round to round is easy to
            // compare.
            if (round == 1)
                std::printf("    after %s: %.1f MB\n", g.folder.c_str(), Memory::ResidentKb() / 1024.0);
        }
        std::printf("  round %2d: %.1f MB resident\n", round, Memory::ResidentKb() / 1024.0);
    }
    std::printf("  peak: %.1f MB resident\n", PeakRssKb() / 1024.0);
    Engine::Shutdown();
    return 0;
}

}  // namespace

// "frames" and "roundtrips" are matched before any game name, so a game folder with one of those
// names could not be reached by the short form. A request that matches nothing returns 2.
int RunBench(const Options& o) {
    if (o.command.size() >= 2 && o.command[1] == "frames") return BenchFrames(o);
    if (o.command.size() >= 2 && o.command[1] == "roundtrips") return BenchRoundTrips(o);
    if (o.command.size() >= 3 && o.command[1] == "solve") {
        const GameModule* g = FindGame(o.command[2]);
        if (!g || !g->benchSolve) {
            std::cerr << "no solver benchmark for " << o.command[2] << "\n";
            return 2;
        }
        return g->benchSolve(std::cout);
    }
    // A game without levels benchmarks its rules under its own name ("bench blockpuzzle").
    if (o.command.size() == 2)
        if (const GameModule* g = FindGame(o.command[1]); g && g->benchSolve) return g->benchSolve(std::cout);
    std::cerr << "usage: velmora bench frames | bench roundtrips [ROUNDS] | bench solve GAME | bench GAME\n";
    return 2;
}

}  // namespace Velmora::App
