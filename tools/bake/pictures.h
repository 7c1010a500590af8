// From drawings to WebP pictures.
#pragma once

#include "art/kit/symbol.h"
#include "platform/display/image.h"

namespace bake {

/// All that decides how a picture looks, as text.
std::string recipeOf(const kit::Picture& picture);

/// From the cache, or rendered now. May run on any thread.
platform::Picture bakePicture(const std::string& recipe);

} // namespace bake
