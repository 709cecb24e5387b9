#pragma once

#include "scenes/kit/kit.h"

namespace scenes {

/// The settings panel and what it leads to: contact, terms, privacy, rating and the developer panel.
void defineSettings();

engine::ObjectRef ratingDialog();
engine::ObjectRef developerPanel();

}  // namespace scenes
