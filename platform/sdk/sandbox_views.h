#pragma once
// What the sandbox draws: the full-screen sample ad card, the banner strips and the parts
// the consent dialog is made of. Plain shapes, or the game's sprites when a look is given.
#include <functional>
#include <string>

#include "platform/engine/engine.h"
#include "platform/sdk/ad_types.h"
#include "platform/sdk/sandbox_settings.h"

namespace sdk::views {

// The sandbox draws on a sorting layer above every scene's own layers, like a phone's ad
// window over the game; within it: banners, then full-screen ads, then dialogs.
inline constexpr int kSandboxLayer = 100;
inline constexpr int kBannerOrder = 20000;
inline constexpr int kFullScreenOrder = 30000;
inline constexpr int kDialogOrder = 31000;

// The sandbox's own ink and card colours, for every view it draws.
inline const engine::Color kInk = engine::Color::Hex(0x3A2440);
inline const engine::Color kCard = engine::Color::Hex(0xFFF8F0);

// A canvas under the host; with a shade it covers the screen and takes every finger. The
// shade is the sprite given, or a dark veil when it is empty.
engine::GameObject& Overlay(engine::GameObject& host, const std::string& name, int order, bool shade,
                            const std::string& shadeSprite = "");
engine::GameObject& Panel(engine::GameObject& parent, const std::string& name, engine::Vec2 size, engine::Vec2 at,
                          const std::string& sprite, engine::Color color);
engine::GameObject& Label(engine::GameObject& parent, const std::string& name, const std::string& text, float px,
                          engine::Vec2 size, engine::Vec2 at, engine::Color color);
engine::GameObject& PushButton(engine::GameObject& parent, const std::string& name, const std::string& text,
                               engine::Vec2 size, engine::Vec2 at, const std::string& sprite, engine::Color color,
                               std::function<void()> onClick);

struct FullScreenParts {
  engine::ObjectId root, countdown, close;
};
FullScreenParts BuildFullScreen(engine::GameObject& host, AdFormat format, const SandboxLook& look,
                                std::function<void()> onClose, std::function<void()> onClick);
// The strip of a banner view, switched off until the view is shown and filled.
engine::ObjectId BuildBanner(engine::GameObject& host, AdSize size, AdPosition position);

}  // namespace sdk::views
