/*
 * Keeps one entry for an image or a halo, which goes from empty, often through a future that a
 * worker fills, to a finished bitmap. beginFrame stamps what the list shows with a new frame
 * number, makes room and starts decoding. bitmapOf then waits for the future or makes the pixels
 * on the spot. Entries with the current stamp are not evicted, so the references it returns last
 * until the next frame.
 */
#include "platform/render/bitmap_cache.h"

#include "platform/parallel.h"
#include "platform/render/halo.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

/// More would hold up the painting.
constexpr int mostDecodingAhead = 2;

} // namespace

BitmapCache::Entry& BitmapCache::entryFor(const std::shared_ptr<const Image>& image,
                                          const std::optional<Glow>& glow) {
    Entry& entry = entries_[{image.get(), glow ? glow->colour : 0, glow ? glow->blur : -1}];
    // True for a new entry, and for one whose image has died and whose address now belongs to
    // another image.
    if (entry.image.expired())
        entry = {.image = image, .bytes = image->bytes()};
    entry.lastUsed = frame_;
    return entry;
}

void BitmapCache::startDecoding(Entry& entry) {
    auto image = entry.image.lock();
    if (entry.bitmap || entry.decoding.valid() || !image->threadSafe())
        return;
    // The job shares the promise because std::function needs something copyable, and a promise can
    // only be moved.
    const auto decoded = std::make_shared<std::promise<Bitmap>>();
    entry.decoding = decoded->get_future();
    onWorker([image, decoded] { decoded->set_value(image->pixels()); });
}

int BitmapCache::countDecoding() const {
    return int(std::ranges::count_if(entries_, [](const auto& each) {
        const auto& decoding = each.second.decoding;
        return decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    }));
}

// With a budget of 100 and entries of 60 and 30, asking for 20 makes 110, so the least recently
// used one goes. It may return false after it has already dropped some.
bool BitmapCache::makeRoom(std::size_t bytes) {
    for (const auto& [key, entry] : entries_)
        bytes += entry.bytes;
    while (bytes > budget_) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](const auto& each) { return each.second.lastUsed; });
        if (oldest == entries_.end() || oldest->second.lastUsed == frame_)
            return false;
        bytes -= oldest->second.bytes;
        entries_.erase(oldest);
    }
    return true;
}

void BitmapCache::beginFrame(const DisplayList& list) {
    ++frame_;
    std::erase_if(entries_, [](const auto& each) { return each.second.image.expired(); });
    // Stamps the whole list before any eviction, so that making room cannot drop what this frame
    // shows.
    for (const Sprite& sprite : list)
        if (sprite.image)
            entryFor(sprite.image, sprite.glow);
    makeRoom(0);
    for (const Sprite& sprite : list)
        if (sprite.image)
            startDecoding(entryFor(sprite.image));
}

void BitmapCache::prepare(const std::shared_ptr<const Image>& image) {
    if (entries_.contains({image.get(), 0, -1}) ||
        (countDecoding() < mostDecodingAhead && makeRoom(image->bytes())))
        startDecoding(entryFor(image));
}

const Bitmap& BitmapCache::bitmapOf(const Sprite& sprite) {
    Entry& entry = entryFor(sprite.image, sprite.glow);
    if (entry.bitmap)
        return *entry.bitmap;
    // The inner call may add an entry, but a map's insertions leave `entry` valid.
    if (sprite.glow)
        return entry.bitmap.emplace(haloOf(bitmapOf({.image = sprite.image}), *sprite.glow));
    return entry.bitmap.emplace(entry.decoding.valid() ? entry.decoding.get() : sprite.image->pixels());
}

} // namespace platform
