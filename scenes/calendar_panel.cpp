// The calendar: a dimmed panel with a card for each day of the week (three, three and the
// wide seventh), each card in three looks stacked in day order - the plain card, its ready
// highlight and its claimed look with the tick - and the day's claim button on top; the
// countdown below the cards, the close button, the congratulation card and the coin burst.
#include "scenes/calendar_panel.h"

#include <array>
#include <string>

#include "menus/reward_timer.h"
#include "platform/engine/ref.h"
#include "platform/ui/canvas.h"
#include "scenes/main_menu_layout.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {
using engine::GameObject;
using engine::Vec2;
using menus::RewardTimer;

const engine::Color kWhite = engine::Color::Hex(0xFFFFFF);
const engine::Color kCountdown = engine::Color::Hex(0x7B4FD6);

constexpr Vec2 kDayCard{230, 280};
constexpr Vec2 kWideCard{480, 280};
// Where each day's card sits on the board: two rows of three, then the seventh day.
constexpr std::array<Vec2, RewardTimer::kDays> kCardAt{{
    {-270, 360}, {0, 360}, {270, 360}, {-270, -10}, {0, -10}, {270, -10}, {0, -380},
}};
constexpr Vec2 kClaimSize{216, 86};  // the "CLAIM" pill at its drawn proportions
constexpr int kOrderAbove = 40;      // canvas order above the screen's canvas (settings: 50)

bool Wide(int day) { return day == RewardTimer::kDays - 1; }

// What every look of a card shows: the "Day N" header, the reward picture and its amount.
void AddDayFace(GameObject& look, int day, const std::string& cardSprite) {
  const bool wide = Wide(day);
  const Vec2 size = wide ? kWideCard : kDayCard;
  AddImage(look, "Card", cardSprite, {{0.5f, 0.5f}, size, {0, 0}});
  AddText(look, "Day", "Day " + std::to_string(day + 1), 40, {{0.5f, 1}, {size.x - 40, 60}, {0, -42}}).color = kWhite;
  const std::string picture = wide ? "calendar.gift" : "calendar.coins";
  AddImage(look, "Reward", picture, {{0.5f, 0.5f}, {116, 116}, {wide ? -80.0f : 0.0f, 12}});
  const std::string amount = std::to_string(RewardTimer::kDayRewards[static_cast<size_t>(day)]);
  const Place amountAt = wide ? Place{{0.5f, 0.5f}, {200, 70}, {90, 12}} : Place{{0.5f, 0.5f}, {200, 60}, {0, -62}};
  AddText(look, "Amount", amount, wide ? 60.0f : 44.0f, amountAt);
}

GameObject& AddLook(GameObject& card, const std::string& name, int day, const std::string& cardSprite) {
  GameObject& look = Stretched(card, name);
  AddDayFace(look, day, cardSprite);
  return look;
}

void AddDayCard(GameObject& board, RewardTimer& timer, const engine::Ref<RewardTimer>& ref, int day) {
  const std::string index = "[" + std::to_string(day) + "]";
  const std::string sprite = Wide(day) ? "calendar.day7" : "calendar.day";
  GameObject& card = Element(board, "Day" + std::to_string(day + 1), {{0.5f, 0.5f}, Wide(day) ? kWideCard : kDayCard,
                                                                       kCardAt[static_cast<size_t>(day)]});
  AddLook(card, "Locked", day, sprite);
  GameObject& ready = AddLook(card, "readyReward" + index, day, sprite + ".ready");
  GameObject& claimed = AddLook(card, "Claimed" + index, day, sprite + ".claimed");
  AddImage(claimed, "Tick", "calendar.tick", {{0.5f, 0.5f}, {110, 110}, {Wide(day) ? -80.0f : 0.0f, 12}});
  engine::Button& claim = AddButton(card, "ClaimBtns" + index, "calendar.claim", {{0.5f, 0}, kClaimSize, {0, 4}}, [ref, day] {
    if (RewardTimer* t = ref.Get()) t->ClaimReward(day);
  });
  for (GameObject* o : {&ready, &claimed, &claim.gameObject()}) o->SetActive(false);
  timer.readyReward.emplace_back(ready);
  timer.Claimed.emplace_back(claimed);
  timer.ClaimBtns.emplace_back(claim.gameObject());
}

void AddCongratulations(GameObject& panel, RewardTimer& timer) {
  // No dim: the calendar stays usable (and closable) while the card shows.
  GameObject& congrats = Stretched(panel, "congratesPanel");
  engine::Image& card = AddImage(congrats, "Card", "ui.panel.plain", {{0.5f, 0.5f}, {760, 560}, {0, 40}});
  card.sliced = true;
  GameObject& c = card.gameObject();
  AddText(c, "Title", "Congratulations!", 68, {{0.5f, 1}, {680, 110}, {0, -90}});
  AddImage(c, "Coins", "calendar.coins", {{0.5f, 0.5f}, {180, 180}, {0, 10}});
  AddText(c, "Message", "Today's reward is yours!", 46, {{0.5f, 0}, {680, 80}, {0, 90}});
  timer.congratesPanel = engine::ObjectRef(congrats);
  congrats.SetActive(false);
}

void AddPanel(GameObject& host, RewardTimer& timer, const engine::Ref<RewardTimer>& ref) {
  GameObject& panel = Stretched(host, "rewardPanel");
  AddDim(panel);
  engine::Image& board = AddImage(panel, "Board", "ui.panel.score", {{0.5f, 0.5f}, {1000, 1540}, {0, -20}});
  board.sliced = true;
  GameObject& b = board.gameObject();
  AddText(b, "Title", "DAILY REWARDS", 76, {{0.5f, 1}, {800, 110}, {0, -82}}).color = kWhite;
  AddText(b, "Hint", "A reward every day, bigger each day!", 42, {{0.5f, 1}, {880, 70}, {0, -215}});
  for (int day = 0; day < RewardTimer::kDays; ++day) AddDayCard(b, timer, ref, day);
  engine::Text& countdown = AddText(b, "timeText", "", 72, {{0.5f, 0}, {600, 100}, {0, 120}});
  countdown.color = kCountdown;
  timer.timeText = engine::Ref<engine::Text>(countdown);
  AddButton(b, "back", "ui.btn.close", {{1, 1}, {138, 146}, {-30, -30}}, [ref] {
    if (RewardTimer* t = ref.Get()) t->back();
  });
  AddCongratulations(panel, timer);
  engine::ParticleSystem& burst = AddCoinBurst(panel, "claimParticle", {0, 40});
  burst.sortingOrder = kOrderAbove + 5;  // over the calendar
  timer.claimParticle = engine::Ref<engine::ParticleSystem>(burst);
  timer.rewardPanel = engine::ObjectRef(panel);
  panel.SetActive(false);
}
}  // namespace

void AddCalendarPanel(GameObject& canvas) {
  // The opener goes first, so the open calendar covers it.
  AddButton(canvas, "ShowCalendar", "ui.btn.calendar", {{1, 0}, {160, kSideButtonHeight}, {-120, kSideRow1}}, [] {
    if (RewardTimer* t = RewardTimer::Instance()) t->ShowCalendar();
  });
  // The calendar's own canvas, switched on when the calendar starts, lifts it over every
  // pop-up of the screen (the profile that opens by itself too) but the settings panel.
  GameObject& host = Stretched(canvas, "RewardTimer");
  const auto* parentCanvas = canvas.GetComponent<engine::Canvas>();
  auto& ownCanvas = host.AddComponent<engine::Canvas>();
  ownCanvas.sortingLayer = parentCanvas ? parentCanvas->sortingLayer : 0;
  ownCanvas.sortingOrder = (parentCanvas ? parentCanvas->sortingOrder : 0) + kOrderAbove;
  ownCanvas.SetEnabled(false);
  auto& timer = host.AddComponent<RewardTimer>();
  AddPanel(host, timer, engine::Ref<RewardTimer>(timer));
}

}  // namespace scenes
