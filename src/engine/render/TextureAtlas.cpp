#include "engine/render/TextureAtlas.h"

namespace engine {
namespace {

constexpr int kPageSize = 2048;
constexpr int kLargestSharedArea = 360 * 360;
constexpr int kTallestShared = 640;
constexpr size_t kSparePages = 1;
/// Of the large pictures that are out of sight: enough for the map while the board covers it.
constexpr int kIdlePixels = 6'000'000;
/// Shelf heights are multiples of this, so that pictures of like height share one.
constexpr int kShelfStep = 16;
/// Every shared page starts with a white square of this size.
constexpr int kWhiteSize = 4;

}  // namespace

size_t TextureAtlas::KeyHash::operator()(const Key& key) const {
    return std::hash<const Picture*>()(key.picture) * 31 + static_cast<size_t>(key.level * 2 + key.grey);
}

void TextureAtlas::BeginFrame() {
    ++frame_;
    // One frame's own pictures must never count as crowding, or every frame would start afresh.
    if (frame_ == lastFreshStart_ + 1) pagesForOneFrame_ = sharedPages_.size();
    const bool crowded = sharedPages_.size() > pagesForOneFrame_ + kSparePages;
    if (crowded) lastFreshStart_ = frame_;
    while (crowded && !sharedPages_.empty()) DropPage(sharedPages_.back());
    DropOldestIdlePages();
}

void TextureAtlas::DropOldestIdlePages() {
    std::vector<std::pair<int64_t, int>> idle;
    for (const auto& [number, page] : pages_) {
        if (page.lastUsed < frame_ - 1 && std::ranges::count(sharedPages_, number) == 0)
            idle.emplace_back(page.lastUsed, number);
    }
    std::ranges::sort(idle, std::greater());
    int pixels = 0;
    for (const auto& [lastUsed, number] : idle) {
        pixels += pages_.at(number).width * pages_.at(number).height;
        if (pixels > kIdlePixels) DropPage(number);
    }
}

TextureAtlas::Region TextureAtlas::Find(const Picture& picture, int level, bool grey) {
    const Key key{&picture, level, grey};
    auto found = regions_.find(key);
    if (found == regions_.end()) {
        Bitmap bitmap = picture.Rasterize(level);
        found = regions_.emplace(key, Insert(grey ? bitmap.Greyed() : std::move(bitmap))).first;
    }
    pages_.at(found->second.page).lastUsed = frame_;
    return found->second;
}

TextureAtlas::Region TextureAtlas::White(int preferredPage) {
    if (sharedPages_.empty()) AddSharedPage();
    const int page = std::ranges::count(sharedPages_, preferredPage) > 0 ? preferredPage : sharedPages_.back();
    return {page, Vec2(kWhiteSize / 2.0f / kPageSize), Vec2(0)};
}

TextureAtlas::Region TextureAtlas::Insert(Bitmap bitmap) {
    if (bitmap.width * bitmap.height > kLargestSharedArea || bitmap.height > kTallestShared ||
        bitmap.width + 2 > kPageSize) {
        const int page = AddPage(bitmap.width, bitmap.height);
        uploads_.push_back({page, 0, 0, std::move(bitmap)});
        return {page, {0, 1}, {1, -1}};
    }
    Shelf& shelf = ShelfFor(bitmap.width + 2, bitmap.height + 2);
    const int x = std::exchange(shelf.filled, shelf.filled + bitmap.width + 2);
    uploads_.push_back({shelf.page, x, shelf.y, bitmap.Extruded()});
    const float texel = 1.0f / kPageSize;
    return {shelf.page, Vec2(x + 1, shelf.y + 1 + bitmap.height) * texel, Vec2(bitmap.width, -bitmap.height) * texel};
}

TextureAtlas::Shelf& TextureAtlas::ShelfFor(int width, int height) {
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    // Newest first, which keeps what appears together on one page.
    for (auto shelf = shelves_.rbegin(); shelf != shelves_.rend(); ++shelf) {
        const bool suits = shelf->height >= height && shelf->height <= shelfHeight * 4 / 3;
        if (suits && shelf->filled + width <= kPageSize) return *shelf;
    }
    if (sharedPages_.empty() || nextShelfY_ + shelfHeight > kPageSize) AddSharedPage();
    const int y = std::exchange(nextShelfY_, nextShelfY_ + shelfHeight);
    return shelves_.emplace_back(Shelf{sharedPages_.back(), y, shelfHeight, 0});
}

int TextureAtlas::AddPage(int width, int height) {
    pages_[nextPage_] = {width, height, frame_};
    return nextPage_++;
}

void TextureAtlas::AddSharedPage() {
    sharedPages_.push_back(AddPage(kPageSize, kPageSize));
    uploads_.push_back({sharedPages_.back(), 0, 0, Bitmap(kWhiteSize, kWhiteSize, 0xFFFFFFFF)});
    nextShelfY_ = kWhiteSize;
}

void TextureAtlas::DropPage(int page) {
    pages_.erase(page);
    std::erase(sharedPages_, page);
    std::erase_if(shelves_, [&](const Shelf& shelf) { return shelf.page == page; });
    std::erase_if(regions_, [&](const auto& entry) { return entry.second.page == page; });
    std::erase_if(uploads_, [&](const Upload& upload) { return upload.page == page; });
}

}  // namespace engine
