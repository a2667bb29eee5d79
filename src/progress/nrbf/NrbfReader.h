// Decodes an MS-NRBF stream (the .NET binary serialisation format) into an object graph, defensively.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "progress/nrbf/NrbfGraph.h"

namespace onestroke::nrbf {

struct ReadResult {
  std::optional<Graph> graph;  // none when the stream is malformed
  std::string error;           // why, with the byte offset
  size_t consumed = 0;         // bytes up to and including MessageEnd; later bytes are ignored
};

// Storage files are outside input: every length and count is checked against the bytes that remain
// before anything is allocated, inline records nest at most `kMaxDepth` deep, unknown record types and
// values that do not fit their declared member type are rejected, and every reference must resolve.
inline constexpr int kMaxDepth = 64;
ReadResult ReadGraph(std::string_view bytes);

// True when `bytes` starts with a serialisation header (version 1.0).
bool LooksLikeNrbf(std::string_view bytes);

}  // namespace onestroke::nrbf
