#pragma once
// A numbered block on the board: its number, its cell, the text that shows the number and the
// tile that grows in when the level pops in and pulses when the level is won.
#include "platform/object.h"
#include "platform/render.h"
#include "platform/tween.h"

class ORB_Block : public Velmora::Component {
  public:
    int ID = 0;
    int X = 0;
    int Y = 0;
    int Type = 0;  // carried from the level file, not read
    Velmora::TextRenderer* textDisplay = nullptr;
    Velmora::Transform* tile = nullptr;
    Velmora::SpriteRenderer* face = nullptr;  // the tile's picture, shaded by the number's goal row

    // Sets the number and the cell, shows the number and stands the block on its cell.
    void SetInfor(int id, int x, int y, int type);
    // Slides to the cell over 0.2 s and takes its place in the manager's matrix.
    void Move(int x, int y);
    // The pop-in: the tile grows to full size over 0.1 s.
    Velmora::TweenPtr ScaleUp();
    // The win pulse: the tile shrinks to 0.6 over 0.2 s and grows back over 0.2 s.
    Velmora::TweenPtr ScaleWin();
};
