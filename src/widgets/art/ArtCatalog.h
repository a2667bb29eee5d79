// The named pictures of content/art.json (arrow, badges, hand, effects, icons), found by name. The game
// asks for its pictures by name through ArtSprite, never by a path of its own.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"
#include "platform/scene/SpriteRenderer.h"
#include "widgets/art/Picture.h"

namespace onestroke {

struct ArtEntry {
  Picture picture;
  int width = 0;               // pixels of one frame
  int height = 0;
  Vec2 pivot = {0.5f, 0.5f};   // anchor point, 0..1 from the top-left corner
  int frames = 1;              // sprite sheets: frames laid out row by row, `columns` per row
  int columns = 1;
  bool tinted = false;         // drawn in white and grey, to be coloured at run time
};

class ArtCatalog {
 public:
  // Reads the manifest; none (and a log line) when it is missing or malformed.
  static std::optional<ArtCatalog> Load(const std::filesystem::path& manifest);
  // Parses the manifest's JSON; on failure returns none and sets `error`.
  static std::optional<ArtCatalog> Parse(const nlohmann::json& json, std::string& error);

  // The entry of `name`, or none.
  const ArtEntry* Find(const std::string& name) const;
  // The picture of `name`; an empty picture and a warning when the manifest has no such name.
  Picture Get(const std::string& name) const;
  const std::map<std::string, ArtEntry>& Entries() const { return _entries; }

 private:
  void ReadEntries(const nlohmann::json& pictures, std::string& error);  // sets `error` on the first bad entry

  std::map<std::string, ArtEntry> _entries;
};

// The catalog of the content folder's art.json, read at its first use (and again when the content folder
// changes); empty, with the failure logged, when the manifest cannot be read.
const ArtCatalog& ShippedArt();
// The shipped picture of `name` as a sprite; an empty sprite (and a warning) for a name the catalog lacks.
Sprite ArtSprite(const std::string& name);

// Names the game asks the catalog for.
namespace art_names {
inline constexpr const char* kDotRing = "dot_ring";
inline constexpr const char* kArrow = "arrow";
inline constexpr const char* kBadgeBackground = "badge_bg";
inline constexpr const char* kBadgeFace = "badge_face";
inline constexpr const char* kBadgeRing = "badge_ring";
inline constexpr const char* kHintHand = "hint_hand";
inline constexpr const char* kRefusedRing = "refused_ring";  // round a dot whose touch was refused
inline constexpr const char* kAppIcon = "app_icon";  // the window's icon
// The win celebration: "firework" is a sheet of frames; start each copy at a random frame.
inline constexpr const char* kSparkle = "sparkle";
inline constexpr const char* kGlow = "glow";
inline constexpr const char* kFirework = "firework";
inline constexpr const char* kConfetti[] = {"confetti_strip", "confetti_curl", "confetti_dot",
                                            "confetti_triangle", "confetti_star", "confetti_heart"};
// The interface icons, white, coloured with the interface colours.
inline constexpr const char* kIcons[] = {"icon_previous", "icon_next", "icon_reload", "icon_undo", "icon_hint",
                                         "icon_settings", "icon_calendar", "icon_cup", "icon_lock", "icon_star",
                                         "icon_check", "icon_close", "icon_play", "icon_sound", "icon_music",
                                         "icon_vibrate", "icon_moon", "icon_sun", "icon_palette", "icon_levels",
                                         "icon_video", "icon_share", "icon_sound_off", "icon_music_off",
                                         "icon_vibrate_off"};
// "number_1" .. "number_9": the badge numbers.
std::string Number(int value);
}  // namespace art_names

}  // namespace onestroke
