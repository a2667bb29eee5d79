// The start-up scene's configured actions, run in order by StartupConfig.
#pragma once

#include <vector>

#include "platform/core/Engine.h"
#include "services/startup/StartupConfig.h"

namespace onestroke {

std::vector<StartupAction> StartupActions(Engine& engine);

}  // namespace onestroke
