// Paints a display list with SDL, stretched to the renderer's output.
#pragma once

#include "platform/render/texture_cache.h"

namespace platform {

class Painter {
public:
    Painter(SDL_Renderer& renderer, std::size_t textureBytes)
        : renderer_(renderer), textures_(renderer, textureBytes) {}

    void paint(const DisplayList& list);
    /// Decodes ahead.
    void prepare(const Images& images);
    /// For when the graphics device has lost its textures.
    void forgetTextures() { textures_.clear(); }

private:
    void paintFill(const Sprite& sprite, const Transform& place);
    void paintImage(const Sprite& sprite, const Transform& place);

    SDL_Renderer& renderer_;
    TextureCache textures_;
};

} // namespace platform
