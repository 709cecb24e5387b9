#include "core/extensions.h"

// A layer's name is its number, since neither the game nor the engine gives it another.
int Extensions::GetMask(int layer) {
    constexpr int layerCount = 32;
    return layer >= 0 && layer < layerCount ? layer : -1;
}

engine::Vec2 Extensions::GetSizeInScreenSpace(const engine::Object& object) {
    const engine::Rect rect = object.rect();
    const engine::Vec3 topLeft = object.toWorld({rect.min.x, rect.max.y, 0});
    return {glm::distance(topLeft, object.toWorld({rect.max, 0})),
            glm::distance(topLeft, object.toWorld({rect.min, 0}))};
}

engine::Bitmap MyGame::Utiles::CreateTexture(const engine::Gradient& gradient) {
    constexpr int top = 9;
    engine::Bitmap texture = engine::Bitmap::filled({1, top + 1}, {});
    for (int i = 0; i <= top; ++i) texture.set(0, top - i, gradient.evaluate(float(i) / top));
    return texture;
}
