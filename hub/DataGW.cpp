/*
 * Holds the registered games in one process-wide list where the title is the identity, and
 * produces the picture for a game's button. Registration and clearing change that list, while the
 * avatar lookup works from the entry it is given and the sprite cache.
 */
#include "hub/DataGW.h"

#include <algorithm>
#include <map>

#include "platform/log.h"
#include "platform/sprites.h"

using namespace Velmora;

DataGW& DataGW::Instance() {
    // Created on first use, so games can be registered from any start-up code without depending on
    // initialization order.
    static DataGW registry;
    return registry;
}

void DataGW::Register(Game game) {
    if (game.name.empty()) {
        Log::Error("Error: a game without a name cannot join the hub; skipped");
        return;
    }
    for (auto& g : Instance().listGames) {
        if (g.name == game.name) {
            g = std::move(game);
            return;
        }
    }
    Instance().listGames.push_back(std::move(game));
}

void DataGW::Clear() {
    Instance().listGames.clear();
}

SpritePtr DataGW::AvatarOf(const Game& game, int size) {
    if (game.avatar) return game.avatar;
    // Clamped before the key is built, so sizes 4 and 16 share one cached sprite.
    size = std::clamp(size, 16, 1024);
    std::string key = "hub/avatar/" + game.name + "/" + std::to_string(size);
    if (SpritePtr cached = Sprites::Find(key)) return cached;
    if (game.drawAvatar) {
        Image image = game.drawAvatar(size);
        // The pixel count must match the stated size as well; a mismatch falls through to the
        // plain tile.
        if (image.width > 0 && image.height > 0 &&
            image.pixels.size() == size_t(image.width) * image.height) {
            // Sprites::Paint caches by key: paint the module's picture into it once.
            return Sprites::Paint(key, image.width, image.height,
                                  [&image](Painter& p) { p.image() = image; });
        }
        Log::Error("Error: the avatar of \"" + game.name + "\" came back empty; drawing a plain one");
    }
    Color accent = game.accent;
    // Stored under the same key as a drawn avatar, so a failed painter is not called again while
    // this sprite stays cached.
    return Sprites::Paint(key, size, size, [size, accent](Painter& p) {
        float s = float(size);
        p.EmbossedTile({s * 0.06f, s * 0.06f, s * 0.88f, s * 0.88f}, s * 0.2f, accent);
        p.FillStar({s * 0.5f, s * 0.52f}, s * 0.26f, s * 0.11f, 5, 0, Color(1, 1, 1, 0.92f));
    });
}
