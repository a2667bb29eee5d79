// One scenario run: the real play field, headless at 60 frames per second, driven by script commands.
// Events are printed as JSON lines as they are raised; `state` prints the board as one JSON object.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameRun.h"
#include "app/MainSceneBuilder.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/render/RenderBackend.h"

namespace onestroke::tool {

class Scenario {
 public:
  // `out` receives every printed line (one JSON object each).
  // `clock` is the runtime's clock, which `today` sets; level files are found from `scriptDir`.
  Scenario(const std::filesystem::path& contentDir, FixedClock& clock, std::filesystem::path scriptDir,
           std::function<void(const std::string&)> out);
  // Saves the storages, as the game does when it pauses.
  ~Scenario();

  // Runs one script line; the error text of a bad line, none when it ran.
  std::optional<std::string> Run(const std::string& line);
  nlohmann::ordered_json State() const;

 private:
  using Words = std::vector<std::string>;
  std::optional<std::string> Open(const Words& w);
  std::optional<std::string> OpenPack(const Words& w);
  std::optional<std::string> Finger(const Words& w);
  std::optional<std::string> TapOrDrag(const Words& w);
  std::optional<std::string> Wait(const Words& w);
  std::optional<std::string> SetHints(const Words& w);
  std::optional<std::string> Daily(const Words& w);
  std::optional<std::string> Today(const Words& w);
  std::optional<std::string> Screenshot(const Words& w);

  void PrintEvent(const char* name, const LevelPtr& level = nullptr);
  void SubscribeEvents();
  Vec2 ScreenOfLevelPoint(Vec2 levelPoint) const;
  std::optional<Vec2> DotPoint(const std::string& id) const;
  void Frame() { _runner.Step(1); }

  std::function<void(const std::string&)> _out;
  FixedClock& _clock;
  std::filesystem::path _scriptDir;
  HeadlessRunner _runner;
  GameRun _run;
  PlayStores& _stores;
  GameViewInstance& _session;
  MainScene _scene;
  std::unique_ptr<IRenderBackend> _screen;  // made by the first screenshot
};

}  // namespace onestroke::tool
