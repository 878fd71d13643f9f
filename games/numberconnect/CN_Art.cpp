#include "games/numberconnect/CN_Art.h"

#include "platform/palette.h"

namespace Velmora::ChainsNumber::Art {

Image Avatar(int size) {
    Painter p(size, size);
    const Color accent = Palette::GameAccent("numberconnect");
    const float s = static_cast<float>(size);
    p.FillRoundedRectGradient({0, 0, s, s}, s * 0.2f, Shade(accent, 0.15f), Shade(accent, -0.35f));
    const float cell = s * 0.26f;
    const float gap = s * 0.04f;
    const float left = (s - 3 * cell - 2 * gap) / 2;
    auto centre = [&](int x, int y) {
        return Vec2{left + x * (cell + gap) + cell / 2, left + y * (cell + gap) + cell / 2};
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            p.EmbossedTile({left + x * (cell + gap), left + y * (cell + gap), cell, cell}, cell * 0.2f,
                           Color::Hex(0xE8ECF7));
    const int chain[][2] = {{0, 2}, {0, 1}, {1, 0}, {2, 1}, {1, 2}, {2, 2}};
    for (size_t i = 1; i < std::size(chain); ++i)
        p.Line(centre(chain[i - 1][0], chain[i - 1][1]), centre(chain[i][0], chain[i][1]), s * 0.06f,
               Color::Hex(0xFFB703));
    for (const auto& c : chain) p.FillCircle(centre(c[0], c[1]), s * 0.055f, Shade(accent, -0.2f));
    return p.Take();
}

}  // namespace Velmora::ChainsNumber::Art
