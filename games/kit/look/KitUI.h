#pragma once
// The house UI vocabulary: a small set of builders with one argument order everywhere:
//   (parent, name, place, what it shows..., action)
// where `place` is {size, position, anchor} on the 1080 x 1920 canvas (position from the anchor,
// anchor 0..1 of the parent). Buttons get the house "feel" (bounce and click) that the shell
// installs once, so every game's buttons answer alike.
#include <functional>
#include <optional>
#include <string>

#include "games/kit/look/KitArt.h"
#include "platform/render.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "platform/ui_builders.h"

namespace Velmora::Kit::UI {

// The plain builders come from the engine (platform/ui_builders.h), so the ad and consent overlays
// below the kit speak the same vocabulary: Place, Node, Layer, Picture, Label, Line, Backdrop.
using UIBuild::Backdrop;
using UIBuild::Label;
using UIBuild::Layer;
using UIBuild::Line;
using UIBuild::Node;
using UIBuild::Picture;
using UIBuild::Place;
using UIBuild::Whole;

// A house panel (Art::Panel) the size of the place.
UIImage* Panel(Transform* parent, const std::string& name, Place place);

// A raised block button with an icon (at least 120 units: smaller places are grown to it).
Button* IconButton(Transform* parent, const std::string& name, Place place, Art::Icon icon, Color face,
                   std::function<void()> onClick);
// A pill button with its label, and optionally an icon before it; icon and label are centred as
// one group on the face.
Button* TextButton(Transform* parent, const std::string& name, Place place, const std::string& text,
                   Color face, std::function<void()> onClick, const Art::Icon* icon = nullptr);

// What a face shows: an icon and a caption centred together as one group (either may be left out),
// raised by `lift` (a face whose body sits above its lip) and kept `margin` clear of the sides.
// The caption stays on one line. Children "Icon" and "Label" of the button.
struct FaceMarks {
    SpritePtr icon;
    std::string caption;
    float iconSize = 0;
    float fontSize = 0;
    float lift = 0;
    float margin = 40;
};
void PutOnFace(Button* button, const FaceMarks& marks);

// A button on a face of the game's own art, with its icon or caption drawn in or put on it.
Button* FaceButton(Transform* parent, const std::string& name, Place place, SpritePtr face,
                   std::function<void()> onClick);
Button* FaceButton(Transform* parent, const std::string& name, Place place, SpritePtr face,
                   const FaceMarks& marks, std::function<void()> onClick);

// Where an icon and a label sit when centred together as one group on a face (x of their centres
// from the face's centre, and the label's width); without an icon the label is centred alone.
// The label's width is estimated (DejaVu Sans Bold averages about 0.6 em a character).
struct IconLabelLayout {
    float iconX = 0, labelX = 0, labelWidth = 0;
};
IconLabelLayout LayOutIconAndLabel(float iconSize, float fontSize, const std::string& text, float maxWidth);

// A counter on a dark pill: an icon (the coin) and a number ("298").
struct CounterBadge {
    GameObject* root = nullptr;
    Text* value = nullptr;
    void Set(int v) const;
};
CounterBadge Counter(Transform* parent, const std::string& name, Place place, SpritePtr icon, int value);

// Bars along the top and bottom edge of a canvas (stretching across it), `height` tall, inside the
// 60-unit edge margin; children are placed in them with anchors 0 (left) .. 1 (right).
GameObject* TopBar(Transform* canvas, const std::string& name, float height = 200);
GameObject* BottomBar(Transform* canvas, const std::string& name, float height = 200);

// A popup: a dim over the whole canvas that takes the pointer (what lies under it stays visible,
// dimmed, never hidden), a house panel of `panelSize` in the middle with its title at the top,
// framed in the accent. The panel's content goes under `panel`, below the title.
struct PopupParts {
    GameObject* root = nullptr;
    UIImage* dim = nullptr;
    Transform* panel = nullptr;
    Text* title = nullptr;
    // A message popup's own parts (null on a plain popup), for games that change them when shown.
    UIImage* icon = nullptr;
    Text* message = nullptr;
    Button* ok = nullptr;
};
inline constexpr float kDimAlpha = 0.55f;
// A dark dim stretched over the whole parent that takes the pointer (the popup's, or a screen's own).
UIImage* Dim(Transform* parent, const std::string& name, float alpha = kDimAlpha);
PopupParts Popup(Transform* canvas, const std::string& name, Vec2 panelSize, const std::string& title,
                 Color accent);
// A message popup: title, an icon, the message centred in the panel with padding, and an OK button.
// Its title label is there even when `title` is empty, for games that set it when they show it;
// with no `onOk` the OK button does nothing until the game wires it.
PopupParts MessagePopup(Transform* canvas, const std::string& name, const std::string& title, Art::Icon icon,
                        const std::string& message, Color accent, std::function<void()> onOk);
// The popup's entrance and exit: the panel slides in from below the screen (OutBack, 0.35 s) and
// out again (InBack, 0.25 s) while the dim fades; `done` runs when it has gone.
void SlideIn(const PopupParts& popup, float seconds = 0.35f);
void SlideOut(const PopupParts& popup, std::function<void()> done = {}, float seconds = 0.25f);

// A popup whose panel slides along y: `SlidePanelIn` shows the popup and moves the panel from
// `fromY` to 0 (anchored y); `SlidePanelOut` moves it to `toY`, then hides the popup and runs
// `done`. Either stops the panel's earlier slide first.
void SlidePanelIn(GameObject* popup, Transform* panel, float fromY, float seconds,
                  std::optional<Ease> ease = std::nullopt);
void SlidePanelOut(GameObject* popup, Transform* panel, float toY, float seconds,
                   std::function<void()> done = {});

// Hooks the shell installs: the feel of every kit button, and the toast.
void SetButtonFeel(std::function<void(Button&)> feel);
void SetToast(std::function<void(const std::string&)> show);
// While one lives, the kit's buttons get `feel` in place of the shell's: a game whose buttons click
// with its own sound and switch. Open one where the game builds its screens (and its templates).
class FeelScope {
  public:
    explicit FeelScope(std::function<void(Button&)> feel);
    ~FeelScope();
    FeelScope(const FeelScope&) = delete;
    FeelScope& operator=(const FeelScope&) = delete;

  private:
    std::function<void(Button&)> saved_;
};
// Shows a short message through the shell's toast (nothing when none is installed).
void ShowToast(const std::string& text);

// A sprite in the world under `parent` at `position` (local), drawn `size` units large, in sorting
// `order` of `layer`.
SpriteRenderer* WorldSprite(Transform* parent, const std::string& name, Vec2 position, Vec2 size,
                            SpritePtr sprite, int order, int layer = 0);

// The game screens' camera: orthographic (9.6 units half height unless the game says otherwise) at
// z -10 over the house background colour, made the main camera.
Camera* CreateMainCamera(float orthographicSize = 9.6f);
// The world's background picture ("Background", behind everything at sorting order -100).
SpriteRenderer* WorldBackdrop(SpritePtr sprite);
// Sizes a world backdrop to cover the camera's whole view (a hair over, and never narrower than a
// 9:16 phone, so no edge shows on any window) in its picture's own proportions, centred under the
// camera. Run it after the camera moves or the window changes.
void CoverView(SpriteRenderer& backdrop, const Camera& camera);
// The splash veil over every screen, on a canvas of its own ("Splash" at `order`): clear until a
// screen change fades it, and it never takes the pointer.
UIImage* SplashVeil(SpritePtr sprite, int order = 20);

}  // namespace Velmora::Kit::UI
