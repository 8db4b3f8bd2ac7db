#pragma once

#include <QCache>
#include <QImage>

#include <cstddef>

namespace kestrova::report::ui {

// One square of a page as rasterised for the screen: pages are drawn in tiles so that only what is seen is
// drawn and kept, whatever the zoom.
struct TileKey {
    int page = 0;
    double percent = 100;
    double devicePixelRatio = 1;
    int column = 0;
    int row = 0;

    bool operator==(const TileKey&) const = default;
};

std::size_t qHash(const TileKey& key, std::size_t seed = 0) noexcept;

// The tiles drawn lately, the least recently used dropped first once their pixels pass the memory bound.
class PageTileCache {
public:
    explicit PageTileCache(std::size_t byteLimit);

    // The tile, or a null image; a tile found counts as just used. Images share their pixels, so a tile
    // handed out stays valid after the cache drops it.
    QImage find(const TileKey& key);
    void insert(const TileKey& key, const QImage& tile);
    void clear() { tiles_.clear(); }

    std::size_t byteLimit() const { return static_cast<std::size_t>(tiles_.maxCost()) * 1024; }
    std::size_t bytes() const { return static_cast<std::size_t>(tiles_.totalCost()) * 1024; }
    std::size_t tileCount() const { return static_cast<std::size_t>(tiles_.count()); }

private:
    QCache<TileKey, QImage> tiles_; // cost in kilobytes
};

} // namespace kestrova::report::ui
