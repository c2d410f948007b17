// "Level1": the first makeover. The character starts in full view and zooms to her face;
// the cleaning tools wait by her chin; the wardrobe panels rise from the bottom edge.
#include <array>
#include <string_view>

#include "art/kit/kit.h"
#include "makeover/level/level1_script.h"
#include "makeover/zones/general_collider_script.h"
#include "scenes/level1_parts.h"
#include "scenes/photo_parts.h"
#include "scenes/settings_panel.h"
#include "wardrobe/wardrobe.h"

namespace scenes {

namespace level {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using makeover::MakeoverLevel;
namespace rig = art::rig;

namespace {
// Layers of the character, back to front, in the art kit's order (docs/art/characters.md).
enum Order : int {
  kUmbrella = -4, kWings, kHairBack, kBody = 0, kSocks, kPants, kShoes, kShirt, kNecklace, kHead, kFaceItems, kFeatures,
  kPimple, kPop, kFoam, kHairFront, kUntidy, kCaps,
};
constexpr int kDirt = kPimple, kCream = kPop, kBag = kNecklace, kEarrings = kFaceItems, kBlush = kFaceItems,
              kTattoo = kFaceItems, kEyes = kFeatures, kBrows = kFeatures, kLips = kFeatures;

// The wardrobe's item lists in panel order (the backgrounds have sprites, not items).
struct ItemList {
  std::vector<engine::ObjectRef> MakeoverLevel::*items;
  const char* field;
  int order;
};
constexpr std::array<ItemList, art::kit::kWardrobe.size()> kItemLists{{
    {&MakeoverLevel::AllBlush, "AllBlush", kBlush},
    {&MakeoverLevel::AllEyes, "AllEyes", kEyes},
    {&MakeoverLevel::AllEyebrows, "AllEyebrows", kBrows},
    {&MakeoverLevel::AllLips, "AllLips", kLips},
    {&MakeoverLevel::AllHair, "AllHair", kHairFront},
    {&MakeoverLevel::AllShirts, "AllShirts", kShirt},
    {&MakeoverLevel::AllPant, "AllPant", kPants},
    {&MakeoverLevel::AllSocks, "AllSocks", kSocks},
    {&MakeoverLevel::AllShoes, "AllShoes", kShoes},
    {&MakeoverLevel::AllCaps, "AllCaps", kCaps},
    {&MakeoverLevel::AllEaring, "AllEaring", kEarrings},
    {&MakeoverLevel::AllBag, "AllBag", kBag},
    {&MakeoverLevel::Alltattos, "Alltattos", kTattoo},
    {&MakeoverLevel::AllTieBowNeclace, "AllTieBowNeclace", kNecklace},
    {&MakeoverLevel::AllUmbrella, "AllUmbrella", kUmbrella},
    {&MakeoverLevel::AllWings, "AllWings", kWings},
}};

constexpr float kCompanionScale = 0.27f;
const Vec3 kCompanion2Start{8, -4, 0};
const Vec3 kCompanion3Start{-8, -4, 0};
constexpr float kPointerScale = 0.85f;

Vec2 ZoneSize(const rig::Zone& z) { return {2 * z.halfWidth / engine::kPixelsPerUnit, 2 * z.halfHeight / engine::kPixelsPerUnit}; }
Vec2 ZoneOffset(const rig::Zone& z) { return RigLocal(z.center).xy(); }

GameObject& Layer(LevelBuild& b, GameObject& ch, const std::string& name, std::string_view layer, int order) {
  return AddSprite(b.e, &ch, name, art::kit::CharacterName(b.character, layer), {}, order).gameObject();
}

void AddBaseLayers(LevelBuild& b, GameObject& ch) {
  MakeoverLevel& l = b.level;
  GameObject& hair = Layer(b, ch, "Hair", "hair.front", kHairFront);
  AddSprite(b.e, &hair, "HairBack", art::kit::CharacterName(b.character, "hair.back"), {}, kHairBack);
  l.Hair = &hair;
  Layer(b, ch, "Body", "body", kBody);
  l.Pent = &Layer(b, ch, "Pent", "pants", kPants);
  l.Shirt = &Layer(b, ch, "Shirt", "shirt", kShirt);
  l.Shoe = &Layer(b, ch, "Shoe", "shoes", kShoes);
  Layer(b, ch, "Head", "head", kHead);
  l.Eye = &Layer(b, ch, "Eye", "eyes", kEyes);
  l.EyeBrow = &Layer(b, ch, "EyeBrow", "eyebrows", kBrows);
  l.lips = Layer(b, ch, "lips", "lips", kLips).GetComponent<engine::SpriteRenderer>();
  l.smoileLips = art::kit::CharacterName(b.character, "lips.smile");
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
  b.addTrigger(foam);
  l.PowderLayer = &foam;

  GameObject& hair = Overlay(b, ch, "RoughHair", art::kit::CharacterName(b.character, "hair.untidy"), kUntidy,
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
  for (size_t k = 0; k < kItemLists.size(); ++k) {
    const art::kit::WardrobeCategory& cat = art::kit::kWardrobe[k];
    const ItemList& list = kItemLists[k];
    auto& items = b.level.*list.items;
    for (int i = 0; i < cat.count; ++i) {
      const std::string name = std::string(list.field) + "[" + std::to_string(i) + "]";
      GameObject& item = AddSprite(b.e, &ch, name, art::kit::ItemName(cat.name, i), {}, list.order).gameObject();
      if (cat.hasBack) AddSprite(b.e, &item, name + "Back", art::kit::ItemBackName(cat.name, i), {}, kHairBack);
      item.SetActive(false);
      items.push_back(&item);
    }
  }
  for (int i = 0; i < art::kit::kWardrobe[0].count; ++i) b.level.AllEyeBrowSprite.push_back(art::kit::ItemName("blush", i));
}

void AddCompanions(LevelBuild& b) {
  const std::array<std::pair<engine::ObjectRef*, Vec3>, 2> spots{{{&b.level.Character2, kCompanion2Start},
                                                                   {&b.level.Character3, kCompanion3Start}}};
  for (size_t i = 0; i < spots.size(); ++i) {
    const std::string name = "Character" + std::to_string(i + 2);
    auto& sr = AddSprite(b.e, nullptr, name, "companion" + std::to_string(i + 1), spots[i].second, kCompanionOrder);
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

void BuildLevel1(engine::Engine& e) {
  AddSoundPlayers(e);
  auto& controller = e.CreateObject("Level1Script").AddComponent<makeover::Level1Script>();
  level::LevelBuild b{e, controller, 0, [](engine::GameObject& o) { o.AddComponent<makeover::GeneralColliderScript>(); }};
  level::BuildCharacter(b);
  level::BuildTools(b);
  level::BuildHud(b);
  level::BuildWardrobe(b);
  AddLevelCamera(*b.hud, controller);
  // Check stays unbound: shown on the blush panel, the forward button would let a returning
  // player skip the brush and leave its pointers on the cheeks for the rest of the level.
  wardrobe::BindButtons(controller);
}

}  // namespace scenes
