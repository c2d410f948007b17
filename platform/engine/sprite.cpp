#include "platform/engine/sprite.h"

#include <algorithm>

namespace engine {

void SpriteCatalogue::Add(SpriteDef def) {
  const std::string name = def.name;
  if (!defs_.contains(name)) order_.push_back(name);
  defs_[name] = std::move(def);
}

void SpriteCatalogue::Remove(const std::string& name) {
  if (defs_.erase(name) == 0) return;
  order_.erase(std::find(order_.begin(), order_.end(), name));
  ++removals_;
}

const SpriteDef* SpriteCatalogue::Find(const std::string& name) const {
  auto it = defs_.find(name);
  return it == defs_.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteCatalogue::Names() const { return order_; }

std::vector<std::string> SpriteCatalogue::Families() const {
  std::vector<std::string> out;
  for (const auto& n : order_) {
    const auto& f = defs_.at(n).family;
    if (std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
  }
  return out;
}

std::vector<std::string> SpriteCatalogue::InFamily(const std::string& family) const {
  std::vector<std::string> out;
  for (const auto& n : order_)
    if (defs_.at(n).family == family) out.push_back(n);
  return out;
}

}  // namespace engine
