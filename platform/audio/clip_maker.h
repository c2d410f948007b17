#pragma once
// Makes clips into a bank on a thread of its own, one after another, so the game can show
// its first frame before its sounds exist: each clip is expected in the bank from the
// start and can be played as soon as it is made.
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/clip_bank.h"

namespace audio {

struct ClipRecipe {
  std::string name;
  // May return early once stop is requested; what it returns then is thrown away.
  std::function<Samples(std::stop_token)> make;
};

class ClipMaker {
 public:
  // Every recipe's clip is expected in bank from now on; none is made before Start.
  ClipMaker(std::shared_ptr<ClipBank> bank, std::vector<ClipRecipe> recipes);
  // Stops after (or inside) the clip being made; the clips not made are no longer expected.
  ~ClipMaker();
  ClipMaker(const ClipMaker&) = delete;
  ClipMaker& operator=(const ClipMaker&) = delete;

  // Begins making the clips, first recipe first; later calls do nothing.
  void Start();
  // Returns once every clip is made; at once when making never started.
  void Wait();

 private:
  void Run(std::stop_token stop);

  std::shared_ptr<ClipBank> bank_;
  std::vector<ClipRecipe> recipes_;
  size_t made_ = 0;  // recipes done; the worker's until it is joined
  std::jthread worker_;
};

}  // namespace audio
