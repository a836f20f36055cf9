#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "engine/render/Picture.h"

namespace engine {

/// Packs the pictures that are actually drawn into a few shared pages; a large picture gets a page of its own. It holds
/// no pixels: the renderer collects them as uploads. Memory stays bounded because only so many idle pages are kept, and
/// the shared pages start afresh when there are too many.
class TextureAtlas {
public:
    struct Page {
        int width = 0, height = 0;
        int64_t lastUsed = 0;
    };
    /// Where a picture lies: its texture coordinates are `origin + uv * span`.
    struct Region {
        int page = 0;
        Vec2 origin{0, 0}, span{0, 0};
    };
    struct Upload {
        int page = 0, x = 0, y = 0;
        Bitmap bitmap;
    };

    void BeginFrame();
    Region Find(const Picture& picture, int level, bool grey);
    /// A white texel; on `preferredPage` when that page has one.
    Region White(int preferredPage);

    /// By page number; numbers are never reused.
    const std::map<int, Page>& Pages() const { return pages_; }
    std::vector<Upload> TakeUploads() { return std::exchange(uploads_, {}); }

private:
    struct Key {
        const Picture* picture;
        int level;
        bool grey;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Shelf {
        int page, y, height, filled;
    };

    Region Insert(Bitmap bitmap);
    Shelf& ShelfFor(int width, int height);
    int AddPage(int width, int height);
    void AddSharedPage();
    void DropOldestIdlePages();
    void DropPage(int page);

    std::map<int, Page> pages_;
    std::vector<int> sharedPages_;
    std::vector<Shelf> shelves_;
    std::unordered_map<Key, Region, KeyHash> regions_;
    std::vector<Upload> uploads_;
    /// The first free row of the newest shared page.
    int nextShelfY_ = 0;
    int nextPage_ = 1;
    int64_t frame_ = 0, lastFreshStart_ = 1;
    size_t pagesForOneFrame_ = 0;
};

}  // namespace engine
