#pragma once

#include <future>
#include <list>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/render/Picture.h"

namespace engine {

/// Packs the pictures that are actually drawn onto the shelves of shared pages, as a rule just one; a large picture
/// gets a page of its own. It holds no pixels: the renderer collects them as uploads. Memory stays bounded because new
/// shelves take the place of those longest out of sight, and only so many idle pages are kept. A new picture gets its
/// place at once, while its pixels are made on the `RasterPool` until the renderer takes them.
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

    TextureAtlas();
    /// Pictures point into it.
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    void BeginFrame();
    Region Find(const Picture& picture, int level, bool grey);
    /// A white texel; on `preferredPage` when that page has one.
    Region White(int preferredPage);

    /// By page number; numbers are never reused.
    const std::map<int, Page>& Pages() const { return pages_; }
    /// Waits for the pixels that are still being made.
    std::vector<Upload> TakeUploads();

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
    /// A strip across a shared page, filled from the left. Free rows are a shelf with nothing on it.
    struct Shelf {
        int page = 0, y = 0, height = 0, filled = 0;
        int64_t lastUsed = -1;
    };
    using Shelves = std::list<Shelf>;
    struct Entry {
        Region region;
        Ptr<Page> page;
        /// Empty on a page of its own.
        Ptr<Shelf> shelf;
    };
    struct Waiting {
        int page = 0, x = 0, y = 0;
        glm::ivec2 size;
        std::future<Bitmap> pixels;
    };

    Entry Insert(glm::ivec2 size, std::function<Bitmap()> make);
    void Await(int page, int x, int y, glm::ivec2 size, std::function<Bitmap()> make);
    Shelf& ShelfFor(int width, int height);
    /// The first of the neighbouring shelves that make up this height and have been idle longest; the end for none.
    Shelves::iterator FindRoom(int height);
    /// Puts an empty shelf in the place of these and as many of the next as it takes.
    Shelf& Replace(Shelves::iterator first, int height);
    bool IsIdle(int64_t lastUsed) const { return lastUsed < frame_ - 1; }
    int AddPage(int width, int height);
    void AddSharedPage();
    void DropPage(int page);
    /// Before entries are removed, so that no picture goes on using the place it had.
    void RenewGeneration();

    std::map<int, Page> pages_;
    std::vector<int> sharedPages_;
    /// Page by page, from the top.
    Shelves shelves_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::vector<Waiting> uploads_;
    int nextPage_ = 1;
    int64_t frame_ = 1;
    /// Unique among all atlases, so that a picture's remembered place can never be taken for one in another atlas.
    uint64_t generation_ = 0;
};

}  // namespace engine
