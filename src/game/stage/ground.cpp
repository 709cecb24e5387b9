/*
 * Sets the ground texture once, at start; `lastIndex` is static, so later grounds can avoid
 * repeating it.
 */
#include "game/stage/ground.h"

#include <algorithm>

#include "engine/platform/random.h"
#include "game/level/stage_rules.h"

namespace Nimbrel {

void HGameBG::onStart() {
    const int count = int(Textures.size());
    int index = std::max(HGameController::instance().currentLevel() - 1, 0);
    if (index >= count) {
        // A lone texture must be allowed to repeat, or this loop would never end.
        do {
            index = engine::chance().below(0, count);
        } while (index == lastIndex && count > 1);
        lastIndex = index;
    }
    GroundRenderer->material.setTexture(MainTextureField, Textures.at(index));
}

}  // namespace Nimbrel
