// The robot player: each drop is the greedy choice on the board the scene holds, made as a finger
// would: pressed on the shape in its slot, dragged so the shape floats over the chosen squares,
// held a moment (the trigger contacts link the tiles) and let go. Each game runs until the
// game-over screen has its buttons in; then Replay is pressed.
#include <algorithm>
#include <chrono>
#include <ostream>

#include "games/blockpuzzle/BlockPuzzleScene.h"
#include "games/blockpuzzle/BoardManager.h"
#include "games/blockpuzzle/EndGameComponent.h"
#include "games/blockpuzzle/InventoryStored.h"
#include "games/blockpuzzle/Shape.h"
#include "games/blockpuzzle/UIController.h"
#include "games/blockpuzzle/module.h"
#include "games/blockpuzzle/rules/GreedyChoice.h"
#include "games/kit/RobotLoop.h"
#include "hub/GM_Utils.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/robot.h"
#include "platform/scene.h"

namespace Velmora::BlockFit {
namespace {

bool Dealt(const BoardManager* b) {
    const InventoryStored* inv = b ? b->inventoryStored : nullptr;
    if (!inv || inv->listShapesCurrent.empty()) return false;
    for (const Shape* s : inv->listShapesCurrent)
        if (s->gameObject->activeSelf() && s->transform().localScale.x < Shape::kRestScale - 0.01f)
            return false;
    return true;
}

// Pressed on the shape in its slot, carried over the squares, held a moment (the trigger contacts
// link the tiles) and let go.
Robot::Gesture DropGesture(const BoardManager& b, const Shape& shape, Fit at) {
    return {.kind = "drag",
            .points = {Robot::ScreenOfUI(shape.transform()), b.DragScreenPoint(shape, at)},
            .steps = 8,
            .holdFrames = 2,
            .settleFrames = 1};
}

// The greedy choice on the board as dealt now, with the slot it comes from.
std::optional<GreedyMove> ChooseOnBoard(const BoardManager& b) {
    std::vector<const ShapeData*> offered;
    for (const Shape* s : b.inventoryStored->listShapesCurrent)
        offered.push_back(s->gameObject->activeSelf() && !s->isRelease && s->canDrag ? &s->shapeData
                                                                                     : nullptr);
    return ChooseGreedyMove(offered, b.OccupiedGrid());
}

struct GameResult {
    int drops = 0, lines = 0, score = 0, paid = 0;
    bool ended = false, replayed = false;
};

}  // namespace

// The next drop on the board as it stands; "won" once the game-over screen is up (a game has no
// levels: it ends when no shape fits).
Robot::NextMove NextMove() {
    BoardManager* b = BoardManager::Instance;
    EndGameComponent* end = b && b->ui ? b->ui->endGameComponent : nullptr;
    if (!b || !end || !b->inventoryStored) return Robot::WaitingFor("the board");
    if (end->isShow) return Robot::Won(nullptr);
    if (b->ClearingCount() != 0 || !Dealt(b)) return Robot::WaitingFor("the deal at rest");
    const auto move = ChooseOnBoard(*b);
    if (!move) return Robot::WaitingFor("the game-over screen");
    return Robot::Playing(
        {DropGesture(*b, *b->inventoryStored->listShapesCurrent[size_t(move->slot)], move->at)});
}

int Autoplay(const RobotOptions& o, std::ostream& out) {
    const int games = o.games > 0 ? o.games : 1;
    Random::Seed(o.seed);
    const Kit::RobotSession session;
    // A first visit: the first game starts on the tutorial board.
    if (!Kit::RobotSession::LoadScene("blockpuzzle", kSceneName, out)) return 2;
    Engine::RunUntil([] { return Dealt(BoardManager::Instance); }, 120);
    Robot::WaitSeconds(0.3f);

    std::vector<GameResult> results;
    int failures = 0, good = 0;
    double previewMicros = 0;
    long previewCalls = 0;
    for (int game = 1; game <= games; ++game) {
        BoardManager* b = BoardManager::Instance;
        EndGameComponent* end = b && b->ui ? b->ui->endGameComponent : nullptr;
        if (!b || !end || !b->inventoryStored) {
            out << "game " << game << ": the scene is not there\n";
            ++failures;
            break;
        }
        GameResult r;
        const int coinsBefore = GM_Utils::COIN;
        const int startScore = b->SCORE();
        int refused = 0;
        while (!end->isShow) {
            Robot::WaitFor([b] { return b->ClearingCount() == 0 && Dealt(b); }, 3.f);
            if (end->isShow) break;
            const auto& deal = b->inventoryStored->listShapesCurrent;
            const auto move = ChooseOnBoard(*b);
            if (!move) {
                // Nothing fits: the loss test opens the screen 2 s after the last drop or clearing.
                if (!Robot::WaitFor([end] { return end->isShow; }, 4.f)) {
                    out << "game " << game << ": no shape fits but the game-over screen did not open\n";
                    ++failures;
                }
                break;
            }
            Shape* shape = deal[size_t(move->slot)];
            const int dropsBefore = b->drops;
            Robot::Perform(DropGesture(*b, *shape, move->at));
            if (b->drops == dropsBefore) {
                if (++refused > 3) {
                    out << "game " << game << ": drops refused where the shape fits\n";
                    ++failures;
                    break;
                }
                continue;
            }
            // The scene's own line preview, on the board as play leaves it.
            const auto t0 = std::chrono::steady_clock::now();
            for (int i = 0; i < 20; ++i) b->CheckCanFilledRow();
            previewMicros +=
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
            previewCalls += 20;
        }
        r.drops = b->drops;
        r.lines = b->linesCleared;
        r.score = b->SCORE() - startScore;
        r.ended = Robot::WaitFor([end] { return end->ready; }, 8.f);
        r.paid = GM_Utils::COIN - coinsBefore;
        if (game == 1) Kit::RobotSession::Screenshot(o, "gameover.png");
        if (r.ended && !end->Buttons.empty()) {
            Robot::TapUI(end->Buttons[1]->gameObject, 2);  // Replay
            r.replayed =
                Robot::WaitFor([b, end] { return !end->isShow && Dealt(b); }, 3.f) && b->SCORE() == 0;
        }
        const bool ok = r.ended && r.replayed && r.paid == r.score;
        out << "game " << game << ": drops " << r.drops << ", lines " << r.lines << ", score " << r.score
            << ", coins paid " << r.paid
            << (ok                  ? ""
                : r.paid != r.score ? "  PAID WRONG"
                                    : "  NOT ENDED/REPLAYED")
            << "\n";
        if (ok)
            ++good;
        else
            ++failures;
        results.push_back(r);
        Robot::WaitSeconds(0.3f);
    }
    if (!results.empty()) {
        std::vector<int> scores;
        long drops = 0, lines = 0;
        for (const GameResult& r : results) {
            scores.push_back(r.score);
            drops += r.drops;
            lines += r.lines;
        }
        std::sort(scores.begin(), scores.end());
        const size_t n = scores.size();
        const double median = n % 2 ? scores[n / 2] : (scores[n / 2 - 1] + scores[n / 2]) / 2.0;
        if (previewCalls)
            out << "line preview in the scene: " << previewMicros / double(previewCalls)
                << " us per frame over " << previewCalls << " calls\n";
        out << "blockpuzzle autoplay: " << n << " games, " << good << " ended, paid and replayed; " << drops
            << " drops, " << lines << " lines; score min " << scores.front() << " / median " << median
            << " / max " << scores.back() << "\n";
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace Velmora::BlockFit
