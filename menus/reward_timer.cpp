#include "menus/reward_timer.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "menus/mian_screen.h"
#include "platform/engine/engine.h"
#include "platform/engine/instance.h"
#include "platform/engine/local_time.h"
#include "platform/ui/canvas.h"
#include "services/ads_manager.h"
#include "shell/keys.h"
#include "shell/sound_mnager.h"
#include "shell/store.h"

namespace menus {

namespace {
// The day's object, when the list holds one for that day.
void SetDay(const std::vector<engine::ObjectRef>& list, int day, bool on) {
  if (day >= 0 && static_cast<size_t>(day) < list.size()) list[static_cast<size_t>(day)].SetActive(on);
}

bool IsDay(int day) { return day >= 0 && day < RewardTimer::kDays; }

// "LastClaimed" as a claim time, or nothing for text this calendar did not write (another
// form, garbage) or a claim too far ahead of the clock to have been made on it.
std::optional<RewardTimer::DateTime> ReadLastClaimed(const std::string& text, RewardTimer::DateTime now) {
  const std::optional<engine::LocalDateTime> local = engine::ParseLocalDateTime(text);
  if (!local) return std::nullopt;
  const std::optional<std::chrono::sys_seconds> at = engine::FromLocal(*local);
  if (!at) return std::nullopt;
  const RewardTimer::DateTime claim(*at);
  if ((claim - now).count() > RewardTimer::kLatestPlausibleClaimAhead) return std::nullopt;
  return claim;
}

// A stored value quoted for the log: short, on one line.
std::string Quoted(const std::string& text) {
  constexpr size_t kMax = 40;
  std::string out = text.substr(0, kMax);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return "\"" + out + (text.size() > kMax ? "...\"" : "\"");
}
}  // namespace

RewardTimer* RewardTimer::Instance() { return engine::Instance<RewardTimer>::Get(); }

RewardTimer::DateTime RewardTimer::Now() const {
  return std::chrono::time_point_cast<DateTime::duration>(engine().clock().Now());
}

std::optional<double> RewardTimer::Elapsed() const {
  if (!oldDate) return std::nullopt;
  return (currentDate - *oldDate).count();
}

bool RewardTimer::Due() const {
  const std::optional<double> elapsed = Elapsed();
  return !elapsed || *elapsed >= kDaySeconds;  // a clock set back is never due
}

void RewardTimer::Offer(int day) {
  SetDay(ClaimBtns, day, true);
  SetDay(readyReward, day, true);
}

void RewardTimer::Start() {
  engine::Instance<RewardTimer>::Set(*this);
  const std::string stored = shell::ReadText(shell::keys::LastClaimed);
  if (!stored.empty()) {
    oldDate = ReadLastClaimed(stored, Now());
    // Counted as never claimed: the day marks stay as they are.
    if (!oldDate)
      engine().log().Error("RewardTimer: \"LastClaimed\" holds " + Quoted(stored) +
                           ", not a claim time of this calendar; counted as never claimed");
  }
  Check(engine().time().deltaTime);
  ClaimedRewardDays();
  activeCalimedOnes();
  if (auto* canvas = gameObject().GetComponent<engine::Canvas>()) canvas->SetEnabled(true);
}

void RewardTimer::FixedUpdate() { Check(engine::Time::kFixedStep); }

void RewardTimer::Check(float deltaTime) {
  currentDate = Now();
  const std::optional<double> elapsed = Elapsed();
  timeRemaining = elapsed ? static_cast<float>(kDaySeconds - *elapsed) : 0.0f;
  if (timeRemaining > 0) {
    timeRemaining -= deltaTime;
    DisplayTime(timeRemaining);
  }
  const bool due = Due();
  if (shell::ReadInt(shell::keys::Day, 0) == 1) {
    if (!due) return;
    timeRemaining = 0;
    if (shell::ReadInt(shell::keys::clicked) == 1) return;
    // However long the player stayed away, the week moves on by one day.
    const int last = shell::ReadInt(shell::keys::lastClaimedDay);
    // A damaged store may hold any number; the largest one has nowhere to move on to.
    const int day = last < std::numeric_limits<int>::max() ? last + 1 : last;
    shell::WriteInt(shell::keys::lastClaimedDay, day);
    Offer(day);
    shell::WriteInt(shell::keys::clicked, 1);
    return;
  }
  if (due) Offer(shell::ReadInt(shell::keys::lastClaimedDay));
}

void RewardTimer::ClaimedRewardDays() {
  const int day = shell::ReadInt(shell::keys::lastClaimedDay);
  if (day > kDays - 1 || !Due()) return;
  Offer(day);
  rewardPanel.SetActive(true);
  if (engine::Text* t = timeText.Get()) t->SetEnabled(false);  // no countdown while a reward waits
}

void RewardTimer::activeCalimedOnes() {
  for (int d = 0; d < kDays; ++d)
    if (shell::ReadInt(shell::keys::Day, d) == 1) SetDay(Claimed, d, true);
}

void RewardTimer::ClaimReward(int i) {
  if (!IsDay(i)) {
    engine().log().Error("RewardTimer: no day " + std::to_string(i) + " to claim");
    return;
  }
  shell::WriteInt(shell::keys::Day, i, 1);
  if (engine::ParticleSystem* burst = claimParticle.Get()) burst->Play();
  SetDay(readyReward, i, false);
  SetDay(Claimed, i, true);
  shell::WriteInt(shell::keys::clicked, 0);
  LastClaimed = Now();
  const auto seconds = std::chrono::floor<std::chrono::seconds>(LastClaimed);
  if (const std::optional<engine::LocalDateTime> local = engine::ToLocal(seconds))
    shell::WriteText(shell::keys::LastClaimed, engine::FormatLocalDateTime(*local));
  else
    engine().log().Error("RewardTimer: the clock shows no date to store the claim under");
  if (engine::Text* t = timeText.Get()) t->SetEnabled(true);
  if (shell::ReadInt(shell::keys::lastClaimedDay) >= kDays - 1) {
    // The week is over: the next claim is day 0 of a new one.
    shell::WriteInt(shell::keys::lastClaimedDay, 0);
    for (int d = 0; d < kDays; ++d) shell::WriteInt(shell::keys::Day, d, 0);
  } else {
    shell::WriteInt(shell::keys::lastClaimedDay, i);
  }
  ClaimedCheck(i);
  congratesPanel.SetActive(true);
  const int balance = shell::AddCoins(kDayRewards[static_cast<size_t>(i)]);
  if (MianScreen* screen = MianScreen::instance()) {
    screen->CoinsValue = balance;
    screen->SetCoinsText(balance);
  }
  shell::PlaySound(&shell::SoundMnager::CoinsSound);
  StartRoutine(delay());
}

void RewardTimer::ClaimedCheck(int x) {
  oldDate = Now();
  SetDay(ClaimBtns, x, false);
}

engine::Routine RewardTimer::delay() {
  co_await engine::WaitForSeconds(2);
  congratesPanel.SetActive(false);
}

void RewardTimer::back() {
  services::WithAds([](services::AdsManager& ads) { ads.ShowInterstitialAd(); });
  rewardPanel.SetActive(false);
}

void RewardTimer::ShowCalendar() {
  shell::PlaySound(&shell::SoundMnager::buttonClick);
  rewardPanel.SetActive(true);
}

void RewardTimer::DisplayTime(float timeToDisplay) {
  // A step may take the last fraction of a second below zero.
  const double t = std::isfinite(timeToDisplay) && timeToDisplay > 0 ? timeToDisplay : 0.0;
  const int hours = static_cast<int>(std::floor(std::fmod(t / 3600, 48)));
  const int minutes = static_cast<int>(std::floor(std::fmod(t / 60, 60)));
  const int seconds = static_cast<int>(std::floor(std::fmod(t, 60)));
  if (engine::Text* text = timeText.Get()) text->text = fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

}  // namespace menus
