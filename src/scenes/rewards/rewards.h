#pragma once

#include "scenes/kit/kit.h"

namespace scenes {

/// The panels that follow a stage or a level.
void defineResultPanels();

engine::ObjectRef bonusPanel();
engine::ObjectRef openResultPanel();

}  // namespace scenes
