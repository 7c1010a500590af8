/*
 * Keeps one texture for each image and glow, keyed by the image's address. prepare() may start
 * decoding a plain image on a worker, and textureOf() collects that result or decodes on the spot,
 * adds the halo and uploads. Both go through entryFor(), which stamps the entry with the current
 * frame. trim() reads those stamps to choose what to drop, and then moves on to the next frame.
 */
#include "platform/render/texture_cache.h"

#include "platform/render/halo.h"

#include <SDL.h>
#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr int mostWorkers = 4;

} // namespace

TextureCache::Entry& TextureCache::entryFor(const std::shared_ptr<const Image>& image,
                                            const std::optional<Glow>& glow) {
    Entry& entry = entries_[{image.get(), glow ? glow->colour : 0, glow ? glow->blur : -1}];
    // True for a new entry, and also when a new image has been given the address of a dead one,
    // whose texture must not be reused.
    if (entry.image.expired())
        entry = {.image = image, .bytes = std::size_t(image->area.width * image->area.height) * 4};
    entry.lastUsed = frame_;
    return entry;
}

int TextureCache::busyWorkers() const {
    return int(std::ranges::count_if(entries_, [](const auto& each) {
        const auto& decoding = each.second.decoding;
        return decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    }));
}

void TextureCache::prepare(const std::shared_ptr<const Image>& image) {
    if (!image || !image->threadSafe())
        return;
    Entry& entry = entryFor(image, {});
    // The worker lets go of its image once decoded, so a result that nobody collects does not keep
    // the image alive.
    if (!entry.texture && !entry.decoding.valid() && busyWorkers() < mostWorkers)
        entry.decoding = std::async(std::launch::async,
                                    [held = image]() mutable { return std::exchange(held, {})->pixels(); });
}

TextureCache::Texture TextureCache::upload(const Bitmap& bitmap, Rect area, bool opaque) {
    SDL_Texture* texture =
        SDL_CreateTexture(&renderer_, opaque ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888,
                          SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    if (!texture)
        return {};
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {{texture, SDL_DestroyTexture}, area};
}

const TextureCache::Texture& TextureCache::textureOf(const Sprite& sprite) {
    Entry& entry = entryFor(sprite.image, sprite.glow);
    if (entry.texture)
        return *entry.texture;
    Bitmap bitmap = entry.decoding.valid() ? entry.decoding.get() : sprite.image->pixels();
    Rect area = sprite.area;
    if (sprite.glow && bitmap.width > 0) {
        Bitmap halo = haloOf(bitmap, *sprite.glow);
        // The halo's extra pixels on one side, in the image's units: 120 against 100 pixels over
        // an area 50 wide give 5.
        const double margin = (halo.width - bitmap.width) / 2. * area.width / bitmap.width;
        area = {area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin};
        bitmap = std::move(halo);
    }
    entry.bytes = bitmap.pixels.size() * 4;
    return entry.texture.emplace(upload(bitmap, area, sprite.image->opaque && !sprite.glow));
}

void TextureCache::trim() {
    std::erase_if(entries_, [](const auto& each) { return each.second.image.expired(); });
    std::size_t held = 0;
    for (const auto& [key, entry] : entries_)
        held += entry.bytes;
    while (held > budget_) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](const auto& each) { return each.second.lastUsed; });
        // If even the oldest was used in this frame, all were, and they stay although the budget
        // is exceeded.
        if (oldest->second.lastUsed == frame_)
            break;
        held -= oldest->second.bytes;
        entries_.erase(oldest);
    }
    ++frame_;
}

} // namespace platform
