/*
 * Decides whether the player must be asked for consent, shows the dialog and stores the answer.
 * Update sets the requirement and status after the network latency, and the form call acts on that
 * status, so it shows nothing until an Update has found consent required. The dialog's buttons
 * call Answer, which removes the dialog, saves the choice and releases the waiting completion.
 */
#include "platform/sdk/consent.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/engine/engine.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/sandbox_views.h"

namespace sdk {

namespace {
using views::kInk;

// Defers a completion to the next frame, so the caller's own call returns before done runs.
void Later(ConsentInformation::Completion done, std::optional<FormError> error) {
  AdNetwork::Current().RunOnMainThread([done = std::move(done), error = std::move(error)] {
    if (done) done(error);
  });
}

// The buttons hold consent by reference, so it must outlive the dialog. Without a host object the
// id returned is empty.
engine::ObjectId BuildDialog(ConsentInformation& consent) {
  AdNetwork& network = AdNetwork::Current();
  engine::GameObject* host = engine::Engine::Current().Resolve(network.Host());
  if (!host) return {};
  const SandboxLook& look = network.Settings().look;
  engine::GameObject& canvas = views::Overlay(*host, "ConsentDialog", views::kDialogOrder, true, look.shade);
  engine::GameObject& panel = views::Panel(canvas, "ConsentPanel", {940, 1040}, {0, 0}, look.panel, views::kCard);
  views::Label(panel, "ConsentTitle", "Your privacy", 72, {820, 120}, {0, 380}, kInk);
  views::Label(panel, "ConsentBody",
               "This game and its ad partners would like to use data about your device to choose the ads you see. "
               "You can say no: you will still see ads, only less suited to you.",
               40, {800, 420}, {0, 90}, kInk);
  views::PushButton(panel, "ConsentAccept", "Consent", {620, 150}, {0, -230}, look.acceptButton,
                    engine::Color::Hex(0x2FA89A), [&consent] { consent.Answer(true); });
  views::PushButton(panel, "ConsentDecline", "Do not consent", {620, 150}, {0, -400}, look.declineButton,
                    engine::Color::Hex(0x7A5AA8), [&consent] { consent.Answer(false); });
  return canvas.Id();
}
}  // namespace

ConsentInformation& ConsentInformation::Current() { return engine::Engine::Current().Statics<ConsentInformation>(); }

void ConsentInformation::Configure(std::string answerFile) { file_ = std::move(answerFile); }

std::optional<bool> ConsentInformation::StoredAnswer() const {
  if (file_.empty()) return memoryAnswer_;
  std::ifstream in(file_);
  if (!in) return std::nullopt;
  // Exceptions are off: malformed text gives a discarded value, which fails is_object and counts
  // as no answer, like a missing file or a non-boolean.
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (!doc.is_object() || !doc.contains("consent") || !doc["consent"].is_boolean()) return std::nullopt;
  return doc["consent"].get<bool>();
}

void ConsentInformation::Update(const ConsentRequestParameters& parameters, Completion done) {
  AdNetwork::Current().AfterLatency([this, parameters, done = std::move(done)] {
    // Checked after the wait and before anything is assigned: an offline update leaves the earlier
    // requirement and status in place.
    if (!engine::Engine::Current().Online()) {
      if (done) done(FormError{"No network connection."});
      return;
    }
    // The sandbox has no real location: the debug geography decides the region.
    const bool eea = parameters.debugSettings.debugGeography == DebugGeography::EEA;
    requirement_ = eea ? PrivacyOptionsRequirementStatus::Required : PrivacyOptionsRequirementStatus::NotRequired;
    // Outside the EEA a stored answer is not consulted. Inside it, yes and no both give Obtained,
    // because the test is for the presence of an answer and not its value.
    if (!eea) status_ = ConsentStatus::NotRequired;
    else status_ = StoredAnswer() ? ConsentStatus::Obtained : ConsentStatus::Required;
    if (done) done(std::nullopt);
  });
}

void ConsentInformation::LoadAndShowConsentFormIfRequired(Completion dismissed) {
  if (status_ != ConsentStatus::Required || FormShowing()) {
    Later(std::move(dismissed), std::nullopt);
    return;
  }
  dismissed_ = std::move(dismissed);
  // A full-screen ad on screen keeps the screen: the form comes up when it closes.
  AdNetwork::Current().WhenScreenFree([this] {
    // Tested again because the status may have changed, or a form may have appeared, during the
    // wait for the screen.
    if (status_ == ConsentStatus::Required && !FormShowing()) dialog_ = BuildDialog(*this);
  });
}

bool ConsentInformation::FormShowing() const {
  const engine::GameObject* dialog = engine::Engine::Current().Resolve(dialog_);
  return dialog && !dialog->Destroying();
}

void ConsentInformation::Answer(bool consent) {
  engine::Engine& e = engine::Engine::Current();
  if (engine::GameObject* dialog = e.Resolve(dialog_)) e.Destroy(*dialog);
  dialog_ = {};
  // Declining also gives Obtained, so CanRequestAds() is true after either button. A failed save
  // does not undo this; the error goes to the completion.
  status_ = ConsentStatus::Obtained;
  memoryAnswer_ = consent;
  std::optional<FormError> error;
  if (!file_.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file_).parent_path(), ec);
    std::ofstream out(file_, std::ios::trunc);
    out << nlohmann::json{{"consent", consent}}.dump() << "\n";
    if (!out) error = FormError{"The answer could not be saved to " + file_ + "."};
  }
  Later(std::exchange(dismissed_, {}), std::move(error));
}

}  // namespace sdk
