#include "makeover/zones/zone_trigger.h"

#include <algorithm>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/sprite_renderer.h"
#include "services/ads_manager.h"
#include "shell/sound_mnager.h"

namespace makeover {

namespace {
using engine::Ease;
using shell::SoundMnager;

constexpr float kPopGrow = 1;
constexpr float kShrink = 1;
constexpr float kToCut = 0.5f;
constexpr float kHairFade = 3;
constexpr float kToDot = 0.2f;
constexpr float kAway = 1;
const engine::Vec3 kCutStart{1.56f, 0.46f, 0};
const engine::Vec3 kCutEnd{-0.15f, 0.8f, 0};
const engine::Vec3 kBrushAway{40, 10, 0};

void Sound(std::string SoundMnager::*clip) { shell::PlaySound(clip); }
void Loop(std::string SoundMnager::*clip) {
  if (SoundMnager* s = SoundMnager::instance()) s->PlayLoop(s->*clip);
}
void StopLoop() {
  if (SoundMnager* s = SoundMnager::instance()) s->StopLoop();
}

// n for prefix + n with n in 1..max, otherwise 0.
int Numbered(const std::string& name, const std::string& prefix, int max) {
  if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return 0;
  const int n = name.back() - '0';
  return n >= 1 && n <= max ? n : 0;
}

const engine::ObjectRef& Pointer(const MakeoverLevel& c, int n) {
  return n == 1 ? c.CircleIndication1 : n == 2 ? c.CircleIndication2 : c.CircleIndication3;
}
const engine::ObjectRef& Pop(const MakeoverLevel& c, int n) { return n == 1 ? c.Peep1 : n == 2 ? c.Peep2 : c.Peep3; }

// A finished sub-step: the tool leaves, sparkles, and the next tool button slides in.
void SendAway(MakeoverLevel& c, const engine::ObjectRef& tool, const engine::ObjectRef& button, Then after = {}) {
  const engine::Ref<MakeoverLevel> level(&c);
  LocalMove(tool, MakeoverLevel::kToolAway, kAway, Ease::Linear, [level, button, after = std::move(after)] {
    MakeoverLevel* l = level.Get();
    if (!l) return;
    PlayParticles(l->StarParticle);
    Sound(&SoundMnager::SparkleSounds);
    MakeoverLevel::SlideToolButtonIn(button, kAway);
    if (after) after();
  });
}
}  // namespace

ZoneTrigger::ZoneTrigger(ZoneRules rules) : rules_(rules) {}

Then ZoneTrigger::Later(std::function<void(ZoneTrigger&, MakeoverLevel&)> fn) {
  const engine::Ref<ZoneTrigger> self(this);
  return [self, fn = std::move(fn)] {
    ZoneTrigger* t = self.Get();
    MakeoverLevel* c = t ? t->Controller() : nullptr;
    if (c) fn(*t, *c);
  };
}

void ZoneTrigger::OnTriggerEnter(engine::BoxCollider& other) {
  MakeoverLevel* c = Controller();
  if (!c) return;
  const std::string& own = gameObject().Name();
  engine::GameObject& o = other.gameObject();
  if (own == kPeeler) {
    if (const int n = Numbered(o.Name(), kPimple, kPimplesDone)) Squeeze(*c, n, o);
  } else if (own == kScissors && o.Name() == kHair) {
    Cut(*c, o);
  } else if (own == kTube) {
    if (const int n = Numbered(o.Name(), kDot, 2)) Cream(*c, n, o);
  }
}

void ZoneTrigger::OnTriggerStay(engine::BoxCollider& other) {
  MakeoverLevel* c = Controller();
  if (!c) return;
  const std::string& own = gameObject().Name();
  engine::GameObject& o = other.gameObject();
  if (own == kFoam && o.CompareTag(kSoapTag)) {
    Lather(*c, gameObject());
  } else if (own == kPad && o.Name() == kFoam) {
    Wipe(*c, o);
  } else if (own == kBrush && o.Name() == kBlush) {
    Brush(*c, o);
  }
}

void ZoneTrigger::OnTriggerExit(engine::BoxCollider& other) {
  StopLoop();
  if (rules_.scissorRestartOnExit && gameObject().Name() == kScissors && other.gameObject().Name() == kHair)
    Loop(&SoundMnager::ScissorCut);
}

bool ZoneTrigger::Begin(const engine::GameObject& zone) {
  if (std::find(treating_.begin(), treating_.end(), zone.Id()) != treating_.end()) return false;
  treating_.push_back(zone.Id());
  return true;
}

bool ZoneTrigger::Fill(engine::GameObject& zone, float rate, float& alpha) {
  const double step = engine().time().fixedTime;
  if (step == lastFill_) return false;
  auto* sprite = zone.GetComponent<engine::SpriteRenderer>();
  if (!sprite) return false;
  lastFill_ = step;
  alpha = sprite->color.a + engine::Time::kFixedStep * rate;
  sprite->color = {1, 1, 1, alpha};
  return true;
}

// ---- the rules

void ZoneTrigger::Squeeze(MakeoverLevel& c, int n, engine::GameObject& pimple) {
  if (!Begin(pimple)) return;
  Sound(&SoundMnager::pimpleSounds);
  SetOn(Pointer(c, n), false);
  const engine::ObjectRef zone(pimple);
  const engine::ObjectRef pop = Pop(c, n);
  ScaleTo(pop, 1, kPopGrow, Ease::Linear, Later([zone, pop](ZoneTrigger& t, MakeoverLevel& l) {
            ScaleTo(zone, 0, kShrink, Ease::OutBounce);
            SpriteFade(pop, 0, kShrink, Ease::Linear);
            l.AllOffObject.push_back(zone);
            RemoveCollider(zone);
            RemoveCollider(engine::ObjectRef(t.gameObject()));
            if (l.AllOffObject.size() != kPimplesDone) {
              t.Rearm();
              return;
            }
            RemoveDrag(l.Tool1);
            SendAway(l, l.Tool1, l.RightBtn1);
          }));
}

void ZoneTrigger::Rearm() {
  gameObject().AddComponent<engine::BoxCollider>().isTrigger = false;
  const engine::Ref<ZoneTrigger> self(this);
  Invoke([self] {
    ZoneTrigger* t = self.Get();
    if (!t) return;
    auto* tip = t->gameObject().GetComponent<engine::BoxCollider>();
    if (!tip && t->rules_.rearmOnlyWithCollider) return;
    if (!tip) tip = &t->gameObject().AddComponent<engine::BoxCollider>();
    tip->isTrigger = true;
    tip->size = {kTipSize, kTipSize};
  }, kRearmDelay);
}

void ZoneTrigger::Cut(MakeoverLevel& c, engine::GameObject& hair) {
  if (!Begin(hair)) return;
  if (rules_.scissorLoop) Loop(&SoundMnager::ScissorCut);
  RemoveDrag(c.Tool2);
  RemoveCollider(engine::ObjectRef(gameObject()));
  const engine::ObjectRef zone(hair);
  LocalMove(c.Tool2, kCutStart, kToCut, Ease::Linear, Later([zone](ZoneTrigger& t, MakeoverLevel& l) {
              PlayAnimator(l.Tool2, "ScissorAnim");
              PlayParticles(engine::ObjectRef(t.gameObject().Child(0)));
              LocalMove(l.Tool2, kCutEnd, t.rules_.scissorSlide, Ease::Linear);
              SpriteFade(zone, 0, kHairFade, Ease::OutQuad, t.Later([zone](ZoneTrigger&, MakeoverLevel& m) {
                           m.AllOffObject.push_back(zone);
                           if (m.AllOffObject.size() != kHairDone) return;
                           SetAnimatorOn(m.Tool2, false);
                           SendAway(m, m.Tool2, m.RightBtn2);
                         }));
            }));
}

void ZoneTrigger::Cream(MakeoverLevel& c, int n, engine::GameObject& dot) {
  if (!Begin(dot)) return;
  SetOn(Pointer(c, n), false);
  RemoveDrag(c.Tool3);
  PlayAnimator(c.Tool3, "TubeAnim");
  if (rules_.creamLoop) Loop(&SoundMnager::CreamSounds);
  LocalMove(c.Tool3, {n == 1 ? kDot1X : kDot2X, kDotY, 0}, kToDot, Ease::Linear);
  const engine::ObjectRef zone(dot);
  SpriteFade(zone, 1, n == 1 ? rules_.dot1Fade : rules_.dot2Fade, Ease::OutQuad,
             Later([zone, n](ZoneTrigger&, MakeoverLevel& l) {
               RemoveCollider(zone);
               SetAnimatorOn(l.Tool3, false);
               l.AllOffObject.push_back(zone);
               if (l.AllOffObject.size() == kCreamDone) {
                 SendAway(l, l.Tool3, l.RightBtn3, [n] {
                   if (n == 1) services::WithAds([](services::AdsManager& ads) { ads.ShowInterstitialAd(); });
                 });
                 return;
               }
               AddCollider(l.Tool3);
               MakeDraggable(l.Tool3);
             }));
}

void ZoneTrigger::Lather(MakeoverLevel& c, engine::GameObject& foam) {
  float alpha = 0;
  if (!Fill(foam, kLatherRate, alpha)) return;
  Loop(&SoundMnager::FaceLiquidSounds);
  if (alpha <= kFull) return;
  PlayParticles(c.StarParticle);
  Sound(&SoundMnager::SparkleSounds);
  SetOn(c.FaceHandIndication, false);
  SetOn(c.Facewashdot1, false);
  SetOn(c.Facewashdot2, false);
  SetOn(c.DustLayer, false);
  SetOn(c.SoapHands, false);
  MakeoverLevel::SlideToolButtonIn(c.RightBtn4, kAway);
}

void ZoneTrigger::Wipe(MakeoverLevel& c, engine::GameObject& foam) {
  float alpha = 0;
  if (!Fill(foam, kWipeRate, alpha)) return;
  Loop(&SoundMnager::FaceCleanSounds);
  if (alpha < kClean) c.Tool4Method();
}

void ZoneTrigger::Brush(MakeoverLevel& c, engine::GameObject& blush) {
  if (c.StartChose) return;  // painted already; the blush panel swaps finished items now
  float alpha = 0;
  if (!Fill(blush, kBrushRate, alpha)) return;
  Loop(&SoundMnager::Brush);
  if (alpha <= kFull) return;
  RemoveDrag(c.BlushTool);
  c.StartChose = true;
  c.EyebrowChose = true;
  SetOn(c.CircleIndication1, false);
  SetOn(c.CircleIndication2, false);
  LocalMove(c.BlushTool, kBrushAway, kAway, Ease::Linear, Later([](ZoneTrigger& t, MakeoverLevel& l) {
              AnchoredMove(l.RightBtn5, MakeoverLevel::kForwardIn, t.rules_.blushButtonSlide, Ease::Linear);
              l.value = l.ThiredCounter = l.FifthCounter = l.sixthcounter = 0;
              SetOn(l.BlushTool, false);
              l.StopBlush = true;
              l.StartChose = true;
            }));
}

}  // namespace makeover
