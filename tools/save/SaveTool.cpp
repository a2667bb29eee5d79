// save dump / save convert: storage files (binary or JSON, told apart by content) as JSON, and conversions.
#include "save/SaveTool.h"

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "Tool.h"
#include "platform/core/Files.h"
#include "progress/nrbf/NrbfJson.h"
#include "progress/nrbf/NrbfReader.h"
#include "progress/storage/DataDictBinary.h"
#include "progress/storage/DataDictJson.h"

namespace onestroke::tool {
namespace {

// Why a save file was not read (missing, not a regular file, over the cap of a save).
std::string CannotRead(const std::string& path, const FileRead& file) {
  // A missing file gets its own words; for the other states the text comes from the reader.
  return "cannot read " + path + ": " + (file.state == FileRead::State::Missing ? "no such file" : file.error);
}

// Returns the exit code so that a caller can report and leave in one statement. It is for problems
// with the files; wrong arguments go through UsageError.
int Finding(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  return kFinding;
}

// A storage file of either format, or why it is not one.
DataDictResult ReadStorage(const std::string& bytes) {
  // The binary check comes first, so content of neither kind ends up in the JSON decoder and gets
  // that decoder's error.
  if (nrbf::LooksLikeNrbf(bytes)) return DecodeBinary(bytes);
  return DecodeJson(bytes);
}

const char* const kDumpUsage =
    "onestroke-tool save dump FILE\n"
    "  Prints the storage file FILE (binary or JSON, told apart by content) in the JSON storage layout;\n"
    "  any other MS-NRBF stream is printed as a JSON view of its object graph.";

int Dump(Args& args) {
  // Serves UsageError only, hence no function; the entry that Dispatch runs is in RunSaveGroup.
  const Command self{"dump", "", kDumpUsage, nullptr};
  if (auto problem = args.OptionProblem()) return UsageError(self, *problem);
  if (args.Positional().size() != 1) return UsageError(self, "give one FILE");
  const std::string path = args.Positional()[0];
  const FileRead file = ReadFileChecked(path, kMaxSaveFileBytes);
  if (file.state != FileRead::State::Read) return Finding(CannotRead(path, file));
  const std::string* bytes = &file.bytes;
  if (nrbf::LooksLikeNrbf(*bytes)) {
    // Done in two stages instead of through ReadStorage: the graph is kept, so a valid stream that
    // holds no storage can still be printed.
    auto read = nrbf::ReadGraph(*bytes);
    if (!read.graph) return Finding(path + ": not a valid MS-NRBF stream: " + read.error);
    auto storage = DataDictFromGraph(*read.graph);
    if (storage.dict) {
      std::fputs(EncodeJson(*storage.dict).c_str(), stdout);
    } else {  // another graph, such as a .NET sample: its objects as they are
      // By default nlohmann's dump throws on text that is not UTF-8; `replace` puts the
      // replacement character there, so such a graph still prints.
      std::printf("%s\n", nrbf::GraphJson(*read.graph).dump(2, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
    }
    return kOk;
  }
  auto storage = DecodeJson(*bytes);
  if (!storage.dict) return Finding(path + ": neither an MS-NRBF stream nor a JSON storage file: " + storage.error);
  // The decoded content is encoded anew, so the output has the storage layout whatever the spacing
  // of the input.
  std::fputs(EncodeJson(*storage.dict).c_str(), stdout);
  return kOk;
}

const char* const kConvertUsage =
    "onestroke-tool save convert --to json|binary IN OUT\n"
    "  Reads the storage file IN (binary or JSON) and writes it to OUT in the other format, losslessly;\n"
    "  a file holding text that is not valid UTF-8 (keys or values) is refused for JSON.";

// Checks arguments first, then takes the folder lock, reads, encodes in memory and writes last. A
// failure before the last step leaves OUT untouched, and IN and OUT may be the same file.
int Convert(Args& args) {
  const Command self{"convert", "", kConvertUsage, nullptr};
  const auto to = args.Option("to");
  if (auto problem = args.OptionProblem()) return UsageError(self, *problem);
  if (!to || (*to != "json" && *to != "binary")) return UsageError(self, "--to must be json or binary");
  if (args.Positional().size() != 2) return UsageError(self, "give IN and OUT");
  const std::string in = args.Positional()[0], out = args.Positional()[1];
  if (in.empty() || out.empty()) return UsageError(self, "IN and OUT must name files");
  std::error_code ec;
  // The error_code form does not throw; an OUT that does not exist yet counts as no folder and
  // passes.
  if (std::filesystem::is_directory(out, ec)) return UsageError(self, out + " is a folder, not a file");
  // Into a data folder only while no game runs on it (a folder the game never used has no lock file).
  const std::filesystem::path outFolder = std::filesystem::absolute(out, ec).parent_path();
  // Held until the function returns, so it covers both the reading and the writing. Only the Busy
  // state stops the conversion.
  const FolderLock lock(outFolder, true);
  if (lock.state() == FolderLock::State::Busy) return Finding("the game is running with " + outFolder.string() + ": close it first");
  const FileRead read = ReadFileChecked(in, kMaxSaveFileBytes);
  if (read.state != FileRead::State::Read) return Finding(CannotRead(in, read));
  const std::string* bytes = &read.bytes;
  auto storage = ReadStorage(*bytes);
  if (!storage.dict) return Finding(in + ": not a storage file: " + storage.error);
  std::string encoded;
  try {
    // JSON gets a UTF-8 byte order mark in front. Refuse makes text that is not UTF-8 an error,
    // which the catch below reports, since replacing characters would break the lossless promise.
    encoded = *to == "json" ? std::string(kUtf8Bom) + EncodeJson(*storage.dict, NonUtf8::Refuse)
                            : EncodeBinary(*storage.dict);
  } catch (const std::exception& e) {
    return Finding(in + ": cannot be written as " + *to + ": " + e.what());
  }
  if (std::string error = WriteFileAtomic(out, encoded); !error.empty()) return Finding(error);
  const nlohmann::json report = {{"in", in}, {"out", out}, {"to", *to}, {"keys", storage.dict->Items().size()}};
  std::printf("%s\n", report.dump(2).c_str());
  return kOk;
}

}  // namespace

int RunSaveGroup(std::vector<std::string> words) {
  // The usage texts are the same constants that Dump and Convert use for their own errors, so the
  // two cannot drift apart.
  static const std::vector<Command> commands = {
      {"dump", "print a storage file (binary or JSON) or any MS-NRBF stream as JSON",
       kDumpUsage, &Dump},
      {"convert", "convert a storage file between the binary and the JSON format", kConvertUsage, &Convert},
  };
  return Dispatch("save", commands, std::move(words));
}

}  // namespace onestroke::tool
