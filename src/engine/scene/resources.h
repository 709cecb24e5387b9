#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/scene/scene.h"

/// The table of everything that is asked for by name: pictures, sounds, texts, settings, object templates. A name is
/// only ever a key of this table, never a path, so one that came from outside can do no harm.
namespace engine::resources {

void defineAny(std::string name, std::type_index type, std::function<std::shared_ptr<void>()> make);
std::shared_ptr<void> loadAny(std::string_view name, std::type_index type);

/// `make` runs at the first load and its result is kept. A later definition of a name replaces the earlier one.
template <class T>
void define(std::string name, std::function<std::shared_ptr<T>()> make) {
    defineAny(std::move(name), typeid(T), std::move(make));
}

/// Null when there is no resource of that name and type.
template <class T>
std::shared_ptr<T> load(std::string_view name) {
    return std::static_pointer_cast<T>(loadAny(name, typeid(T)));
}

void defineTemplate(std::string name, Template recipe);
/// Empty when there is none.
Template loadTemplate(std::string_view name);

}  // namespace engine::resources
