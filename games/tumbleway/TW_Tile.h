#pragma once
// One tile on the board: its picture, its collider for presses, and the slide and turn motions.
// The openings, lock and one-way marker live in the board model (rules/Board.h); the tile keeps
// a copy of what it shows and asks the board before it moves or turns, so the picture and the
// rules never disagree.
#include <array>

#include "games/tumbleway/rules/Board.h"
#include "games/tumbleway/rules/TileCatalogue.h"
#include "platform/object.h"
#include "platform/render.h"
#include "platform/tween.h"

namespace Velmora::Tumbleway {

// Shared layout values: one cell is SIZEOFUNIT / 100 world units; offset centres the board.
struct CONFIG {
    static inline int SIZEOFUNIT = 100;
    static inline Vec2 offset{0, 0};
    static inline bool isInTutorial = false;
};

class TW_Tile : public Component {
  public:
    // Authored on the template.
    Openings direction{};
    bool canRotate = false;
    Transform* rotateTransform = nullptr;  // the part that turns (the track groove)
    GameObject* left = nullptr;            // one-way arrows, hidden by default
    GameObject* up = nullptr;
    GameObject* right = nullptr;
    GameObject* down = nullptr;
    SpriteRenderer* body = nullptr;  // the tile's base picture

    // Set when the level is built.
    int ID = 0;
    int X = 0;
    int Y = 0;
    int type = 0;
    bool locked = false;
    bool finishTile = false;
    bool startTile = false;
    int forceDirect = -1;  // side the track may not be entered through, or -1
    bool isShuff = false;  // a turn is in progress
    int boardIndex = -1;   // this tile in the board model
    Board* board = nullptr;

    // 1 left, 2 right, 3 down, 4 up; anything else: no marker. A side without an arrow object
    // leaves the tile as it was.
    void SetForceDirection(int value);
    void SetSprite(const SpritePtr& lockedSprite, const SpritePtr& unlockedSprite, bool lockedState);
    // Slides to the cell origin of (targetX, targetY) over 0.2 s; a locked tile stays put.
    void Move(int targetX, int targetY, bool sound);
    // A turn by a tap: a quarter clockwise on screen over 0.1 s. False when the tile cannot turn
    // or the previous turn is still running (nothing changes then).
    bool OnStartClicked();
    // The undo of a turn: back a quarter at once.
    bool OnBackRotate();

    // Feedback while a finger holds the tile, leaving it at its cell: it leans by `offset`
    // (world units) toward the drag, unless it is sliding; a slide that cannot happen shakes
    // it briefly along `axis`; Unlean takes it back to rest.
    void Lean(Vec2 offset);
    void Shake(Vec2 axis);
    void Unlean();
    // The world position of its cell.
    Vec3 RestPosition() const;
    bool Sliding() const { return moveTween_ && moveTween_->IsPlaying(); }

    // The picture's angle for a number of quarter turns (clockwise on screen).
    static float AngleFor(int quarterTurns) { return -90.f * static_cast<float>(quarterTurns); }

  private:
    void SyncFromBoard();
    TweenPtr turnTween_;
    TweenPtr moveTween_;
    TweenPtr feedbackTween_;
};

}  // namespace Velmora::Tumbleway
