/*
 * Runs one level: it loads or deals the level, builds its branches and birds, and turns taps into
 * moves. Awake reads the level, Start builds it, and Update passes taps on to OnTap. The rule
 * object "play" decides what a tap does; the scene's branch lists are then changed to match, and
 * tweens fly the birds there. Branch IDs index both canhCays and the rule's board, so the two must
 * keep the same order. A completed branch is emptied at once, but its birds leave, and open locks,
 * after a delay.
 */
#include "games/birdsort/GameManage.h"

#include <algorithm>

#include "games/birdsort/AudioManage.h"
#include "games/birdsort/DataPlayer.h"
#include "games/birdsort/rules/AutoGenLevel.h"
#include "games/birdsort/rules/BranchLayout.h"
#include "games/birdsort/rules/LevelNumbering.h"
#include "hub/GM_Analytics.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/tweens_on.h"

using namespace Velmora;

namespace {
// The camera stands a little below the branches' middle so the top bar and the bottom buttons
// both leave them room.
constexpr float kCameraY = -0.9f;
}  // namespace

// ---- NewTypeGame ----

void NewTypeGame::Awake() {
    // The first table holder survives scene changes, so a second one made by a later scene removes
    // itself before loading anything.
    if (Instance && Instance != this) {
        GameObject::Destroy(gameObject);
        return;
    }
    Instance = this;
    // Only an object without a parent is kept by itself; a child lives as long as its parent does.
    if (!transform().parent()) GameObject::DontDestroyOnLoad(gameObject);
    const auto text = Resources::LoadText(kNewTypeTableResource);
    if (!text) {
        Log::Error(std::string("Error: Bird Sort feature table \"") + kNewTypeTableResource +
                   "\" not found; no level has features");
        return;
    }
    std::string why;
    if (auto parsed = ParseNewTypeTable(*text, &why))
        table = *parsed;
    else
        Log::Error(std::string("Error: Bird Sort feature table \"") + kNewTypeTableResource + "\": " + why);
}

// ---- GameManage ----

void GameManage::Awake() {
    Instance = this;
    for (int k = 0; k < kBirdKinds; ++k) idHaven.push_back(k);
    // Asks for the level each time it is called, so the analytics follow a level change.
    GM_Analytics::birdSortLevelIndex = [] { return DataPlayer::GetLevelIndex(); };
    Match2();
    // Just reads the level. Building waits for Start, because it needs ChimPooling::Instance,
    // which is set in that component's own Awake.
    LoadLevel();
}

void GameManage::OnDestroy() {
    // A newer manager may already have taken the place, and must not be wiped by the old one.
    if (Instance == this) Instance = nullptr;
}

void GameManage::Match2() {
    Camera* cam = Camera::main;
    if (!cam || Screen::width <= 0) return;
    // Half the view's height, chosen so that half its width is 5.4 units on every screen. 1080 by
    // 1920 gives 9.6, and 1080 by 2160 gives 10.8.
    cam->orthographicSize =
        static_cast<float>(Screen::height) / static_cast<float>(Screen::width) * 1080.f / 200.f;
    cam->transform().SetPosition({0, kCameraY, -10});
}

float GameManage::ScreenRightX() const {
    // The camera stands at x = 0, so the left edge is the negative of this value. PlaceBranches
    // relies on that.
    return Camera::main ? Camera::main->ScreenToWorldPoint({static_cast<float>(Screen::width), 0}).x : 5.4f;
}

float GameManage::ScreenTopY() const {
    return Camera::main ? Camera::main->ScreenToWorldPoint({0, static_cast<float>(Screen::height)}).y : 9.6f;
}

bool GameManage::Fail(const std::string& why) {
    // Start reads this text to learn that the build failed, so a builder that gives up has to go
    // through here.
    buildError = why;
    Log::Error("Error: Bird Sort level " + std::to_string(pLevel) + " cannot be built: " + why);
    return false;
}

void GameManage::LoadLevel() {
    pLevel = DataPlayer::GetLevelIndex();
    isLevel1 = pLevel == 1;
    isLevel2 = pLevel == 2;
    // Levels without a file leave levelCurrent untouched; Start deals them by chance instead.
    if (!IsFileLevel(pLevel)) return;
    const std::string name = LevelResourceName(pLevel);
    const auto text = Resources::LoadText(name);
    if (!text) {
        Log::Error("Level not found!");
        Fail("the level file \"" + name + "\" is missing");
        return;
    }
    LevelLoadResult loaded = ParseLevel(*text, name);
    if (!loaded.ok()) {
        Fail(loaded.error);
        return;
    }
    levelCurrent = *loaded.level;
}

void GameManage::Start() {
    // LoadLevel may have failed already in Awake. The same test after the build catches a failure
    // in the building itself.
    if (buildError.empty()) {
        if (IsFileLevel(pLevel))
            GenerateBranch();
        else
            AutoGenLevel();
    }
    if (buildError.empty()) {
        // Needs the finished board in "play" and the birds in the pool, so it comes after the
        // build.
        InitNewGameType();
        built = true;
    } else {
        // Whatever was made is taken away: the screen stays usable (Home, retry, skip).
        for (CanhCayControl* c : canhCays) c->gameObject->SetActive(false);
        canhCays.clear();
        // Drops a board that would no longer match the empty branch list. "built" stays false, so
        // Update ignores taps.
        play = BirdSortPlay();
    }
    GM_Analytics::AddLevelStartLog();
    play.previosChoose = -1;
}

CanhCayControl* GameManage::NewBranch() {
    ChimPooling* pool = ChimPooling::Instance;
    CanhCayControl* c = pool ? pool->GetCanhCay() : nullptr;
    if (!c) return nullptr;
    c->InitData();
    // The number is the place in canhCays and must remain so, since moves and rewinds look
    // branches up by it.
    c->ID = static_cast<int>(canhCays.size());
    canhCays.push_back(c);
    return c;
}

// Branch i goes to its side at (-+X, -1.5 row); the side's holder then rises 0.9 (not on the
// first build of level 1), carrying what it holds.
void GameManage::PlaceBranches(bool rising) {
    // Even IDs go left and odd ones right, two to a row: branch 5 stands on the right in row 2, at
    // y = -3 before the rise.
    const float x = ScreenRightX();
    for (CanhCayControl* c : canhCays) {
        const bool right = c->ID % 2 == 1;
        Transform* side = right ? rightSide : leftSide;
        c->transform().SetParent(side, true);
        c->transform().localScale = {right ? -1.f : 1.f, 1, 1};
        c->transform().SetPosition({right ? x : -x, -1.5f * static_cast<float>(c->ID / 2), 0});
        // The rise comes once per branch and lifts those placed before it. On the left, branch 0
        // goes from 0 to 0.9; branch 2 is then set at -1.5 and the next rise leaves them at 1.8
        // and -0.6. Rows thus end 2.4 apart, or 1.5 without the rise.
        if (rising && side) side->SetLocalPosition(side->localPosition() + Vec3{0, 0.9f, 0});
    }
}

void GameManage::GenerateBranch() {
    if (levelCurrent.branch < 1 || levelCurrent.branch > BirdSortBoard::kMaxBranches)
        return void(Fail("it asks for " + std::to_string(levelCurrent.branch) + " branches"));
    for (int i = 0; i < levelCurrent.branch; ++i)
        if (!NewBranch()) return void(Fail("no branch template"));
    PlaceBranches(!isLevel1);
    for (const GameLevelData::Chim& piece : levelCurrent.pieces) {
        // The level file counts branches and kinds from 1, the code from 0. Pieces for one branch
        // stack in file order, the last on top.
        const int b = piece.branch - 1;
        if (b < 0 || b >= static_cast<int>(canhCays.size()))
            return void(Fail("a bird names branch " + std::to_string(piece.branch) + ", which is not there"));
        if (!canhCays[b]->AddChim(piece.type - 1))
            return void(Fail("bird kind " + std::to_string(piece.type) + " has no drawing"));
    }
    play = BirdSortPlay(BirdSortBoard::FromLevel(levelCurrent));
}

void GameManage::AutoGenLevel() {
    BirdSortRange range = [](int lo, int hi) { return Random::Range(lo, hi); };
    // The leading colons choose the free function of the rules; without them the name would mean
    // this method.
    const AutoGenResult dealt = ::AutoGenLevel(range, idHaven);
    // The accepted deal is counted too, so 3 attempts mean 2 were thrown away.
    if (dealt.attempts > 1)
        Log::Debug("Bird Sort: " + std::to_string(dealt.attempts - 1) +
                   " deal(s) drawn again, not provably winnable");
    Log::Debug("Bird Sort: generated level " + std::to_string(pLevel) + " of " +
               std::to_string(dealt.draw.branchCount) + " branches, " +
               std::to_string(dealt.draw.kinds.size()) + " birds");
    for (int i = 0; i < dealt.draw.branchCount; ++i)
        if (!NewBranch()) return void(Fail("no branch template"));
    PlaceBranches(true);
    // kinds and branchOf run side by side: entry i of both describes the same bird.
    for (size_t i = 0; i < dealt.draw.kinds.size(); ++i) {
        IDGeneds.push_back({dealt.draw.kinds[i], dealt.draw.branchOf[i]});
        if (!canhCays[dealt.draw.branchOf[i]]->AddChim(dealt.draw.kinds[i]))
            return void(Fail("bird kind " + std::to_string(dealt.draw.kinds[i]) + " has no drawing"));
    }
    play = BirdSortPlay(dealt.draw.Board());
}

void GameManage::InitNewGameType() {
    // Without the feature table the level is played plain, with no locks, keys, cages or bombs.
    if (!NewTypeGame::Instance) return;
    const NewTypeTable& table = NewTypeGame::Instance->table;
    for (const std::string& line : play.InitNewGameType(table, pLevel)) {
        // Matches at position 0 alone, so this asks whether the line starts with "Error:".
        if (line.rfind("Error:", 0) == 0)
            Log::Error(line);
        else
            Log::Debug(line);
    }
    ChimPooling* pool = ChimPooling::Instance;
    if (!pool) return;
    for (int b = 0; b < play.board.BranchCount() && b < static_cast<int>(canhCays.size()); ++b)
        if (play.board.IsLocked(b)) canhCays[b]->InitLockByOne(true);
    for (int b = 0; b < play.board.BranchCount(); ++b) {
        const BirdSortBranch& br = play.board.Branch(b);
        for (int s = 0; s < br.count; ++s) {
            const BirdSortBird& bird = br.birds[s];
            if (bird.id >= pool->chims.size()) continue;
            // The board's bird number is used as the place in the pool, which holds because the
            // birds were made in creation order from the same level.
            ChimElement* chim = pool->chims[bird.id];
            if (bird.haveKey) chim->InitLockByOne(true);
            if (bird.isKey) chim->InitSingleLock_Key(bird.keyID);
            if (bird.isLock) chim->InitSingleLock_Lock(bird.lockID);
            if (bird.hasBomb && boomPrefaps) {
                isLevelBoom = true;
                // The bomb is not a child of its bird, so it does not take on the bird's
                // mirroring; it follows through LateUpdate.
                GameObject* o = Instantiate(boomPrefaps, nullptr);
                boomCurrent = o->GetComponent<Bird_Boom>();
                if (boomCurrent)
                    boomCurrent->Boom_BoomInit(table.Boom_GetBoomTime(pLevel), &chim->transform());
            }
        }
    }
}

void GameManage::Update() {
    if (!built || !Input::GetMouseButtonDown(0) || Input::IsPointerOverUI() || !Camera::main) return;
    const Vec3 world = Camera::main->ScreenToWorldPoint(Input::mousePosition());
    for (Collider2D* hit : Physics2D::OverlapPointAll(world.xy()))
        if (auto* branch = hit->GetComponent<CanhCayControl>()) {
            // The first branch under the pointer takes the tap, so overlapping colliders cannot
            // cause two moves.
            OnTap(branch);
            return;
        }
}

void GameManage::Outline(CanhCayControl* b, bool on, bool topGroupOnly) {
    if (!b) return;
    // Switching on lights just the group that would move. Switching off goes over the whole
    // branch, so no outline is left behind.
    const std::vector<ChimElement*> birds = topGroupOnly ? b->GetChimsOnTop() : b->chimsTrenCanh;
    for (ChimElement* c : birds)
        if (c->chimAnim) on ? c->chimAnim->OnHighlightMatch() : c->chimAnim->OnStopHighLight();
}

void GameManage::OnTap(CanhCayControl* b) {
    if (isLevel1 && b->ID == 0) onFirstFillBranch.Invoke();
    if (isLevel2) {
        // Marks are drawn from the tapped top bird before the rule acts. A second tap on the
        // selected branch takes them away again.
        OnXetDauLevel2(b->GetIdOnTop(), b);
        if (b == previosChoose()) TatAllDau();
    }
    // Read before the rule handles the tap, because that may change the selection and the old
    // branch is still needed below.
    CanhCayControl* s = previosChoose();
    const BirdSortTapOutcome out = play.OnSelectedAction(b->ID);
    if (*out.log && out.kind != BirdSortTap::Moved) Log::Debug(out.log);
    switch (out.kind) {
        case BirdSortTap::Locked:
        case BirdSortTap::CagedTop:
            break;
        case BirdSortTap::Empty:
            TatAllDau();
            break;
        case BirdSortTap::Selected:
            Outline(b, true, true);
            break;
        case BirdSortTap::SelfTouch:
            Outline(b, false, false);
            break;
        case BirdSortTap::FullChange:
            Outline(s, false, false);
            Outline(b, true, true);
            break;
        case BirdSortTap::OtherChange:
            // OnXetDauLevel2 skips the tapped branch, so a mark left on it from the previous
            // choice has to be cleared first.
            if (isLevel2) TatAllDau();
            Outline(s, false, false);
            Outline(b, true, true);
            if (isLevel2) OnXetDauLevel2(b->GetIdOnTop(), b);
            break;
        case BirdSortTap::NothingMoved:
            Outline(s, false, false);
            break;
        case BirdSortTap::Moved: {
            // Starts the bomb's clock on the first move; later calls change nothing.
            OpenBoom();
            if (isLevel2) TatAllDau();
            if (AudioManage::Instance) AudioManage::Instance->PlayChimBayBase();
            // The birds that do not fit stay behind, their outline off.
            Outline(s, false, false);
            // The rule has already decided how many birds go. They are listed on the target one by
            // one before they fly, so two birds joining one get perches 1 and 2.
            for (int i = 0; i < out.move.moved && !s->chimsTrenCanh.empty(); ++i) {
                ChimElement* chim = s->chimsTrenCanh.back();
                s->RemoveChimsLeave();
                b->chimsTrenCanh.push_back(chim);
                // Lit again after the source branch was switched off; the outline goes out on
                // landing.
                chim->chimAnim ? chim->chimAnim->OnHighlightMatch() : void();
                FlyAlong(chim, b);
            }
            if (out.move.completed) {
                // Copied before the list is cleared. The branch is free for new birds at once,
                // while the old ones still sit there until FlyAway.
                std::vector<ChimElement*> birds = b->chimsTrenCanh;
                b->chimsTrenCanh.clear();
                CheckChimFlyAway(out.move, birds, b->mirrored());
            }
            if (out.won) CheckWin();
            break;
        }
    }
    if (AudioManage::Instance) AudioManage::Instance->PlayerVib();
}

void GameManage::FlyAlong(ChimElement* chim, CanhCayControl* to) {
    const Vec3 target = to->GetPosToMoving();
    chim->transform().SetParent(&to->transform(), true);
    if (chim->chimAnim) chim->chimAnim->OnChimFlying();
    chim->flying = true;
    Transform* branch = &to->transform();
    // A bird tapped on while still in the air drops its old flight, so two tweens do not pull it
    // two ways.
    Tweens::Kill(&chim->transform());
    Tw::Move(chim->transform(), target, 0.75f)->SetEase(Ease::OutBack).OnComplete([chim, branch] {
        chim->flying = false;
        if (chim->chimAnim) {
            chim->chimAnim->OnStopHighLight();
            chim->chimAnim->OnNghi();
        }
        // A bird whose branch has flown away meanwhile keeps flying with the others.
        if (chim->transform().parent() != branch) return;
        chim->SetScaled(branch);
        // Birds landing close together would otherwise pile up several sways; the newest replaces
        // the one before.
        Tweens::Kill(branch);
        auto seq = Tweens::NewSequence();
        // The branch's scale is 1 or -1, so left branches turn by -2.5 and right ones by 2.5, as
        // mirror images.
        seq->Append(Tw::Rotate(*branch, -2.5f * branch->localScale.x, 0.25f));
        seq->Append(Tw::Rotate(*branch, 0.f, 0.25f));
        // Names the branch as the target, so that the Kill above can find this sway when the next
        // bird lands.
        seq->SetTarget(branch);
        seq->SetLink(branch->gameObject->AliveToken());
    });
}

void GameManage::CheckChimFlyAway(const BirdSortMoveResult& move, std::vector<ChimElement*> birds,
                                  bool fromRight) {
    // Counted from now until FlyAway runs, so AnyFlight also reports the wait.
    ++pendingFlyAways_;
    // The delay equals the 0.75 s flight in FlyAlong, so the last bird reaches its perch before
    // the group leaves. The birds are passed as a copy because the branch's list is already empty.
    Tweens::Delay(0.75f, [this, move, birds, fromRight] { FlyAway(move, birds, fromRight); })
        ->SetUpdate(true)
        .SetLink(AliveToken());
}

void GameManage::FlyAway(const BirdSortMoveResult& move, const std::vector<ChimElement*>& birds,
                         bool fromRight) {
    --pendingFlyAways_;
    if (AudioManage::Instance) AudioManage::Instance->PlayChimBayWinSound();
    play.OnChimsFlyAway(move);  // the rule's board: the lock and the cages still on branches
    const FlightTarget t = FlyAwayTarget(fromRight, ScreenRightX(), ScreenTopY());
    for (ChimElement* chim : birds) {
        chim->OnChimFlyAway();
        chim->flying = false;
        // Departing birds are not "flying", so AnyFlight does not wait for them and
        // AddBranchManage does not force them to land.
        chim->leaving = true;
        // Off the branch, so its sway or a new layout does not carry them along, and a landing
        // that ends late sees the changed parent.
        chim->transform().SetParent(&transform(), true);
        // One offset serves both x and y, which spreads the birds along a diagonal around the
        // target.
        const float r = Random::Range(-2.f, 2.f);
        Tweens::Kill(&chim->transform());
        Tw::Move(chim->transform(), {t.x + r, t.y + r, 0}, 4.f)->SetEase(Ease::OutBack).OnComplete([chim] {
            chim->leaving = false;
            chim->gameObject->SetActive(false);
        });
    }
    // The scene's birds open what their keys open, a cage flying away with its key as well.
    ChimPooling* pool = ChimPooling::Instance;
    for (ChimElement* chim : birds) {
        if (chim->haveKey)
            for (CanhCayControl* c : canhCays)
                if (c->ID == play.board.LockBranchId()) c->OpenLockByOne();
        // Searches the pool rather than the branches, so cages are found wherever their birds are
        // at this moment.
        if (chim->isKey && pool)
            for (ChimElement* c : pool->chims)
                if (c->isLock && c->lockID == chim->keyID) c->OpenSingleLock();
    }
    // The birds of a completed branch are gone, so moves made before this can no longer be taken
    // back.
    play.listMovements.clear();
}

bool GameManage::AnyFlight() const {
    if (pendingFlyAways_ > 0) return true;
    if (ChimPooling* pool = ChimPooling::Instance)
        for (const ChimElement* c : pool->chims)
            if (c->flying) return true;
    // False also when birds are merely on their way off the screen.
    return false;
}

void GameManage::CheckWin() {
    if (!play.board.IsWon()) return;
    Log::Debug(kBirdSortWinLog);
    YouWin();
}

void GameManage::YouWin() {
    GM_Analytics::AddLevelWinLog();
    OnGameWin.Invoke();
}

bool GameManage::BackRewind() {
    BirdSortMovement m;
    // The rule's board steps back first and fills in m: the birds stand on m.current and return to
    // m.previos.
    if (play.listMovements.empty() || !play.BackRewind(&m)) {
        Log::Debug("Can Not Rewind");
        return false;
    }
    // The selection would point at birds that are no longer where they were.
    Outline(previosChoose(), false, false);
    play.previosChoose = -1;
    CanhCayControl* from = canhCays[m.current];
    CanhCayControl* to = canhCays[m.previos];
    for (ChimElement* chim : from->GetChimsOnTopRewind(m.chimMoves)) {
        // Asked for before the bird is listed, the reverse of FlyAlong's order. Going back to a
        // branch with one bird, the first takes perch 1 and the next perch 2.
        const Vec3 target = to->GetPosToRewind();
        to->chimsTrenCanh.push_back(chim);
        if (chim->chimAnim) chim->chimAnim->OnChimFlying();
        chim->flying = true;
        Transform* branch = &to->transform();
        Tweens::Kill(&chim->transform());
        Tw::Move(chim->transform(), target, 1.f)->OnComplete([chim, branch] {
            chim->flying = false;
            // The bird joins the branch on landing, and not at the start as in FlyAlong.
            chim->SetScaled(branch);
            if (chim->chimAnim) chim->chimAnim->OnNghi();
        });
    }
    if (AudioManage::Instance) AudioManage::Instance->PlayChimBayBase();
    return true;
}

void GameManage::AddBranchManage() {
    // The rule may refuse, and then neither the scene nor the button changes.
    if (!play.AddBranchManage()) return;
    // Birds on their way land first: the branches are about to move under them.
    if (ChimPooling* pool = ChimPooling::Instance)
        for (ChimElement* c : pool->chims)
            if (c->flying) Tweens::Kill(&c->transform(), true);
    CanhCayControl* c = NewBranch();
    if (!c) return;
    // PlaceBranches lifts the sides from where they stand, so without this reset the old rise
    // would be added to the new one. With five branches the left side ends at 2.7 and the right at
    // 1.8.
    if (leftSide) leftSide->SetLocalPosition({0, 0, 0});
    if (rightSide) rightSide->SetLocalPosition({0, 0, 0});
    PlaceBranches(true);
    // Reached after a branch was really added; the early returns leave the button as it is.
    if (btAddBranch) btAddBranch->interactable = false;
}

void GameManage::OnXetDauLevel2(int xetID, CanhCayControl* canhs) {
    // One mark per branch, indexed by ID. Same shows one picture, another mark the other, and None
    // hides it.
    const std::vector<BirdSortMark> marks = play.Marks(xetID, canhs ? canhs->ID : -1);
    for (CanhCayControl* c : canhCays) {
        // The tapped branch keeps whatever mark it had; callers clear it with TatAllDau.
        if (c == canhs || c->ID >= static_cast<int>(marks.size())) continue;
        const BirdSortMark m = marks[c->ID];
        c->SetDau(m == BirdSortMark::Same, m != BirdSortMark::None);
    }
}

void GameManage::TatAllDau() {
    for (CanhCayControl* c : canhCays) c->SetDau(false, false);
}

void GameManage::OpenBoom() {
    if (isLevelBoom && boomCurrent) boomCurrent->Boom_StartCount();
}
