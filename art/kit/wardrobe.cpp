// The wardrobe: every item as an on-character sprite on its category's shared anchor, and
// as a button thumbnail. Items are specs; a category mixes several silhouettes first and
// colours second.
#include <vector>

#include "art/kit/accessories.h"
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
using palette::kCandyPink, palette::kCoral, palette::kCream, palette::kLavender, palette::kMint, palette::kPeach;
using palette::kSky, palette::kSunshine, palette::kTeal, palette::kViolet, palette::kWhite, palette::kBlushPink;

// Painters are copied into the catalogue entries, so a lambda stored here must own what it uses:
// the builders below capture their spec by value because their spec lists are gone once they
// return. An empty painter is meaningful, since AddCategory tests thumb and back before using
// them.
struct Item {
  Painter paint;
  // Face-space area the button is fitted to; it plays no part in the on-character sprite.
  // ThumbSprite scales the longer side to 0.86 of 220, about 189 px, and centres the rest. It is
  // not a clip: paint just outside the focus still shows until the edge of the 220 px square.
  Box focus;
  Painter thumb;  // what the button shows when it is not just the item
  // Left empty, it means that no back sprite is registered for the item.
  Painter back;   // hair: the layer behind the body
};

// One box serves every item of the category, so their sprites share size and pivot and can be
// swapped without moving anything. backBox may stay all zero only while no item has a back
// painter: RigSprite divides by the box's width and height to get the pivot.
struct CategoryArt {
  shell::Category category;
  Box box;
  Box backBox;
};

// The category table names the family and the count the painters fill (the catalogue test
// holds them to it).
void AddCategory(engine::SpriteCatalogue& catalogue, const CategoryArt& art, const std::vector<Item>& items) {
  // Both strings derive from the category's table row, and the item, back and thumbnail names
  // below are all built from the same name and index, which is what ties an item's sprites
  // together.
  const std::string_view name = shell::Row(art.category).family;
  const std::string family = WardrobeFamily(name);
  // The position in the list is the item's index and goes into its names. Inserting or reordering
  // specs therefore puts other art under existing indices; appending leaves the earlier ones as
  // they are.
  for (size_t i = 0; i < items.size(); ++i) {
    const int index = static_cast<int>(i);
    const Item& item = items[i];
    // The painter is copied here because items is const, and the thumbnail may need the same one
    // again below.
    catalogue.Add(RigSprite(ItemName(name, index), family, art.box, item.paint));
    // The back layer has its own box, yet it lines up with the front one: RigSprite computes each
    // pivot from its own box so that both land on the same rig point.
    if (item.back) catalogue.Add(RigSprite(ItemBackName(name, index), family + ".back", art.backBox, item.back));
    // The test for an empty std::function has to come before the call, because painting through an
    // empty one throws. Items without a thumb painter show the on-character drawing, framed by
    // their focus.
    catalogue.Add(ThumbSprite(ItemThumbName(name, index), family + ".thumb", item.focus,
                              item.thumb ? item.thumb : item.paint));
  }
}

// A plain head for the buttons of face items and hair.
void ThumbHead(cairo_t* cr, const Pen& pen) { PaintHead(cr, pen, SkinOf(palette::kSkinTones[1]), {}, Nose::Button); }

// ---- Face ----------------------------------------------------------------------------

std::vector<Item> BlushItems() {
  // Each row is copied into two painters below, one for the character and one for the button, so
  // an edit to a row changes both together.
  const std::vector<BlushSpec> specs{
      {BlushCut::Round, kBlushRose},   {BlushCut::Oval, kBlushPeach},  {BlushCut::Heart, kCandyPink},
      {BlushCut::Lines, kBlushRose},   {BlushCut::Stars, kBlushRose},  {BlushCut::Freckles, kCoral},
      {BlushCut::Swoosh, kBlushBerry}, {BlushCut::Cloud, kBlushLilac},
  };
  // The focus is 370 by 370 units, giving a scale of about 0.51, and covers one cheek, while the
  // on-character box registered for blush spans both. That is why the button has its own painter,
  // which draws a single cheek.
  std::vector<Item> items;
  for (const BlushSpec& s : specs)
    items.push_back({[s](cairo_t* cr, const Pen& pen) { PaintBlush(cr, pen, s); },
                     {110, -50, 480, 320},
                     [s](cairo_t* cr, const Pen& pen) {
                       // Blush alone would float on the button, so a disc of skin stands in for
                       // the cheek. Its diameter of 344 units comes to about 176 px at this focus,
                       // which nearly fills the frame.
                       const SkinMat skin = SkinOf(palette::kSkinTones[1]);
                       // The rig point is converted first because painters draw in face space; the
                       // raw rig coordinates would put the disc elsewhere.
                       const P cheek = Face(rig::kRightCheek);
                       // The disc is opaque and has to come before the blush, which would
                       // otherwise be covered. pen.line is already divided by the thumbnail scale,
                       // so the outline ends up 3.4 px wide.
                       Solid(
                           cr, [cheek](cairo_t* c) { CirclePath(c, cheek.x, cheek.y, 172); }, skin.mat, pen.line);
                       // Paints the one cheek on the side given by 1, to match the right cheek
                       // point used for the disc.
                       PaintCheekBlush(cr, pen, s, 1);
                     },
                     {}});
  return items;
}

// The cuts run through the same seven in the same order again and again, so neighbouring buttons
// differ in silhouette as well as in colour. A new row is best appended in that rhythm.
std::vector<Item> EyeItems() {
  // Values are positional, and trailing ones may be left to the defaults of EyeSpec. A row that
  // sets the sixth value must spell out the fifth too, as in the rows with 0 before 0.92, 1.08 or
  // 0.9.
  const std::vector<EyeSpec> specs{
      {EyeCut::Round, kChestnut, Lashes::Soft, Pupil::Round},
      {EyeCut::Almond, kIrisGreen, Lashes::Flick, Pupil::Round},
      {EyeCut::Cat, kViolet, Lashes::Wing, Pupil::Round, kLavender},
      {EyeCut::Gentle, kIrisSky, Lashes::Doll, Pupil::Round},
      {EyeCut::Tall, kIrisPink, Lashes::Doll, Pupil::Heart},
      {EyeCut::Sleepy, kIrisHazel, Lashes::Soft, Pupil::Round},
      {EyeCut::Wide, kTeal, Lashes::Bold, Pupil::Glint},
      {EyeCut::Round, kIrisAmber, Lashes::Bottom, Pupil::Star},
      {EyeCut::Almond, kIrisGrey, Lashes::Bold, Pupil::Round, kBlushPink},
      {EyeCut::Cat, kIrisGreen, Lashes::Flick, Pupil::Glint},
      {EyeCut::Gentle, kCocoa, Lashes::Bottom, Pupil::Round, 0, 0.92},
      {EyeCut::Tall, kIrisViolet, Lashes::Soft, Pupil::Star},
      {EyeCut::Sleepy, kIrisBlue, Lashes::Bold, Pupil::Round, kSky},
      {EyeCut::Wide, kIrisHoney, Lashes::Doll, Pupil::Heart},
      {EyeCut::Round, kIrisMint, Lashes::Wing, Pupil::Round, 0, 1.08},
      {EyeCut::Almond, kIrisRust, Lashes::Doll, Pupil::Glint},
      {EyeCut::Cat, kIrisPink, Lashes::Bold, Pupil::Heart, kLavender},
      {EyeCut::Gentle, kLilac, Lashes::Flick, Pupil::Star},
      {EyeCut::Tall, kIrisTeal, Lashes::Bottom, Pupil::Round},
      {EyeCut::Sleepy, kIrisOlive, Lashes::Wing, Pupil::Glint},
      {EyeCut::Wide, kBrown, Lashes::Soft, Pupil::Round, kPeach},
      {EyeCut::Round, kIrisOrchid, Lashes::Bold, Pupil::Star, 0, 0.9},
      {EyeCut::Almond, kIrisSky, Lashes::Soft, Pupil::Heart},
      {EyeCut::Cat, kIrisAmber, Lashes::Doll, Pupil::Round},
      {EyeCut::Gentle, kIrisRuby, Lashes::Bold, Pupil::Glint, kBlushPink},
  };
  std::vector<Item> items;
  // The focus is 840 units wide, so both eyes fit at a scale of about 0.225. The pen then arrives
  // about 15 units wide, which is 3.4 px on the button; a painter that hard-codes widths instead
  // of using the pen would lose this.
  for (const EyeSpec& s : specs)
    items.push_back({[s](cairo_t* cr, const Pen& pen) { PaintEyes(cr, pen, s); }, {-420, -300, 420, 130}, {}, {}});
  return items;
}

// Rows may stop after the colour; the numbers after it are optional and positional, so the row
// that sets the fourth value also writes a 1 for the third.
std::vector<Item> BrowItems() {
  const std::vector<BrowSpec> specs{
      {BrowCut::Arch, kBrown},          {BrowCut::Straight, kEspresso, 1.1},
      {BrowCut::Soft, kHoneyDeep},      {BrowCut::Angled, kInk},
      {BrowCut::Feather, kAuburn},      {BrowCut::Thin, kCocoa, 1, 10},
      {BrowCut::Bushy, kEspresso},      {BrowCut::Dots, kBrown},
      {BrowCut::Wavy, kChestnut},       {BrowCut::Tapered, kInk},
      {BrowCut::Arch, kHoneyDeep, 0.8}, {BrowCut::Soft, kBubblegum},
      {BrowCut::Straight, kIrisViolet}, {BrowCut::Tapered, kAuburn},
      {BrowCut::Feather, kInk},
  };
  std::vector<Item> items;
  // The focus lies wholly on the positive x side, so the button shows one brow large. At 255 units
  // wide the scale is about 0.74 and the frame starts near x = 69; whatever the same painter draws
  // further left is cut by the thumbnail's clip.
  for (const BrowSpec& s : specs)
    items.push_back({[s](cairo_t* cr, const Pen& pen) { PaintBrows(cr, pen, s); }, {90, -400, 345, -235}, {}, {}});
  return items;
}

std::vector<Item> LipItems() {
  const std::vector<LipSpec> specs{
      {LipCut::Full, kLipRose},  {LipCut::Heart, kLipCandy}, {LipCut::Wide, kCoral},     {LipCut::Bow, kLipRed},
      {LipCut::Pout, kLipBerry}, {LipCut::Smile, kLipPeach}, {LipCut::Grin, kLipRose},   {LipCut::Small, kLipNude},
      {LipCut::Ombre, kLipRose}, {LipCut::Full, kLipViolet}, {LipCut::Heart, kLipCoral}, {LipCut::Bow, kLipPink, false},
      {LipCut::Pout, kLipNude},  {LipCut::Wide, kLipRed},    {LipCut::Smile, kLipBerry},
  };
  std::vector<Item> items;
  // The width of 300 units decides the scale, about 0.63, so the 160 units of height take up
  // roughly 101 px and leave room above and below the lips.
  for (const LipSpec& s : specs)
    items.push_back({[s](cairo_t* cr, const Pen& pen) { PaintLips(cr, pen, s); }, {-150, 150, 150, 310}, {}, {}});
  return items;
}

// ---- Hair -----------------------------------------------------------------------------

std::vector<Item> HairItems() {
  // A row pairs a fringe with a back cut, and the two are painted on separate layers. The last
  // colour is optional and falls back to the default of HairSpec where a row leaves it out.
  const std::vector<HairSpec> specs{
      {Fringe::Blunt, BackCut::Long, -40, HairMat(kHoney)},
      {Fringe::Swept, BackCut::Ponytail, -40, HairMat(kChestnut), kCandyPink},
      {Fringe::Curtain, BackCut::Twintails, 150, HairMat(kBubblegum), kSunshine},
      {Fringe::Wispy, BackCut::SpaceBuns, -60, HairMat(kPlumBlack)},
      {Fringe::Curly, BackCut::Cloud, 40, HairMat(kLilac)},
      {Fringe::Pompadour, BackCut::Braids, -80, HairMat(kCopper), kMint},
      {Fringe::Tousled, BackCut::Wavy, 60, HairMat(kAqua)},
      {Fringe::Blunt, BackCut::Bob, 260, HairMat(kInk)},
      {Fringe::Swept, BackCut::Pixie, -120, HairMat(kPlatinum)},
      {Fringe::Curtain, BackCut::Long, 700, HairMat(kCocoa)},
      {Fringe::Wispy, BackCut::TopBun, 100, HairMat(kStrawberryBlonde)},
      {Fringe::Curly, BackCut::Locs, 0, HairMat(kEspresso)},
      {Fringe::Pompadour, BackCut::SideTail, -60, HairMat(kCornflower), kCandyPink},
      {Fringe::Tousled, BackCut::HalfUp, 120, HairMat(kAuburn)},
      {Fringe::Blunt, BackCut::Twintails, 60, HairMat(kMidnight), kCherry},
      {Fringe::Swept, BackCut::Wavy, 420, HairMat(kHoneyDeep)},
      {Fringe::Curtain, BackCut::Bob, 240, HairMat(kSeafoam)},
      {Fringe::Curly, BackCut::SpaceBuns, -40, HairMat(kChestnut), kViolet},
      {Fringe::Wispy, BackCut::Long, 500, HairMat(kViolet)},
      {Fringe::Pompadour, BackCut::Cloud, -20, HairMat(kInk)},
  };
  std::vector<Item> items;
  // Hair fills in all four members: the front alone for the character, a composed thumbnail, and
  // the back as a separate sprite so that the body can be drawn between the two layers.
  for (const HairSpec& s : specs)
    items.push_back({[s](cairo_t* cr, const Pen& pen) { PaintHairFront(cr, pen, s); },
                     {-800, -860, 800, 820},
                     [s](cairo_t* cr, const Pen& pen) {
                       // The order matters, since later paint covers earlier: back hair, then the
                       // head, then the fringe over the face. It repeats on one canvas the
                       // layering that the character gets from separate sprites.
                       PaintHairBack(cr, pen, s);
                       ThumbHead(cr, pen);
                       PaintHairFront(cr, pen, s);
                     },
                     [s](cairo_t* cr, const Pen& pen) { PaintHairBack(cr, pen, s); }});
  return items;
}

// ---- Clothes --------------------------------------------------------------------------

std::vector<Item> ShirtItems() {
  // Neck, sleeve, hem, trim and print are chosen separately, followed by the two colours. A plain
  // shirt still has to name Trim::None and Print::None, because the values are matched by
  // position.
  const std::vector<ShirtSpec> specs{
      {Neck::Crew, Sleeve::Short, Hem::Hip, Trim::Heart, Print::None, kWhite, kCandyPink},
      {Neck::V, Sleeve::Long, Hem::Hip, Trim::None, Print::Bands, kSky, kWhite},
      {Neck::Scoop, Sleeve::Tank, Hem::Crop, Trim::None, Print::Dots, kCoral, kWhite},
      {Neck::Collar, Sleeve::Short, Hem::Hip, Trim::Buttons, Print::None, kMint, kWhite},
      {Neck::Turtle, Sleeve::Long, Hem::Waist, Trim::Band, Print::None, kLavender, kViolet},
      {Neck::Boat, Sleeve::Elbow, Hem::Hip, Trim::None, Print::Bands, kWhite, kNavy},
      {Neck::Sailor, Sleeve::Short, Hem::Waist, Trim::None, Print::None, kWhite, kNavy},
      {Neck::Square, Sleeve::Puff, Hem::Peplum, Trim::Bow, Print::None, kBlushPink, kCandyPink},
      {Neck::Hood, Sleeve::Long, Hem::Hip, Trim::Zip, Print::None, kSunshine, kWhite},
      {Neck::Off, Sleeve::Puff, Hem::Crop, Trim::Lace, Print::None, kPeach, kWhite},
      {Neck::Crew, Sleeve::Cap, Hem::Tunic, Trim::None, Print::Flowers, kSky, kCandyPink},
      {Neck::V, Sleeve::Tank, Hem::Ruffle, Trim::None, Print::None, kViolet, kLavender},
      {Neck::Scoop, Sleeve::Bell, Hem::Hip, Trim::None, Print::Stars, kTeal, kSunshine},
      {Neck::Collar, Sleeve::Long, Hem::Tunic, Trim::Buttons, Print::Checks, kCherry, kWhite},
      {Neck::Crew, Sleeve::Long, Hem::Hip, Trim::Jacket, Print::None, kDenim, kWhite},
      {Neck::Turtle, Sleeve::Tank, Hem::Waist, Trim::None, Print::Zigzag, kCream, kCoral},
      {Neck::Boat, Sleeve::Puff, Hem::Hip, Trim::None, Print::Hearts, kWhite, kCandyPink},
      {Neck::Square, Sleeve::Short, Hem::Crop, Trim::Band, Print::None, kMint, kViolet},
      {Neck::Hood, Sleeve::Short, Hem::Hip, Trim::Star, Print::None, kCoral, kWhite},
      {Neck::Crew, Sleeve::Short, Hem::Hip, Trim::Pocket, Print::Zigzag, kLavender, kTeal},
      {Neck::V, Sleeve::Elbow, Hem::Peplum, Trim::Buttons, Print::None, kSunshine, kCoral},
      {Neck::Off, Sleeve::Bell, Hem::Waist, Trim::Lace, Print::None, kSky, kWhite},
      {Neck::Scoop, Sleeve::Long, Hem::Ruffle, Trim::None, Print::Sparkles, kCandyPink, kWhite},
      {Neck::Sailor, Sleeve::Long, Hem::Hip, Trim::None, Print::None, kCherry, kWhite},
      {Neck::Collar, Sleeve::Tank, Hem::Crop, Trim::Pocket, Print::None, kDenimLight, kWhite},
  };
  std::vector<Item> items;
  // One focus of 1120 by 1110 units serves every cut, so a cropped top looks shorter than a tunic
  // on the buttons instead of being enlarged to fill the frame.
  for (const ShirtSpec& s : specs)
    items.push_back({[s](cairo_t* cr, const Pen& pen) { PaintShirt(cr, pen, s); }, {-560, 360, 560, 1470}, {}, {}});
  return items;
}

std::vector<Item> PantsItems() {
  // The leg cut comes first and cannot be skipped, so rows with a skirt fill it with Legs::Long.
  // The closing flag is optional and is written only in the rows that set it.
  const std::vector<PantsSpec> specs{
      {Legs::Long, Skirt::None, PantsTrim::Jeans, Print::None, kDenim, kSunshine},
      {Legs::Shorts, Skirt::None, PantsTrim::Cuffs, Print::None, kDenimLight, kWhite},
      {Legs::Long, Skirt::ALine, PantsTrim::None, Print::Dots, kCandyPink, kWhite},
      {Legs::Long, Skirt::Pleated, PantsTrim::None, Print::Checks, kNavy, kCherry},
      {Legs::Long, Skirt::Tutu, PantsTrim::Bow, Print::None, kLavender, kViolet},
      {Legs::Capri, Skirt::None, PantsTrim::Belt, Print::None, kMint, kViolet},
      {Legs::Skinny, Skirt::None, PantsTrim::Stripe, Print::None, kCharcoal, kWhite},
      {Legs::Flare, Skirt::None, PantsTrim::None, Print::Flowers, kViolet, kSunshine},
      {Legs::Jogger, Skirt::None, PantsTrim::Stripe, Print::None, kHeather, kCandyPink},
      {Legs::Wide, Skirt::None, PantsTrim::Bow, Print::None, kSunshine, kCoral, true},
      {Legs::Long, Skirt::Tiered, PantsTrim::None, Print::None, kCoral, kWhite},
      {Legs::Long, Skirt::Pencil, PantsTrim::Belt, Print::None, kTeal, kCandyPink, true},
      {Legs::Long, Skirt::Bubble, PantsTrim::None, Print::None, kCandyPink, kWhite},
      {Legs::Long, Skirt::Skater, PantsTrim::None, Print::Hearts, kSky, kWhite},
      {Legs::Bermuda, Skirt::None, PantsTrim::Cargo, Print::None, kKhaki, kWhite},
      {Legs::Long, Skirt::None, PantsTrim::None, Print::Checks, kCherry, kCharcoal},
      {Legs::Shorts, Skirt::None, PantsTrim::None, Print::Bands, kMint, kWhite},
      {Legs::Skinny, Skirt::None, PantsTrim::None, Print::Stars, kViolet, kSunshine},
      {Legs::Wide, Skirt::None, PantsTrim::Jeans, Print::None, kIvory, kSky, true},
      {Legs::Long, Skirt::ALine, PantsTrim::Jeans, Print::None, kDenim, kSunshine},
      {Legs::Flare, Skirt::None, PantsTrim::None, Print::Stripes, kBlushPink, kRoseLight},
      {Legs::Capri, Skirt::None, PantsTrim::Cuffs, Print::None, kCoral, kWhite, true},
  };
  std::vector<Item> items;
  // The height of 1480 units rules here: the scale is about 0.128 and the 1040 units of width take
  // up about 133 px.
  for (const PantsSpec& s : specs)
    items.push_back({[s](cairo_t* cr, const Pen& pen) { PaintPants(cr, pen, s); }, {-520, 960, 520, 2440}, {}, {}});
  return items;
}

std::vector<Item> SockItems() {
  const std::vector<SockSpec> specs{
      {SockLength::Crew, Print::None, kWhite, kCandyPink},
      {SockLength::Ankle, Print::None, kBlushPink, kWhite, true},
      {SockLength::Knee, Print::Bands, kNavy, kWhite},
      {SockLength::Over, Print::Bands, kCharcoal, kViolet},
      {SockLength::Warmers, Print::None, kLavender, kWhite},
      {SockLength::Knee, Print::Dots, kSky, kWhite},
      {SockLength::Crew, Print::Hearts, kMint, kCandyPink},
      {SockLength::Ankle, Print::Stars, kSunshine, kWhite},
      {SockLength::Knee, Print::Checks, kCoral, kWhite},
      {SockLength::Warmers, Print::Bands, kCandyPink, kWhite},
      {SockLength::Crew, Print::Zigzag, kTeal, kWhite},
      {SockLength::Over, Print::Dots, kBlushPink, kCandyPink},
      {SockLength::Ankle, Print::None, kWhite, kLavender, true},
  };
  std::vector<Item> items;
  // The frame covers y from 1500 to 2600 for every length, so ankle socks sit low on their button
  // and keep their size relative to the long ones.
  for (const SockSpec& s : specs)
    items.push_back({[s](cairo_t* cr, const Pen& pen) { PaintSocks(cr, pen, s); }, {-320, 1500, 320, 2600}, {}, {}});
  return items;
}

std::vector<Item> ShoeItems() {
  const std::vector<ShoeSpec> specs{
      {ShoeCut::Sneaker, kCandyPink, kWhite},    {ShoeCut::MaryJane, kCherry, kWhite},
      {ShoeCut::Ballet, kBlushPink, kCandyPink}, {ShoeCut::AnkleBoot, kLeather, kCream},
      {ShoeCut::TallBoot, kCharcoal, kViolet},   {ShoeCut::RainBoot, kSunshine, kWhite},
      {ShoeCut::Sandal, kTeal, kCream},          {ShoeCut::HighTop, kViolet, kSunshine},
      {ShoeCut::Platform, kSky, kWhite},         {ShoeCut::Bunny, kWhite, kCandyPink},
      {ShoeCut::Skate, kMint, kCandyPink},       {ShoeCut::Loafer, kChestnut, kWhite},
      {ShoeCut::Wedge, kCoral, kWhite},
  };
  std::vector<Item> items;
  // The top of the focus follows the cut, with 40 units to spare, while the bottom stays at 2680.
  // The height is therefore 2720 minus ShoeTop. Down from a top of 2100 the width of 620 decides
  // and the scale stays at about 0.31; a taller boot is scaled by its height and looks smaller.
  for (const ShoeSpec& s : specs)
    items.push_back({[s](cairo_t* cr, const Pen& pen) { PaintShoes(cr, pen, s); },
                     {-310, ShoeTop(s.cut) - 40, 310, 2680},
                     [s](cairo_t* cr, const Pen& pen) {
                       // Bare feet are painted under the shoes so that open cuts show skin on the
                       // button. On the character this is left out, since the item's own painter
                       // draws just the shoes.
                       const SkinMat skin = SkinOf(palette::kSkinTones[1]);
                       // Both feet are finished before the shoes go on top. side is captured by
                       // value, so each path keeps its own -1 or 1.
                       for (int side : {-1, 1})
                         Solid(
                             cr, [side](cairo_t* c) { FootPath(c, side); }, skin.mat, pen.line);
                       PaintShoes(cr, pen, s);
                     },
                     {}});
  return items;
}

// ---- Accessories ----------------------------------------------------------------------

template <class Cut, class Paint, class Focus>
std::vector<Item> Accessories(const std::vector<std::pair<Cut, AccessorySpec>>& specs, Paint paint, Focus focus) {
  // Shared builder for accessories whose button shows the same drawing as the character. focus is
  // called once per item while the list is built, whereas paint is copied into the lambda and runs
  // whenever the sprite is painted.
  std::vector<Item> items;
  for (const auto& [cut, spec] : specs)
    items.push_back(
        {[cut, spec, paint](cairo_t* cr, const Pen& pen) { paint(cr, pen, cut, spec); }, focus(cut), {}, {}});
  return items;
}

// Cut appears only in the lambda's parameter, so it cannot be deduced from the box and callers
// have to name it.
template <class Cut>
auto Always(Box box) {
  // Adapts a fixed box to the focus callback that Accessories expects: the cut is ignored, and the
  // box is copied so that it outlives the call.
  return [box](Cut) { return box; };
}

// Small hats get a frame of their own, or they would be tiny in the wide one. The tiara's 660
// units give a scale of about 0.29, against 0.13 for the default 1460.
Box CapFocus(CapCut cut) {
  switch (cut) {
    case CapCut::Tiara:
      return {-330, -870, 330, -600};
    case CapCut::TopHat:
      // This frame is centred on x = 345 and the party hat's on x = -270, because these two sit to
      // one side of the head.
      return {130, -870, 560, -500};
    case CapCut::PartyHat:
      return {-470, -880, -70, -540};
    // A new cut lands here, in the frame wide enough for brims and ears, until it gets a case of
    // its own.
    default:
      return {-730, -870, 730, -230};
  }
}

// Frames grow with the piece: 320 units wide for the chokers, 460 for the default and 680 for the
// lei, so the scale falls from about 0.59 through 0.41 to 0.28.
Box NecklaceFocus(NecklaceCut cut) {
  switch (cut) {
    case NecklaceCut::Lei:
      return {-340, 390, 340, 910};
    case NecklaceCut::Choker:
    case NecklaceCut::BowChoker:
      return {-160, 380, 160, 580};
    default:
      return {-230, 400, 230, 820};
  }
}

// Both frames are centred on x = 484, at one ear. The studs get 180 by 180 units, a scale of about
// 1.05; the hanging cuts need 260 by 330 and reach down to y = 370.
Box EarringFocus(EarringCut cut) {
  switch (cut) {
    case EarringCut::Stud:
    case EarringCut::StarStud:
    case EarringCut::HeartStud:
    case EarringCut::Flower:
      return {394, -8, 574, 172};
    default:
      return {354, 40, 614, 370};
  }
}

std::vector<Item> CapItems() {
  // The enum is named explicitly because a nested braced list gives the compiler nothing to deduce
  // Cut from; the painter and focus types are deduced from the last two arguments.
  return Accessories<CapCut>({{CapCut::Baseball, {kCandyPink, kWhite}},
                              {CapCut::Beanie, {kSky, kWhite}},
                              {CapCut::SunHat, {kStraw, kCandyPink}},
                              {CapCut::Beret, {kCherry, kSunshine}},
                              {CapCut::Bucket, {kMint, kLavender}},
                              {CapCut::Tiara, {kCandyPink, kSky}},
                              {CapCut::FlowerCrown, {kBlushPink, kLavender}},
                              {CapCut::BowBand, {kViolet, kCandyPink}},
                              {CapCut::CatEars, {kCharcoal, kBlushPink}},
                              {CapCut::BunnyEars, {kWhite, kBlushPink}},
                              {CapCut::Cowboy, {kCamel, kCoral}},
                              {CapCut::TopHat, {kCharcoal, kCandyPink}},
                              {CapCut::PartyHat, {kTeal, kSunshine}}},
                             PaintCap, CapFocus);
}

std::vector<Item> EarringItems() {
  // Built by hand and not through Accessories, which leaves the thumb painter empty, while
  // earrings need a different drawing on the button.
  const std::vector<std::pair<EarringCut, AccessorySpec>> specs{
      {EarringCut::Stud, {kSky, kWhite}},
      {EarringCut::StarStud, {kSunshine, kWhite}},
      {EarringCut::HeartStud, {kCandyPink, kWhite}},
      {EarringCut::Hoop, {kGold, kWhite}},
      {EarringCut::BigHoop, {kViolet, kWhite}},
      {EarringCut::Pearl, {kWhite, kWhite}},
      {EarringCut::Drop, {kTeal, kWhite}},
      {EarringCut::Cherry, {kCherry, kWhite}},
      {EarringCut::MoonStar, {kSunshine, kWhite}},
      {EarringCut::Tassel, {kCoral, kWhite}},
      {EarringCut::Flower, {kLavender, kSunshine}},
      {EarringCut::Triangle, {kCandyPink, kSky}},
  };
  std::vector<Item> items;
  // The character wears a pair, but the button shows one earring, painted for side 1 to match the
  // ear that EarringFocus frames. Using the pair there would spend work on an earring outside the
  // frame. Capturing the structured bindings cut and spec by name relies on C++20.
  for (const auto& [cut, spec] : specs)
    items.push_back({[cut, spec](cairo_t* cr, const Pen& pen) { PaintEarrings(cr, pen, cut, spec); },
                     EarringFocus(cut),
                     [cut, spec](cairo_t* cr, const Pen& pen) { PaintEarring(cr, pen, cut, spec, 1); },
                     {}});
  return items;
}

std::vector<Item> BagItems() {
  const std::vector<std::pair<BagCut, AccessorySpec>> specs{
      {BagCut::Handbag, {kCandyPink, kSunshine}}, {BagCut::Tote, {kCream, kCandyPink}},
      {BagCut::Shoulder, {kViolet, kSunshine}},   {BagCut::Clutch, {kSunshine, kCandyPink}},
      {BagCut::Bucket, {kTeal, kCream}},          {BagCut::Heart, {kCherry, kWhite}},
      {BagCut::Round, {kRattan, kCoral}},         {BagCut::Star, {kSunshine, kViolet}},
      {BagCut::Cat, {kLavender, kCandyPink}},     {BagCut::Basket, {kCandyPink, kSky}},
      {BagCut::Duffel, {kSky, kWhite}},           {BagCut::Backpack, {kMint, kCandyPink}},
      {BagCut::Drawstring, {kNavy, kSunshine}},   {BagCut::Shopping, {kBlushPink, kCandyPink}},
      {BagCut::Lunchbox, {kCoral, kWhite}},       {BagCut::Quilted, {kCharcoal, kCandyPink}},
      {BagCut::Strawberry, {kCherry, kWhite}},    {BagCut::Cloud, {kWhite, kSky}},
      {BagCut::BowBag, {kSky, kCandyPink}},
  };
  std::vector<Item> items;
  for (const auto& [cut, spec] : specs) {
    // These two cuts are framed higher up, y from 960 to 1400 against 1220 to 1800 for the others.
    // A new bag that hangs at that height has to be added to this test, or its button will be
    // framed too low.
    const bool shoulder = cut == BagCut::Shoulder || cut == BagCut::Quilted;
    const Box focus = shoulder ? Box{300, 960, 720, 1400} : Box{200, 1220, 700, 1800};
    items.push_back({[cut, spec](cairo_t* cr, const Pen& pen) { PaintBag(cr, pen, cut, spec); }, focus, {}, {}});
  }
  return items;
}

std::vector<Item> TattooItems() {
  // One square of 180 units, centred on (345, 190), fits every motif, so a new tattoo has to be
  // painted at that same spot to show up on its button.
  return Accessories<TattooCut>({{TattooCut::Star, {kSunshine, kWhite}},
                                 {TattooCut::Heart, {kCandyPink, kWhite}},
                                 {TattooCut::Butterfly, {kSky, kViolet}},
                                 {TattooCut::Rainbow, {kWhite, kWhite}},
                                 {TattooCut::Moon, {kSunshine, kSky}},
                                 {TattooCut::Flower, {kCoral, kSunshine}},
                                 {TattooCut::Bolt, {kSunshine, kWhite}},
                                 {TattooCut::Note, {kViolet, kWhite}},
                                 {TattooCut::Paw, {kCandyPink, kWhite}},
                                 {TattooCut::Sparkles, {kTeal, kSunshine}},
                                 {TattooCut::Strawberry, {kStrawberry, kWhite}},
                                 {TattooCut::Cloud, {kSky, kWhite}}},
                                PaintTattoo, Always<TattooCut>({255, 100, 435, 280}));
}

std::vector<Item> NecklaceItems() {
  // Rows hold the cut and its two colours; NecklaceFocus picks the frame from the cut, so changing
  // a row's cut can change its button scale too.
  return Accessories<NecklaceCut>({{NecklaceCut::Pearls, {kWhite, kWhite}},
                                   {NecklaceCut::Heart, {kCandyPink, kWhite}},
                                   {NecklaceCut::Choker, {kCharcoal, kWhite}},
                                   {NecklaceCut::Star, {kSunshine, kWhite}},
                                   {NecklaceCut::Beads, {kWhite, kWhite}},
                                   {NecklaceCut::BowChoker, {kCandyPink, kWhite}},
                                   {NecklaceCut::Layered, {kTeal, kWhite}},
                                   {NecklaceCut::Locket, {kCherry, kWhite}},
                                   {NecklaceCut::Lei, {kCandyPink, kSunshine}},
                                   {NecklaceCut::Crystal, {kSky, kWhite}},
                                   {NecklaceCut::Shell, {kCoral, kWhite}},
                                   {NecklaceCut::Moon, {kSunshine, kWhite}}},
                                  PaintNecklace, NecklaceFocus);
}

std::vector<Item> UmbrellaItems() {
  // The frame lies wholly at negative x, beside the face, and is 1030 units high, a scale of about
  // 0.18. The visible area ends near y = 414, so whatever part of the umbrella hangs lower is cut
  // off on the button.
  return Accessories<Canopy>({{Canopy::Dome, {kCandyPink, kWhite}},
                              {Canopy::Pagoda, {kCherry, kSunshine}},
                              {Canopy::Lace, {kBlushPink, kWhite}},
                              {Canopy::Bubble, {kSky, kWhite}},
                              {Canopy::Heart, {kCandyPink, kWhite}},
                              {Canopy::Rainbow, {kWhite, kWhite}},
                              {Canopy::Cat, {kLavender, kCandyPink}},
                              {Canopy::Petal, {kMint, kWhite}},
                              {Canopy::Paper, {kSunshine, kCandyPink}},
                              {Canopy::Star, {kNavy, kSunshine}}},
                             PaintUmbrella, Always<Canopy>({-1130, -700, -160, 330}));
}

std::vector<Item> WingItems() {
  // The span of 2040 units makes this one of the smallest scales, about 0.093, so fine detail in a
  // wing all but vanishes on the button.
  return Accessories<WingCut>({{WingCut::Butterfly, {kSky, kViolet}},
                               {WingCut::Fairy, {kSheer, kWhite}},
                               {WingCut::Angel, {kWhite, kWhite}},
                               {WingCut::Bat, {kViolet, kWhite}},
                               {WingCut::Bee, {kSky, kWhite}},
                               {WingCut::Dragonfly, {kMint, kWhite}},
                               {WingCut::Heart, {kCandyPink, kBlushPink}},
                               {WingCut::Monarch, {kCoral, kWhite}},
                               {WingCut::Rainbow, {kWhite, kWhite}},
                               {WingCut::Crystal, {kLavender, kWhite}}},
                              PaintWings, Always<WingCut>({-1020, 100, 1020, 1530}));
}

// x is half the width, not the whole: Sym(440, -300, 140) gives {-440, -300, 440, 140}. top must
// be the smaller number because y points down.
Box Sym(double x, double top, double bottom) { return {-x, top, x, bottom}; }

}  // namespace

// Each call builds a category's items, copies their painters into catalogue entries and drops the
// list. A box has to enclose everything its painters draw, since RigSprite takes the sprite's size
// from it.
void RegisterWardrobe(engine::SpriteCatalogue& catalogue) {
  using H = HairBoxes;
  using C = ClothesBoxes;
  using A = AccessoryBoxes;
  // The box's corner becomes the sprite's origin: the painter's point (0, 10) lands at (470, 0) in
  // a sprite of 940 by 250. The focus in BlushItems is separate and does not have to match.
  AddCategory(catalogue, {shell::Category::Blush, {-470, 10, 470, 260}, {}}, BlushItems());
  AddCategory(catalogue, {shell::Category::Eyes, {-440, -300, 440, 140}, {}}, EyeItems());
  AddCategory(catalogue, {shell::Category::EyeBrows, {-345, -352, 345, -250}, {}}, BrowItems());
  AddCategory(catalogue, {shell::Category::Lips, {-150, 160, 150, 292}, {}}, LipItems());
  // Hair is the one category with back painters, so it is also the one that passes a real second
  // box.
  AddCategory(catalogue,
              {shell::Category::Hairs, Sym(H::kFrontX, H::kFrontTop, H::kFrontBottom), Sym(H::kBackX, H::kBackTop, H::kBackBottom)},
              HairItems());
  AddCategory(catalogue, {shell::Category::Shirts, Sym(C::kShirtX, C::kShirtTop, C::kShirtBottom), {}}, ShirtItems());
  AddCategory(catalogue, {shell::Category::Pants, Sym(C::kPantsX, C::kPantsTop, C::kPantsBottom), {}}, PantsItems());
  AddCategory(catalogue, {shell::Category::Socks, Sym(C::kSocksX, C::kSocksTop, C::kSocksBottom), {}}, SockItems());
  AddCategory(catalogue, {shell::Category::Shoes, Sym(C::kShoesX, C::kShoesTop, C::kShoesBottom), {}}, ShoeItems());
  AddCategory(catalogue, {shell::Category::Caps, Sym(A::kCapX, A::kCapTop, A::kCapBottom), {}}, CapItems());
  AddCategory(catalogue, {shell::Category::Earrings, Sym(A::kEarX, A::kEarTop, A::kEarBottom), {}}, EarringItems());
  // Bags sit to one side, so both x edges are given instead of a half width. The pivot is a
  // fraction of the box and may fall outside 0 to 1 when the box does not reach the rig pivot.
  AddCategory(catalogue, {shell::Category::Bags, {A::kBagX0, A::kBagTop, A::kBagX1, A::kBagBottom}, {}}, BagItems());
  AddCategory(catalogue, {shell::Category::Tattoos, {A::kTattooX0, A::kTattooTop, A::kTattooX1, A::kTattooBottom}, {}}, TattooItems());
  AddCategory(catalogue, {shell::Category::Necklace, Sym(A::kNeckX, A::kNeckTop, A::kNeckBottom), {}}, NecklaceItems());
  AddCategory(catalogue, {shell::Category::Umbrella, {A::kUmbrellaX0, A::kUmbrellaTop, A::kUmbrellaX1, A::kUmbrellaBottom}, {}},
              UmbrellaItems());
  AddCategory(catalogue, {shell::Category::Wings, Sym(A::kWingX, A::kWingTop, A::kWingBottom), {}}, WingItems());
}

}  // namespace art
