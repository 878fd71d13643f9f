/*
 * Carries out a tile's slides, turns and drag feedback, while the board model decides whether a
 * turn is allowed. A turn asks the board first, copies the new openings through SyncFromBoard,
 * then rotates the picture. Slides and feedback both write the tile's position, so a slide cancels
 * running feedback, and feedback holds off while a slide runs. Move changes X and Y at once, which
 * makes RestPosition the slide's target from its first frame.
 */
#include "games/tumbleway/TW_Tile.h"

#include <cmath>

#include "games/tumbleway/TW_SoundManager.h"
#include "games/tumbleway/rules/Side.h"
#include "platform/tweens_on.h"

namespace Velmora::Tumbleway {

void TW_Tile::SetForceDirection(int value) {
    int side = MarkerToSide(value);
    if (side < 0) {
        forceDirect = -1;
        return;
    }
    GameObject* arrows[4] = {left, up, right, down};
    if (!arrows[side]) return;
    arrows[side]->SetActive(true);
    forceDirect = side;
}

void TW_Tile::SetSprite(const SpritePtr& lockedSprite, const SpritePtr& unlockedSprite, bool lockedState) {
    if (body) body->sprite = lockedState ? lockedSprite : unlockedSprite;
}

void TW_Tile::Move(int targetX, int targetY, bool sound) {
    if (locked) return;
    X = targetX;
    Y = targetY;
    float unit = CONFIG::SIZEOFUNIT / 100.f;
    // With SIZEOFUNIT 100 and offset.x 1.5, column 2 lands at world x 0.5.
    Vec3 target{targetX * unit - CONFIG::offset.x, targetY * unit - CONFIG::offset.y, 0};
    // Only the previous slide stops: the intro may still be growing the tile.
    if (moveTween_) moveTween_->Kill();
    // A shake or a return to rest left running would write the position against the slide.
    if (feedbackTween_) feedbackTween_->Kill();
    moveTween_ = Tw::Move(transform(), target, 0.2f);
    if (sound) {
        if (auto* sounds = TW_SoundManager::Instance) sounds->SlideSound();
    }
}

Vec3 TW_Tile::RestPosition() const {
    const float unit = CONFIG::SIZEOFUNIT / 100.f;
    return {X * unit - CONFIG::offset.x, Y * unit - CONFIG::offset.y, transform().position().z};
}

void TW_Tile::Lean(Vec2 offset) {
    if (Sliding() || (feedbackTween_ && feedbackTween_->IsPlaying())) return;
    const Vec3 rest = RestPosition();
    transform().SetPosition({rest.x + offset.x, rest.y + offset.y, rest.z});
}

void TW_Tile::Shake(Vec2 axis) {
    if (Sliding()) return;
    if (feedbackTween_) feedbackTween_->Kill();
    const Vec3 rest = RestPosition();
    // Three quick swings that die away, about a twentieth of a cell.
    const float amplitude = 0.05f * CONFIG::SIZEOFUNIT / 100.f;
    feedbackTween_ = Tw::Value(
        0.f, 1.f, 0.24f,
        [this, rest, axis, amplitude](float t) {
            // The sine makes three full swings while (1 - t) shrinks them to nothing, so the tile
            // ends at rest. At t = 1/12 the swing is about 0.92 of the amplitude.
            const float swing = std::sin(t * 6.f * 3.14159265f) * (1.f - t) * amplitude;
            transform().SetPosition({rest.x + axis.x * swing, rest.y + axis.y * swing, rest.z});
        },
        gameObject);
}

void TW_Tile::Unlean() {
    if (Sliding() || (feedbackTween_ && feedbackTween_->IsPlaying())) return;
    const Vec3 rest = RestPosition();
    // Already at rest: no tween is started, so a Lean that follows is not refused.
    if (Vec2::Distance(transform().position().xy(), rest.xy()) < 1e-5f) return;
    feedbackTween_ = Tw::Move(transform(), rest, 0.08f);
}

void TW_Tile::SyncFromBoard() {
    if (board && boardIndex >= 0) direction = board->Tile(boardIndex).direction;
}

bool TW_Tile::OnStartClicked() {
    if (!canRotate || isShuff) return false;
    if (!board || !board->Turn(X, Y)) return false;
    SyncFromBoard();
    isShuff = true;
    if (rotateTransform) {
        float target = AngleFor(board->Tile(boardIndex).quarterTurns);
        Tweens::Kill(rotateTransform);
        turnTween_ = Tw::Rotate(*rotateTransform, target, 0.1f);
        turnTween_->OnComplete([this] { isShuff = false; });
    } else {
        isShuff = false;
    }
    if (auto* sounds = TW_SoundManager::Instance) sounds->SlideSound();
    return true;
}

bool TW_Tile::OnBackRotate() {
    if (!canRotate) return false;
    if (!board || !board->BackTurn(X, Y)) return false;
    SyncFromBoard();
    if (rotateTransform) {
        // A turn still running is cut short: the picture goes straight to the restored angle.
        Tweens::Kill(rotateTransform);
        rotateTransform->localRotation = AngleFor(board->Tile(boardIndex).quarterTurns);
    }
    // A turn cut short may never reach its own callback, and the tile would go on refusing taps.
    isShuff = false;
    return true;
}

}  // namespace Velmora::Tumbleway
