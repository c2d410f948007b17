#pragma once
// Every sound the game can play, by name: mono float samples at one fixed rate.
// Registered at start-up (possibly from several threads, possibly while the game already
// plays), read by the mixer. A clip can be expected before it is made, so a player can
// tell a clip on its way from one that does not exist.
#include <map>
#include <memory>
#include <set>
#include <shared_mutex>
#include <string>
#include <vector>

namespace audio {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;
// Shared so a playing voice keeps its samples even if the clip is replaced meanwhile.
using ClipData = std::shared_ptr<const Samples>;

class ClipBank {
 public:
  struct Lookup {
    ClipData samples;     // null until the clip is made
    bool coming = false;  // expected and not made yet
  };

  // Adds or replaces the clip called name; it is no longer coming.
  void Add(const std::string& name, Samples samples);
  // name will be added later.
  void Expect(const std::string& name);
  // name will not come after all (its maker stopped).
  void StopExpecting(const std::string& name);
  // The clip's samples, or null when there is no such clip (yet).
  ClipData Find(const std::string& name) const;
  // The clip, or whether it is on its way, read together.
  Lookup Seek(const std::string& name) const;
  bool Has(const std::string& name) const;
  // Length in seconds; 0 for an unknown clip.
  double Duration(const std::string& name) const;
  // All clip names, sorted.
  std::vector<std::string> Names() const;
  size_t Size() const;

 private:
  mutable std::shared_mutex mutex_;
  std::map<std::string, ClipData, std::less<>> clips_;
  std::set<std::string, std::less<>> coming_;
};

}  // namespace audio
