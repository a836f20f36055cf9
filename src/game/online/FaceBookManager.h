#pragma once

#include "game/app/core/SingletonMono.h"

namespace game {

/// Starts the social network's service and tells it that the app was activated.
class FaceBookManager : public SingletonMono<FaceBookManager> {
protected:
    void Start() override;
};

}  // namespace game
