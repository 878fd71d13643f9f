#pragma once
// The game registry: the games that exist in this build, in the order of the hub's buttons. The
// hub never names a game; the app feeds the registry from the game modules at start-up.
#include <functional>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/painter.h"
#include "platform/render.h"

class DataGW {
  public:
    struct Game {
        std::string name;           // title on the button and, unchanged, the scene the button loads
        Velmora::SpritePtr avatar;  // the picture on the button (drawn from drawAvatar when unset)
        int levelMax = 0;           // shown after the slash
        std::string keyLevel;       // preference key holding the level reached (read as an integer)
        Velmora::Color accent = Velmora::Color::Hex(0x4f8cff);
        std::function<Velmora::Image(int size)> drawAvatar;  // optional painter of the avatar
        // A game without levels: when set, the line reads this word and the stored value
        // ("BEST 1200") in place of "reached/levelMax".
        std::string valueLabel;
    };

    std::vector<Game> listGames;

    // The registry of the app.
    static DataGW& Instance();
    // Appends a game (a later entry with the same name replaces the earlier one in place).
    static void Register(Game game);
    // Empties the registry (tests).
    static void Clear();
    // The avatar sprite of a game at `size` pixels: `avatar`, else drawn from drawAvatar, else a
    // plain tile in the accent colour with the title's first letter.
    static Velmora::SpritePtr AvatarOf(const Game& game, int size);
};
