#pragma once
// The category table (shell/categories.h) bound to the controller: each category's lists,
// the part it hides, its end flag, where its choice is remembered and which method its
// buttons call. The navigation marks of the step circles are tables too, one row per panel.
#include <array>
#include <string_view>
#include <vector>

#include "platform/engine/ref.h"
#include "shell/categories.h"
#include "wardrobe/wardrobe.h"

namespace wardrobe {

using ObjectList = std::vector<engine::ObjectRef> WardrobeLevel::*;

// Panels 0..3 make step 2, 4..8 step 3, 9..15 step 4; 16 is the background panel.
inline constexpr int kPanelCount = makeover::MakeoverLevel::kPanelCount;
static_assert(kPanelCount == shell::kCategoryCount);

struct CategorySpec {
  shell::Category category;
  ObjectList items;                // nullptr for the backgrounds, which are sprites shown in BG
  ObjectList buttons;
  int WardrobeLevel::*remembered;  // nullptr for blush, which has no lock
  void (WardrobeLevel::*op)(int);  // what its item buttons call

  const shell::CategoryRow& Row() const { return shell::Row(category); }
  // The character's own part switched off before an item is shown, or nullptr.
  engine::GameObject* BasePart(const WardrobeLevel& level) const;
  // value, value2, value3 or Value4: the end flag of the category's step.
  int makeover::MakeoverLevel::*StepFlag() const;
};

const std::array<CategorySpec, kPanelCount>& Categories();
const CategorySpec& Spec(shell::Category category);

// One step-circle mark switched on or off: Circle<circle> child <child>.
struct Mark {
  int circle = 0;  // 2, 3 or 4; 0 ends a row
  int child = 0;
  bool on = false;
};
using MarkRow = std::array<Mark, 2>;

// The marks set on arriving at a panel by a back press and by a forward press.
const std::array<MarkRow, kPanelCount>& BackMarks();
const std::array<MarkRow, kPanelCount>& ForwardMarks();

}  // namespace wardrobe
