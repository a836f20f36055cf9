#pragma once

#include "engine/animation/skeleton/Skin.h"

namespace engine {

/// One picture that holds all images of a skin, with a copy of that skin which draws from it alone.
class SkinAtlas final : public Picture {
public:
    /// The atlas lives as long as the engine. Throws when the images do not fit in `maxSize` pixels square.
    static Ptr<const SkinAtlas> Repack(const Skin& skin, std::string name, int maxSize, int padding);

    Shared<const Skin> RepackedSkin() const { return skin_; }
    int LevelFor(Vec2 /*displaySize*/) const override { return 0; }
    Bitmap Rasterize(int /*level*/) const override { return pixels_; }

private:
    Bitmap pixels_;
    Shared<const Skin> skin_;
};

}  // namespace engine
