// Writes a contact sheet of the painter's shapes and house-style pieces (sheet.png) and every
// synthesizer recipe as a WAV file into a folder, to look at and listen to them outside the game.
//   preview_art OUT_DIR [SEED]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "games/kit/look/KitArt.h"
#include "platform/log.h"
#include "platform/painter.h"
#include "platform/palette.h"
#include "platform/progress.h"
#include "platform/synth.h"

using namespace Velmora;

namespace {

// Paints a 960 x 960 sheet of sample shapes, then renders each synthesizer recipe to its own WAV
// file in the same folder. The sheet is a grid of 6 x 6 cells filled in order by one running
// index: balls with symbols, accent tiles, then single cells that try out the other painter calls.
// The main function makes the folder, writes the sheet and the clips, and carries on after a
// failed write so that one run produces as much as it can. The exit code is 0 when everything was
// written, 1 when a write failed and 2 when the folder argument is missing.
Image ContactSheet() {
    const int cell = 160, columns = 6, rows = 6;
    Painter p(cell * columns, cell * rows);
    p.VerticalGradient(Palette::kBackgroundTop, Palette::kBackgroundBottom);
    // Top-left corner of cell i, filled row by row: cell 22 is column 4 of row 3, at (640, 480).
    auto at = [&](int i) { return Vec2{float(i % columns) * cell, float(i / columns) * cell}; };
    auto mid = [&](int i) { return at(i) + Vec2{cell / 2.f, cell / 2.f}; };
    int i = 0;
    for (int k = 0; k < 12; ++k, ++i) {
        p.GlossyBall(mid(i), 60, Palette::Piece(k));
        DrawSymbol(p, k, mid(i), 44, Color::White().WithAlpha(0.85f));
    }
    // The index carries on from the balls, so the tiles take cells 12 to 21 and the single samples
    // start at 22.
    for (int k = 0; k < 10; ++k, ++i) {
        Vec2 o = at(i);
        p.EmbossedTile({o.x + 16, o.y + 16, 128, 128}, 26, Palette::kAccents[size_t(k)]);
    }
    Vec2 o = at(i);
    p.Shadow({o.x + 24, o.y + 30, 112, 112}, 22, 16, Color::Black().WithAlpha(0.5f));
    p.FillRoundedRectGradient({o.x + 20, o.y + 20, 112, 112}, 22, Color::Hex(0x5BC0EB), Color::Hex(0x2272B8));
    o = at(++i);
    p.StrokeRoundedRect({o.x + 14, o.y + 14, 132, 132}, 24, 8, Kit::GameAccent("onestroke"));
    p.FillStar(mid(i), 50, 22, 5, 0, Color::Hex(0xFFD23F));
    o = at(++i);
    p.Ring(mid(i), 50, 10, Color::Hex(0x7CFFCB));
    p.FillCircle(mid(i), 26, Color::Hex(0xFF6B6B).WithAlpha(0.7f));
    o = at(++i);
    p.Arrow(o + Vec2{24, 130}, o + Vec2{136, 30}, 14, 42, Color::White());
    o = at(++i);
    p.Line(o + Vec2{20, 30}, o + Vec2{140, 60}, 12, Color::Hex(0xF15BB5));
    p.Line(o + Vec2{20, 80}, o + Vec2{140, 110}, 12, Color::Hex(0x00A6FB), false);
    // Thinner than a pixel and slightly slanted, to show how the painter renders hairlines.
    p.Line(o + Vec2{20, 140}, o + Vec2{140, 128}, 0.6f, Color::White());
    o = at(++i);
    p.FillEllipse(mid(i), {64, 34}, Color::Hex(0x8AC926));
    o = at(++i);
    p.FillPolygon({o + Vec2{20, 140}, o + Vec2{80, 20}, o + Vec2{140, 140}, o + Vec2{80, 100}},
                  Color::Hex(0xFF9F1C));
    o = at(++i);
    // Fractional corners and height show how edges that fall between pixels come out.
    p.FillRect({o.x + 20.5f, o.y + 20.25f, 60, 40.5f}, Color::Hex(0xE63946));
    p.FillRoundedRect({o.x + 60, o.y + 60, 80, 80}, 18, Color::Hex(0x9B5DE5).WithAlpha(0.6f));
    o = at(++i);
    p.Hand(o + Vec2{40, 22}, 130, Color::White(), Color::Hex(0x1E2A44));
    o = at(++i);
    p.Hand(o + Vec2{50, 40}, 64, Color::Hex(0xFFE0BD), Color::Black());
    // The twelve symbols stand in 3 columns and 4 rows beside the small hand; the last, k = 11,
    // lands at (140, 128) in the cell. This is cell 31, and a grid of 36 leaves four free.
    for (int k = 0; k < 12; ++k)
        DrawSymbol(p, k, o + Vec2{100.f + (k % 3) * 20.f, 20.f + (k / 3) * 36.f}, 16, Color::White());
    return p.Take();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR [SEED]\n", argv[0]);
        return 2;
    }
    std::string dir = argv[1];
    // Text that is not a number gives seed 0, while leaving the argument out gives 1.
    unsigned seed = argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : 1u;
    std::error_code error;  // a folder that cannot be made shows as failed writes below
    std::filesystem::create_directories(dir, error);
    bool ok = WritePng(ContactSheet(), dir + "/sheet.png");
    auto recipes = SynthRecipes();
    ProgressLine progress("synthesizing", long(recipes.size()));
    for (size_t k = 0; k < recipes.size(); ++k) {
        // The write stands left of &&, so it runs even when an earlier one failed; the other way
        // round, the first failure would skip all later clips.
        ok = WriteWav(Synthesize(recipes[k], seed), dir + "/" + recipes[k] + ".wav") && ok;
        progress.Update(long(k + 1));
    }
    progress.Finish();
    std::printf("%s: sheet.png and %zu clips\n", ok ? "wrote" : "FAILED writing", recipes.size());
    return ok ? 0 : 1;
}
