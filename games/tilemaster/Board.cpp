/*
 * Builds a level as two halves, a TilePlay that holds the rules and Tile components that show it,
 * tied together by the creation index. A click goes through Tile::MoveToGoal to Pick, which asks
 * the rule state first and animates only an accepted pick, then hands the tile to the tray panel.
 * The panel calls back into ReleaseTripleTiles when a merge has played out, and a win is announced
 * there. The steps of BuildLevel depend on their order, since the tiles need the scale, the layout
 * and the deal made before them.
 */
#include "games/tilemaster/Board.h"

#include <algorithm>
#include <exception>

#include "ads/ADSManager.h"
#include "games/kit/StoredLevel.h"
#include "games/tilemaster/GoalTarget.h"
#include "games/tilemaster/TM_Art.h"
#include "games/tilemaster/UIController.h"
#include "games/tilemaster/rules/LevelGenerator.h"
#include "games/tilemaster/rules/LevelLoader.h"
#include "games/tilemaster/rules/PictureDeal.h"
#include "games/tilemaster/rules/TiledLevel.h"
#include "hub/GM_Analytics.h"
#include "hub/GM_Utils.h"
#include "hub/SoundManager.h"
#include "hub/Vibrator.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/tweens_on.h"

namespace Velmora::Tilemaster {
namespace {

const Color kGray(0.52f, 0.52f, 0.56f, 1);

// Takes a pointer to a SoundManager member, so the clip is read only once an instance is known to
// exist; without one nothing plays.
void PlaySound(AudioClipPtr SoundManager::*clip) {
    if (SoundManager* s = SoundManager::Instance()) s->PlayVFX(s->*clip);
}

// The test loader: the map "Tiled/lvl" + pLevel through the shared tile-map model.
std::optional<Level> LoadLevelFromTiled(int pLevel) {
    const std::string name = TiledResourceName(pLevel);
    const std::optional<std::string> text = Resources::LoadText(name);
    if (!text) {
        Log::Error("Level not found!");
        return std::nullopt;
    }
    const LevelLoadResult r = ParseTiledLevel(*text, name);
    if (!r.ok()) {
        Log::Error("There are some error in json file that cannot cast to TiledMap model: " + r.error);
        return std::nullopt;
    }
    for (const std::string& layer : r.level->layerData) Log::Debug(layer);
    return r.level;
}

}  // namespace

// ---- Tile ----

void Tile::Init(int kind, int x, int y, int z, int drawOrder, int idPic, bool isHide) {
    ID = kind;
    X = x;
    Y = y;
    Z = z;
    // Read before SetOrder below changes the sibling index.
    idsibling = transform().GetSiblingIndex();
    // A pooled tile can carry these flags over from earlier use, so they are cleared on every
    // Init.
    IsReleased = false;
    isLocked = false;
    SetOrder(drawOrder);
    // A little bigger than its place while it is lifted off (the pick's pop).
    scaleCurrent = transform().localScale;
    scaleAnim = Vec3{Board::SCALE * 1.05f, Board::SCALE * 1.05f, 1};
    pictureSr->sprite = Art::TilePicture(idPic);
    // Only the colours are set here; IsShow keeps its old value until UpdateVisual reads the rule
    // state.
    if (isHide) {
        pictureSr->color = kGray;
        tileSr->color = kGray;
    } else {
        pictureSr->color = Color::White();
        tileSr->color = Color::White();
    }
}

void Tile::SetVisual(bool isShow) {
    IsShow = isShow;
    const Color c = isShow ? Color::White() : kGray;
    if (pictureSr) pictureSr->color = c;
    if (tileSr) tileSr->color = c;
}

void Tile::SetOrder(int drawOrder) {
    order = drawOrder;
    transform().SetSiblingIndex(drawOrder);
}

void Tile::MoveToGoal() {
    if (Board::Instance) Board::Instance->Pick(this);
}

// ---- PoolingSystem ----

void PoolingSystem::Awake() {
    // The maker yields null when there is no template or the copy has no Tile component;
    // CreateTiles turns a null tile into an exception.
    tilesPool.SetMaker([this]() -> Tile* {
        if (!tileTemplate) return nullptr;
        GameObject* o = Instantiate(tileTemplate, &transform());
        return o ? o->GetComponent<Tile>() : nullptr;
    });
}

Tile* PoolingSystem::GetNewTile() {
    Tile* t = tilesPool.Get();
    if (t) t->transform().localScale = {1, 1, 1};
    return t;
}

void PoolingSystem::ResetPool() {
    for (Tile* t : tilesPool.items()) {
        // The try is inside the loop, so a tile that throws is logged and the rest still return to
        // the pool.
        try {
            Tweens::Kill(&t->transform());
            t->transform().SetParent(&transform(), false);
        } catch (const std::exception& e) {
            GM_Analytics::OnLogExcept(e.what(), "tile-master-");
        }
    }
    tilesPool.Reset();
}

Kit::UIParticleBurst* PoolingSystem::GetEffect(int type) {
    auto& list = effectPool[type];
    for (Kit::UIParticleBurst* e : list)
        if (!e->isPlaying() || !e->gameObject->activeSelf()) return e;
    if (type < 0 || type >= static_cast<int>(effects.size()) || !effects[type]) return nullptr;
    GameObject* o = Instantiate(effects[type], &transform());
    // Stays inactive until GoalTarget::PlayEffects has put it in place.
    o->SetActive(false);
    auto* e = o->GetComponent<Kit::UIParticleBurst>();
    if (e) list.push_back(e);
    return e;
}

// ---- Board ----

void Board::SetPLevel(int level) {
    // With a nonzero viewLevel only the field changes, so the level saved under GAME is left as it
    // was.
    levelCurrent = level;
    if (viewLevel == 0) PlayerPrefs::SetInt(GAME, level);
}

bool Board::Settled() const {
    // Work can be outstanding in three ways: a tray layout whose merge check is still to come, a
    // merge still playing, or a tween on a tile. Merged tiles stay in allTiles after they are
    // switched off, which is why inactive ones are passed over.
    if (pendingChecks > 0 || pendingMerges > 0) return false;
    for (Tile* t : allTiles)
        if (t && t->gameObject->activeSelf() && Tweens::IsTweening(&t->transform())) return false;
    return true;
}

void Board::Awake() {
    Instance = this;
}

void Board::OnDestroy() {
    // Another board may have taken Instance by now, and its pointer must not be cleared.
    if (Instance == this) Instance = nullptr;
}

void Board::Start() {
    Instance = this;
    // A negative viewLevel turns on the test map and leaves the level at 1, a positive one opens
    // that level, and the stored level is read only for 0 outside a test.
    if (viewLevel < 0) isTest = true;
    int level = viewLevel > 0 ? viewLevel : 1;
    if (!isTest && viewLevel == 0)
        // One past the last file is kept, so a player who has cleared them all is told so.
        level = Kit::LoadStoredLevel({"Tile Master", kFirstRunKey, GAME, kShippedLevelCount + 1});
    SetPLevel(level);
    CellSize = sizeOfUnit;
    GenerateLevel();
    if (ADSManager::ads) ADSManager::ads->ShowBanner(false);
}

void Board::GenerateLevel() {
    // BuildLevel reports a missing level by returning false and a broken build by throwing. Both
    // are logged here and go no further, so a bad level does not stop the scene.
    try {
        if (!BuildLevel())
            GM_Analytics::OnLogExcept("Level/" + std::to_string(levelCurrent) + " not built", "tile-master");
    } catch (const std::exception& e) {
        GM_Analytics::OnLogExcept(e.what(), "tile-master");
        Log::Error(std::string("Error: ") + e.what());
    }
}

bool Board::BuildLevel() {
    // 1. Tutorial hand on level 1 only.
    IsTutorial = levelCurrent <= 1;
    if (handTutorial) handTutorial->SetActive(IsTutorial);
    // 2. The first build after the scene starts shows no interstitial.
    if (builds++ == 0)
        isAds = true;
    else if (ADSManager::ads)
        ADSManager::ads->ShowAdsInterstitial();
    // 3. The rate prompt on every build of level 3 while it may be offered.
    if (levelCurrent == 3 && !GM_Utils::SHOWRATEME && ui) ui->OpenRate();
    // 4.
    GM_Analytics::OnPlayingGame("tile_master", levelCurrent);
    // 5.-6.
    for (Tile* t : allTiles)
        if (t) Tweens::Kill(&t->transform());
    // The tweens had to be killed first, because the board loses track of the old tiles here.
    allTiles.clear();
    pendingChecks = pendingMerges = 0;
    if (isTest) {
        LevelCurrent = LoadLevelFromTiled(1);
    } else {
        const std::string name = LevelResourceName(levelCurrent);
        // Emptied before loading, so that a missing or unreadable file leaves Built() false
        // instead of keeping the previous level alive.
        LevelCurrent.reset();
        if (std::optional<std::string> text = Resources::LoadText(name)) {
            LevelLoadResult r = ParseLevel(*text, name);
            if (r.ok())
                LevelCurrent = std::move(r.level);
            else
                Log::Error(r.error);
        } else {
            Log::Error("Level not found! " + name);
        }
    }
    // 7.
    keyTile.clear();
    // Replaced before the panel and the buttons are refreshed, and also when the load failed, so
    // that nothing below sees the picks of the last level.
    play = TilePlay();
    if (goalPanel) goalPanel->Clear();
    if (ui) {
        ui->SetLevelName(levelCurrent);
        ui->CheckPutbackButton();
    }
    // 8.
    if (!LevelCurrent) {
        // The hand was switched on above for level 1, before it was known whether the level would
        // load.
        if (handTutorial) handTutorial->SetActive(false);
        IsTutorial = false;
        if (ui) ui->ShowMissingLevel(levelCurrent);
        return false;
    }
    if (ui) ui->HideMissingLevel();
    // 9.-11.
    COL = LevelCurrent->width;
    ROW = LevelCurrent->height;
    HEI = static_cast<int>(LevelCurrent->layerData.size());
    numberOfTypeTile = LevelCurrent->numberOfType;
    const Vec2 area = board ? board->sizeDelta : Vec2{1000, 1000};
    SCALE = BoardScale(area, sizeOfUnit, COL, ROW);
    // 12.-13.
    const TileLayout layout = TileLayout::FromLevel(*LevelCurrent);
    if (ui) {
        ui->SetMaxTiles(layout.Count());
        ui->UpdateFilled(0);
    }
    // 14. Deal.
    std::vector<int> kinds =
        DealPictures(layout.Count(), levelCurrent, [](int bound) { return Random::Range(0, bound); });
    // A given deal is used only if it names a kind for every tile; for 36 tiles, a list of 35 is
    // ignored and the random deal stands.
    if (dealFor) {
        std::vector<int> given = dealFor(levelCurrent, layout.Count());
        if (given.size() == kinds.size()) kinds = std::move(given);
    }
    // Must come before CreateTiles, which walks play.Layout() and takes kinds[i] for place i.
    play = TilePlay(layout, kinds, levelCurrent);
    // 15.-18.
    CreateTiles(kinds);
    PlaceHand();
    FlyIn();
    UpdateVisual();
    return true;
}

void Board::CreateTiles(const std::vector<int>& kinds) {
    PoolingSystem* pool = PoolingSystem::Instance();
    const TileLayout& layout = play.Layout();
    for (int i = 0; i < layout.Count(); ++i) {
        const TilePlace& place = layout.Place(i);
        const int kind = kinds[i];
        Tile* tile = pool->GetNewTile();
        if (!tile) throw std::runtime_error("the pool gave no tile");
        keyTile[kind].push_back(tile);
        tile->gameObject->SetActive(true);
        tile->transform().SetParent(parent, false);
        tile->index = i;
        tile->transform().localScale = {1, 1, 1};
        tile->transform().sizeDelta = {sizeOfUnit, sizeOfUnit};
        // Every layer below the top starts grey, covered or not: with three layers, Z 0 and Z 1
        // are grey and Z 2 is white. UpdateVisual then corrects this from the rule state. The
        // index i also serves as the drawing order.
        tile->Init(kind, place.X, place.Y, place.Z, i, kind, place.Z + 1 < layout.HEI());
        tile->transform().anchoredPosition = TilePosition(place);
        tile->transform().localScale = {SCALE, SCALE, 1};
        // Init ran while the tile was still at scale 1, so the resting scale has to be taken again
        // here. The lifted scale is 5% above it: 0.84 for a SCALE of 0.8.
        tile->scaleAnim = Vec3{SCALE * 1.05f, SCALE * 1.05f, 1};
        tile->scaleCurrent = tile->transform().localScale;
        allTiles.push_back(tile);
    }
}

Vec2 Board::TilePosition(const TilePlace& place) const {
    // The step between cells is the scaled tile size: a unit of 110 at SCALE 0.8 gives 88.
    return TileAnchoredPosition(place, COL, ROW, sizeOfUnit * SCALE);
}

void Board::FlyIn() {
    // From the top layer down: right, left, above, below, then again from the right. Every tile
    // of every layer moves at once for 0.5 s.
    const Vec2 offsets[4] = {{1000, 0}, {-1000, 0}, {0, 1000}, {0, -1000}};
    for (Tile* t : allTiles) {
        // With HEI 3, Z 2 gives 0 and comes from the right, Z 1 gives 1 and comes from the left,
        // and Z 0 gives 2 and comes from above. A fifth layer starts from the right again.
        const int fromTop = HEI - 1 - t->Z;
        // CreateTiles left the tile at its final place, so that place is kept as the goal before
        // the tile is pushed out.
        const Vec2 home = t->transform().anchoredPosition;
        t->transform().anchoredPosition = home + offsets[fromTop % 4];
        Tw::AnchorPos(t->transform(), home, 0.5f);
    }
}

void Board::PlaceHand() {
    if (!handTutorial) return;
    // TileAt answers null for an index outside the board, and the hand is then hidden.
    Tile* t = TileAt(play.TutorialTile());
    if (!IsTutorial || !t) {
        handTutorial->SetActive(false);
        return;
    }
    handTutorial->SetActive(true);
    // The hand rides on its tile, so it follows the fly-in and stays on top of the board.
    handTutorial->transform.SetParent(&t->transform(), false);
    // Measured in the tile's own units, before its scale: 110 gives 24.2 to the right and 27.5
    // down.
    handTutorial->transform.anchoredPosition = {sizeOfUnit * 0.22f, -sizeOfUnit * 0.25f};
    // About half a tile on a large board, never smaller than its own size.
    const float size = std::max(1.f, SCALE * 0.55f) / std::max(SCALE, 0.01f);
    // This runs again for later tutorial tiles, and the loop below has no end of its own, so the
    // previous one is stopped first.
    Tweens::Kill(&handTutorial->transform);
    handTutorial->transform.localScale = {size, size, 1};
    // A tap's press and release, over and over.
    Tw::Scale(handTutorial->transform, Vec3{size * 0.82f, size * 0.82f, 1}, 0.45f)
        ->SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine);
}

void Board::ChangeNextTileTutorial() {
    // The rule state has walked the hand one tile back (or past the first tile).
    if (!handTutorial) return;
    if (handTutorial->transform.parent() != parent) handTutorial->transform.SetParent(parent, false);
    if (!play.IsTutorial()) {
        Tweens::Kill(&handTutorial->transform);
        handTutorial->SetActive(false);
        IsTutorial = false;
        return;
    }
    PlaceHand();
}

void Board::Redeal(const std::vector<int>& kinds) {
    // Refused without a level, after a pick, or when the number of kinds differs from the number
    // of tiles. Otherwise only kinds and pictures change; the tiles keep their places and indexes.
    if (!Built() || !play.listMovements().empty() || kinds.size() != allTiles.size()) return;
    play = TilePlay(play.Layout(), kinds, levelCurrent);
    keyTile.clear();
    for (Tile* t : allTiles) {
        t->ID = kinds[static_cast<size_t>(t->index)];
        t->pictureSr->sprite = Art::TilePicture(t->ID);
        keyTile[t->ID].push_back(t);
    }
    UpdateVisual();
}

void Board::UpdateVisual() {
    for (Tile* t : allTiles) {
        // Tiles that have left the board keep the colour they had, since covering no longer
        // applies to them.
        if (!t || t->IsReleased) continue;
        t->SetVisual(play.Tile(t->index).IsShow);
    }
}

void Board::TakeOff(Tile* tile) {
    Vibrator::Vibrate(75);
    PlaySound(&SoundManager::Tilemaster_clickTile);
    Tw::Scale(tile->transform(), tile->scaleAnim, 0.1f);
    // Set before the loop below, which repaints only tiles still on the board. The rule state
    // already has the pick, so tiles it uncovered turn white at once.
    tile->IsReleased = true;
    tile->transform().SetSiblingIndex(1000);
    for (Tile* t : allTiles)
        if (!t->IsReleased) t->SetVisual(play.Tile(t->index).IsShow);
}

void Board::Pick(Tile* tile) {
    if (!tile || !Built() || tile->index < 0) return;
    if (ui && ui->winUI && ui->winUI->isShow) return;
    if (ui && ui->loseUI && ui->loseUI->isShow) return;
    // Read before play.Pick, because the pick itself can move the tutorial on or end it.
    const bool wasTutorial = play.IsTutorial();
    const PickResult r = play.Pick(tile->index);
    if (!r.accepted()) return;
    if (wasTutorial) {
        // The hand leaves the tile that goes; it moves to the next once this one is off.
        if (handTutorial && handTutorial->transform.parent() == &tile->transform())
            handTutorial->transform.SetParent(parent, false);
    }
    TakeOff(tile);
    if (wasTutorial) ChangeNextTileTutorial();
    if (goalPanel) goalPanel->MoveTileToPos(tile, false);
}

void Board::ReleaseTripleTiles() {
    if (ui) ui->CheckPutbackButton();
    // Reached from GoalTarget::Finish once the merged tiles are hidden, so the win popup waits
    // until the last merge has been seen.
    const bool won = play.ReleaseTripleTiles();
    if (ui) ui->UpdateFilled(play.currentTotalDestroyTiles());
    if (won) {
        Log::Debug("Win");
        if (ui && ui->winUI) ui->winUI->OnShow();
    }
}

void Board::Putback() {
    const std::optional<int> back = play.Putback();
    if (!back) return;
    Tile* tile = TileAt(*back);
    if (!tile) return;
    if (goalPanel) {
        auto& list = goalPanel->tiles;
        list.erase(std::remove(list.begin(), list.end(), tile), list.end());
        goalPanel->currentSlot = std::max(0, goalPanel->currentSlot - 1);
    }
    // A tray slide may still be moving the tile to a slot and would compete with the move home.
    Tweens::Kill(&tile->transform());
    tile->transform().SetParent(parent, true);
    tile->IsReleased = false;
    tile->isLocked = false;
    tile->transform().localScale = {SCALE, SCALE, 1};
    Tw::AnchorPos(tile->transform(), TilePosition(play.Tile(*back).place), 0.2f);
    tile->transform().SetSiblingIndex(tile->order);
    // IsReleased is false again, so this pass includes the returned tile and greys the ones it
    // covers.
    UpdateVisual();
    if (play.IsTutorial()) {
        // ChangeNextTileTutorial may have cleared the flag, and PlaceHand hides the hand while it
        // is false, so it is set first.
        IsTutorial = true;
        PlaceHand();
    }
}

void Board::ReleaseSomeTiles(int v) {
    // The rule state pulls the whole group in one call; the loop only brings the components after
    // it, one tile at a time.
    const std::vector<int> pulled = play.ReleaseSomeTiles(v);
    for (int index : pulled) {
        Tile* tile = TileAt(index);
        if (!tile) continue;
        TakeOff(tile);
        tile->isLocked = true;
        if (goalPanel) goalPanel->AddToRelease_ForADS(tile);
    }
    UpdateVisual();
}

}  // namespace Velmora::Tilemaster
