#pragma once

#include <memory>
#include <vector>

#include "game/core/Prelude.h"
#include "game/core/transformer/Transformer_Vector3.h"

namespace game {

/// Walks the skeleton of its node along a route for ever, resting at every point. Each lap begins at the start again,
/// so a route that should not jump ends there.
class CharacterPatrolManage : public Component {
public:
    /// In the world, as are the route's points.
    Vec3 m_pStartPos{0, 0, 0};
    std::vector<Vec3> m_pPositionList;
    /// World units a second.
    float m_fSpeed = 1;
    /// Added to the first leg of each lap.
    float m_fTime = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void Play(const char* animation) const;

    std::unique_ptr<Transformer_Vector3> m_pTimer = std::make_unique<Transformer_Vector3>(Vec3(0));
    Vec3 m_vBeforePosition{0, 0, 0};
    Vec3 m_vLocalScale{1, 1, 1};
    bool m_IsFlip = false;
};

}  // namespace game
