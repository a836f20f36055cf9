#include "engine/render/TextureAtlas.h"

namespace engine {
namespace {

/// The first shared page holds what several screens draw; the others only take what a crowded moment spills.
constexpr int kPageWidth = 2048, kMainPageHeight = 3584, kSparePageHeight = 768;
constexpr int kLargestSharedArea = 360 * 360;
constexpr int kTallestShared = 640;
/// Of the large pictures that are out of sight: enough for the map while the board covers it.
constexpr int kIdlePixels = 4'500'000;
/// Shelf heights are multiples of this, so that pictures of like height share one.
constexpr int kShelfStep = 16;
/// Every shared page starts with a white square of this size.
constexpr int kWhiteSize = 4;

Vec2 SizeOf(const TextureAtlas::Page& page) {
    return {page.width, page.height};
}

}  // namespace

size_t TextureAtlas::KeyHash::operator()(const Key& key) const {
    return std::hash<const Picture*>()(key.picture) * 31 + static_cast<size_t>(key.level * 2 + key.grey);
}

void TextureAtlas::BeginFrame() {
    ++frame_;
    std::vector<std::pair<int64_t, int>> idle;
    for (const auto& [number, page] : pages_) {
        const bool isMainPage = !sharedPages_.empty() && number == sharedPages_.front();
        if (IsIdle(page.lastUsed) && !isMainPage) idle.emplace_back(page.lastUsed, number);
    }
    std::ranges::sort(idle, std::greater());
    int kept = 0;
    for (const auto& [lastUsed, number] : idle) {
        const int pixels = pages_.at(number).width * pages_.at(number).height;
        if (kept + pixels > kIdlePixels) {
            DropPage(number);
        } else {
            kept += pixels;
        }
    }
}

TextureAtlas::Region TextureAtlas::Find(const Picture& picture, int level, bool grey) {
    const Key key{&picture, level, grey};
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        Bitmap bitmap = picture.Rasterize(level);
        found = entries_.emplace(key, Insert(grey ? bitmap.Greyed() : std::move(bitmap))).first;
    }
    const Entry& entry = found->second;
    pages_.at(entry.region.page).lastUsed = frame_;
    if (entry.shelf) entry.shelf->lastUsed = frame_;
    return entry.region;
}

TextureAtlas::Region TextureAtlas::White(int preferredPage) {
    if (sharedPages_.empty()) AddSharedPage();
    const int page = std::ranges::count(sharedPages_, preferredPage) > 0 ? preferredPage : sharedPages_.front();
    return {page, kWhiteSize / 2.0f / SizeOf(pages_.at(page)), Vec2(0)};
}

TextureAtlas::Entry TextureAtlas::Insert(Bitmap bitmap) {
    if (bitmap.width * bitmap.height > kLargestSharedArea || bitmap.height > kTallestShared ||
        bitmap.width + 2 > kPageWidth) {
        const int page = AddPage(bitmap.width, bitmap.height);
        uploads_.push_back({page, 0, 0, std::move(bitmap)});
        return {{page, {0, 1}, {1, -1}}};
    }
    Shelf& shelf = ShelfFor(bitmap.width + 2, bitmap.height + 2);
    const int x = std::exchange(shelf.filled, shelf.filled + bitmap.width + 2);
    uploads_.push_back({shelf.page, x, shelf.y, bitmap.Extruded()});
    const Vec2 origin(x + 1, shelf.y + 1 + bitmap.height), span(bitmap.width, -bitmap.height);
    const Vec2 pageSize = SizeOf(pages_.at(shelf.page));
    return {{shelf.page, origin / pageSize, span / pageSize}, &shelf};
}

TextureAtlas::Shelf& TextureAtlas::ShelfFor(int width, int height) {
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        const bool suits = shelf.height >= height && shelf.height <= shelfHeight * 4 / 3;
        if (suits && shelf.filled + width <= kPageWidth) return shelf;
    }
    if (FindRoom(shelfHeight) == shelves_.end()) AddSharedPage();
    return Replace(FindRoom(shelfHeight), shelfHeight);
}

TextureAtlas::Shelves::iterator TextureAtlas::FindRoom(int height) {
    auto best = shelves_.end();
    int64_t bestLastUsed = frame_;
    for (auto first = shelves_.begin(); first != shelves_.end(); ++first) {
        int rows = 0;
        int64_t lastUsed = first->lastUsed;
        for (auto shelf = first; rows < height && shelf != shelves_.end() && shelf->page == first->page; ++shelf) {
            rows += shelf->height;
            lastUsed = std::max(lastUsed, shelf->lastUsed);
        }
        if (rows < height || !IsIdle(lastUsed) || lastUsed >= bestLastUsed) continue;
        best = first;
        bestLastUsed = lastUsed;
    }
    return best;
}

TextureAtlas::Shelf& TextureAtlas::Replace(Shelves::iterator first, int height) {
    const int page = first->page, y = first->y;
    int rows = 0;
    for (; rows < height; first = shelves_.erase(first)) {
        rows += first->height;
        if (first->filled > 0)
            std::erase_if(entries_, [&](const auto& entry) { return entry.second.shelf == Ptr(&*first); });
    }
    Shelf& shelf = *shelves_.insert(first, {page, y, height});
    if (rows > height) shelves_.insert(first, {page, y + height, rows - height});
    return shelf;
}

int TextureAtlas::AddPage(int width, int height) {
    pages_[nextPage_] = {width, height, frame_};
    return nextPage_++;
}

void TextureAtlas::AddSharedPage() {
    const int height = sharedPages_.empty() ? kMainPageHeight : kSparePageHeight;
    const int page = sharedPages_.emplace_back(AddPage(kPageWidth, height));
    uploads_.push_back({page, 0, 0, Bitmap(kWhiteSize, kWhiteSize, 0xFFFFFFFF)});
    shelves_.push_back({page, kWhiteSize, height - kWhiteSize});
}

void TextureAtlas::DropPage(int page) {
    pages_.erase(page);
    std::erase(sharedPages_, page);
    std::erase_if(entries_, [&](const auto& entry) { return entry.second.region.page == page; });
    std::erase_if(shelves_, [&](const Shelf& shelf) { return shelf.page == page; });
    std::erase_if(uploads_, [&](const Upload& upload) { return upload.page == page; });
}

}  // namespace engine
