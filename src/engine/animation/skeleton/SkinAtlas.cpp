/*
 * Packs a skin's pictures onto one page and builds a copy of the skin that draws from it. All
 * tiles are placed before the pasting and the new uv rectangles, which need the final places and
 * page size. An engine system then owns the atlas.
 */
#include "engine/animation/skeleton/SkinAtlas.h"

#include "engine/scene/Engine.h"

namespace engine {
namespace {

struct KeptAtlases {
    std::vector<std::unique_ptr<SkinAtlas>> all;
};

struct Tile {
    Ptr<const Picture> picture;
    Bitmap bitmap;
    int x = 0, y = 0;
};

std::vector<Tile> TilesOf(const Skin& skin) {
    std::vector<Tile> tiles;
    for (const auto& [key, image] : skin.All()) {
        // Attachments with the same picture share one tile, at the level chosen for the size of
        // the first of them.
        if (!image->picture || std::ranges::count(tiles, image->picture, &Tile::picture) > 0) continue;
        tiles.push_back({image->picture, image->picture->Rasterize(image->picture->LevelFor(image->size))});
    }
    std::ranges::sort(tiles, std::greater(), [](const Tile& tile) { return tile.bitmap.height; });
    return tiles;
}

/// Places the tiles in rows, and answers an empty bitmap that is just large enough for them.
Bitmap Arrange(std::vector<Tile>& tiles, int maxSize, int padding) {
    int x = padding, y = padding, width = 1, height = 1;
    for (Tile& tile : tiles) {
        // With a limit of 64 and a padding of 2, a first tile 30 wide moves x to 34. A second
        // would need 34 + 30 + 2 = 66, so it starts a new row.
        if (x + tile.bitmap.width + padding > maxSize) {
            x = padding;
            y = height;
        }
        tile.x = x;
        tile.y = y;
        x += tile.bitmap.width + padding;
        width = std::max(width, x);
        height = std::max(height, y + tile.bitmap.height + padding);
    }
    if (std::max(width, height) > maxSize) throw std::length_error("The skin does not fit in one atlas");
    return Bitmap(width, height);
}

void Paste(const Tile& tile, Bitmap& page) {
    for (int y = 0; y < tile.bitmap.height; ++y) {
        for (int x = 0; x < tile.bitmap.width; ++x) page.At(tile.x + x, tile.y + y) = tile.bitmap.At(x, y);
    }
}

Rect UvOnPage(const Rect& uv, const Tile& tile, const Bitmap& page) {
    const Vec2 pageSize(page.width, page.height), size(tile.bitmap.width, tile.bitmap.height);
    // Uv rises from the bottom while bitmap rows run from the top. On a page 64 high, a tile 20
    // high at y 2 has its lower edge at 64 - 2 - 20 = 42.
    const Vec2 lowerLeft(tile.x, page.height - tile.y - tile.bitmap.height);
    return Rect::FromCorners((lowerLeft + uv.Min() * size) / pageSize, (lowerLeft + uv.Max() * size) / pageSize);
}

}  // namespace

Ptr<const SkinAtlas> SkinAtlas::Repack(const Skin& skin, std::string name, int maxSize, int padding) {
    std::vector<Tile> tiles = TilesOf(skin);
    auto atlas = std::make_unique<SkinAtlas>();
    atlas->pixels_ = Arrange(tiles, maxSize, padding);
    for (const Tile& tile : tiles) Paste(tile, atlas->pixels_);

    const Shared<Skin> repacked = MakeShared<Skin>(std::move(name));
    for (const auto& [key, image] : skin.All()) {
        Attachment moved = *image;
        // An attachment without a picture has no tile and is copied unchanged.
        if (const auto tile = std::ranges::find(tiles, image->picture, &Tile::picture); tile != tiles.end()) {
            moved.picture = atlas.get();
            moved.uv = UvOnPage(image->uv, *tile, atlas->pixels_);
        }
        repacked->SetAttachment(key.first, key.second, moved);
    }
    atlas->skin_ = repacked;
    return Engine::System<KeptAtlases>().all.emplace_back(std::move(atlas)).get();
}

}  // namespace engine
