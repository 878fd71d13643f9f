#pragma once
// Drawing: sprites, the orthographic camera, world renderers (sprite, line, text) sorted by layer
// and order, and the device that puts triangles on SDL's renderer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Velmora {

// Pixels plus how they map into the world. Textures are made on first draw.
struct Sprite {
    std::string name;
    int width = 0, height = 0;
    // Straight-alpha RGBA, bytes R,G,B,A, row 0 at the top; handed to the texture (and emptied)
    // when the sprite is first drawn.
    mutable std::vector<std::uint32_t> pixels;
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};
    // Nine-slice borders in pixels (left, bottom, right, top) for sliced drawing.
    float border[4] = {0, 0, 0, 0};
    Vec2 WorldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }

    SDL_Texture* Texture(SDL_Renderer* renderer) const;
    ~Sprite();

  private:
    mutable SDL_Texture* texture_ = nullptr;
    mutable SDL_Renderer* owner_ = nullptr;
};
using SpritePtr = std::shared_ptr<Sprite>;

// Sorting layers by name, in the order they were first named ("Default" is 0).
struct SortingLayers {
    static int Id(const std::string& name);
};

class Camera : public Component {
  public:
    static inline Camera* main = nullptr;
    float orthographicSize = 5;  // half the visible height in world units
    Color backgroundColor = Color::Hex(0x1b2238);
    float aspect() const;
    Vec3 ScreenToWorldPoint(Vec2 screen) const;  // screen pixels, origin lower-left
    Vec2 WorldToScreenPoint(Vec3 world) const;
    void Awake() override;
    void OnDestroy() override;
};

class RenderDevice;

// A world renderer; drawn in (sortingLayer, sortingOrder, farther z first, creation) order.
class Renderer2D : public Component {
  public:
    int sortingLayer = 0;
    int sortingOrder = 0;
    virtual void Draw(RenderDevice& device, const Camera& camera) = 0;
    void OnEnable() override;
    void OnDisable() override;
    std::uint64_t sequence() const { return sequence_; }

  private:
    std::uint64_t sequence_ = 0;
};

class SpriteRenderer : public Renderer2D {
  public:
    SpritePtr sprite;
    Color color = Color::White();
    bool flipX = false, flipY = false;
    enum class DrawMode { Simple, Sliced } drawMode = DrawMode::Simple;
    // The drawn size in local units; the sprite's own size until set.
    Vec2 size() const;
    void SetSize(Vec2 s) {
        size_ = s;
        hasSize_ = true;
    }
    void Draw(RenderDevice& device, const Camera& camera) override;
    // World-space bounds (axis-aligned).
    RectF bounds() const;

  private:
    Vec2 size_{};
    bool hasSize_ = false;
};

class LineRenderer : public Renderer2D {
  public:
    std::vector<Vec3> positions;
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor = Color::White(), endColor = Color::White();
    bool useWorldSpace = true;
    bool loop = false;
    bool roundCaps = true;
    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int n) { positions.resize(n > 0 ? n : 0); }
    void SetPosition(int i, Vec3 p) {
        if (i >= 0 && i < positionCount()) positions[i] = p;
    }
    Vec3 GetPosition(int i) const { return i >= 0 && i < positionCount() ? positions[i] : Vec3{}; }
    void Draw(RenderDevice& device, const Camera& camera) override;
};

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Text placed in the world (numbers on blocks, labels on the board).
class TextRenderer : public Renderer2D {
  public:
    std::string text;
    float fontSize = 0.5f;  // line height in world units
    bool bold = true;
    Color color = Color::White();
    TextAlign alignment = TextAlign::MiddleCenter;
    void Draw(RenderDevice& device, const Camera& camera) override;
};

// One textured or plain vertex, in screen pixels with y down.
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

class RenderDevice {
  public:
    explicit RenderDevice(SDL_Renderer* renderer);
    ~RenderDevice();
    SDL_Renderer* sdl() const { return renderer_; }
    int width() const;
    int height() const;

    void Clear(Color c);
    void Triangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                   SDL_Texture* texture);
    // A textured quad given its four corners in screen pixels (lower-left, lower-right, upper-right,
    // upper-left).
    void Quad(const Vec2 corners[4], SDL_Texture* texture, Vec2 uvMin, Vec2 uvMax, Color tint);
    // The sprite mapped onto a local rectangle through a transform to screen pixels; sliced when asked.
    // borderScale: local units per sprite pixel, for the nine-slice borders.
    void SpriteRect(const Sprite& sprite, RectF local, const Affine& toScreen, Color tint, bool sliced,
                    float borderScale, bool flipX = false, bool flipY = false);
    // A filled disc with a soft edge (joints and dots).
    void Disc(Vec2 center, float radius, Color c);
    // A thick polyline with soft edges; points in screen pixels.
    void Polyline(const std::vector<Vec2>& points, const std::vector<float>& widths,
                  const std::vector<Color>& colors, bool loop, bool roundCaps);
    void FillRect(RectF screenRect, Color c);  // y down, pixels
    // Text: the cached texture of a string at a pixel height; its size in pixels.
    // Wrapped lines line up by `align` (0 left, 1 centre, 2 right) within the widest line.
    SDL_Texture* TextTexture(const std::string& text, int pixelHeight, bool bold, int wrapWidth, Vec2* size,
                             int align = 0);
    void PushClip(RectF screenRect);
    void PopClip();
    void EndFrame();  // evicts unused text textures
    // Between these two calls nothing is drawn: every draw call only adds its arguments to a
    // fingerprint of the frame, so a frame equal to the one on screen can be left undrawn.
    void BeginFingerprint();
    std::uint64_t EndFingerprint();

  private:
    SDL_Renderer* renderer_;
    std::vector<RectF> clips_;
    bool fingerprinting_ = false;
    std::uint64_t fingerprint_ = 0;
    void Mix(const void* data, size_t bytes);
    std::unique_ptr<struct TextCache> textCache_;
};

// Camera-to-screen mapping shared by world renderers.
Affine WorldToScreen(const Camera& camera, int screenW, int screenH);

// Draws every active world renderer (the engine's render step does this, then the UI).
void RenderWorld(RenderDevice& device);

// The font files: DejaVu Sans, regular and bold.
std::string FontPath(bool bold);

}  // namespace Velmora
