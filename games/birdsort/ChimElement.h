#pragma once
// The bird, its drawing's animation, the branch it perches on, the bomb that follows one bird,
// and the object source that makes them. They mirror the rule's board (BirdSortBoard): the
// manager changes the board first and then moves these objects to match.
#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/object.h"
#include "platform/physics.h"
#include "platform/render.h"

class CanhCayControl;

// The drawing's named animations: "nghi" (rest: breathing and blinking) and "bay" (flapping).
class ChimAnim : public Velmora::Component {
  public:
    static constexpr const char* NAME_NGHI = "nghi";
    static constexpr const char* NAME_BAY = "bay";
    static constexpr const char* NAME_CHUAN_BI_BAY = "cpi bay";
    static constexpr const char* NAME_HA_CANH = "ha canh";

    Velmora::SkeletonAnimation* anim = nullptr;
    Velmora::SpriteRenderer* rend = nullptr;
    Velmora::SpriteRenderer* outline = nullptr;  // the outline drawing, shown while highlighted
    bool isBoss = false;

    void Start() override;
    void OnNghi();
    void OnChimFlying();
    void OnHighlightMatch();
    void OnStopHighLight();
    bool highlighted() const { return outline && outline->gameObject->activeSelf(); }
};

class ChimElement : public Velmora::Component {
  public:
    int ID = 0;      // the kind
    int index = -1;  // position among the level's birds (creation order, from 0)
    ChimAnim* chimAnim = nullptr;
    Velmora::GameObject* drawing = nullptr;

    bool haveKey = false;
    Velmora::SpriteRenderer* theKey = nullptr;
    bool isKey = false;
    int keyID = -1;
    Velmora::SpriteRenderer* singleKey = nullptr;
    bool isLock = false;
    int lockID = -1;
    Velmora::SpriteRenderer* singleLock = nullptr;
    Velmora::SpriteRenderer* okhoa = nullptr;

    bool flying = false;   // on its way to a perch
    bool leaving = false;  // flying away from a full branch

    // Builds the drawing of kind `id`; false (nothing drawn) when the kind has no drawing.
    bool Init(int id);
    void SetScaledFirst();
    void SetScaled(Velmora::Transform* parent);
    void InitLockByOne(bool key);
    void InitSingleLock_Key(int keyIndex);
    void InitSingleLock_Lock(int lockIndex);
    void OpenSingleLock();
    void OnChimFlyAway();
};

class CanhCayControl : public Velmora::Component {
  public:
    int ID = 0;
    std::vector<ChimElement*> chimsTrenCanh;
    int maxChim = 4;
    std::vector<Velmora::Transform*> movingPos;
    Velmora::SpriteRenderer* dau = nullptr;
    Velmora::SpritePtr dauX, dauV;
    bool isLockByOne = false;
    Velmora::SpriteRenderer* theLock = nullptr;
    Velmora::BoxCollider2D* hit = nullptr;

    void InitData() { chimsTrenCanh.clear(); }
    ChimElement* AddChim(int id);
    int GetIdOnTop() const;
    ChimElement* GetSingleChimOnTop() const;
    std::vector<ChimElement*> GetChimsOnTop() const;
    std::vector<ChimElement*> GetChimsOnTopRewind(int chimMoves);
    Velmora::Vec3 GetPosToMoving() const;
    Velmora::Vec3 GetPosToRewind() const;
    bool IsCanhCayWin() const;
    bool IsNotEmpty() const { return !chimsTrenCanh.empty(); }
    void RemoveChimsLeave();
    void InitLockByOne(bool isLock);
    void OpenLockByOne();
    void SetDau(bool isXanh, bool isState);
    bool mirrored() const { return gameObject->transform.localScale.x < 0; }
    // Where a tap lands on this branch (the middle of its perches), in world units.
    Velmora::Vec2 TapPoint() const;
};

class Bird_Boom : public Velmora::Component {
  public:
    Velmora::TextRenderer* timeTxt = nullptr;
    int timeCount = 0;
    Velmora::Transform* gFollow = nullptr;
    bool canFollow = false;
    bool canCountBoom = true;
    bool exploded = false;
    Velmora::SpriteRenderer* boomSpr = nullptr;
    Velmora::GameObject* boomVfx = nullptr;

    void Boom_BoomInit(int timeC, Velmora::Transform* targetChim);
    void Boom_StartCount();
    void LateUpdate() override;
};

// Makes birds and branches from their templates; every level is a fresh scene.
class ChimPooling : public Velmora::Component {
  public:
    static inline ChimPooling* Instance = nullptr;
    Velmora::Template chimTemplate, canhCayTemplate;
    std::vector<ChimElement*> chims;
    std::vector<CanhCayControl*> canhCays;
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    ChimElement* GetChim();
    CanhCayControl* GetCanhCay();
};

// The drawing of each kind, as the resource "BirdPrefaps/chim{k+1}" would give it.
Velmora::Template BirdPrefap(int kind);
