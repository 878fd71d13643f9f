#pragma once
// The keys the engine knows, from SDL's key codes (desktop and browser backends).
#include <SDL.h>

#include "platform/input.h"

namespace Velmora {

inline Key KeyFromSdl(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
            return Key::Enter;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_F12:
            return Key::F12;
        default:
            return Key::None;
    }
}

}  // namespace Velmora
