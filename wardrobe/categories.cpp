#include "wardrobe/categories.h"

#include "platform/engine/sprite_renderer.h"

namespace wardrobe {

namespace {
using shell::BasePart;
using shell::Category;
using W = WardrobeLevel;

const std::array<CategorySpec, kPanelCount> kCategories{{
    {Category::Blush, &W::AllBlush, &W::AllBlushBtn, nullptr, &W::BlushMethod},
    {Category::Eyes, &W::AllEyes, &W::AllEyesBtn, &W::eyeMethodID, &W::EyeMethod},
    {Category::EyeBrows, &W::AllEyebrows, &W::AllEyebrowsBtn, &W::eyeBrowMethodID, &W::EyeBrowMethod},
    {Category::Lips, &W::AllLips, &W::AllLipsBtn, &W::lipsMethodID, &W::LipsMethod},
    {Category::Hairs, &W::AllHair, &W::AllHairBtn, &W::hairMethodID, &W::HairsMethod},
    {Category::Shirts, &W::AllShirts, &W::AllShirtsBtn, &W::shirtMethodID, &W::ShirtMethod},
    {Category::Pants, &W::AllPant, &W::AllPantBtn, &W::pentsMethodID, &W::PentsMethod},
    {Category::Socks, &W::AllSocks, &W::AllSocksBtn, &W::socksMethodID, &W::SocksMethod},
    {Category::Shoes, &W::AllShoes, &W::AllShoesBtn, &W::shoeMethodID, &W::ShoesMethod},
    {Category::Caps, &W::AllCaps, &W::AllCapsBtn, &W::capMethodID, &W::CapMethod},
    {Category::Earrings, &W::AllEaring, &W::AllEaringBtn, &W::earingMethodID, &W::EaringMethod},
    {Category::Bags, &W::AllBag, &W::AllBagBtn, &W::bagMethodID, &W::BagMethod},
    {Category::Tattoos, &W::Alltattos, &W::AlltattosBtn, &W::tattoMethodID, &W::TattoMethod},
    {Category::Necklace, &W::AllTieBowNeclace, &W::AllTieBowNeclaceBtn, &W::necklaceMethodID, &W::NecklaceMethod},
    {Category::Umbrella, &W::AllUmbrella, &W::AllUmbrellaBtn, &W::umbrellaMethodID, &W::UmbrellaMethod},
    {Category::Wings, &W::AllWings, &W::AllWingsBtn, &W::wingsMethodID, &W::WingsMethod},
    {Category::Backgrounds, nullptr, &W::AllBgBtn, &W::bgsMethodID, &W::BgsMethod},
}};

// Marks by the panel arrived at. A back press lights the panel's own mark and puts out the
// one of the panel it left; a forward press puts out the one it left and lights its own.
// Both follow the step circles' children: Circle2 has 2 (blush, the rest of the face),
// Circle3 5 and Circle4 7, one per panel.
const std::array<MarkRow, kPanelCount> kBackMarks{{
    {{{2, 0, true}, {2, 1, false}}},
    {{{2, 1, true}, {2, 0, false}}},
    {{{2, 1, true}, {2, 0, false}}},
    {{{2, 1, true}, {2, 0, false}}},
    {{{3, 1, false}, {3, 0, true}}},
    {{{3, 1, true}, {3, 2, false}}},
    {{{3, 2, true}, {3, 3, false}}},
    {{{3, 3, true}, {3, 4, false}}},
    {{{3, 4, true}, {3, 3, false}}},
    {{{4, 1, false}, {4, 0, true}}},
    {{{4, 1, true}, {4, 2, false}}},
    {{{4, 2, true}, {4, 3, false}}},
    {{{4, 3, true}, {4, 4, false}}},
    {{{4, 4, true}, {4, 5, false}}},
    {{{4, 5, true}, {4, 6, false}}},
    {{{4, 6, true}, {}}},
    {{{}, {}}},
}};

const std::array<MarkRow, kPanelCount> kForwardMarks{{
    {{{}, {}}},
    {{{2, 1, true}, {2, 0, false}}},
    {{{2, 1, true}, {2, 0, false}}},
    {{{2, 1, true}, {2, 0, false}}},
    {{{3, 1, false}, {3, 0, true}}},
    {{{3, 0, false}, {3, 1, true}}},
    {{{3, 1, false}, {3, 2, true}}},
    {{{3, 2, false}, {3, 3, true}}},
    {{{3, 3, false}, {3, 4, true}}},
    {{{4, 1, false}, {4, 0, true}}},
    {{{4, 0, false}, {4, 1, true}}},
    {{{4, 1, false}, {4, 2, true}}},
    {{{4, 2, false}, {4, 3, true}}},
    {{{4, 3, false}, {4, 4, true}}},
    {{{4, 4, false}, {4, 5, true}}},
    {{{4, 5, false}, {4, 6, true}}},
    {{{4, 6, false}, {}}},
}};
}  // namespace

const std::array<CategorySpec, kPanelCount>& Categories() { return kCategories; }

engine::GameObject* CategorySpec::BasePart(const WardrobeLevel& l) const {
  switch (Row().basePart) {
    case BasePart::None: return nullptr;
    case BasePart::BlushObj: return l.BlushObj.Get();
    case BasePart::Eye: return l.Eye.Get();
    case BasePart::EyeBrow: return l.EyeBrow.Get();
    case BasePart::lips: {
      const engine::SpriteRenderer* lips = l.lips.Get();
      return lips ? &lips->gameObject() : nullptr;
    }
    case BasePart::Hair: return l.Hair.Get();
    case BasePart::Shirt: return l.Shirt.Get();
    case BasePart::Pent: return l.Pent.Get();
    case BasePart::Shoe: return l.Shoe.Get();
    case BasePart::BackBar: return l.BackBar.Get();
  }
  return nullptr;
}

int makeover::MakeoverLevel::*CategorySpec::StepFlag() const {
  using L = makeover::MakeoverLevel;
  switch (Row().step) {
    case 2: return &L::value;
    case 3: return &L::value2;
    case 4: return &L::value3;
    default: return &L::Value4;
  }
}

const CategorySpec& Spec(shell::Category category) {
  const auto i = static_cast<size_t>(category);
  return kCategories[i < kCategories.size() ? i : 0];
}

const std::array<MarkRow, kPanelCount>& BackMarks() { return kBackMarks; }
const std::array<MarkRow, kPanelCount>& ForwardMarks() { return kForwardMarks; }

}  // namespace wardrobe
