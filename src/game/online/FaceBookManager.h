#pragma once

#include "game/core/SingletonMono.h"

namespace game {

/// Reports each start of the game to the social network's service.
class FaceBookManager : public SingletonMono<FaceBookManager> {
protected:
    void Start() override;
};

}  // namespace game
