#pragma once
// The loading screen's bar (and, with IsSplash, a plain splash bar).
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/image.h"

namespace shell {

class LoadingScript : public engine::Behaviour {
 public:
  // The scene the loading screen opens when its bar is full (process-long).
  static std::string& sceneName();

  bool IsSplash = false;
  engine::Ref<engine::Image> LoadingTop;
  bool oneTime = false;
  bool oneTime2 = false;

  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  // The scene to open: sceneName, or the main menu when that names no scene.
  std::string Target();
};

}  // namespace shell
