#pragma once

#include "app/application.h"
#include "core/codec/json.h"
#include "drive/script.h"

namespace drive {

/// Every command of the runner, as tests/journeys/README.md describes them. Wall time counts from this call.
Commands gameCommands(app::Application& game);

/// What the "stats" command prints, with no wall time counted.
Json gameStats(const app::Application& game);

}  // namespace drive
