/*
 * Builds the birds, branches and bomb of a level as scene objects and plays their animations. A
 * branch asks the pool for a bare bird, the bird adds the drawing of its kind, and the branch
 * perches it. A branch holds its birds in a list whose back is the top, and the perch positions
 * follow from that list's size, so the order of pushing and asking for a position matters. The
 * methods here change pictures and lists, while GameManage keeps them in step with the rule's
 * board.
 */
#include "games/birdsort/ChimElement.h"

#include <algorithm>
#include <cmath>

#include "games/birdsort/BirdSort_Art.h"
#include "games/kit/look/KitUI.h"
#include "platform/log.h"
#include "platform/particles.h"
#include "platform/random.h"
#include "platform/tweens_on.h"

using namespace Velmora;
namespace Art = Velmora::BirdSort::Art;

namespace {

namespace KitUI = Velmora::Kit::UI;

constexpr float kPerchY = 0.5f;

// A little of each bird's own: its animations start at different moments, so a branch of birds
// does not breathe and blink as one.
struct Phase : Component {
    // Seconds added to the rest animation's clock. BirdPrefap draws it from 0 to 2.4, one full
    // rest cycle, so a bird can start at any point of it.
    float offset = 0;
};

}  // namespace

// Kinds count from 0 while object names count from 1, so kind 0 becomes "chim1". A kind out of
// range gives an empty template, which ChimElement::Init reports as false. The template holds its
// own copy of the kind and can be run long after this call.
Template BirdPrefap(int kind) {
    if (kind < 0 || kind >= Art::kKinds) return {};
    return [kind](Transform* parent) {
        const bool boss = kind == 16;
        const int layer = SortingLayers::Id(boss ? "Boss" : "Item");
        const float size = Art::kBirdWorldSize * (boss ? 1.12f : 1.f);
        GameObject* root = GameObject::Create("chim" + std::to_string(kind + 1), parent);
        GameObject* bodyObj = GameObject::Create("Body", &root->transform);
        // The outline hangs on the root, not on Body, so breathing and bobbing do not move it.
        // Order 0 puts it behind the body's 1, and 152/128 makes it about 19% larger so that a rim
        // shows around the bird.
        SpriteRenderer* outline =
            KitUI::WorldSprite(&root->transform, "Outline", {0, 0}, Vec2{size, size} * (152.f / 128.f),
                               Art::BirdOutline(kind), 0, layer);
        outline->gameObject->SetActive(false);
        auto* body = bodyObj->AddComponent<SpriteRenderer>();
        body->sprite = Art::BirdBody(kind);
        body->SetSize({size, size});
        body->sortingOrder = 1;
        body->sortingLayer = layer;
        // World size of one unit of a 128-unit drawing. Wing and eyelid offsets are given in those
        // units, so they stay in place when the boss is drawn larger.
        const float px = size / 128.f;
        KitUI::WorldSprite(&bodyObj->transform, "Wing", Vec2{6, -8} * px, Vec2{64, 40} * px,
                           Art::BirdWing(kind), 2, layer);
        SpriteRenderer* lid = KitUI::WorldSprite(&bodyObj->transform, "Eyelid", Vec2{28, 24} * px,
                                                 Vec2{24, 24} * px, Art::BirdEyelid(kind), 3, layer);
        lid->gameObject->SetActive(false);
        root->AddComponent<Phase>()->offset = Random::Range(0.f, 2.4f);

        // Both animations look up "Body", "Wing" and "Eyelid" by name. A renamed part would simply
        // stop moving, without an error.
        auto* skel = root->AddComponent<SkeletonAnimation>();
        // Rest: the body breathes, the wing settles, the eye blinks now and then.
        skel->Define(ChimAnim::NAME_NGHI, 2.4f, [](GameObject& o, float t) {
            const float phase = o.GetComponent<Phase>() ? o.GetComponent<Phase>()->offset : 0;
            // Position in the 2.4 s cycle. With t = 1 and a phase of 2 the sum 3 wraps to 0.6, a
            // quarter cycle: the sine is 1, the body is 1.035 tall and the wing stands at 4. The
            // eyelid shows for 0.15 s near the cycle's end.
            const float u = std::fmod(t + phase, 2.4f);
            Transform* b = o.transform.Find("Body");
            if (!b) return;
            b->localScale = {1, 1 + 0.035f * std::sin(u / 2.4f * 2 * kPi), 1};
            // Undoes the bob that flight may have left on the body.
            b->SetLocalPosition({0, 0, 0});
            if (Transform* w = b->Find("Wing")) w->localRotation = 4 * std::sin(u / 2.4f * 2 * kPi);
            if (Transform* e = b->Find("Eyelid")) e->gameObject->SetActive(u > 2.05f && u < 2.2f);
        });
        // Flight: the wing beats, the body bobs with it.
        skel->Define(ChimAnim::NAME_BAY, 0.6f, [](GameObject& o, float t) {
            Transform* b = o.transform.Find("Body");
            if (!b) return;
            // The wing swings between -70 and 20 around -25. One beat lasts 0.6 s at normal speed
            // and 0.2 s at the time scale of 3 that OnChimFlying sets.
            const float s = std::sin(t / 0.6f * 2 * kPi);
            // Rest may have been cut off in mid-breath or mid-blink, so the scale is reset here
            // and the eyelid hidden below.
            b->localScale = {1, 1, 1};
            b->SetLocalPosition({0, 0.05f * s, 0});
            if (Transform* w = b->Find("Wing")) w->localRotation = -25 + 45 * s;
            if (Transform* e = b->Find("Eyelid")) e->gameObject->SetActive(false);
        });
        auto* anim = root->AddComponent<ChimAnim>();
        anim->anim = skel;
        anim->rend = body;
        anim->outline = outline;
        anim->isBoss = boss;
        return root;
    };
}

// ---- ChimAnim ----

void ChimAnim::Start() {
    // A bird sent flying before its Start keeps that animation; rest is the choice when nothing
    // plays yet.
    if (!anim || anim->current().empty()) OnNghi();
}

void ChimAnim::OnNghi() {
    if (!anim) return;
    // The time scale belongs to the whole animation component, so the 3 left by a flight has to be
    // put back or the bird would breathe three times too fast.
    anim->timeScale = 1;
    anim->SetAnimation(NAME_NGHI, true);
}

void ChimAnim::OnChimFlying() {
    if (!anim) return;
    anim->timeScale = 3;
    anim->SetAnimation(NAME_BAY, true);
}

void ChimAnim::OnHighlightMatch() {
    if (outline) outline->gameObject->SetActive(true);
}

void ChimAnim::OnStopHighLight() {
    if (outline) outline->gameObject->SetActive(false);
}

// ---- ChimElement ----

bool ChimElement::Init(int id) {
    // The kind is stored even if no drawing follows; AddChim throws the bird away in that case.
    ID = id;
    const Template drawingTemplate = BirdPrefap(id);
    if (!drawingTemplate) return false;
    drawing = Instantiate(drawingTemplate, &transform());
    // Kinds 12 to 14 sit 0.3 off the bird's origin. The offset is local, so on a mirrored branch
    // it points the other way.
    if ((id >= 12 && id <= 14) && drawing) drawing->transform.SetLocalPosition({0.3f, 0, 0});
    chimAnim = drawing ? drawing->GetComponent<ChimAnim>() : nullptr;
    return drawing != nullptr;
}

void ChimElement::SetScaledFirst() {
    // A bird made under a mirrored branch faces that branch's way: its own scale stays 1.
    transform().localScale = {1, 1, 1};
}

void ChimElement::SetScaled(Transform* parent) {
    transform().SetParent(parent, true);
    // Set after the parent changes, so that the bird takes its facing from the new branch and not
    // from a scale left by the old one.
    transform().localScale = {1, 1, 1};
}

void ChimElement::InitLockByOne(bool key) {
    // This key opens a locked branch. It is separate from isKey and keyID, which open caged birds
    // with the same number.
    haveKey = key;
    if (theKey) theKey->gameObject->SetActive(key);
}

void ChimElement::InitSingleLock_Key(int keyIndex) {
    isKey = true;
    // Matched against lockID when this bird flies away: key 2 opens the cages whose lockID is 2.
    keyID = keyIndex;
    if (singleKey) {
        singleKey->sprite = Art::CageKey(keyIndex);
        singleKey->gameObject->SetActive(true);
    }
}

void ChimElement::InitSingleLock_Lock(int lockIndex) {
    // A caged bird ends the group that GetChimsOnTop collects, so neither it nor the birds below
    // are picked from the top.
    isLock = true;
    lockID = lockIndex;
    if (singleLock) singleLock->gameObject->SetActive(true);
    if (okhoa) {
        okhoa->sprite = Art::Padlock(lockIndex);
        okhoa->gameObject->SetActive(true);
    }
}

void ChimElement::OpenSingleLock() {
    // Cleared before the padlock's animation, so the bird counts as free at once.
    isLock = false;
    if (singleLock) {
        singleLock->gameObject->SetActive(false);
    }
    if (okhoa) {
        // The padlock pops off rather than vanishing.
        GameObject* o = okhoa->gameObject;
        Tw::Scale(o->transform, 1.5f, 0.25f)->SetEase(Ease::OutBack).OnComplete([o] { o->SetActive(false); });
    }
}

void ChimElement::OnChimFlyAway() {
    if (chimAnim) {
        chimAnim->OnStopHighLight();
        chimAnim->OnChimFlying();
    }
    // Just the pictures go. haveKey and isKey must stay set, because GameManage::FlyAway reads
    // them after this call to open the locks.
    if (haveKey && theKey) theKey->gameObject->SetActive(false);
    if (isKey && singleKey) singleKey->gameObject->SetActive(false);
}

// ---- CanhCayControl ----

ChimElement* CanhCayControl::AddChim(int id) {
    ChimPooling* pool = ChimPooling::Instance;
    if (!pool) return nullptr;
    ChimElement* chim = pool->GetChim();
    if (!chim) return nullptr;
    if (!chim->Init(id)) {
        Log::Error("Error: Bird Sort: bird kind " + std::to_string(id) + " has no drawing");
        GameObject::Destroy(chim->gameObject);
        // GetChim has already listed the bird. Taking it off again leaves no pointer to a
        // destroyed object and lets the next bird have the same index.
        pool->chims.pop_back();
        return nullptr;
    }
    // Listed before it is placed, since GetPosToMoving takes the last listed bird's perch: the
    // third bird gets movingPos[2].
    chimsTrenCanh.push_back(chim);
    chim->transform().SetParent(&transform(), false);
    chim->SetScaledFirst();
    chim->transform().SetPosition(GetPosToMoving());
    return chim;
}

int CanhCayControl::GetIdOnTop() const {
    // Kinds start at 0, so -1 cannot be mistaken for one.
    return chimsTrenCanh.empty() ? -1 : chimsTrenCanh.back()->ID;
}

ChimElement* CanhCayControl::GetSingleChimOnTop() const {
    return chimsTrenCanh.empty() ? nullptr : chimsTrenCanh.back();
}

std::vector<ChimElement*> CanhCayControl::GetChimsOnTop() const {
    std::vector<ChimElement*> group;
    if (chimsTrenCanh.empty()) return group;
    const int kind = chimsTrenCanh.back()->ID;
    for (int i = static_cast<int>(chimsTrenCanh.size()) - 1; i >= 0; --i) {
        ChimElement* c = chimsTrenCanh[i];
        // From the top down, the group ends at another kind or a cage. Kinds 3, 5, 5 from bottom
        // to top give the two 5s, the top one first; a caged top bird gives an empty group.
        if (c->ID != kind || c->isLock) break;
        group.push_back(c);
    }
    return group;
}

std::vector<ChimElement*> CanhCayControl::GetChimsOnTopRewind(int chimMoves) {
    std::vector<ChimElement*> out;
    // Takes fewer birds when the branch runs out. They come off the list top first.
    for (int i = 0; i < chimMoves && !chimsTrenCanh.empty(); ++i) {
        out.push_back(chimsTrenCanh.back());
        chimsTrenCanh.pop_back();
    }
    return out;
}

// Perch of the bird that was listed last, so it is asked for after the push. With three birds
// listed the index is 2.
Vec3 CanhCayControl::GetPosToMoving() const {
    const int i =
        std::clamp(static_cast<int>(chimsTrenCanh.size()) - 1, 0, static_cast<int>(movingPos.size()) - 1);
    return movingPos.empty() ? transform().position() : movingPos[i]->position();
}

// Perch for a bird that is not listed yet, so it is asked for before the push. With two birds
// listed the index is 2.
Vec3 CanhCayControl::GetPosToRewind() const {
    const int i =
        std::clamp(static_cast<int>(chimsTrenCanh.size()), 0, static_cast<int>(movingPos.size()) - 1);
    return movingPos.empty() ? transform().position() : movingPos[i]->position();
}

bool CanhCayControl::IsCanhCayWin() const {
    // Three birds of one kind on a branch for four do not count yet.
    if (static_cast<int>(chimsTrenCanh.size()) != maxChim) return false;
    for (ChimElement* c : chimsTrenCanh)
        if (c->ID != chimsTrenCanh.front()->ID) return false;
    return true;
}

void CanhCayControl::RemoveChimsLeave() {
    // Takes the top bird off the list alone; its object keeps its parent until the caller moves
    // it.
    if (!chimsTrenCanh.empty()) chimsTrenCanh.pop_back();
}

void CanhCayControl::InitLockByOne(bool isLock) {
    isLockByOne = isLock;
    if (theLock) theLock->gameObject->SetActive(isLock);
}

void CanhCayControl::OpenLockByOne() {
    isLockByOne = false;
    // A lock that is not showing has nothing to shrink, but the flag above is cleared either way.
    if (!theLock || !theLock->gameObject->activeSelf()) return;
    GameObject* o = theLock->gameObject;
    Tw::Scale(o->transform, 0.f, 0.3f)->SetEase(Ease::InBack).OnComplete([o] { o->SetActive(false); });
}

void CanhCayControl::SetDau(bool isXanh, bool isState) {
    if (!dau) return;
    dau->gameObject->SetActive(isState);
    // isXanh picks between the two pictures and matters just while the mark is shown.
    if (isState) dau->sprite = isXanh ? dauV : dauX;
}

Vec2 CanhCayControl::TapPoint() const {
    const Vec2 a = movingPos.empty() ? transform().position().xy() : movingPos.front()->position().xy();
    const Vec2 b = movingPos.empty() ? a : movingPos.back()->position().xy();
    // First and last perch at x -4 and -1 give -2.5. A single perch gives its own position.
    return (a + b) * 0.5f;
}

// ---- Bird_Boom ----

void Bird_Boom::Boom_BoomInit(int timeC, Transform* targetChim) {
    timeCount = timeC;
    if (timeTxt) timeTxt->text = std::to_string(timeC);
    gFollow = targetChim;
    canFollow = targetChim != nullptr;
    // Puts the bomb over its bird right away instead of leaving it at its old place until the next
    // late update.
    LateUpdate();
}

void Bird_Boom::Boom_StartCount() {
    // GameManage calls this after each move, and this flag lets the first call alone start the
    // clock.
    if (!canCountBoom) return;
    canCountBoom = false;
    // One tick a second; the bomb goes off when the count drops below 0.
    StartCoroutine([](Bird_Boom* self) -> Routine {
        for (;;) {
            co_await WaitForSeconds{1.f};
            // From a count of 2 the text shows 1 after one second and 0 after two, and the bomb
            // goes off after three.
            --self->timeCount;
            if (self->timeCount >= 0) {
                if (self->timeTxt) self->timeTxt->text = std::to_string(self->timeCount);
                continue;
            }
            if (self->boomSpr) self->boomSpr->gameObject->SetActive(false);
            if (self->timeTxt) self->timeTxt->gameObject->SetActive(false);
            if (self->boomVfx) {
                self->boomVfx->SetActive(true);
                if (auto* burst = self->boomVfx->GetComponent<ParticleBurst>()) burst->Play();
                // The flash grows and fades; the sparks fly on.
                if (Transform* smoke = self->boomVfx->transform.Find("Smoke"))
                    if (auto* sr = smoke->gameObject->GetComponent<SpriteRenderer>()) {
                        Tw::Scale(*smoke, 2.2f, 1.2f);
                        Tw::Fade(*sr, 0.f, 1.2f);
                    }
            }
            self->exploded = true;
            co_return;
        }
    }(this));
}

void Bird_Boom::LateUpdate() {
    // Once the bird is destroyed the bomb stays where it last was.
    if (canFollow && gFollow && !gFollow->gameObject->destroyed())
        transform().SetPosition(gFollow->position() + Vec3{0, 0.15f, 0});
}

// ---- ChimPooling ----

ChimElement* ChimPooling::GetChim() {
    if (!chimTemplate) return nullptr;
    GameObject* o = Instantiate(chimTemplate, &transform());
    auto* c = o->GetComponent<ChimElement>();
    if (c) {
        // The index is the place in chims, and GameManage::InitNewGameType finds a bird by it.
        // Birds must therefore be made in the order in which the rule's board numbers them.
        c->index = static_cast<int>(chims.size());
        chims.push_back(c);
    }
    return c;
}

CanhCayControl* ChimPooling::GetCanhCay() {
    if (!canhCayTemplate) return nullptr;
    GameObject* o = Instantiate(canhCayTemplate, &transform());
    auto* c = o->GetComponent<CanhCayControl>();
    // The branch comes without a number; GameManage::NewBranch gives it its ID.
    if (c) canhCays.push_back(c);
    return c;
}
