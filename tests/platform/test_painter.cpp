/*
 * Paints shapes with Painter into small images and checks them by arithmetic on the pixels instead
 * of against stored pictures. The alpha of an opaque white shape adds up to its area, its
 * alpha-weighted centre gives its position, and single pixels settle edges, corners and blending.
 * Tables of named cases pair a draw function with the expected result, and a case starts from a
 * fresh Painter so nothing carries over. ErrorLog takes over the shared log sink for the cases
 * that must report an error. The palette tests skip painting where they can: ToLab turns colours
 * into points whose distance stands for visible difference.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/painter.h"
#include "platform/palette.h"

// A private copy of the PNG reader, so the round trip checks the bytes on disk.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace Velmora {
namespace {

// The cast only lets callers pass a const Painter; nothing is written through it. Coordinates
// outside the image unpack as clear black, since At returns 0 there.
Rgba8 PixelAt(const Painter& p, int x, int y) {
    return UnpackRgba8(const_cast<Painter&>(p).image().At(x, y));
}

// Sums coverage in pixels: a full pixel adds 1 and a half covered one about 0.5. The result equals
// an area only for an opaque colour on a clear image.
double AlphaSum(Painter& p) {
    double sum = 0;
    for (uint32_t px : p.image().pixels) sum += UnpackRgba8(px).a / 255.0;
    return sum;
}

// Counts edge pixels, those neither clear nor full; the comparison adds 0 or 1 to the count.
int CountPartial(Painter& p) {
    int n = 0;
    for (uint32_t px : p.image().pixels) {
        uint8_t a = UnpackRgba8(px).a;
        n += a > 0 && a < 255;
    }
    return n;
}

// Captures error lines for the duration of a test.
struct ErrorLog {
    std::vector<std::string> lines;
    ErrorLog() {
        // The sink holds a pointer to this object, so an ErrorLog must stay where it was built: a
        // copy would not receive lines, and its destructor would remove the sink early.
        Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) lines.emplace_back(line);
        });
    }
    // Installs an empty sink, not whichever one was there before. It runs before `lines` is
    // destroyed, so no later message is appended to a dead vector.
    ~ErrorLog() { Log::SetSink({}); }
};

TEST(Painter, RectCoverageFollowsFractionalEdges) {
    Painter p(40, 40);
    p.FillRect({10.25f, 5, 10, 10.5f}, Color::White());
    // The rect spans x 10.25 to 20.25 and y 5 to 15.5, so this pixel is wholly inside.
    EXPECT_EQ(PixelAt(p, 15, 10).a, 255);
    EXPECT_EQ(PixelAt(p, 9, 10).a, 0);
    EXPECT_NEAR(PixelAt(p, 10, 10).a, 0.75 * 255, 1);  // left edge covers 3/4 of column 10
    EXPECT_NEAR(PixelAt(p, 20, 10).a, 0.25 * 255, 1);  // right edge at 20.25
    EXPECT_NEAR(PixelAt(p, 15, 15).a, 0.5 * 255, 1);   // bottom edge at 15.5
    EXPECT_EQ(PixelAt(p, 15, 16).a, 0);
    // A rect given with a negative width is the same rect.
    Painter q(40, 40);
    // Starting at 20.25 and going 10 to the left gives the same 10.25 to 20.25 span. These values
    // are exact in float, so the images can be compared bit for bit.
    q.FillRect({20.25f, 5, -10, 10.5f}, Color::White());
    EXPECT_EQ(p.image().pixels, q.image().pixels);
}

// The summed coverage of an anti-aliased shape is its true area: too much or too little
// means fat or eroded edges, however smooth they look.
struct AreaCase {
    const char* name;
    std::function<void(Painter&)> draw;
    // In square pixels, worked out from geometry; it matches AlphaSum because the shapes are drawn
    // in opaque white.
    double area;
};

TEST(Painter, ShapesCoverTheirAreaWithSoftEdges) {
    const double pi = 3.14159265358979;
    const std::vector<AreaCase> cases{
        {"circle",
         [](Painter& p) {
             p.FillCircle({50.3f, 49.6f}, 30, Color::White());
         },
         pi * 900},
        {"ellipse",
         [](Painter& p) {
             p.FillEllipse({50, 50}, {40, 20}, Color::White());
         },
         pi * 800},
        {"rounded rect",
         [](Painter& p) {
             // The four square corners lose (4 - pi) * 15 * 15, about 193, so 4800 becomes about
             // 4607.
             p.FillRoundedRect({10.5f, 20, 80, 60}, 15, Color::White());
         },
         80 * 60 - (4 - pi) * 225},
        {"frame",
         [](Painter& p) {
             // The stroke lies wholly inside the rect: 6 off each side leaves a hole of 80 - 12 =
             // 68, and 6400 - 4624 = 1776. The half-pixel origin makes even these straight edges
             // partly covered.
             p.StrokeRoundedRect({10.5f, 10.5f, 80, 80}, 0, 6, Color::White());
         },
         80 * 80 - 68 * 68},
        {"ring",
         [](Painter& p) {
             // The width is centred on the radius: the ring runs from 26 to 34, and pi * (34 * 34
             // - 26 * 26) equals 2 * pi * 30 * 8.
             p.Ring({50, 50}, 30, 8, Color::White());
         },
         2 * pi * 30 * 8},
        {"triangle",
         [](Painter& p) {
             p.FillPolygon({{10, 90}, {50, 10.5f}, {90, 90}}, Color::White());
         },
         0.5 * 80 * 79.5},
        {"round-capped line",
         [](Painter& p) {
             // The line is about 72.1 long, giving 721 for the body; the two round caps are half
             // discs of radius 5 and add about 78.5 together.
             p.Line({20, 30}, {80, 70}, 10, Color::White());
         },
         std::sqrt(60.0 * 60 + 40 * 40) * 10 + pi * 25},
        {"butt-capped line",
         [](Painter& p) {
             // The last argument turns the round caps off, so only length times width remains.
             p.Line({20, 30}, {80, 70}, 10, Color::White(), false);
         },
         std::sqrt(60.0 * 60 + 40 * 40) * 10},
        {"square star",
         [](Painter& p) {
             // With an inner radius of 40 * sqrt(0.5), about 28.3, the inner points fall on the
             // middle of the straight sides. The star becomes a square with a diagonal of 80, and
             // 80 * 80 / 2 = 3200.
             p.FillStar({50, 50}, 40, 40 * std::sqrt(0.5f), 4, 45, Color::White());
         },
         2 * 40 * 40},  // a square whose corners lie 40 from the centre
    };
    for (const AreaCase& c : cases) {
        Painter p(100, 100);
        c.draw(p);
        // One percent plus two pixels of slack: about 30 for the circle's 2827, about 9 for the
        // butt-capped line's 721. An edge fat by half a pixel all round the circle would add about
        // 94 and fail.
        EXPECT_NEAR(AlphaSum(p), c.area, c.area * 0.01 + 2) << c.name;
        EXPECT_GT(CountPartial(p), 20) << c.name << ": edges should be anti-aliased";
    }
}

TEST(Painter, ShapesLandWhereAsked) {
    Painter p(100, 100);
    p.FillCircle({30.5f, 60.5f}, 10, Color::White());
    double sx = 0, sy = 0, sum = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            double a = PixelAt(p, x, y).a;
            // Pixel x covers x to x + 1, so its centre is at x + 0.5. Without the half, both means
            // would come out half a pixel too low.
            sx += a * (x + 0.5), sy += a * (y + 0.5), sum += a;
        }
    EXPECT_NEAR(sx / sum, 30.5, 0.05);
    EXPECT_NEAR(sy / sum, 60.5, 0.05);

    // A five-point star with no rotation points straight up, with a notch at the bottom.
    Painter star(100, 100);
    star.FillStar({50, 50}, 40, 16, 5, 0, Color::White());
    // The top point is at y = 50 - 40 = 10, so row 13 is just inside it. At the bottom the notch
    // ends at y = 50 + 16 = 66, which leaves row 86 clear until the star is turned by 180 degrees.
    EXPECT_EQ(PixelAt(star, 49, 13).a, 255);
    EXPECT_EQ(PixelAt(star, 49, 86).a, 0);
    Painter turned(100, 100);
    turned.FillStar({50, 50}, 40, 16, 5, 180, Color::White());
    EXPECT_EQ(PixelAt(turned, 49, 86).a, 255);

    // The arrow's head is at `to` and is wider than its shaft.
    Painter arrow(100, 100);
    arrow.Arrow({10, 50}, {90, 50}, 6, 20, Color::White());
    EXPECT_EQ(PixelAt(arrow, 87, 49).a, 255);
    EXPECT_EQ(PixelAt(arrow, 12, 49).a, 255);
    // Row 56 is more than 6 from the axis at y = 50, beyond the shaft's half width of 3, so only
    // the head can cover it.
    EXPECT_EQ(PixelAt(arrow, 40, 56).a, 0);    // beside the shaft
    EXPECT_EQ(PixelAt(arrow, 75, 56).a, 255);  // within the head
    EXPECT_EQ(PixelAt(arrow, 93, 49).a, 0);
}

TEST(Painter, CompositesPremultipliedOver) {
    struct Case {
        const char* name;
        Color under;
        Color over;
        // Premultiplied bytes, as they are stored in the image. For half on half, red 0.5 lies
        // over blue 0.5 * (1 - 0.5) = 0.25, and alpha is 0.5 + 0.5 * 0.5 = 0.75, giving 128, 0,
        // 64, 191.
        Rgba8 expected;
    };
    const std::vector<Case> cases{
        {"half red on clear", Color::Clear(), Color(1, 0, 0, 0.5f), {128, 0, 0, 128}},
        {"half red on blue", Color(0, 0, 1), Color(1, 0, 0, 0.5f), {128, 0, 128, 255}},
        {"opaque replaces", Color(0, 1, 0), Color(1, 1, 1), {255, 255, 255, 255}},
        {"half on half", Color(0, 0, 1, 0.5f), Color(1, 0, 0, 0.5f), {128, 0, 64, 191}},
        {"clear changes nothing", Color(0.2f, 0.4f, 0.6f), Color(1, 1, 1, 0), {51, 102, 153, 255}},
    };
    for (const Case& c : cases) {
        Painter p(4, 4);
        p.Clear(c.under);
        // Covers the image edge to edge, so the sampled pixel has full coverage and shows blending
        // alone.
        p.FillRect({0, 0, 4, 4}, c.over);
        Rgba8 got = PixelAt(p, 1, 1);
        EXPECT_NEAR(got.r, c.expected.r, 1) << c.name;
        EXPECT_NEAR(got.g, c.expected.g, 1) << c.name;
        EXPECT_NEAR(got.b, c.expected.b, 1) << c.name;
        EXPECT_NEAR(got.a, c.expected.a, 1) << c.name;
    }
    // Premultiplied pixels never hold more colour than alpha.
    Painter soft(40, 40);
    soft.GlossyBall({20, 20}, 15, Color(1, 0.8f, 0.2f, 0.7f));
    for (uint32_t px : soft.image().pixels) {
        Rgba8 v = UnpackRgba8(px);
        // An assert, not an expect, so that one broken blend stops at its first pixel instead of
        // reporting hundreds.
        ASSERT_LE(std::max({v.r, v.g, v.b}), v.a);
    }
}

TEST(Painter, GradientsRunFromTopToBottom) {
    Painter p(64, 256);
    p.VerticalGradient(Color::Hex(0x1E2A44), Color::Hex(0x10131F));
    // Averaging a row gives fractions of a level, which lets slow gradients be compared more
    // finely than single bytes allow.
    auto rowMeanBlue = [&](int y) {
        double sum = 0;
        for (int x = 0; x < 64; ++x) sum += PixelAt(p, x, y).b;
        return sum / 64;
    };
    EXPECT_NEAR(rowMeanBlue(0), 0x44, 1);
    EXPECT_NEAR(rowMeanBlue(255), 0x1F, 1);
    // Blue falls from 68 to 31 over 255 rows, about 2.3 levels per 16 rows, so neighbouring
    // samples must differ strictly.
    for (int y = 16; y < 256; y += 16) EXPECT_LT(rowMeanBlue(y), rowMeanBlue(y - 16));
    EXPECT_EQ(PixelAt(p, 10, 10).a, 255);

    Painter tile(40, 100);
    tile.FillRoundedRectGradient({0, 0, 40, 100}, 8, Color(1, 0, 0), Color(0, 0, 1));
    // Row 2 is about 2.5 percent of the way down, where an even mix has red near 249; the bound of
    // 240 leaves room for that.
    EXPECT_GT(PixelAt(tile, 20, 2).r, 240);
    EXPECT_GT(PixelAt(tile, 20, 97).b, 240);
    EXPECT_EQ(PixelAt(tile, 0, 0).a, 0);  // the corner is rounded off
}

TEST(Painter, CompositesStayInsideTheirBounds) {
    Painter p(120, 120);
    p.GlossyBall({40, 40}, 30, Palette::Piece(0));
    p.EmbossedTile({75, 75, 40, 40}, 8, Palette::Piece(1));
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x) {
            // One pixel beyond the radius of 30 is allowed for the soft edge. The tile gets no
            // such margin because its sides lie on whole pixels.
            bool inBall = std::hypot(x + 0.5 - 40, y + 0.5 - 40) < 31;
            bool inTile = x >= 75 && x < 115 && y >= 75 && y < 115;
            if (!inBall && !inTile) ASSERT_EQ(PixelAt(p, x, y).a, 0) << x << "," << y;
        }
    // Lit from the upper left: the ball is lighter there than at its lower right.
    auto lightness = [&](int x, int y) {
        Rgba8 v = PixelAt(p, x, y);
        return v.r + v.g + v.b;
    };
    EXPECT_GT(lightness(28, 30), lightness(55, 55));
    EXPECT_EQ(PixelAt(p, 40, 40).a, 255);
    // The tile's top is lighter than the base colour and its lower side darker.
    EXPECT_GT(lightness(95, 80), lightness(95, 108));
}

TEST(Painter, HandPointsUpLeftFromItsTip) {
    Painter p(200, 200);
    Vec2 tip{60, 30};
    p.Hand(tip, 150, Color::White(), Color::Black());
    // Both start past the last pixel, so a hand that painted nothing leaves top at 200 and fails
    // the check below.
    int top = 200, left = 200;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (PixelAt(p, x, y).a > 0) top = std::min(top, y), left = std::min(left, x);
    EXPECT_NEAR(top, tip.y, 2);
    // The body of the hand lies below and to the right of its fingertip.
    EXPECT_GT(left, tip.x - 25);
    Rgba8 finger = PixelAt(p, int(tip.x + 10), int(tip.y + 20));  // along the finger, inside the outline
    EXPECT_EQ(finger.a, 255);
    EXPECT_GT(finger.r, 200);
    // Together with the check on `top`, this bounds how far the outline may stick out above the
    // tip.
    EXPECT_EQ(PixelAt(p, int(tip.x), int(tip.y) - 4).a, 0);
}

TEST(Painter, BadInputPaintsNothingAndNeverCrashes) {
    const float nan = std::nanf("");
    const std::vector<std::pair<const char*, std::function<void(Painter&)>>> cases{
        {"nan circle",
         [&](Painter& p) {
             p.FillCircle({nan, 5}, 4, Color::White());
         }},
        {"nan polygon",
         [&](Painter& p) {
             // One bad corner voids the whole polygon, even though the others are valid.
             p.FillPolygon({{0, 0}, {nan, 5}, {9, 9}}, Color::White());
         }},
        {"far away rect",
         [](Painter& p) {
             // At this size a float cannot hold the extra 10, so the right edge rounds back to the
             // left one.
             p.FillRect({-1e30f, -1e30f, 10, 10}, Color::White());
         }},
        {"huge rect origin",
         [](Painter& p) {
             // The far edge, 2e30, is still a finite float but far outside the range of int;
             // converting it before clamping to the image would be undefined behaviour.
             p.FillRect({1e30f, 1e30f, 1e30f, 1e30f}, Color::White());
         }},
        {"negative radius",
         [](Painter& p) {
             p.FillCircle({5, 5}, -3, Color::White());
         }},
        {"two points",
         [](Painter& p) {
             p.FillPolygon({{0, 0}, {9, 9}}, Color::White());
         }},
        {"one-point star",
         [](Painter& p) {
             p.FillStar({8, 8}, 6, 3, 1, 0, Color::White());
         }},
        {"zero-length arrow",
         [](Painter& p) {
             // With both ends equal there is no direction, and normalising it would divide by
             // zero.
             p.Arrow({5, 5}, {5, 5}, 2, 4, Color::White());
         }},
        {"zero-size hand",
         [](Painter& p) {
             p.Hand({5, 5}, 0, Color::White(), Color::Black());
         }},
        {"empty field",
         [](Painter& p) {
             p.FillDistanceField({0, 0, 16, 16}, nullptr, Color::White());
         }},
    };
    for (const auto& [name, draw] : cases) {
        Painter p(16, 16);
        draw(p);
        // Exactly zero, without tolerance: not even one faint pixel may be touched.
        EXPECT_EQ(AlphaSum(p), 0) << name;
    }
    // Set up before the painter, so an error logged by its constructor is caught as well as one
    // from the calls after it.
    ErrorLog log;
    Painter empty(-5, 10);
    EXPECT_EQ(empty.image().pixels.size(), 0u);
    empty.GlossyBall({0, 0}, 10, Color::White());
    empty.VerticalGradient(Color::White(), Color::Black());
    // Reading from an image without pixels must give 0 instead of touching memory.
    EXPECT_EQ(empty.image().At(0, 0), 0u);
    EXPECT_FALSE(log.lines.empty());
}

TEST(Painter, TakeHandsOverTheImageAndLeavesABlankOne) {
    Painter p(8, 6);
    p.Clear(Color::White());
    Image taken = p.Take();
    EXPECT_EQ(taken.width, 8);
    EXPECT_EQ(taken.height, 6);
    EXPECT_EQ(UnpackRgba8(taken.At(7, 5)), (Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(taken.At(8, 0), 0u);  // outside
    EXPECT_EQ(p.image().width, 8);
    // The painter keeps its size and gets 8 * 6 = 48 clear pixels, so it can be painted on again
    // after Take.
    EXPECT_EQ(p.image().pixels, std::vector<uint32_t>(48, 0u));
    // Bytes in memory are R, G, B, A.
    Painter red(1, 1);
    red.Clear(Color(1, 0, 0, 1));
    // Reads the pixel byte by byte, so the check is on the order in memory and not on how the
    // 32-bit value is packed.
    const auto* bytes = reinterpret_cast<const uint8_t*>(red.image().pixels.data());
    EXPECT_EQ(bytes[0], 255);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[3], 255);
}

TEST(Painter, PngRoundTripKeepsStraightAlpha) {
    Painter p(20, 10);
    p.FillRect({0, 0, 10, 10}, Color(1, 0, 0, 0.5f));
    p.FillRect({10, 0, 10, 10}, Color(0.2f, 0.4f, 1));
    // The process id keeps test processes running side by side from writing the same file.
    std::string path = testing::TempDir() + "painter_roundtrip_" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(WritePng(p.image(), path));
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for four channels whatever the file holds, so the offsets below can count
    // on 4 bytes per pixel.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w, 20);
    EXPECT_EQ(h, 10);
    // Half-transparent red is stored as full red at half alpha, not as dark red.
    EXPECT_EQ(data[0], 255);
    EXPECT_EQ(data[1], 0);
    // Half of 255 is 127.5, which may be rounded either way.
    EXPECT_NEAR(data[3], 128, 1);
    // Row 5, column 15: (5 * 20 + 15) * 4 = byte 460, in the middle of the second rect.
    const unsigned char* right = data + (5 * 20 + 15) * 4;
    EXPECT_NEAR(right[0], 51, 1);
    EXPECT_NEAR(right[2], 255, 1);
    EXPECT_EQ(right[3], 255);
    stbi_image_free(data);
    std::remove(path.c_str());

    ErrorLog log;
    EXPECT_FALSE(WritePng(p.image(), "/nonexistent-folder/x.png"));
    EXPECT_FALSE(WritePng(Image{}, path));
    // Exactly one error for each refused write: the folder that does not exist and the image
    // without pixels.
    EXPECT_EQ(log.lines.size(), 2u);
}

// ---- the palette --------------------------------------------------------------------------

// Colour as seen with a colour-vision deficiency (Machado et al. 2009, full severity), then
// in CIE Lab so that distances match what an eye tells apart.
struct Lab {
    double l, a, b;
};

// `m` is a row-by-row 3x3 matrix for the kind of sight; the identity gives normal vision. The path
// is stored colour, linear light, matrix, XYZ, then Lab.
Lab ToLab(Color c, const double (*m)[3]) {
    // Undoes the sRGB curve, because the matrices and the XYZ weights apply to linear light.
    auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    double in[3] = {lin(c.r), lin(c.g), lin(c.b)}, rgb[3];
    // The matrices can leave the range: for pure yellow the first protan row gives 0.152 + 1.053 =
    // 1.205, which is cut to 1.
    for (int i = 0; i < 3; ++i)
        rgb[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
    // Dividing by the white point makes white come out at 1 on all three axes, so its lightness is
    // 100 and its `a` and `b` are about 0.
    double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    // The cube root is too steep near zero, so a straight piece takes over there; the two meet at
    // about 0.2069 when t is 0.008856.
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Distance(Lab p, Lab q) {
    return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b));
}

TEST(Palette, PieceColoursStayApartUnderColourBlindness) {
    const double normal[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const double protan[3][3] = {
        {0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}};
    const double deutan[3][3] = {
        {0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}};
    const double tritan[3][3] = {
        {1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}};
    // Holds pointers to the arrays above, not copies, so those must outlive it.
    const std::vector<std::pair<const char*, const double(*)[3]>> visions{
        {"normal", normal}, {"protanopia", protan}, {"deuteranopia", deutan}, {"tritanopia", tritan}};
    for (const auto& [name, matrix] : visions) {
        for (size_t i = 0; i < Palette::kPieces.size(); ++i) {
            Lab li = ToLab(Palette::kPieces[i], matrix);
            EXPECT_GT(li.l, 40) << name << ": piece " << i << " is too dark for the background";
            // Starting at i + 1 compares each pair once and never a colour with itself.
            for (size_t j = i + 1; j < Palette::kPieces.size(); ++j)
                EXPECT_GT(Distance(li, ToLab(Palette::kPieces[j], matrix)), 12)
                    << name << ": pieces " << i << ", " << j;
        }
    }
    EXPECT_EQ(Palette::Piece(12), Palette::Piece(0));
    // A plain % would leave -1 negative in C++, so the index has to be wrapped upwards to reach
    // the end of the list.
    EXPECT_EQ(Palette::Piece(-1), Palette::Piece(11));
}

TEST(Palette, TheTenAccentsStayApart) {
    // Accents are judged under normal sight only, but with a higher bar than the pieces: 20
    // instead of 12.
    const double normal[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (size_t i = 0; i < Palette::kAccents.size(); ++i)
        for (size_t j = i + 1; j < Palette::kAccents.size(); ++j)
            EXPECT_GT(Distance(ToLab(Palette::kAccents[i], normal), ToLab(Palette::kAccents[j], normal)), 20)
                << "accents " << i << " and " << j;
}

TEST(Palette, SymbolsAreDistinctAndFitTheirSquare) {
    // Two symbols with the same mask become one entry, so the final size check finds duplicates.
    std::set<std::vector<bool>> masks;
    for (int i = 0; i < Palette::kSymbolCount; ++i) {
        Painter p(40, 40);
        DrawSymbol(p, i, {20, 20}, 24, Color::White());
        std::vector<bool> mask;
        double sum = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                uint8_t a = PixelAt(p, x, y).a;
                mask.push_back(a > 127);
                sum += a / 255.0;
                // A symbol of size 24 centred on 20 spans 8 to 32, that is pixels 8 to 31; one
                // more pixel is allowed on each side.
                if (x < 7 || x > 32 || y < 7 || y > 32)
                    ASSERT_EQ(a, 0) << "symbol " << i << " at " << x << "," << y;
            }
        // At least 15 percent of the square, about 86 of its 576 pixels, must be covered.
        EXPECT_GT(sum, 24 * 24 * 0.15) << "symbol " << i << " is too faint to see";
        masks.insert(mask);
    }
    EXPECT_EQ(masks.size(), size_t(Palette::kSymbolCount));
}

}  // namespace
}  // namespace Velmora
