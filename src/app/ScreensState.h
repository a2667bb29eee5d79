// The popups' part of the state object: which popups show, what the open screens list, and the
// buttons a tap reaches now.
#pragma once

#include <nlohmann/json.hpp>

#include "app/PlayStores.h"
#include "platform/core/Engine.h"
#include "screens/popups/PopupManager.h"

namespace onestroke {

// Adds "popups" (bottom to top), each open screen's contents ("packs", "levelSelect", "calendar",
// "settings"...), "dailyBadge", "buttons" (names, topmost first) and "buttonPoints" to `state`.
void AddScreensState(Engine& engine, PopupManager& popups, const PlayStores& stores, nlohmann::ordered_json& state);

}  // namespace onestroke
