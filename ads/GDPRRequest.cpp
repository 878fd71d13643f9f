/*
 * Walks the player through consent as a chain of callbacks: status update, form load, form shown,
 * then the form loaded again to see whether consent is still required. The chain ends by
 * restarting the clock and initialising the ad service, either when a loaded form need not be
 * shown or when loading or showing fails. A failed status update, or no form on offer, ends it
 * earlier with the clock untouched.
 */
#include "ads/GDPRRequest.h"

#include "ads/ADSManager.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/time.h"

using namespace Velmora;

namespace {
void ResumeClock() {
    // Sets normal speed outright; a different scale in force before the form is not restored.
    Time::timeScale = 1.0f;
}
}  // namespace

void GDPRRequest::StartMediation() {
    // The service of the run: the authored reference is only a hint, the one instance is what
    // counts (a destroyed copy must never be called).
    adsmanager = ADSManager::ads;
    if (adsmanager) adsmanager->Init();
}

void GDPRRequest::Start() {
    if (!gameObject->transform.parent()) GameObject::DontDestroyOnLoad(gameObject);
    if (testDevices.empty()) testDevices = Settings::Current().testDeviceIds;
    if (!adsmanager) adsmanager = ADSManager::ads;

    ConsentDebugSettings debug;
    debug.debugGeography = DebugGeography::EEA;
    debug.testDeviceHashedIds = testDevices;
    ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    // The debug geography and the device ids reach the request only in test mode.
    if (testMode) parameters.debugSettings = debug;
    request = parameters;
    ShowDialog();
}

void GDPRRequest::ShowDialog() {
    auto alive = AliveToken();
    ConsentInformation::Update(request, [this, alive](const std::string& error) {
        if (!alive.expired()) OnConsentInfoUpdated(error);
    });
}

void GDPRRequest::OnConsentInfoUpdated(const std::string& error) {
    if (!error.empty()) {
        Log::Error("consent: information update failed: " + error);
        return;
    }
    if (ConsentInformation::IsConsentFormAvailable()) LoadConsentForm();
}

void GDPRRequest::LoadConsentForm() {
    // Stopped before the load, as the answer may come later; whichever path ends the chain has to
    // call ResumeClock.
    Time::timeScale = 0.0f;
    auto alive = AliveToken();
    ConsentForm::Load([this, alive](std::shared_ptr<ConsentForm> form, const std::string& error) {
        if (!alive.expired()) OnLoadConsentForm(std::move(form), error);
    });
}

void GDPRRequest::OnLoadConsentForm(std::shared_ptr<ConsentForm> form, const std::string& error) {
    if (!error.empty() || !form) {
        Log::Error("consent: form load failed: " + (error.empty() ? std::string("no form") : error));
    } else {
        _consentForm = form;
        if (ConsentInformation::GetConsentStatus() == ConsentStatus::Required) {
            auto alive = AliveToken();
            form->Show([this, alive](const std::string& showError) {
                if (!alive.expired()) OnShowForm(showError);
            });
            // The clock stays stopped while the form is open; OnShowForm takes over from here.
            return;
        }
    }
    ResumeClock();
    StartMediation();
}

void GDPRRequest::OnShowForm(const std::string& error) {
    if (error.empty()) {
        // A form closed without error does not prove that consent is settled. The second load
        // reads the status again: still Required shows the form once more, anything else falls
        // through to the restart.
        LoadConsentForm();
        return;
    }
    Log::Error("consent: form failed: " + error);
    ResumeClock();
    StartMediation();
}
