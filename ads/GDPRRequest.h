#pragma once
// The consent request at start-up: asks the consent platform (platform/consent_sdk.h) for the
// player's status, shows its form while consent is required (the game clock paused meanwhile) and
// starts the mediation platform again through the ad service once a form has been handled.
#include <memory>
#include <string>
#include <vector>

#include "platform/consent_sdk.h"
#include "platform/object.h"

class ADSManager;

class GDPRRequest : public Velmora::Component {
  public:
    std::vector<std::string> testDevices;  // hashed device ids (authored; the settings' list)
    bool testMode = true;
    ADSManager* adsmanager = nullptr;

    static inline Velmora::ConsentRequestParameters request;
    static inline std::shared_ptr<Velmora::ConsentForm> _consentForm;

    void Start() override;
    void ShowDialog();
    void OnConsentInfoUpdated(const std::string& error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<Velmora::ConsentForm> form, const std::string& error);
    void OnShowForm(const std::string& error);

  private:
    void StartMediation();
};
