#include "shell/not_enough_notice.h"

#include "platform/engine/engine.h"
#include "platform/engine/tween.h"
#include "platform/ui/text.h"

namespace shell {

namespace {
using engine::Ease;

// One fade of the chain on the notice's image, if it is still there (the chain stops with
// it); its words fade along.
void Fade(const engine::ObjectRef& notice, float alpha, float seconds, std::function<void()> then) {
  engine::GameObject* o = notice.Get();
  if (!o) return;
  for (size_t i = 0; i < o->ChildCount(); ++i)
    if (engine::GameObject* child = o->Child(i); child->GetComponent<engine::Text>()) engine::TextFadeTo(*child, alpha, seconds, Ease::Linear);
  engine::ImageFadeTo(*o, alpha, seconds, Ease::Linear, std::move(then));
}
}  // namespace

void ShowNotEnough(const engine::ObjectRef& notice, std::function<void()> done) {
  if (!notice.Get()) {
    if (engine::Engine::HasCurrent()) engine::Engine::Current().log().Error("coins: no not-enough notice to show");
    return;
  }
  Fade(notice, 1, kNoticeFade, [notice, done = std::move(done)]() mutable {
    Fade(notice, 1, 0, [notice, done = std::move(done)]() mutable {
      Fade(notice, 0, kNoticeFade, [done = std::move(done)] {
        if (done) done();
      });
    });
  });
}

}  // namespace shell
