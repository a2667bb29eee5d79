// `onestroke-tool levels`: the level tools for designers and support (inspect, check, solve, scramble, generate).
#include "LevelsCommands.h"

namespace onestroke::tool {
namespace {

// Holds the table of the levels subcommands and hands the command line to it. The group runner
// passes the table to the dispatcher, while a handler can look its own entry up by name so that
// its usage errors show the right text. Both go through the same table, so a usage text is written
// in one place only.
const std::vector<Command>& LevelsCommands() {
  // Built on the first call and kept for the life of the program, so the references that
  // LevelsCommand hands out stay valid.
  static const std::vector<Command> commands = {
      {"info", "print parsed levels as JSON",
       "onestroke-tool levels info [--pack ID] FILE...\n"
       "  Prints each level (plain or scrambled) as JSON: id (\"<pack>_<file name>\", pack \"test\" unless\n"
       "  --pack is given), graph, edges, vertices and the three hint segments. Several files give an array.",
       LevelsInfo},
      {"validate", "check level files, pack folders or the whole content tree",
       "onestroke-tool levels validate [--json] PATH...\n"
       "  PATH is a level file, a pack folder, a packs folder (with groups.json) or a content folder.\n"
       "  Prints every problem as \"file: problem\" (or a JSON array with --json); exit 1 when any is found.",
       LevelsValidate},
      {"solve", "search levels under the game's rules",
       "onestroke-tool levels solve PATH...\n"
       "  Ignores the file order and searches each level: one stroke, one-way edges, repeated edges, any\n"
       "  start dot. Prints JSON (an object for one file, else an array): solvable, startDots, solution\n"
       "  (the dots of one winning stroke), deadEnds (wrong turns met on the way) and difficulty.\n"
       "  Exit 1 when a level cannot be solved.",
       LevelsSolve},
      {"scramble", "write level files in the scrambled form",
       "onestroke-tool levels scramble [--key KEY] IN OUT\n"
       "onestroke-tool levels scramble [--key KEY] --in-place FILE...\n"
       "  KEY defaults to the application identifier the game is built with.",
       LevelsScramble},
      {"unscramble", "write scrambled level files back as plain JSON",
       "onestroke-tool levels unscramble [--key KEY] IN OUT\n"
       "onestroke-tool levels unscramble [--key KEY] --in-place FILE...\n"
       "  KEY defaults to the application identifier the game is built with.",
       LevelsUnscramble},
      {"generate", "generate the shipped packs",
       "onestroke-tool levels generate --out DIR [--seed N]\n"
       "  Writes groups.json and every pack folder (normal packs, twelve daily packs, the tutorial) under\n"
       "  DIR, normally content/packs. The same seed gives byte-identical files. Default seed: 1.",
       LevelsGenerate},
  };
  return commands;
}

}  // namespace

// Matches the name against the table exactly. A handler must ask with the same word its entry
// carries, so renaming a command means changing both.
const Command& LevelsCommand(const std::string& name) {
  for (const auto& command : LevelsCommands())
    if (name == command.name) return command;
  // A reference cannot be empty, so an unknown name gets the first entry, info, rather than an
  // error.
  return LevelsCommands().front();
}

// The words are taken by value and moved on rather than copied again.
int RunLevelsGroup(std::vector<std::string> words) { return Dispatch("levels", LevelsCommands(), std::move(words)); }

}  // namespace onestroke::tool
