#pragma once
// Asks the consent service for the player's privacy consent shortly after its scene starts,
// and shows the service's form when privacy options are required and consent is missing.
#include <optional>

#include "platform/engine/behaviour.h"
#include "platform/sdk/consent.h"

namespace services {

class Consent_Form : public engine::Behaviour {
 public:
  static constexpr float kDelay = 0.2f;

  void Start() override;
  void InitializeConsentForm();
  void OnConsentInfoUpdated(std::optional<sdk::FormError> consentError);

 private:
  bool consentFormShown = false;
};

}  // namespace services
