#include "page_tile_cache.h"

#include <QHashFunctions>

namespace kestrova::report::ui {

std::size_t qHash(const TileKey& key, std::size_t seed) noexcept
{
    return qHashMulti(seed, key.page, key.percent, key.devicePixelRatio, key.column, key.row);
}

PageTileCache::PageTileCache(std::size_t byteLimit) : tiles_(static_cast<qsizetype>(byteLimit / 1024)) {}

QImage PageTileCache::find(const TileKey& key)
{
    const QImage* tile = tiles_.object(key);
    return tile ? *tile : QImage();
}

void PageTileCache::insert(const TileKey& key, const QImage& tile)
{
    // A tile above the whole bound is not kept: QCache deletes it at once.
    tiles_.insert(key, new QImage(tile), static_cast<qsizetype>((tile.sizeInBytes() + 1023) / 1024));
}

} // namespace kestrova::report::ui
