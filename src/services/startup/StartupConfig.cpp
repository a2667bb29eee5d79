// Start-up configuration: pacing and screen settings for the shell, then the start-up actions.
#include "services/startup/StartupConfig.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace onestroke {

void StartupConfig::Awake() {
  AppSettings& settings = engine()->settings();
  settings.targetFrameRate = kTargetFrameRate;
  settings.vSyncCount = 0;
  settings.screenNeverSleeps = true;
  for (const StartupAction& action : initActions) {
    if (!action.run) continue;
    Log::Info("start-up action " + action.name, this);
    action.run();
  }
  settings.runInBackground = false;
}

}  // namespace onestroke
