#pragma once
// The sandbox consent service: the consent information update, the privacy-options
// requirement, the consent status and the consent form, drawn as an in-game dialog.
// The player's answer is kept by the service in its own file.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/handle.h"

namespace sdk {

enum class DebugGeography { Disabled, EEA, NotEEA };
enum class PrivacyOptionsRequirementStatus { Unknown, Required, NotRequired };
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentDebugSettings {
  DebugGeography debugGeography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  ConsentDebugSettings debugSettings;
};

struct FormError {
  std::string message;
  const std::string& GetMessage() const { return message; }
};

class ConsentInformation {
 public:
  using Completion = std::function<void(std::optional<FormError>)>;

  // The service of the run in progress.
  static ConsentInformation& Current();
  // Where the answer is kept; empty keeps it in memory for this run.
  void Configure(std::string answerFile);

  // Asks the service for the consent state; done runs on the main thread.
  void Update(const ConsentRequestParameters& parameters, Completion done);
  PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const { return requirement_; }
  ConsentStatus Status() const { return status_; }
  bool CanRequestAds() const { return status_ == ConsentStatus::Obtained || status_ == ConsentStatus::NotRequired; }
  // Shows the form when consent is required; dismissed runs once the player has answered.
  void LoadAndShowConsentFormIfRequired(Completion dismissed);

  // The dialog's buttons.
  void Answer(bool consent);
  bool FormShowing() const;
  // The answer kept from an earlier run, if any.
  std::optional<bool> StoredAnswer() const;

 private:
  std::string file_;
  std::optional<bool> memoryAnswer_;
  PrivacyOptionsRequirementStatus requirement_ = PrivacyOptionsRequirementStatus::Unknown;
  ConsentStatus status_ = ConsentStatus::Unknown;
  Completion dismissed_;
  engine::ObjectId dialog_;
};

}  // namespace sdk
