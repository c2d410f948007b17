#include "shell/keys.h"

namespace shell {

std::string SelectionKey(int character, Category c) {
  return "Character" + std::to_string(character) + std::string(Row(c).selectionSuffix);
}

std::string RewardMarkKey(Category c, std::string_view levelSuffix, int item) {
  return std::string(Row(c).rewardPrefix) + std::string(levelSuffix) + std::to_string(item);
}

std::string CoinMarkKey(Category c, int item) { return std::string(Row(c).coinPrefix) + std::to_string(item); }

}  // namespace shell
