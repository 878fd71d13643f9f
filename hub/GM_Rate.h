#pragma once
// The rate prompt. Games clone the template "RateBox" under their win screen's canvas and Open()
// it at their level 3, once per run, while GM_Utils::SHOWRATEME is false:
//
//   if (auto* rate = GM_Rate::CreateFromTemplate(canvas)) rate->Open();
#include "platform/object.h"

class GM_Rate : public Velmora::Component {
  public:
    static constexpr const char* kTemplatePath = "RateBox";
    Velmora::Transform* rect = nullptr;  // the panel that slides

    // SHOWRATEME = true; show; slide the panel's anchored y from 1920 to 0 over 0.4 s.
    void Open();
    // Slide to -1920 over 0.3 s, then hide.
    void Hide();
    // Stores "GM RATE" = 1, SHOWRATEME = true, hides, opens the store page.
    void RateMe();

    // The "RateBox" template (registered with the templates by the shell).
    static Velmora::GameObject* BuildTemplate(Velmora::Transform* parent);
    // Loads "RateBox" and clones it under parent (hidden until Open); nullptr when it is missing.
    static GM_Rate* CreateFromTemplate(Velmora::Transform* parent);
};
