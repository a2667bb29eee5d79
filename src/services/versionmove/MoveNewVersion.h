// The version service's answer: whether to move players to a new app, and where.
#pragma once

#include <optional>
#include <string>

namespace onestroke {

struct MoveNewVersion {
  bool is_force_update = false;
  std::string message;    // not used by the game
  std::string image_url;  // not used by the game
  std::string android_url;
  std::string ios_url;
  bool is_cancelable = false;

  bool isForceUpdate() const { return is_force_update; }
  bool isCancelAble() const { return is_cancelable; }
  const std::string& ImageUrl() const { return image_url; }
  const std::string& Message() const { return message; }

  // JSON text with the fields in declaration order.
  std::string ToJson() const;
  // A JSON object of these fields (missing ones take their defaults); none when it is not one, or a
  // field has the wrong kind.
  static std::optional<MoveNewVersion> FromJson(const std::string& text);
  bool operator==(const MoveNewVersion&) const = default;
};

// The envelope the service answers with: {"data": {...}, "message": ..., "status": ...}; only data counts.
struct MoveNewVersionData {
  std::optional<MoveNewVersion> data;
  std::string message;
  std::string status;
  // None when the text is not such an object.
  static std::optional<MoveNewVersionData> FromJson(const std::string& text);
};

}  // namespace onestroke
