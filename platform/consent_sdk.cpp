#include "platform/consent_sdk.h"

namespace Velmora {
namespace {
ConsentRequestParameters last_;
int updates_ = 0;
}  // namespace
void ConsentInformation::Update(const ConsentRequestParameters& p, std::function<void(const std::string&)> done) {
    last_ = p;
    ++updates_;
    if (done) done("");
}
bool ConsentInformation::IsConsentFormAvailable() { return false; }
ConsentStatus ConsentInformation::GetConsentStatus() { return ConsentStatus::NotRequired; }
bool ConsentInformation::CanRequestAds() { return true; }
void ConsentInformation::ResetStoredChoice() {}
void ConsentForm::Load(LoadCallback done) {
    if (done) done(nullptr, "no form");
}
void ConsentForm::Show(std::function<void(const std::string&)> dismissed) {
    if (dismissed) dismissed("");
}
namespace ConsentSimulator {
void Reset() { updates_ = 0; }
bool IsFormShowing() { return false; }
bool Choose(bool) { return false; }
bool PersonalisedAdsAllowed() { return false; }
const ConsentRequestParameters& LastRequest() { return last_; }
int UpdateRequests() { return updates_; }
void ShowPreview() {}
}  // namespace ConsentSimulator
}  // namespace Velmora
