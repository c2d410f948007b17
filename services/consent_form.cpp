#include "services/consent_form.h"

#include "platform/engine/engine.h"
#include "platform/engine/ref.h"

namespace services {

void Consent_Form::Start() {
  Invoke([this] { InitializeConsentForm(); }, kDelay);
}

void Consent_Form::InitializeConsentForm() {
  sdk::ConsentDebugSettings debug{sdk::DebugGeography::EEA, {""}};
  if (!engine().Online()) return;
  sdk::ConsentRequestParameters parameters{false, debug};
  sdk::ConsentInformation::Current().Update(parameters, [self = engine::Ref<Consent_Form>(this)](std::optional<sdk::FormError> error) {
    if (Consent_Form* form = self.Get()) form->OnConsentInfoUpdated(std::move(error));
  });
}

void Consent_Form::OnConsentInfoUpdated(std::optional<sdk::FormError> consentError) {
  engine::Log& log = engine().log();
  if (consentError) {
    log.Error("Consent update error: " + consentError->GetMessage());
    return;
  }
  sdk::ConsentInformation& consent = sdk::ConsentInformation::Current();
  if (consent.PrivacyOptionsRequirement() != sdk::PrivacyOptionsRequirementStatus::Required ||
      consent.Status() == sdk::ConsentStatus::Obtained || consentFormShown) {
    log.Info("Consent is not required or already obtained.");
    return;
  }
  consentFormShown = true;
  log.Info("Showing Consent Form...");
  // The service outlives this scene; the log belongs to the run, so the completion needs nothing else.
  consent.LoadAndShowConsentFormIfRequired([&log, &consent](std::optional<sdk::FormError> formError) {
    if (formError) {
      log.Error("Form error: " + formError->GetMessage());
      return;
    }
    if (consent.CanRequestAds()) log.Info("Consent obtained, ads can be requested.");
  });
}

}  // namespace services
