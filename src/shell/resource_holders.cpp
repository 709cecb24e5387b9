/*
 * Makes copies of the icon template and looks up atlas sprites by name.
 */
#include "shell/resource_holders.h"

#include "core/global.h"
#include "core/utils_log.h"
#include "engine/scene/resources.h"

// A holder that starts later replaces this one.
void ResCtr::onStart() { Global::ResCtr = this; }

engine::ObjectRef ResCtr::getPreDia() const { return engine::instantiate(diaTemplate); }

engine::SpriteRef GetSprite::GetAtlasSprite(const std::string& AtlasName, const std::string& SpriteName) {
    const auto atlas = engine::resources::load<engine::SpriteAtlas>(AtlasName);
    if (!atlas) throw engine::MissingObject("There is no sprite atlas named " + AtlasName);

    engine::SpriteRef sprite = atlas->sprite(SpriteName);
    // Only logged: the null still goes back, and the caller has to test for it.
    if (!sprite) UtilsLog::logError(AtlasName + " 图集中sprite" + SpriteName + "不存在，请检查！");
    return sprite;
}
