// Turns images into pixels when they are first needed, or ahead on workers, and drops them under a budget.
#pragma once

#include "platform/render/display_list.h"

#include <future>
#include <map>

namespace platform {

class BitmapCache {
public:
    explicit BitmapCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

    /// Keeps what a frame will show and starts decoding what it lacks. To make room, it drops what has gone
    /// unused the longest.
    void beginFrame(const DisplayList& list);
    /// Starts decoding, if there is a worker free and room in the budget.
    void prepare(const std::shared_ptr<const Image>& image);
    /// The sprite's image or its halo. It stays until the next frame begins.
    const Bitmap& bitmapOf(const Sprite& sprite);

private:
    struct Entry {
        std::weak_ptr<const Image> image;
        std::future<Bitmap> decoding;
        std::optional<Bitmap> bitmap;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
    };
    /// An image, and the colour and blur of its halo.
    using Key = std::tuple<const Image*, std::uint32_t, double>;

    Entry& entryFor(const std::shared_ptr<const Image>& image, const std::optional<Glow>& glow = {});
    static void startDecoding(Entry& entry);
    int countDecoding() const;
    /// Returns whether that many more bytes now fit.
    bool makeRoom(std::size_t bytes);

    std::size_t budget_;
    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
};

} // namespace platform
