#pragma once
// A one-line message strip that shows for a moment ("ADS is not available"). Each scene that shows
// messages has one; the most recently created is Instance. Toast::Show(text) in a scene without
// one makes one on a canvas of its own, so the message is never lost.
#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/ui.h"

class Toast : public Velmora::Component {
  public:
    enum class ToastColor { Dark = 0, Red = 1, Green = 2, Blue = 3, Magenta = 4, Pink = 5 };

    static inline Toast* Instance = nullptr;

    Velmora::Text* toastText = nullptr;
    Velmora::Animator* anim = nullptr;  // bool "isToastUp" moves the strip in and out
    std::vector<Velmora::Color> co;     // strip colours
    Velmora::UIImage* toastColorImage = nullptr;

    float _counter = 0;
    float _duration = 0;
    bool _isToasting = false;
    bool _isToastShown = false;

    // Shows text on the current toast for 1 s (or `duration` s); a new call restarts the count.
    static void Show(const std::string& text);
    static void Show(const std::string& text, float duration);
    static void Show(const std::string& text, float duration, ToastColor color);  // colour unused
    // "Hello ;)" in co[0] for 1 s.
    static void Show();

    void ShowText(const std::string& text, float duration);

    // Builds a toast strip under a canvas (each scene that shows messages makes one); nullptr: on a
    // canvas of its own above the scene's canvases.
    static Toast* Create(Velmora::Transform* canvas);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
