#include "game/online/RoutineUpload.h"

#include "engine/input/Input.h"
#include "game/core/Lookup.h"
#include "game/online/WhileAlive.h"
#include "game/online/server/Endpoints.h"
#include "game/player/InfoManager.h"
#include "platform/storage/DeviceStore.h"

namespace game {
namespace {

/// The longest that parts wait for a frame without input, in seconds of frames, so that a player who never stops
/// still uploads.
constexpr double kLongestQuietFrameWait = 1;

/// Both lists' parts, in the order of InfoManager::ServerSaveTypeAllList.
RoutineUpload::SaveTypes Joined(const RoutineUpload::SaveTypes& first, const RoutineUpload::SaveTypes& second) {
    RoutineUpload::SaveTypes joined;
    for (const ServerSaveType type : InfoManager::Instance()->ServerSaveTypeAllList) {
        if (ListContains(first, type) || ListContains(second, type)) joined.push_back(type);
    }
    return joined;
}

}  // namespace

RoutineUpload::Stage RoutineUpload::GetStage() const {
    if (!asked_.empty()) return Stage::AwaitingQuietFrame;
    if (built_) return Stage::AwaitingTexts;
    return builtParts_.empty() ? Stage::Idle : Stage::Sent;
}

// After the quit no frame follows, so the parts are built at once, and the end of the run lands their texts.
void RoutineUpload::Ask(const SaveTypes& parts) {
    if (asked_.empty()) askedSince_ = Time::Now();
    asked_ = Joined(asked_, parts);
    if (Engine::Current().HasQuit()) return Build();
    if (!std::exchange(isWatchingFrames_, true)) {
        Engine::Current().On(FramePhase::End, WhileAlive(this, &RoutineUpload::OnFrameEnd));
    }
}

void RoutineUpload::BuildAsked() {
    if (GetStage() == Stage::AwaitingQuietFrame) Build();
}

void RoutineUpload::SendBuilt() {
    if (built_) std::exchange(built_, std::nullopt)->OnEvent();
}

// After the frame's commit. A frame that handled input waits, since building the body would lengthen the frames that
// answer the player; the frame that quits builds it, for the end of the run to land and send.
void RoutineUpload::OnFrameEnd() {
    if (GetStage() != Stage::AwaitingQuietFrame) return;
    if (!Engine::Current().HasQuit() && !Input::IsIdleFrame() && Time::Now() - askedSince_ < kLongestQuietFrameWait)
        return;
    Build();
}

// While commits fail, one body waits and each new one takes its place: each carries its parts whole, and the parts of
// the one before too. The store's answer covers only what was written before the wait began, so a body built since
// waits once more.
void RoutineUpload::Build() {
    builtParts_ = Joined(builtParts_, std::exchange(asked_, {}));
    built_ = MakeRequest();
    if (awaitedBuild_ == 0) AwaitTexts();
}

// Its success lets a commit that is backing off try again at once. It may take the place of the one before it in the
// queue, so that one's parts stay in the next until the latest is over.
ServerComponent RoutineUpload::MakeRequest() {
    const auto over = [self = Ref<RoutineUpload>(this), number = ++builds_] {
        if (self && self->builds_ == number) self->builtParts_.clear();
    };
    game::Server_UpdateSaveData request(
        [over](const BaseResponse&) {
            platform::DeviceStore::Current().EndBackOff();
            over();
        },
        {}, builtParts_, SaveTexts::Stored);
    request._abortAction = [over](int, int) { over(); };
    request.m_bReplaceable = true;
    return request;
}

void RoutineUpload::AwaitTexts() {
    awaitedBuild_ = builds_;
    platform::DeviceStore::Current().AfterCommit(WhileAlive(this, &RoutineUpload::OnTextsLanded));
}

void RoutineUpload::OnTextsLanded() {
    if (awaitedBuild_ != builds_) return AwaitTexts();
    awaitedBuild_ = 0;
    SendBuilt();
}

}  // namespace game
