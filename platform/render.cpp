/*
 * Turns active world renderers into textured and plain triangles on an SDL renderer. RenderWorld
 * picks a camera, sorts the registered renderers and has each one draw itself; each maps its
 * geometry to y-down screen pixels and hands it to the RenderDevice. Sprites create their textures
 * on first draw, while text comes from a cache owned by the device, which EndFrame trims. Between
 * BeginFingerprint and EndFingerprint the same draw calls feed a hash instead of the screen, so
 * both passes must issue them alike. The device has to be destroyed before the SDL renderer it
 * wraps, because its cached textures belong to that renderer.
 */
#include "platform/render.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <unordered_map>

#include "platform/input.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/time.h"

namespace Velmora {
namespace {
// The renderer of the most recently built device, or null once that device is gone. Sprite
// destructors compare against it, since a sprite can outlive the renderer that owns its texture.
SDL_Renderer* liveRenderer = nullptr;
// Holds enabled renderers in the order they were enabled, which is not the draw order. The
// function-local static is built on first use, whatever order other statics are initialised in.
std::vector<Renderer2D*>& Renderers() {
    static std::vector<Renderer2D*> v;
    return v;
}
// Starts at 1 because a sequence of 0 marks a renderer that has not been numbered yet.
std::uint64_t nextSequence = 1;

SDL_Color ToSdl(Color c) {
    // Clamping comes first so that out-of-range colours saturate instead of wrapping in the byte;
    // 0.5 gives 127.5 and rounds to 128.
    auto ch = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.f)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}
}  // namespace

// ---------------------------------------------------------------- Sprite
SDL_Texture* Sprite::Texture(SDL_Renderer* renderer) const {
    // A texture is only valid with the renderer that created it, so the cached one is reused for
    // that renderer alone.
    if (texture_ && owner_ == renderer) return texture_;
    // The size check keeps the upload below from reading past the buffer. It also rejects a sprite
    // whose pixels were already handed over, so a sprite drawn with one renderer yields nullptr
    // for another.
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * height) return nullptr;
    texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    owner_ = renderer;
    // On failure the pixels are kept, so the next draw tries again.
    if (!texture_) {
        Log::Error(std::string("Error: texture for sprite ") + name + ": " + SDL_GetError());
        return nullptr;
    }
    // The pitch is four bytes per pixel with no padding between rows.
    SDL_UpdateTexture(texture_, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    // The texture holds the picture now; a second copy would only double what every sprite costs.
    std::vector<std::uint32_t>().swap(pixels);
    return texture_;
}

Sprite::~Sprite() {
    // SDL frees a renderer's textures together with the renderer, so destroying one whose owner is
    // no longer live would touch freed memory.
    if (texture_ && owner_ == liveRenderer) SDL_DestroyTexture(texture_);
}

// Returns the index of the name, adding unknown names at the end. The first mention therefore
// fixes a layer's place: if "Board" and then "Effects" are the first two new names, they get 1 and
// 2 and "Effects" draws on top.
int SortingLayers::Id(const std::string& name) {
    static std::vector<std::string> names{"Default"};
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    names.push_back(name);
    return static_cast<int>(names.size() - 1);
}

// ---------------------------------------------------------------- Camera
float Camera::aspect() const {
    // Falls back to a square view while the screen has no height, avoiding a division by zero.
    return Screen::height > 0 ? static_cast<float>(Screen::width) / Screen::height : 1.f;
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    // Pixels per world unit: the screen height covers twice orthographicSize, so 720 pixels at
    // size 5 give 72. orthographicSize must not be zero.
    float ppu = Screen::height / (2.f * orthographicSize);
    Vec3 c = transform().position();
    return {c.x + (screen.x - Screen::width / 2.f) / ppu, c.y + (screen.y - Screen::height / 2.f) / ppu, 0};
}

// Inverse of ScreenToWorldPoint, also with y up from the lower-left corner. Drawing uses
// WorldToScreen instead, whose y runs down.
Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    float ppu = Screen::height / (2.f * orthographicSize);
    Vec3 c = transform().position();
    return {Screen::width / 2.f + (world.x - c.x) * ppu, Screen::height / 2.f + (world.y - c.y) * ppu};
}

void Camera::Awake() {
    // The first camera to wake becomes the main one; later cameras leave it in place.
    if (!main) main = this;
}
void Camera::OnDestroy() {
    if (main == this) main = nullptr;
}

// Scales by pixels per unit and flips y, putting the camera's position at the screen centre. With
// a height of 720 and size 5, a point one unit above the camera lands at y = 360 - 72 = 288.
Affine WorldToScreen(const Camera& camera, int screenW, int screenH) {
    float ppu = screenH / (2.f * camera.orthographicSize);
    Vec3 c = camera.transform().position();
    return {ppu, 0, 0, -ppu, screenW / 2.f - c.x * ppu, screenH / 2.f + c.y * ppu};
}

// ---------------------------------------------------------------- renderers
void Renderer2D::OnEnable() {
    // Numbered only on the first enable, so a renderer that is switched off and on again keeps its
    // place among equals.
    if (sequence_ == 0) sequence_ = nextSequence++;
    Renderers().push_back(this);
}
void Renderer2D::OnDisable() {
    // Unregistering here keeps the raw pointer from staying in the list after the component is
    // disabled.
    std::erase(Renderers(), this);
}

Vec2 SpriteRenderer::size() const {
    if (hasSize_) return size_;
    return sprite ? sprite->WorldSize() : Vec2{0, 0};
}

// Places the rectangle so that the pivot falls on the local origin: size 2 by 1 with a centred
// pivot gives x -1, y -0.5. Without a sprite the pivot is taken as the centre.
static RectF LocalRect(const Sprite* sprite, Vec2 size) {
    Vec2 pivot = sprite ? sprite->pivot : Vec2{0.5f, 0.5f};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void SpriteRenderer::Draw(RenderDevice& device, const Camera& camera) {
    if (!sprite || color.a <= 0) return;
    // The rightmost transform applies first: local to world, then world to screen.
    Affine m = WorldToScreen(camera, device.width(), device.height()) * transform().LocalToWorld();
    device.SpriteRect(*sprite, LocalRect(sprite.get(), size()), m, color, drawMode == DrawMode::Sliced,
                      1.f / sprite->pixelsPerUnit, flipX, flipY);
}

RectF SpriteRenderer::bounds() const {
    RectF r = LocalRect(sprite.get(), size());
    Affine m = transform().LocalToWorld();
    Vec2 pts[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x + r.w, r.y + r.h}),
                   m.Apply({r.x, r.y + r.h})};
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (auto& p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void LineRenderer::Draw(RenderDevice& device, const Camera& camera) {
    if (positions.size() < 2) return;
    Affine toScreen = WorldToScreen(camera, device.width(), device.height());
    // Local points pass through the object's transform first; world-space points skip it, and so
    // does their width scale below.
    if (!useWorldSpace) toScreen = toScreen * transform().LocalToWorld();
    float ppu = device.height() / (2.f * camera.orthographicSize);
    Vec2 scale = useWorldSpace ? Vec2{1, 1} : transform().lossyScale();
    std::vector<Vec2> pts;
    std::vector<float> widths;
    std::vector<Color> colors;
    size_t n = positions.size();
    for (size_t i = 0; i < n; ++i) {
        // Width and colour blend by point index, not by distance: the third of five points gets t
        // = 0.5 however the points are spaced.
        float t = n > 1 ? static_cast<float>(i) / (n - 1) : 0;
        pts.push_back(toScreen.Apply(positions[i].xy()));
        // Polyline wants widths in pixels, so a width of 0.1 at 72 pixels per unit becomes 7.2.
        // Only the vertical scale counts, without its sign, so a mirrored object keeps a positive
        // width.
        widths.push_back(Lerp(startWidth, endWidth, t) * ppu * std::fabs(scale.y));
        colors.push_back(Color::Lerp(startColor, endColor, t));
    }
    device.Polyline(pts, widths, colors, loop, roundCaps);
}

// Splits the enum into column and row, so it relies on the order of TextAlign. UpperLeft (0) gives
// an offset of (0, -height), hanging the text below the anchor; MiddleCenter (4) gives column 1,
// row 1 and centres it.
static Vec2 AlignOffset(TextAlign a, Vec2 size) {
    int col = static_cast<int>(a) % 3, row = static_cast<int>(a) / 3;
    float x = col == 0 ? 0 : (col == 1 ? -size.x / 2 : -size.x);
    float y = row == 0 ? -size.y : (row == 1 ? -size.y / 2 : 0);
    return {x, y};
}

void TextRenderer::Draw(RenderDevice& device, const Camera& camera) {
    if (text.empty() || color.a <= 0) return;
    float ppu = device.height() / (2.f * camera.orthographicSize);
    Vec2 scale = transform().lossyScale();
    // Renders the text at its on-screen size so it stays sharp. The limits bound the texture size;
    // beyond them the picture is stretched to fit.
    int px = std::clamp(static_cast<int>(std::lround(fontSize * ppu * std::fabs(scale.y))), 4, 400);
    Vec2 texSize;
    SDL_Texture* tex = device.TextTexture(text, px, bold, 0, &texSize);
    if (!tex) return;
    // Converts back to local units by dividing by the requested height: a 120 by 50 texture at px
    // 50 and fontSize 0.5 covers 1.2 by 0.5. Rounding or clamping px thus changes sharpness rather
    // than layout.
    Vec2 local{texSize.x / px * fontSize, texSize.y / px * fontSize};
    Vec2 off = AlignOffset(alignment, local);
    Affine m = WorldToScreen(camera, device.width(), device.height()) * transform().LocalToWorld();
    Vec2 corners[4] = {m.Apply({off.x, off.y}), m.Apply({off.x + local.x, off.y}),
                       m.Apply({off.x + local.x, off.y + local.y}), m.Apply({off.x, off.y + local.y})};
    device.Quad(corners, tex, {0, 0}, {1, 1}, color);
}

void RenderWorld(RenderDevice& device) {
    Camera* cam = Camera::main;
    // Looks for another camera when the main one is missing or inactive, and remembers the result,
    // which may be null; then nothing is drawn.
    if (!cam || !cam->isActiveAndEnabled()) {
        cam = FindObjectOfType<Camera>();
        Camera::main = cam;
    }
    if (!cam) return;
    // Sorting works on a copy, leaving the registration list untouched. The copy holds raw
    // pointers, so a Draw must not destroy another renderer.
    std::vector<Renderer2D*> list;
    list.reserve(Renderers().size());
    for (Renderer2D* r : Renderers())
        if (r->isActiveAndEnabled()) list.push_back(r);
    std::stable_sort(list.begin(), list.end(), [](Renderer2D* a, Renderer2D* b) {
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        float za = a->transform().position().z, zb = b->transform().position().z;
        // Larger z draws first, so objects with smaller z cover it.
        if (za != zb) return za > zb;
        // The final tie-break keeps equal renderers from swapping places between frames when the
        // enable order changes.
        return a->sequence() < b->sequence();
    });
    for (Renderer2D* r : list) r->Draw(device, *cam);
}

// ---------------------------------------------------------------- fonts and text
std::string FontPath(bool bold) {
    std::string file = bold ? "fonts/DejaVuSans-Bold.ttf" : "fonts/DejaVuSans.ttf";
    // A font found among the resources wins over the system path, which is returned without
    // checking that it exists.
    if (auto found = Resources::FindFile(file)) return *found;
    return std::string("/usr/share/fonts/truetype/dejavu/") +
           (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}

// Owns the text textures and the opened fonts. Textures are evicted by EndFrame, while fonts stay
// open until the cache is destroyed.
struct TextCache {
    struct Entry {
        SDL_Texture* texture = nullptr;
        Vec2 size;
        long lastFrame = 0;
    };
    std::unordered_map<std::string, Entry> entries;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    TTF_Font* Font(int px, bool bold) {
        auto key = std::make_pair(px, bold);
        auto it = fonts.find(key);
        if (it != fonts.end()) return it->second;
        // The font library is started only when the first font is needed.
        if (!TTF_WasInit() && TTF_Init() != 0) {
            Log::Error(std::string("Error: fonts: ") + TTF_GetError());
            // Storing the null means a failed size and weight is logged once and not tried again
            // on every draw. The same holds for a font that fails to open below.
            return fonts[key] = nullptr;
        }
        TTF_Font* f = TTF_OpenFont(FontPath(bold).c_str(), px);
        if (!f) Log::Error(std::string("Error: font ") + FontPath(bold) + ": " + TTF_GetError());
        return fonts[key] = f;
    }
    ~TextCache() {
        for (auto& [k, e] : entries)
            if (e.texture) SDL_DestroyTexture(e.texture);
        for (auto& [k, f] : fonts)
            if (f) TTF_CloseFont(f);
    }
};

RenderDevice::RenderDevice(SDL_Renderer* renderer)
    : renderer_(renderer), textCache_(std::make_unique<TextCache>()) {
    liveRenderer = renderer;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}
RenderDevice::~RenderDevice() {
    // Frees the text textures explicitly, while the SDL renderer must still exist.
    textCache_.reset();
    // Clears the marker only if it is still this device's, as a newer device may have replaced it.
    if (liveRenderer == renderer_) liveRenderer = nullptr;
}

int RenderDevice::width() const {
    int w = 0, h = 0;
    // Asks for the output size in real pixels, which can differ from the window size on
    // high-density displays.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}
int RenderDevice::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void RenderDevice::Mix(const void* data, size_t bytes) {
    // FNV-1a, eight bytes at a time: cheap next to drawing the same triangles.
    const auto* p = static_cast<const unsigned char*>(data);
    // Continues from the running hash, so the order of calls matters as well as their data. A
    // 20-byte block is taken as two words and then four single bytes.
    std::uint64_t h = fingerprint_;
    size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
        std::uint64_t word;
        // Copying avoids an unaligned read, as the data may start at any address.
        std::memcpy(&word, p + i, 8);
        h = (h ^ word) * 0x100000001b3ull;
    }
    for (; i < bytes; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    fingerprint_ = h;
}

void RenderDevice::BeginFingerprint() {
    fingerprinting_ = true;
    fingerprint_ = 0xcbf29ce484222325ull;
    // The output size goes in first, so a resized window changes the fingerprint even when the
    // draw calls carry the same values.
    const int size[2] = {width(), height()};
    Mix(size, sizeof size);
}

std::uint64_t RenderDevice::EndFingerprint() {
    fingerprinting_ = false;
    // Drops clips left over from the dry pass so they cannot narrow those of the real drawing.
    clips_.clear();
    return fingerprint_;
}

void RenderDevice::Clear(Color c) {
    if (fingerprinting_) return Mix(&c, sizeof c);
    SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    SDL_RenderClear(renderer_);
}

void RenderDevice::Triangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                             SDL_Texture* texture) {
    if (vertices.empty()) return;
    if (fingerprinting_) {
        // The texture is hashed by address, not by content, so repainting a texture in place would
        // not change the fingerprint.
        Mix(&texture, sizeof texture);
        Mix(vertices.data(), vertices.size() * sizeof(Vertex));
        return Mix(indices.data(), indices.size() * sizeof(int));
    }
    std::vector<SDL_Vertex> v(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        v[i].position = {vertices[i].position.x, vertices[i].position.y};
        v[i].color = ToSdl(vertices[i].color);
        v[i].tex_coord = {vertices[i].uv.x, vertices[i].uv.y};
    }
    // With no indices SDL takes the vertices in order, three to a triangle.
    SDL_RenderGeometry(renderer_, texture, v.data(), static_cast<int>(v.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

namespace {
// Four corners (lower-left, lower-right, upper-right, upper-left) as triangles. SDL's software
// renderer redraws two triangles that make an axis-aligned rectangle as a plain copy, which can
// flip but not turn: a quarter-turned picture would come out unturned (mirrored). Such a quad goes
// as four triangles round its centre, which it draws as given; a turn a float's width off a
// quarter (under scaled or turned parents) counts as one.
void QuadTriangles(RenderDevice& device, std::vector<Vertex> v, SDL_Texture* texture) {
    // Detects a bottom edge that runs vertically on screen, as from (10, 0) to (10, 100). The
    // second test leaves out quads whose bottom edge is nearly a point.
    if (std::fabs(v[0].position.x - v[1].position.x) < 0.5f &&
        std::fabs(v[0].position.y - v[1].position.y) >= 0.5f) {
        const Color tint = v[0].color;
        // The midpoint of two opposite corners is the centre of any parallelogram, and the
        // averaged uv is the matching point of the picture. It becomes vertex 4 of the fan.
        v.push_back({(v[0].position + v[2].position) * 0.5f, tint, (v[0].uv + v[2].uv) * 0.5f});
        static const std::vector<int> fan = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
        device.Triangles(v, fan, texture);
        return;
    }
    static const std::vector<int> idx = {0, 1, 2, 0, 2, 3};
    device.Triangles(v, idx, texture);
}
}  // namespace

void RenderDevice::Quad(const Vec2 corners[4], SDL_Texture* texture, Vec2 uvMin, Vec2 uvMax, Color tint) {
    // corners: lower-left, lower-right, upper-right, upper-left (of the image); v=0 is the image's top.
    std::vector<Vertex> v = {{corners[0], tint, {uvMin.x, uvMax.y}},
                             {corners[1], tint, {uvMax.x, uvMax.y}},
                             {corners[2], tint, {uvMax.x, uvMin.y}},
                             {corners[3], tint, {uvMin.x, uvMin.y}}};
    QuadTriangles(*this, std::move(v), texture);
}

void RenderDevice::SpriteRect(const Sprite& sprite, RectF local, const Affine& toScreen, Color tint,
                              bool sliced, float borderScale, bool flipX, bool flipY) {
    // Runs during fingerprinting too, so a sprite's texture is created there and its address is
    // the same in the real pass.
    SDL_Texture* tex = sprite.Texture(renderer_);
    if (!tex) return;
    auto quad = [&](float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
        // (x, y) local with y up; u, v in texture space with v down.
        if (flipX) {
            // Flipping mirrors the texture coordinates and leaves the corners where they are, so
            // the rectangle does not move: 0 to 1 becomes 1 to 0.
            u0 = 1 - u0;
            u1 = 1 - u1;
        }
        if (flipY) {
            v0 = 1 - v0;
            v1 = 1 - v1;
        }
        std::vector<Vertex> v = {{toScreen.Apply({x0, y0}), tint, {u0, v0}},
                                 {toScreen.Apply({x1, y0}), tint, {u1, v0}},
                                 {toScreen.Apply({x1, y1}), tint, {u1, v1}},
                                 {toScreen.Apply({x0, y1}), tint, {u0, v1}}};
        QuadTriangles(*this, std::move(v), tex);
    };
    bool hasBorder = sprite.border[0] + sprite.border[1] + sprite.border[2] + sprite.border[3] > 0;
    if (!sliced || !hasBorder) {
        quad(local.x, local.y, local.x + local.w, local.y + local.h, 0, 1, 1, 0);
        return;
    }
    // Nine-slice: borders keep their size, the middle stretches. Borders shrink when the rect is small.
    float bl = sprite.border[0] * borderScale, bb = sprite.border[1] * borderScale;
    float br = sprite.border[2] * borderScale, bt = sprite.border[3] * borderScale;
    // Borders wider than the rectangle shrink in proportion. With 0.2 on each side and a width of
    // 0.3, sx is 0.75, so both become 0.15 and the middle vanishes.
    float sx = (bl + br) > local.w ? local.w / (bl + br) : 1,
          sy = (bb + bt) > local.h ? local.h / (bb + bt) : 1;
    bl *= sx, br *= sx, bb *= sy, bt *= sy;
    float xs[4] = {local.x, local.x + bl, local.x + local.w - br, local.x + local.w};
    float ys[4] = {local.y, local.y + bb, local.y + local.h - bt, local.y + local.h};
    // Texture cuts use the unshrunk borders, so a squeezed border still shows its whole picture. A
    // border of 20 in a 100-pixel sprite cuts at 0.2.
    float us[4] = {0, sprite.border[0] / sprite.width, 1 - sprite.border[2] / sprite.width, 1};
    float vs[4] = {1, 1 - sprite.border[1] / sprite.height, sprite.border[3] / sprite.height, 0};
    // Cells with no width or height are skipped, so a missing border or a collapsed middle costs
    // no draw call.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                quad(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1]);
}

void RenderDevice::Disc(Vec2 center, float radius, Color c) {
    if (radius <= 0) return;
    // Larger discs get more segments: radius 10 gives 8 + 12 = 20, and the count stops growing at
    // 64.
    const int segments = std::clamp(static_cast<int>(radius * 0.8f) + 12, 12, 64);
    const float feather = 0.8f;
    std::vector<Vertex> v;
    std::vector<int> idx;
    v.push_back({center, c, {}});
    Color clear = c.WithAlpha(0);
    // The solid part ends just inside the radius and fades to transparent just outside it, which
    // smooths the edge without multisampling.
    float inner = std::max(0.f, radius - feather), outer = radius + feather;
    for (int i = 0; i < segments; ++i) {
        float a = 2 * kPi * i / segments;
        Vec2 d{std::cos(a), std::sin(a)};
        v.push_back({center + d * inner, c, {}});
        v.push_back({center + d * outer, clear, {}});
    }
    for (int i = 0; i < segments; ++i) {
        // Vertex 0 is the centre, and each step adds an inner and an outer point, so inner points
        // are the odd indices. The modulo joins the last step to the first. Each step gives one
        // solid triangle and two for the soft rim.
        int a = 1 + 2 * i, b = 1 + 2 * ((i + 1) % segments);
        idx.insert(idx.end(), {0, a, b, a, a + 1, b + 1, a, b + 1, b});
    }
    Triangles(v, idx, nullptr);
}

void RenderDevice::Polyline(const std::vector<Vec2>& points, const std::vector<float>& widths,
                            const std::vector<Color>& colors, bool loop, bool roundCaps) {
    size_t n = points.size();
    if (n < 2) return;
    const float feather = 0.8f;
    std::vector<Vertex> v;
    std::vector<int> idx;
    // A loop has one extra segment, from the last point back to the first.
    size_t segs = loop ? n : n - 1;
    for (size_t i = 0; i < segs; ++i) {
        size_t j = (i + 1) % n;
        Vec2 a = points[i], b = points[j];
        Vec2 dir = (b - a).Normalized();
        // Coinciding points have no direction and so no side to offset to; the discs below still
        // mark them.
        if (dir.SqrLength() == 0) continue;
        Vec2 nrm{-dir.y, dir.x};
        float wa = widths[i] / 2, wb = widths[j] / 2;
        Color ca = colors[i], cb = colors[j];
        int base = static_cast<int>(v.size());
        auto push = [&](Vec2 p, Vec2 nn, float half, float sideSign, bool outer, Color c) {
            // Outer points lie beyond the half width and are transparent; inner ones lie within it
            // and never cross the centre line, even on very thin lines.
            float d = outer ? half + feather : std::max(0.f, half - feather);
            v.push_back({p + nn * (d * sideSign), outer ? c.WithAlpha(0) : c, {}});
        };
        // Across each end: outer-left, inner-left, inner-right, outer-right.
        push(a, nrm, wa, 1, true, ca);
        push(a, nrm, wa, 1, false, ca);
        push(a, nrm, wa, -1, false, ca);
        push(a, nrm, wa, -1, true, ca);
        push(b, nrm, wb, 1, true, cb);
        push(b, nrm, wb, 1, false, cb);
        push(b, nrm, wb, -1, false, cb);
        push(b, nrm, wb, -1, true, cb);
        // Joins the four points at each end into three strips: soft edge, solid core, soft edge.
        // Vertices base to base + 3 belong to a, and base + 4 to base + 7 to b.
        for (int k = 0; k < 3; ++k) {
            int a0 = base + k, a1 = base + k + 1, b0 = base + 4 + k, b1 = base + 4 + k + 1;
            idx.insert(idx.end(), {a0, a1, b1, a0, b1, b0});
        }
    }
    Triangles(v, idx, nullptr);
    // Joints (and caps) as discs so corners stay closed.
    for (size_t i = 0; i < n; ++i) {
        // Only an open line has ends; on a loop every point is a joint and always gets its disc.
        bool isEnd = !loop && (i == 0 || i == n - 1);
        if (isEnd && !roundCaps) continue;
        Disc(points[i], widths[i] / 2, colors[i]);
    }
}

void RenderDevice::FillRect(RectF r, Color c) {
    if (fingerprinting_) {
        Mix(&r, sizeof r);
        return Mix(&c, sizeof c);
    }
    SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    SDL_FRect fr{r.x, r.y, r.w, r.h};
    SDL_RenderFillRectF(renderer_, &fr);
}

SDL_Texture* RenderDevice::TextTexture(const std::string& text, int pixelHeight, bool bold, int wrapWidth,
                                       Vec2* size, int align) {
    if (wrapWidth <= 0) align = 0;  // one line: its alignment is the caller's placement
    // Everything that changes the picture is in the key. Colour is left out because text is
    // rendered white and tinted when drawn, so one texture serves all colours.
    std::string key = text + '\x1f' + std::to_string(pixelHeight) + (bold ? "b" : "r") +
                      std::to_string(wrapWidth) + "a" + std::to_string(align);
    auto& entries = textCache_->entries;
    auto it = entries.find(key);
    if (it != entries.end()) {
        // Marks the entry as used in this frame, which keeps EndFrame from evicting it.
        it->second.lastFrame = Time::frameCount;
        if (size) *size = it->second.size;
        return it->second.texture;
    }
    // Font size in points such that a line is about pixelHeight tall.
    int pt = std::max(4, static_cast<int>(std::lround(pixelHeight * 0.86f)));
    TTF_Font* font = textCache_->Font(pt, bold);
    if (!font) return nullptr;
#if SDL_TTF_VERSION_ATLEAST(2, 20, 0)
    // The font object is shared between calls, so its alignment is set again before each wrapped
    // rendering.
    if (wrapWidth > 0)
        TTF_SetFontWrappedAlign(font, align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                      : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                   : TTF_WRAPPED_ALIGN_LEFT);
#endif
    SDL_Surface* surf =
        wrapWidth > 0
            ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, wrapWidth)
            : TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surf) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surf);
    TextCache::Entry e;
    e.texture = tex;
    // The size must be read before the surface is freed.
    e.size = {static_cast<float>(surf->w), static_cast<float>(surf->h)};
    e.lastFrame = Time::frameCount;
    SDL_FreeSurface(surf);
    if (tex) {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    }
    entries[key] = e;
    if (size) *size = e.size;
    return tex;
}

void RenderDevice::PushClip(RectF r) {
    if (!clips_.empty()) {  // intersect with the enclosing clip
        RectF o = clips_.back();
        float x0 = std::max(r.x, o.x), y0 = std::max(r.y, o.y);
        float x1 = std::min(r.x + r.w, o.x + o.w), y1 = std::min(r.y + r.h, o.y + o.h);
        // Disjoint clips collapse to zero size instead of going negative. A clip of 0 to 100
        // around one of 50 to 150 leaves 50 to 100.
        r = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    clips_.push_back(r);
    // The stack is kept up while fingerprinting as well, so the hash sees the intersected clip.
    if (fingerprinting_) return Mix(&r, sizeof r);
    SDL_Rect sr{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h))};
    SDL_RenderSetClipRect(renderer_, &sr);
}

void RenderDevice::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    // The marker separates a draw made inside the clip from the same draw made after it.
    if (fingerprinting_) return Mix("pop", 3);
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else {
        // The enclosing entry was already intersected with its own parents when pushed, so
        // restoring it alone is enough.
        RectF r = clips_.back();
        SDL_Rect sr{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                    static_cast<int>(r.h)};
        SDL_RenderSetClipRect(renderer_, &sr);
    }
}

// Trims only once the cache holds 300 entries, and then drops those unused for more than 60
// frames: text last used in frame 100 survives frame 160 and goes in 161. Callers should therefore
// ask TextTexture again each frame rather than keep its pointer.
void RenderDevice::EndFrame() {
    auto& entries = textCache_->entries;
    if (entries.size() < 300) return;
    for (auto it = entries.begin(); it != entries.end();) {
        if (Time::frameCount - it->second.lastFrame > 60) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            // erase returns the next valid iterator, so the loop advances itself only when the
            // entry stays.
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Velmora
