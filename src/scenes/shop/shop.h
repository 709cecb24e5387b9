#pragma once

namespace scenes {

/// The skin shop.
void defineShop();

}  // namespace scenes
