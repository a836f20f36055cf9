#pragma once

#include <optional>
#include <vector>

#include "game/core/Prelude.h"
#include "game/online/server/ServerComponent.h"
#include "game/player/enums/ServerSaveType.h"

namespace game {

/// The upload that follows the player's actions. The parts asked for join one body, built from the device's texts at
/// the end of the first frame without input, a second on at the latest, or at the quit; it leaves once the device
/// holds those texts. At most one body waits, and a newer one takes its place; each carries the parts of the bodies
/// before it until the latest is answered or given up.
class RoutineUpload : public Object {
public:
    using SaveTypes = std::vector<ServerSaveType>;

    /// Where the newest of its parts are.
    enum class Stage {
        /// Nothing asked for is on its way.
        Idle,
        /// Parts have been asked for, and wait for a frame that handles no input to be built into a body.
        AwaitingQuietFrame,
        /// A body has been built, and waits for its texts to be on the device's disk.
        AwaitingTexts,
        /// The latest body is in the request queue, until it is answered or given up.
        Sent,
    };

    Stage GetStage() const;
    /// Joins the parts to the body still to be built. Once the game has quit, it is built at once.
    void Ask(const SaveTypes& parts);
    /// Builds the body of the parts asked for now, so that it never leaves after a body built later.
    void BuildAsked();
    /// How many bodies have been built, so that a later request knows whether a newer one followed it.
    int Builds() const { return builds_; }
    /// Sends the body that waits for its texts, for a caller who knows that they have landed.
    void SendBuilt();

private:
    void OnFrameEnd();
    void Build();
    ServerComponent MakeRequest();
    void AwaitTexts();
    void OnTextsLanded();

    /// The parts still to be built into a body, in the order of InfoManager::ServerSaveTypeAllList.
    SaveTypes asked_;
    /// When the first of them was asked for.
    double askedSince_ = 0;
    bool isWatchingFrames_ = false;
    /// The parts of the latest body built, until it is answered or given up.
    SaveTypes builtParts_;
    int builds_ = 0;
    /// The one body that waits for its texts.
    std::optional<ServerComponent> built_;
    /// The build whose texts the store is to tell of, once they have landed; 0 while it is told of none.
    int awaitedBuild_ = 0;
};

}  // namespace game
