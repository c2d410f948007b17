#pragma once
// The daily reward calendar: one reward a day over a week of seven days, offered once 24
// hours have passed since the last claim, ticked when claimed and counted down until the
// next one. It opens by itself when the main screen starts with a reward waiting.
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/particles.h"
#include "platform/engine/ref.h"
#include "platform/ui/text.h"

namespace menus {

class RewardTimer : public engine::Behaviour {
 public:
  static constexpr int kDays = 7;
  // Coins a claim of each day credits; the week's rewards grow towards the seventh day.
  static constexpr std::array<int, kDays> kDayRewards{50, 75, 100, 150, 200, 300, 500};
  static constexpr double kDaySeconds = 86400;
  // A stored claim further ahead of the clock than this (a clock set back by more than a
  // week, a broken value) counts as never claimed rather than blocking the calendar for years.
  static constexpr double kLatestPlausibleClaimAhead = 7 * kDaySeconds;

  // Wall-clock instants, in seconds since the epoch.
  using DateTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::duration<double>>;

  // The calendar of the main screen that started last, while it lives.
  static RewardTimer* Instance();

  engine::ObjectRef rewardPanel;  // the calendar panel: switched on, the calendar shows
  engine::ObjectRef congratesPanel;
  std::vector<engine::ObjectRef> ClaimBtns;    // by day index
  std::vector<engine::ObjectRef> readyReward;  // by day index
  std::vector<engine::ObjectRef> Claimed;      // by day index
  float timeRemaining = 0;  // seconds until the next reward is due
  engine::Ref<engine::Text> timeText;
  DateTime currentDate;
  DateTime LastClaimed;
  std::optional<DateTime> oldDate;  // the last claim; empty until one is known
  engine::Ref<engine::ParticleSystem> claimParticle;

  void Start() override;
  void FixedUpdate() override;

  void ClaimReward(int i);
  // The calendar's close button.
  void back();
  // The main screen's calendar button.
  void ShowCalendar();
  // Writes t seconds as "HH:MM:SS" into timeText, the hours wrapping at 48.
  void DisplayTime(float timeToDisplay);

 private:
  void Check(float deltaTime);
  void ClaimedRewardDays();
  void activeCalimedOnes();
  void ClaimedCheck(int x);
  engine::Routine delay();

  DateTime Now() const;
  // Seconds since the last claim; nothing when none is known (a reward is due at once).
  std::optional<double> Elapsed() const;
  bool Due() const;
  void Offer(int day);
};

}  // namespace menus
