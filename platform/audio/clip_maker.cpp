#include "platform/audio/clip_maker.h"

#include <exception>

namespace audio {

ClipMaker::ClipMaker(std::shared_ptr<ClipBank> bank, std::vector<ClipRecipe> recipes)
    : bank_(std::move(bank)), recipes_(std::move(recipes)) {
  for (const ClipRecipe& r : recipes_) bank_->Expect(r.name);
}

ClipMaker::~ClipMaker() {
  worker_.request_stop();
  Wait();
  // Waiting loops give up on what will never come.
  for (size_t i = made_; i < recipes_.size(); ++i) bank_->StopExpecting(recipes_[i].name);
}

void ClipMaker::Start() {
  if (worker_.joinable() || made_ > 0) return;
  worker_ = std::jthread([this](std::stop_token stop) { Run(stop); });
}

void ClipMaker::Wait() {
  if (worker_.joinable()) worker_.join();
}

void ClipMaker::Run(std::stop_token stop) {
  for (; made_ < recipes_.size() && !stop.stop_requested(); ++made_) {
    const ClipRecipe& r = recipes_[made_];
    try {
      Samples samples = r.make(stop);
      if (stop.stop_requested()) return;
      bank_->Add(r.name, std::move(samples));
    } catch (const std::exception&) {
      // A clip that cannot be made (out of memory) stays silent; the others still come.
      bank_->StopExpecting(r.name);
    }
  }
}

}  // namespace audio
