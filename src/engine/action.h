#pragma once

#include <exception>
#include <functional>

#include "engine/platform/log.h"

namespace engine {

using Action = std::function<void()>;

/// Runs one callback so that an error ends that callback alone: it is logged, and the caller goes on.
template <class Callback>
void guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        log::exception(error);
    }
}

}  // namespace engine
