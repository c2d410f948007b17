#include "app/registry.h"

#include "art/catalogue.h"
#include "platform/store/pref_store.h"
#include "scenes/registry.h"

namespace app {

std::unique_ptr<engine::Prefs> OpenPrefs(const std::string& dataDir, engine::Log& log) {
  return store::PrefStore::Open(dataDir, log);
}

std::vector<std::string> GameSceneNames() {
  engine::Engine e;
  scenes::RegisterAll(e);
  return e.SceneNames();
}

void RegisterGame(engine::Engine& engine) {
  art::RegisterAll(engine.sprites());
  scenes::RegisterAll(engine);
}

}  // namespace app
