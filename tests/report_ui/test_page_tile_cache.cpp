/*
 * Checks the bounded tile cache. Tiles stored under keys that differ in any one field stay
 * separate. The least recently used tiles go first once the byte bound is reached. An image
 * already handed out stays valid after its entry is dropped.
 */
#include "report/ui/preview/page_tile_cache.h"

#include <gtest/gtest.h>

using namespace kestrova::report::ui;

namespace {

// A tile of 256 x 256 pixels: 256 KB.
QImage tile()
{
    // RGB32 stores four bytes a pixel, so a tile takes 256 x 256 x 4 = 262,144 bytes, and the
    // bounds below count in whole tiles.
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

TEST(PageTileCache, KeepsTilesApartByPageZoomRatioAndPlace)
{
    // 8 MiB holds 32 such tiles, so none of the six below is evicted.
    PageTileCache cache(8u << 20);
    const TileKey keys[] = {{0, 100, 1, 0, 0}, {1, 100, 1, 0, 0}, {0, 125, 1, 0, 0},
                            {0, 100, 2, 0, 0}, {0, 100, 1, 1, 0}, {0, 100, 1, 0, 1}};
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        QImage image = tile();
        // Each tile is marked with its index in the first pixel, so a lookup that returned another
        // key's tile would show a wrong value.
        image.setPixel(0, 0, static_cast<QRgb>(i));
        cache.insert(keys[i], image);
    }
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        const QImage found = cache.find(keys[i]);
        ASSERT_FALSE(found.isNull()) << i;
        // RGB32 forces the alpha byte to 0xFF, so only the low 24 bits hold the index written.
        EXPECT_EQ(found.pixel(0, 0) & 0xFFFFFF, i) << i;
    }
    // Page 2 was never inserted.
    EXPECT_TRUE(cache.find({2, 100, 1, 0, 0}).isNull());
}

TEST(PageTileCache, DropsTheLeastRecentlyUsedTilesAtItsBound)
{
    PageTileCache cache(1u << 20); // room for four tiles
    // The four inserts fill the 1 MiB bound exactly.
    for (int page = 0; page < 4; ++page)
        cache.insert({page, 100, 1, 0, 0}, tile());
    EXPECT_FALSE(cache.find({0, 100, 1, 0, 0}).isNull()) << "page 0 is now the most recently used";
    // A fifth tile needs room; with page 0 touched, page 1 is now the oldest and goes.
    cache.insert({4, 100, 1, 0, 0}, tile());
    EXPECT_TRUE(cache.find({1, 100, 1, 0, 0}).isNull()) << "page 1 was the least recently used";
    EXPECT_FALSE(cache.find({0, 100, 1, 0, 0}).isNull());
    EXPECT_FALSE(cache.find({4, 100, 1, 0, 0}).isNull());
    EXPECT_LE(cache.bytes(), cache.byteLimit());

    for (int page = 5; page < 100; ++page)
        cache.insert({page, 100, 1, 0, 0}, tile());
    // 95 more inserts still leave four tiles, one bound's worth.
    EXPECT_EQ(cache.tileCount(), 4u);
    EXPECT_LE(cache.bytes(), cache.byteLimit());
}

TEST(PageTileCache, ATileHandedOutOutlivesItsPlaceInTheCache)
{
    // 256 KiB holds a single tile, so the second insert evicts the first.
    PageTileCache cache(256u << 10);
    cache.insert({0, 100, 1, 0, 0}, tile());
    const QImage kept = cache.find({0, 100, 1, 0, 0});
    cache.insert({1, 100, 1, 0, 0}, tile());
    EXPECT_TRUE(cache.find({0, 100, 1, 0, 0}).isNull());
    // QImage is implicitly shared, so the copy in kept holds the pixels after the cache drops its
    // entry.
    EXPECT_EQ(kept.size(), QSize(256, 256));
}
