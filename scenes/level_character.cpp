// The level's character: her layers on the rig, the face zones of step 1, every wardrobe
// item of the category table (switched off) and the two companions of the celebration.
#include <array>
#include <string_view>

#include "art/kit/kit.h"
#include "scenes/level_builder.h"
#include "shell/categories.h"
#include "wardrobe/categories.h"

namespace scenes {
namespace level {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using makeover::MakeoverLevel;
using wardrobe::WardrobeLevel;
namespace rig = art::rig;

namespace {
// Layers of the character, back to front, in the art kit's order (docs/art/characters.md).
enum Order : int {
  kUmbrella = -4, kWings, kHairBack, kBody = 0, kSocks, kPants, kShoes, kShirt, kNecklace, kHead, kFaceItems, kFeatures,
  kPimple, kPop, kFoam, kHairFront, kUntidy, kCaps,
};
constexpr int kDirt = kPimple, kCream = kPop, kBlush = kFaceItems, kEyes = kFeatures, kBrows = kFeatures,
              kLips = kFeatures;

// Where each item layer of the category table is drawn.
int OrderOf(shell::ItemLayer layer) {
  using I = shell::ItemLayer;
  switch (layer) {
    case I::Umbrella: return kUmbrella;
    case I::Wings: return kWings;
    case I::Socks: return kSocks;
    case I::Pants: return kPants;
    case I::Shoes: return kShoes;
    case I::Shirt: return kShirt;
    case I::Necklace: return kNecklace;
    case I::FaceItems: return kFaceItems;
    case I::Features: return kFeatures;
    case I::HairFront: return kHairFront;
    case I::Caps: return kCaps;
    case I::None: break;
  }
  return kBody;
}

constexpr float kCompanionScale = 0.27f;
const Vec3 kCompanion2Start{8, -4, 0};
const Vec3 kCompanion3Start{-8, -4, 0};
constexpr float kPointerScale = 0.85f;

Vec2 ZoneSize(const rig::Zone& z) { return {2 * z.halfWidth / engine::kPixelsPerUnit, 2 * z.halfHeight / engine::kPixelsPerUnit}; }
Vec2 ZoneOffset(const rig::Zone& z) { return RigLocal(z.center).xy(); }

GameObject& Layer(LevelBuild& b, GameObject& ch, const std::string& name, std::string_view layer, int order) {
  return AddSprite(b.e, &ch, name, b.Look(layer), {}, order).gameObject();
}

void AddBaseLayers(LevelBuild& b, GameObject& ch) {
  WardrobeLevel& l = b.level;
  GameObject& hair = Layer(b, ch, "Hair", "hair.front", kHairFront);
  AddSprite(b.e, &hair, "HairBack", b.Look("hair.back"), {}, kHairBack);
  l.Hair = &hair;
  Layer(b, ch, "Body", "body", kBody);
  l.Pent = &Layer(b, ch, "Pent", "pants", kPants);
  l.Shirt = &Layer(b, ch, "Shirt", "shirt", kShirt);
  l.Shoe = &Layer(b, ch, "Shoe", "shoes", kShoes);
  if (!b.Look("head").empty()) Layer(b, ch, "Head", "head", kHead);  // the studio's body has its head
  l.Eye = &Layer(b, ch, "Eye", "eyes", kEyes);
  l.EyeBrow = &Layer(b, ch, "EyeBrow", "eyebrows", kBrows);
  l.lips = Layer(b, ch, "lips", "lips", kLips).GetComponent<engine::SpriteRenderer>();
  l.smoileLips = b.Look("lips.smile");
}

// A zone overlay drawn on the rig: the object sits on the rig pivot with its collider on
// the zone. Zones carry the bodies, so the tools' own colliders never meet each other.
GameObject& Overlay(LevelBuild& b, GameObject& ch, const std::string& name, const std::string& sprite, int order,
                    const rig::Zone& zone, float alpha) {
  auto& sr = AddSprite(b.e, &ch, name, sprite, {}, order);
  sr.color.a = alpha;
  AddBox(sr.gameObject(), ZoneSize(zone), ZoneOffset(zone), true);
  return sr.gameObject();
}

void AddPimples(LevelBuild& b, GameObject& ch) {
  MakeoverLevel& l = b.level;
  const std::array<engine::ObjectRef*, 3> pops{&l.Peep1, &l.Peep2, &l.Peep3};
  const std::array<engine::ObjectRef*, 3> pointers{&l.CircleIndication1, &l.CircleIndication2, &l.CircleIndication3};
  for (size_t i = 0; i < rig::kPimples.size(); ++i) {
    const rig::Zone& zone = rig::kPimples[i];
    const std::string n = std::to_string(i + 1);
    // The pimple shrinks about its own centre, so its object sits there and its drawing
    // (on the rig pivot) hangs below it.
    GameObject& pimple = b.e.CreateObject("PepeDamage" + n, &ch);
    pimple.transform.localPosition = RigLocal(zone.center);
    AddBox(pimple, ZoneSize(zone), {}, true);
    AddSprite(b.e, &pimple, "PepeDamage" + n + "Spot", "zone.pimple" + n, RigLocal(zone.center) * -1, kPimple);

    auto& pop = AddSprite(b.e, &ch, "Peep" + n, "fx.star", RigLocal(zone.center), kPop);
    pop.gameObject().transform.localScale = {0, 0, 1};
    *pops[i] = &pop.gameObject();

    auto& ring = AddSprite(b.e, &ch, "CircleIndication" + n, "tool.ring", RigLocal(zone.center), kPointerOrder);
    ring.gameObject().transform.localScale = {kPointerScale, kPointerScale, 1};
    auto& pulse = ring.gameObject().AddComponent<engine::Animator>();
    pulse.AddState("Pulse", Pulse(kPointerScale, 0.12f, 1.2f));
    pulse.Play("Pulse");
    *pointers[i] = &ring.gameObject();
  }
}

void AddCleaningZones(LevelBuild& b, GameObject& ch) {
  MakeoverLevel& l = b.level;
  l.DustLayer = &AddSprite(b.e, &ch, "DustLayer", "zone.dirt", {}, kDirt).gameObject();
  // Dot 1 is the one on the screen's right: the tube's first stop lies right of its second.
  l.Facewashdot1 = &Overlay(b, ch, "FaceWashDot1", "zone.cream2", kCream, rig::kCream2, 0);
  l.Facewashdot2 = &Overlay(b, ch, "FaceWashDot2", "zone.cream1", kCream, rig::kCream1, 0);

  GameObject& foam = Overlay(b, ch, "PowderLayer", "zone.foam", kFoam, rig::kFace, 0);
  foam.GetComponent<engine::BoxCollider>()->SetEnabled(false);
  b.AddTrigger(foam);
  l.PowderLayer = &foam;

  GameObject& hair = Overlay(b, ch, "RoughHair", b.Look("hair.untidy"), kUntidy,
                             rig::kUntidyHair, 1);
  hair.GetComponent<engine::BoxCollider>()->SetEnabled(false);
  l.RoughHair = &hair;

  // The blush layer covers both cheeks; its children mark the cheeks for the pointers.
  const rig::Zone cheeks{{(rig::kLeftCheekZone.center.x + rig::kRightCheekZone.center.x) / 2, rig::kRightCheekZone.center.y},
                         (rig::kRightCheekZone.center.x - rig::kLeftCheekZone.center.x) / 2 + rig::kRightCheekZone.halfWidth,
                         rig::kRightCheekZone.halfHeight};
  GameObject& blush = Overlay(b, ch, "BlushObj", art::kit::ItemName("blush", 0), kBlush, cheeks, 0);
  b.e.CreateObject("Cheek1", &blush).transform.localPosition = RigLocal(rig::kRightCheekZone.center);
  b.e.CreateObject("Cheek2", &blush).transform.localPosition = RigLocal(rig::kLeftCheekZone.center);
  blush.SetActive(false);
  l.BlushObj = &blush;
}

void AddWardrobeItems(LevelBuild& b, GameObject& ch) {
  for (const wardrobe::CategorySpec& spec : wardrobe::Categories()) {
    if (!spec.items) continue;  // the backgrounds are pictures shown in BG
    const shell::CategoryRow& row = spec.Row();
    auto& items = b.level.*spec.items;
    for (int i = 0; i < row.itemCount; ++i) {
      const std::string name = std::string(row.items) + "[" + std::to_string(i) + "]";
      GameObject& item = AddSprite(b.e, &ch, name, art::kit::ItemName(row.family, i), {}, OrderOf(row.layer)).gameObject();
      if (row.hasBack) AddSprite(b.e, &item, name + "Back", art::kit::ItemBackName(row.family, i), {}, kHairBack);
      item.SetActive(false);
      items.push_back(&item);
    }
  }
  const shell::CategoryRow& blush = shell::Row(shell::Category::Blush);
  for (int i = 0; i < blush.itemCount; ++i) b.level.AllEyeBrowSprite.push_back(art::kit::ItemName(blush.family, i));
}

void AddCompanions(LevelBuild& b) {
  const std::array<std::pair<engine::ObjectRef*, Vec3>, 2> spots{{{&b.level.Character2, kCompanion2Start},
                                                                   {&b.level.Character3, kCompanion3Start}}};
  for (size_t i = 0; i < spots.size(); ++i) {
    const std::string name = "Character" + std::to_string(i + 2);
    auto& sr = AddSprite(b.e, nullptr, name, std::string(b.row.companions[i]), spots[i].second, kCompanionOrder);
    sr.gameObject().transform.localScale = {kCompanionScale, kCompanionScale, 1};
    *spots[i].first = &sr.gameObject();
  }
}
}  // namespace

Vec3 RigLocal(rig::Point p) { return {p.x / engine::kPixelsPerUnit, p.y / engine::kPixelsPerUnit, 0}; }

Vec2 CloseUpWorld(rig::Point p) { return rig::ToWorld(p, rig::kCloseUpPosition, rig::kCloseUpScale); }

void BuildCharacter(LevelBuild& b) {
  GameObject& ch = b.e.CreateObject("Character1");
  ch.transform.localPosition = MakeoverLevel::kFullView;
  ch.transform.localScale = {MakeoverLevel::kFullViewScale, MakeoverLevel::kFullViewScale, 1};
  b.level.Character1 = &ch;
  AddBaseLayers(b, ch);
  AddPimples(b, ch);
  AddCleaningZones(b, ch);
  AddWardrobeItems(b, ch);
  AddCompanions(b);
}

}  // namespace level
}  // namespace scenes
