/*
 * Holds finished clips and the names of clips still promised behind one reader-writer lock. Add
 * moves a name from promised to present in a single locked step, so Seek finds it in one state or
 * the other with no gap between. Readers take a shared pointer and go on using the samples after
 * the lock is released.
 */
#include "platform/audio/clip_bank.h"

#include <mutex>

namespace audio {

void ClipBank::Add(const std::string& name, Samples samples) {
  auto data = std::make_shared<const Samples>(std::move(samples));
  std::unique_lock lock(mutex_);
  clips_.insert_or_assign(name, std::move(data));
  coming_.erase(name);
}

void ClipBank::Expect(const std::string& name) {
  std::unique_lock lock(mutex_);
  // Expecting a clip that is already made changes nothing, so Seek goes on returning its samples.
  if (!clips_.contains(name)) coming_.insert(name);
}

void ClipBank::StopExpecting(const std::string& name) {
  std::unique_lock lock(mutex_);
  coming_.erase(name);
}

ClipData ClipBank::Find(const std::string& name) const { return Seek(name).samples; }

ClipBank::Lookup ClipBank::Seek(const std::string& name) const {
  std::shared_lock lock(mutex_);
  auto it = clips_.find(name);
  if (it != clips_.end()) return {it->second, false};
  return {nullptr, coming_.contains(name)};
}

bool ClipBank::Has(const std::string& name) const { return Find(name) != nullptr; }

double ClipBank::Duration(const std::string& name) const {
  ClipData clip = Find(name);
  if (!clip) return 0;
  // One float per frame, so 22050 samples last 0.5 seconds.
  return static_cast<double>(clip->size()) / kSampleRate;
}

std::vector<std::string> ClipBank::Names() const {
  std::shared_lock lock(mutex_);
  std::vector<std::string> names;
  names.reserve(clips_.size());
  for (const auto& [name, clip] : clips_) names.push_back(name);
  return names;
}

size_t ClipBank::Size() const {
  std::shared_lock lock(mutex_);
  return clips_.size();
}

}  // namespace audio
