/*
 * Registers a factory by name for each bundled asset, then calls the feature modules in turn so
 * that they register their own templates.
 */
#include "scenes/resources.h"

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "scenes/bundle.h"
#include "scenes/redeem/redeem.h"
#include "scenes/rewards/rewards.h"
#include "scenes/settings/settings.h"
#include "scenes/shell/shell.h"
#include "scenes/shop/shop.h"
#include "scenes/template/template.h"

namespace scenes {
namespace {

// The start of the name picks the type, and case counts: whatever is outside "Image/" and "Music/"
// becomes a plain string of its bytes. The factories capture name and file by value, because they
// run after this call has returned.
void defineAsset(BundledFile file) {
    const std::string name(file.name);
    if (name.starts_with("Image/")) {
        engine::resources::define<engine::Sprite>(name, [=] { return engine::Sprite::fromSvg(name, file.bytes); });
    } else if (name.starts_with("Music/")) {
        engine::resources::define<engine::AudioClip>(name,
                                                     [=] { return engine::AudioClip::fromWav(name, file.bytes); });
    } else {
        engine::resources::define<std::string>(name, [=] { return std::make_shared<std::string>(file.bytes); });
    }
}

}  // namespace

void defineResources() {
    for (const BundledFile& file : bundledFiles()) defineAsset(file);
    defineShell();
    defineResultPanels();
    defineShop();
    defineRedemption();
    defineSettings();
    defineTemplatePieces();
}

}  // namespace scenes
