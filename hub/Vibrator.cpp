/*
 * Forwards both wrappers to Device::Vibrate; Vibrator reads the switch anew on every call.
 */
#include "hub/Vibrator.h"

#include "hub/GM_Utils.h"
#include "platform/device.h"

void Vibrator::Vibrate(long long milliseconds) {
    if (GM_Utils::VIBRATE) Velmora::Device::Vibrate(milliseconds);
}

void Vibration::Vibrate(long long milliseconds) {
    Velmora::Device::Vibrate(milliseconds);
}
