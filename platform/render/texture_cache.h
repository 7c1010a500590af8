// Turns images into textures when they are first needed, or ahead on workers, and drops them under a budget.
#pragma once

#include "platform/render/display_list.h"

#include <future>
#include <map>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class TextureCache {
public:
    struct Texture {
        /// Null for a damaged image.
        std::shared_ptr<SDL_Texture> handle;
        /// Where it lies in the image's space.
        Rect area;
    };

    TextureCache(SDL_Renderer& renderer, std::size_t budgetBytes)
        : renderer_(renderer), budget_(budgetBytes) {}

    /// Starts decoding on a worker, unless all of them are busy.
    void prepare(const std::shared_ptr<const Image>& image);
    const Texture& textureOf(const Sprite& sprite);
    /// Call after each drawn frame: drops what has gone unused the longest, until the budget holds.
    void trim();
    void clear() { entries_.clear(); }

private:
    struct Entry {
        std::weak_ptr<const Image> image;
        std::future<Bitmap> decoding;
        std::optional<Texture> texture;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
    };
    /// An image, and the colour and blur of its halo.
    using Key = std::tuple<const Image*, std::uint32_t, double>;

    Entry& entryFor(const std::shared_ptr<const Image>& image, const std::optional<Glow>& glow);
    Texture upload(const Bitmap& bitmap, Rect area, bool opaque);
    int busyWorkers() const;

    SDL_Renderer& renderer_;
    std::size_t budget_;
    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
};

} // namespace platform
