#pragma once
// Vibration wrappers. Vibrator honours the shared VIBRATE switch; Vibration does not (its caller
// checks the switch and its own settings first).

class Vibrator {
  public:
    // Vibrates for that many milliseconds when GM_Utils::VIBRATE is on; otherwise does nothing.
    static void Vibrate(long long milliseconds);
};

class Vibration {
  public:
    // Vibrates for that many milliseconds, whatever the switch says.
    static void Vibrate(long long milliseconds);
};
