// The makeover characters, the dress-up studio's levels, the face-zone overlays of the
// makeover tools and the two friends who cheer at the end.
#include <array>
#include <cmath>
#include <vector>

#include "art/kit/clothes.h"
#include "art/kit/colours.h"
#include "art/kit/face.h"
#include "art/kit/figure.h"
#include "art/kit/hair.h"
#include "art/kit/kit.h"
#include "art/kit/rig.h"
#include "art/kit/sprites.h"

namespace art {

namespace {

using namespace kit;
using palette::kCandyPink, palette::kCoral, palette::kLavender, palette::kMint, palette::kSky, palette::kSunshine;
using palette::kTeal, palette::kViolet, palette::kWhite;

// Layer boxes in face space; clothes and face features share the wardrobe's anchors so a
// sprite swap keeps its place.
constexpr Box kBodyBox{-480, 290, 480, 2580};
constexpr Box kHeadBox{-565, -690, 565, 420};
constexpr Box kStudioBodyBox{-565, -690, 565, 2580};
constexpr Box kEyesBox{-440, -300, 440, 140};
constexpr Box kBrowsBox{-345, -352, 345, -250};
constexpr Box kLipsBox{-150, 160, 150, 292};
constexpr Box kFrontBox{-HairBoxes::kFrontX, HairBoxes::kFrontTop, HairBoxes::kFrontX, HairBoxes::kFrontBottom};
constexpr Box kBackBox{-HairBoxes::kBackX, HairBoxes::kBackTop, HairBoxes::kBackX, HairBoxes::kBackBottom};
constexpr Box kUntidyBox{-HairBoxes::kUntidyX, HairBoxes::kUntidyTop, HairBoxes::kUntidyX, HairBoxes::kUntidyBottom};
constexpr Box kShirtBox{-ClothesBoxes::kShirtX, ClothesBoxes::kShirtTop, ClothesBoxes::kShirtX,
                        ClothesBoxes::kShirtBottom};
constexpr Box kPantsBox{-ClothesBoxes::kPantsX, ClothesBoxes::kPantsTop, ClothesBoxes::kPantsX,
                        ClothesBoxes::kPantsBottom};
constexpr Box kShoesBox{-ClothesBoxes::kShoesX, ClothesBoxes::kShoesTop, ClothesBoxes::kShoesX,
                        ClothesBoxes::kShoesBottom};
constexpr Box kFaceBox{-480, -215, 480, 430};
constexpr Box kCompanionBox{-780, -856, 780, 2600};

struct Look {
  int tone = 0;
  double build = 0;
  uint32_t underwear = palette::kCream;
  HeadShape head;
  Nose nose = Nose::Button;
  EyeSpec eyes;
  BrowSpec brows;
  LipSpec lips, smile;
  HairSpec hair;
  ShirtSpec shirt;
  PantsSpec pants;
  ShoeSpec shoes;
  unsigned untidySeed = 1;
};

std::array<Look, kMakeoverCharacters> MakeoverLooks() {
  Look sunny;  // light skin, long wavy honey hair, round blue eyes
  sunny.tone = 0;
  sunny.eyes = {EyeCut::Round, kIrisBlue, Lashes::Soft};
  sunny.brows = {BrowCut::Arch, kChestnut};
  sunny.lips = {LipCut::Full, kLipRose};
  sunny.smile = {LipCut::Smile, kLipRose};
  sunny.hair = {Fringe::Swept, BackCut::Wavy, 150, HairMat(kHoney), kCandyPink};
  sunny.shirt = {Neck::Crew, Sleeve::Short, Hem::Hip, Trim::Heart, Print::None, kLavender, kCandyPink};
  sunny.pants = {Legs::Long, Skirt::ALine, PantsTrim::None, Print::Dots, kSky, kWhite};
  sunny.shoes = {ShoeCut::MaryJane, kCandyPink, kWhite};
  sunny.untidySeed = 11;

  Look bloom;  // medium skin, round face, curly space buns, almond green eyes, a little sturdier
  bloom.tone = 2;
  bloom.build = 6;
  bloom.underwear = kMintWhite;
  bloom.head = {512, 486, 140, 210, 386};
  bloom.nose = Nose::Soft;
  bloom.eyes = {EyeCut::Almond, kIrisGreen, Lashes::Flick};
  bloom.brows = {BrowCut::Soft, kEspresso, 1.1};
  bloom.lips = {LipCut::Heart, kLipCoral};
  bloom.smile = {LipCut::Grin, kLipCoral};
  bloom.hair = {Fringe::Curly, BackCut::SpaceBuns, -40, HairMat(kEspresso), kSunshine};
  bloom.shirt = {Neck::Square, Sleeve::Puff, Hem::Peplum, Trim::Bow, Print::None, kMint, kCandyPink};
  bloom.pants = {Legs::Capri, Skirt::None, PantsTrim::Cuffs, Print::None, kViolet, kWhite};
  bloom.shoes = {ShoeCut::Sneaker, kCoral, kWhite};
  bloom.untidySeed = 23;

  Look star;  // deep skin, heart face, long braids, cat eyes, slim
  star.tone = 4;
  star.build = -5;
  star.underwear = kLilacWhite;
  star.head = {498, 452, 118, 112, 402};
  star.nose = Nose::Curve;
  star.eyes = {EyeCut::Cat, kIrisHoney, Lashes::Bold};
  star.brows = {BrowCut::Angled, kInk};
  star.lips = {LipCut::Pout, kLipBerry};
  star.smile = {LipCut::Smile, kLipBerry};
  star.hair = {Fringe::Blunt, BackCut::Braids, -60, HairMat(kInk), kCandyPink};
  star.shirt = {Neck::Hood, Sleeve::Long, Hem::Hip, Trim::Zip, Print::None, kSunshine, kWhite};
  star.pants = {Legs::Long, Skirt::None, PantsTrim::Stripe, Print::None, kTeal, kWhite};
  star.shoes = {ShoeCut::HighTop, kViolet, kSunshine};
  star.untidySeed = 37;
  return {sunny, bloom, star};
}

void AddMakeoverCharacter(engine::SpriteCatalogue& catalogue, int index, const Look& look) {
  const std::string family = "character";
  auto name = [index](std::string_view layer) { return CharacterName(index, layer); };
  const SkinMat skin = SkinOf(palette::kSkinTones.at(static_cast<size_t>(look.tone)));
  catalogue.Add(RigSprite(name("hair.back"), family, kBackBox,
                          [look](cairo_t* cr, const Pen& pen) { PaintHairBack(cr, pen, look.hair); }));
  catalogue.Add(RigSprite(name("body"), family, kBodyBox, [look, skin](cairo_t* cr, const Pen& pen) {
    PaintBody(cr, pen, skin, Pose::Standing, look.build, look.underwear);
  }));
  catalogue.Add(RigSprite(name("pants"), family, kPantsBox,
                          [look](cairo_t* cr, const Pen& pen) { PaintPants(cr, pen, look.pants); }));
  catalogue.Add(RigSprite(name("shirt"), family, kShirtBox,
                          [look](cairo_t* cr, const Pen& pen) { PaintShirt(cr, pen, look.shirt); }));
  catalogue.Add(RigSprite(name("shoes"), family, kShoesBox,
                          [look](cairo_t* cr, const Pen& pen) { PaintShoes(cr, pen, look.shoes); }));
  catalogue.Add(RigSprite(name("head"), family, kHeadBox, [look, skin](cairo_t* cr, const Pen& pen) {
    PaintHead(cr, pen, skin, look.head, look.nose);
  }));
  catalogue.Add(RigSprite(name("eyes"), family, kEyesBox,
                          [look](cairo_t* cr, const Pen& pen) { PaintEyes(cr, pen, look.eyes); }));
  catalogue.Add(RigSprite(name("eyebrows"), family, kBrowsBox,
                          [look](cairo_t* cr, const Pen& pen) { PaintBrows(cr, pen, look.brows); }));
  catalogue.Add(RigSprite(name("lips"), family, kLipsBox,
                          [look](cairo_t* cr, const Pen& pen) { PaintLips(cr, pen, look.lips); }));
  catalogue.Add(RigSprite(name("lips.smile"), family, kLipsBox,
                          [look](cairo_t* cr, const Pen& pen) { PaintLips(cr, pen, look.smile); }));
  catalogue.Add(RigSprite(name("hair.front"), family, kFrontBox,
                          [look](cairo_t* cr, const Pen& pen) { PaintHairFront(cr, pen, look.hair); }));
  catalogue.Add(RigSprite(name("hair.untidy"), family, kUntidyBox, [look](cairo_t* cr, const Pen& pen) {
    PaintHairUntidy(cr, pen, look.hair.mat, look.untidySeed);
  }));
}

// ---- Studio ---------------------------------------------------------------------------

struct StudioLook {
  int tone;
  HeadShape head;
  Nose nose;
  Fringe fringe;
  BackCut back;
  double lockY;
};

std::array<StudioLook, kStudioLevels> StudioLooks() {
  const HeadShape round{512, 486, 140, 210, 386}, heart{498, 452, 118, 112, 402}, soft{};
  return {{
      {0, soft, Nose::Button, Fringe::Blunt, BackCut::Long, -40},
      {1, heart, Nose::Curve, Fringe::Swept, BackCut::Ponytail, -40},
      {2, round, Nose::Soft, Fringe::Curtain, BackCut::Bob, 250},
      {3, soft, Nose::Button, Fringe::Wispy, BackCut::Twintails, 80},
      {4, round, Nose::Soft, Fringe::Curly, BackCut::Cloud, 40},
      {1, soft, Nose::Button, Fringe::Pompadour, BackCut::Braids, -80},
      {3, heart, Nose::Curve, Fringe::Tousled, BackCut::SpaceBuns, 0},
      {0, round, Nose::Soft, Fringe::Swept, BackCut::Wavy, 420},
      {2, heart, Nose::Curve, Fringe::Wispy, BackCut::Pixie, -120},
      {4, soft, Nose::Button, Fringe::Curly, BackCut::Locs, 0},
  }};
}

void AddStudioLevel(engine::SpriteCatalogue& catalogue, int level, const StudioLook& look) {
  const std::string family = "studio";
  auto name = [level](std::string_view layer) { return StudioName(level, layer); };
  const SkinMat skin = SkinOf(palette::kSkinTones.at(static_cast<size_t>(look.tone)));
  const HairSpec hair{look.fringe, look.back, look.lockY, TintableHair(), 0};
  catalogue.Add(RigSprite(name("body"), family, kStudioBodyBox, [look, skin](cairo_t* cr, const Pen& pen) {
    PaintBody(cr, pen, skin);
    PaintHead(cr, pen, skin, look.head, look.nose);
  }));
  catalogue.Add(RigSprite(name("hair.front"), family, kFrontBox,
                          [hair](cairo_t* cr, const Pen& pen) { PaintHairFront(cr, pen, hair); }));
  catalogue.Add(RigSprite(name("hair.back"), family, kBackBox,
                          [hair](cairo_t* cr, const Pen& pen) { PaintHairBack(cr, pen, hair); }));
  const unsigned seed = 100u + static_cast<unsigned>(level) * 7u;
  catalogue.Add(RigSprite(name("hair.untidy"), family, kUntidyBox,
                          [seed](cairo_t* cr, const Pen& pen) { PaintHairUntidy(cr, pen, TintableHair(), seed); }));
}

void AddStudioClothes(engine::SpriteCatalogue& catalogue) {
  // Drawn near white: the studio tints them with its clothes colours.
  const ShirtSpec shirt{Neck::Crew, Sleeve::Short, Hem::Hip, Trim::None, Print::None, kTintable, kTintable};
  const PantsSpec pants{Legs::Long, Skirt::None, PantsTrim::None, Print::None, kTintable, kTintable};
  const ShoeSpec shoes{ShoeCut::Sneaker, kCandyPink, kWhite};
  catalogue.Add(RigSprite("studio.shirt", "studio", kShirtBox,
                          [shirt](cairo_t* cr, const Pen& pen) { PaintShirt(cr, pen, shirt); }));
  catalogue.Add(RigSprite("studio.pants", "studio", kPantsBox,
                          [pants](cairo_t* cr, const Pen& pen) { PaintPants(cr, pen, pants); }));
  catalogue.Add(RigSprite("studio.shoes", "studio", kShoesBox,
                          [shoes](cairo_t* cr, const Pen& pen) { PaintShoes(cr, pen, shoes); }));
}

// ---- Face zones -----------------------------------------------------------------------

Box AroundZone(const rig::Zone& zone, double reach) {
  const P c = Face(zone.center);
  return {c.x - reach, c.y - reach, c.x + reach, c.y + reach};
}

void PaintPimple(cairo_t* cr, const Pen& pen, P c) {
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_pattern_t* halo = cairo_pattern_create_radial(0, 0, 0, 0, 0, 46);
  cairo_pattern_add_color_stop_rgba(halo, 0, 1.0, 0.42, 0.5, 0.6);
  cairo_pattern_add_color_stop_rgba(halo, 1, 1.0, 0.42, 0.5, 0);
  cairo_set_source(cr, halo);
  cairo_arc(cr, 0, 0, 46, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(halo);
  cairo_restore(cr);
  Solid(cr, [c](cairo_t* cc) { CirclePath(cc, c.x, c.y, 21); }, MatOf(kPimple, -0.15, 0.5), pen.thin,
        {-4, -6, 4, 5, 0.8, true, true, true});
  Fill(
      cr, [c](cairo_t* cc) { CirclePath(cc, c.x - 2, c.y - 3, 9); }, kPimpleHead);
  Fill(
      cr, [c](cairo_t* cc) { CirclePath(cc, c.x - 5, c.y - 6, 3.5); }, kWhite);
}

void PaintPop(cairo_t* cr, const Pen& pen, P c) {
  Stroke(
      cr, [c](cairo_t* cc) { cairo_arc(cc, c.x, c.y, 46, 0, 2 * M_PI); }, kRoseLight, pen.line * 1.6, 0.9);
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4 + 0.2;
    const P d{std::cos(a), std::sin(a)};
    const Tube drop{c + d * 54, c + d * 66, c + d * 80, 6, 18};
    Solid(cr, [&](cairo_t* cc) { TubePath(cc, drop, 0, 1); }, MatOf(i % 2 ? kPopPink : kPinkMist), pen.thin,
          {0, -3, 0, 0, 0, true, false, true});
  }
  Sparkle(cr, c.x - 20, c.y - 18, 26, palette::kSunshine);
  Sparkle(cr, c.x + 24, c.y + 16, 16, kWhite);
}

void PaintCream(cairo_t* cr, const Pen& pen, P c) {
  const Mat cream{kWhip, kWhipShade, kWhite};
  Solid(cr, [c](cairo_t* cc) { BlobPath(cc, c.x, c.y + 12, 64, 44, 10, 0.08, 7); }, cream, pen.thin,
        {-6, -12, 0, 0, 0, true, false, true});
  Solid(cr, [c](cairo_t* cc) { BlobPath(cc, c.x + 4, c.y - 16, 40, 28, 8, 0.08, 9); }, cream, pen.thin,
        {-5, -9, 0, 0, 0, true, false, true});
  Solid(cr,
        [c](cairo_t* cc) {
          CurvePath(cc, {c.x - 10, c.y - 34},
                    {{{c.x - 12, c.y - 50}, {c.x, c.y - 60}, {c.x + 10, c.y - 58}},
                     {{c.x + 20, c.y - 56}, {c.x + 20, c.y - 42}, {c.x + 12, c.y - 32}}});
        },
        cream, pen.thin, {0, -4, 0, 0, 0, true, false, true});
  Fill(
      cr, [c](cairo_t* cc) { EllipsePath(cc, c.x - 22, c.y + 2, 10, 6); }, palette::kBlushPink, 0.9);
}

void PaintDirt(cairo_t* cr) {
  const std::array<P, 6> spots{{{-280, 40}, {300, 230}, {40, 130}, {60, 335}, {-170, 250}, {360, 90}}};
  Dice dice(5);
  for (size_t i = 0; i < spots.size(); ++i) {
    const P p = spots[i];
    const double rx = dice.Range(60, 86), ry = dice.Range(34, 50);
    Fill(
        cr, [&](cairo_t* cc) { BlobPath(cc, p.x, p.y, rx, ry, 9, 0.2, static_cast<unsigned>(i) + 3); }, kDirt, 0.45);
    Fill(
        cr,
        [&](cairo_t* cc) { BlobPath(cc, p.x + 8, p.y + 4, rx * 0.55, ry * 0.5, 7, 0.2, static_cast<unsigned>(i) + 9); },
        kDirtDark, 0.4);
    for (int k = 0; k < 4; ++k)
      Fill(
          cr,
          [&](cairo_t* cc) {
            CirclePath(cc, p.x + dice.Range(-rx, rx), p.y + dice.Range(-ry, ry) - ry, dice.Range(5, 9));
          },
          kDirtDark, 0.6);
  }
}

// Foam: clusters of suds, each outlined as one mass, with a few round bubbles on top.
void PaintFoam(cairo_t* cr, const Pen& pen) {
  struct Cluster {
    P c;
    double rx, ry;
    int n;
  };
  const std::array<Cluster, 6> clusters{{{{-300, 170}, 100, 80, 11},
                                         {{300, 170}, 100, 80, 11},
                                         {{0, 345}, 120, 22, 7},
                                         {{0, 95}, 30, 22, 3},
                                         {{-400, -110}, 10, 40, 3},
                                         {{400, -110}, 10, 40, 3}}};
  Dice dice(21);
  for (const Cluster& cl : clusters) {
    std::vector<std::pair<P, double>> suds;
    for (int i = 0; i < cl.n; ++i)
      suds.push_back({{cl.c.x + dice.Range(-cl.rx, cl.rx), cl.c.y + dice.Range(-cl.ry, cl.ry)}, dice.Range(34, 56)});
    const PathFn mass = [&](cairo_t* cc) {
      for (const auto& [p, r] : suds) CirclePath(cc, p.x, p.y, r);
    };
    Stroke(cr, mass, kSudsRim, pen.line * 1.6);
    Fill(cr, mass, kWhite);
    Crescent(cr, mass, kSuds, -8, -14);
    for (size_t i = 0; i < suds.size(); i += 2) {
      const auto& [p, r] = suds[i];
      const PathFn bubble = [&](cairo_t* cc) { CirclePath(cc, p.x + r * 0.3, p.y - r * 0.2, r * 0.38); };
      Stroke(cr, bubble, kSudsRim, pen.thin);
      Fill(
          cr, [&](cairo_t* cc) { EllipsePath(cc, p.x + r * 0.2, p.y - r * 0.32, r * 0.1, r * 0.07); }, kWhite);
    }
  }
}

void AddZones(engine::SpriteCatalogue& catalogue) {
  const std::string family = "zones";
  for (int i = 0; i < kPimpleCount; ++i) {
    const rig::Zone zone = rig::kPimples[static_cast<size_t>(i)];
    const P c = Face(zone.center);
    const std::string base = "zone.pimple" + std::to_string(i + 1);
    catalogue.Add(
        RigSprite(base, family, AroundZone(zone, 52), [c](cairo_t* cr, const Pen& pen) { PaintPimple(cr, pen, c); }));
    catalogue.Add(RigSprite(base + ".pop", family, AroundZone(zone, 94),
                            [c](cairo_t* cr, const Pen& pen) { PaintPop(cr, pen, c); }));
  }
  for (int i = 0; i < kCreamCount; ++i) {
    const rig::Zone zone = rig::kCreams[static_cast<size_t>(i)];
    const P c = Face(zone.center);
    catalogue.Add(RigSprite("zone.cream" + std::to_string(i + 1), family, AroundZone(zone, 72),
                            [c](cairo_t* cr, const Pen& pen) { PaintCream(cr, pen, c); }));
  }
  catalogue.Add(RigSprite("zone.dirt", family, kFaceBox, [](cairo_t* cr, const Pen&) { PaintDirt(cr); }));
  catalogue.Add(RigSprite("zone.foam", family, kFaceBox, PaintFoam));
}

// ---- Companions -----------------------------------------------------------------------

void PaintCompanion(cairo_t* cr, const Pen& pen, const Look& look) {
  const SkinMat skin = SkinOf(palette::kSkinTones.at(static_cast<size_t>(look.tone)));
  PaintHairBack(cr, pen, look.hair);
  PaintBody(cr, pen, skin, Pose::Cheering, look.build, look.underwear);
  PaintPants(cr, pen, look.pants);
  PaintShoes(cr, pen, look.shoes);
  PaintShirt(cr, pen, look.shirt, Pose::Cheering);
  PaintHead(cr, pen, skin, look.head, look.nose);
  PaintBlush(cr, pen, {BlushCut::Round, skin.blush});
  PaintEyes(cr, pen, {EyeCut::Happy});
  PaintBrows(cr, pen, look.brows);
  PaintLips(cr, pen, look.smile);
  PaintHairFront(cr, pen, look.hair);
}

std::array<Look, kCompanions> CompanionLooks() {
  Look pal;
  pal.tone = 1;
  pal.brows = {BrowCut::Soft, kCocoa, 1, 12};
  pal.smile = {LipCut::Grin, kLipRose};
  pal.hair = {Fringe::Tousled, BackCut::Ponytail, -40, HairMat(kCopper), kSunshine};
  pal.shirt = {Neck::Crew, Sleeve::Short, Hem::Hip, Trim::Star, Print::None, kSky, kSunshine};
  pal.pants = {Legs::Shorts, Skirt::None, PantsTrim::Cuffs, Print::None, kDenim, kWhite};
  pal.shoes = {ShoeCut::Sneaker, kTeal, kWhite};
  Look buddy;
  buddy.tone = 3;
  buddy.head = {512, 486, 140, 210, 386};
  buddy.brows = {BrowCut::Arch, kInk, 1, 12};
  buddy.smile = {LipCut::Grin, kLipBerry};
  buddy.hair = {Fringe::Curly, BackCut::Cloud, 40, HairMat(kInk)};
  buddy.shirt = {Neck::V, Sleeve::Short, Hem::Hip, Trim::None, Print::Dots, kCoral, kWhite};
  buddy.pants = {Legs::Long, Skirt::Skater, PantsTrim::None, Print::None, kMint, kWhite};
  buddy.shoes = {ShoeCut::MaryJane, kViolet, kSunshine};
  // Levels 2 and 3 bring friends of their own: the same two builds, restyled.
  Look sporty = pal;
  sporty.tone = 4;
  sporty.brows = {BrowCut::Arch, kInk, 1, 12};
  sporty.hair = {Fringe::Curly, BackCut::Ponytail, 30, HairMat(kInk), kCoral};
  sporty.shirt = {Neck::V, Sleeve::Short, Hem::Hip, Trim::None, Print::Dots, kMint, kWhite};
  sporty.pants = {Legs::Long, Skirt::None, PantsTrim::Cuffs, Print::None, kViolet, kWhite};
  sporty.shoes = {ShoeCut::Sneaker, kCoral, kWhite};
  Look dreamy = buddy;
  dreamy.tone = 0;
  dreamy.smile = {LipCut::Grin, kLipRose};
  dreamy.hair = {Fringe::Tousled, BackCut::Cloud, -30, HairMat(kSunshine)};
  dreamy.shirt = {Neck::Crew, Sleeve::Short, Hem::Hip, Trim::Star, Print::None, kViolet, kSunshine};
  dreamy.pants = {Legs::Shorts, Skirt::Skater, PantsTrim::None, Print::None, kSky, kWhite};
  dreamy.shoes = {ShoeCut::MaryJane, kTeal, kWhite};
  Look bright = pal;
  bright.tone = 2;
  bright.smile = {LipCut::Grin, kLipBerry};
  bright.hair = {Fringe::Tousled, BackCut::Cloud, 40, HairMat(kCocoa), kMint};
  bright.shirt = {Neck::Crew, Sleeve::Short, Hem::Hip, Trim::Star, Print::None, kSunshine, kCoral};
  bright.pants = {Legs::Long, Skirt::Skater, PantsTrim::None, Print::None, kTeal, kWhite};
  bright.shoes = {ShoeCut::Sneaker, kViolet, kSunshine};
  Look sunny = buddy;
  sunny.tone = 1;
  sunny.brows = {BrowCut::Soft, kCocoa, 1, 12};
  sunny.hair = {Fringe::Tousled, BackCut::Ponytail, 40, HairMat(kCandyPink), kSky};
  sunny.shirt = {Neck::V, Sleeve::Short, Hem::Hip, Trim::None, Print::Dots, kSky, kWhite};
  sunny.pants = {Legs::Shorts, Skirt::None, PantsTrim::Cuffs, Print::None, kDenim, kWhite};
  sunny.shoes = {ShoeCut::MaryJane, kCoral, kSunshine};
  return {pal, buddy, sporty, dreamy, bright, sunny};
}

}  // namespace

void RegisterCharacters(engine::SpriteCatalogue& catalogue) {
  const auto looks = MakeoverLooks();
  for (int i = 0; i < kMakeoverCharacters; ++i) AddMakeoverCharacter(catalogue, i, looks[static_cast<size_t>(i)]);
  const auto studios = StudioLooks();
  for (int i = 0; i < kStudioLevels; ++i) AddStudioLevel(catalogue, i, studios[static_cast<size_t>(i)]);
  AddStudioClothes(catalogue);
  AddZones(catalogue);
  const auto friends = CompanionLooks();
  for (int i = 0; i < kCompanions; ++i) {
    const Look look = friends[static_cast<size_t>(i)];
    catalogue.Add(RigSprite("companion" + std::to_string(i + 1), "companions", kCompanionBox,
                            [look](cairo_t* cr, const Pen& pen) { PaintCompanion(cr, pen, look); }));
  }
}

}  // namespace art
