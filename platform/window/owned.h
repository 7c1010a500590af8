// SDL's objects, each freed by its own function.
#pragma once

#include <SDL.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

template <class Object> using Owned = std::unique_ptr<Object, void (*)(Object*)>;

/// Throws SDL's reason when there is no object.
template <class Object> Owned<Object> made(Object* object, void (*destroy)(Object*)) {
    if (!object)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    return {object, destroy};
}

} // namespace platform
