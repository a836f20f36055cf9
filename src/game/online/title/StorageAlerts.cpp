#include "game/online/title/StorageAlerts.h"

#include "game/core/Singleton.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/kit/PopupStacker.h"
#include "game/ui/popups/CommonPopupUIManage.h"
#include "platform/Services.h"

namespace game {
namespace {

/// Game time from closing the popup until a failure that goes on may bring it back.
constexpr double kSecondsBetweenReminders = 60;

Ref<Node> Alert(const std::string& titleKey, const std::string& textKey, const std::string& footer = {}) {
    // The last commit comes after the engine has gone.
    const auto popups = CommonUIHelper::Instance();
    if (!popups) return {};
    return popups->OpenCommonPopup(CommonPopupType::OneButton, titleKey, textKey, "button_confirm", "", false, {}, {},
                                   {}, footer);
}

const char* TextOf(SaveFault fault, bool holdsSignOut) {
    if (holdsSignOut) {
        return fault == SaveFault::NoRoom ? "popup_account_logout_no_room_desc" : "popup_account_logout_refused_desc";
    }
    return fault == SaveFault::NoRoom ? "popup_save_failed_desc" : "popup_save_refused_desc";
}

/// The popup that tells of failed saves, and when it may come again.
class SaveFailedAlert : public Singleton<SaveFailedAlert> {
public:
    /// `holdsUploads`: the failed write is one that an upload waits for, and so is a sign-out.
    void Tell(SaveFault fault, bool isFirst, bool holdsUploads) {
        if (hasEnded_) return;
        const bool holdsSignOut = isSigningOut_ && holdsUploads;
        const std::string text = TextOf(fault, holdsSignOut);
        const bool isNews = isFirst || (holdsSignOut && !hasToldSignOut_);
        // A new fault takes the place of an open popup that tells another, whose cause or advice is no longer true;
        // failures that go on do not, so that two stores that fail for different causes do not take turns.
        if (IsOpen() ? text == openText_ || !isNews : !(isNews || isDue_)) return;
        Close();
        hasToldSignOut_ = hasToldSignOut_ || holdsSignOut;
        open_ = Alert(holdsSignOut ? "popup_account_logout_waits_title" : "popup_save_failed_title", text);
        openText_ = text;
        isDue_ = false;
        reminder_.Stop();
        reminder_ = BecomeDueAfterClosing();
    }

    void MakeDue() {
        if (!IsOpen()) isDue_ = true;
    }

    void Raise() {
        if (!IsOpen()) return;
        if (const auto stacker = open_->GetComponent<kit::PopupStacker>()) stacker->Raise();
    }

    void BeginSignOut() { isSigningOut_ = true; }

    void End() {
        hasEnded_ = true;
        Close();
    }

private:
    bool IsOpen() const { return open_ && open_->ActiveInHierarchy(); }

    void Close() {
        if (!IsOpen()) return;
        if (const auto popup = open_->GetComponent<CommonPopupUIManage>()) popup->SetActive(false);
    }

    // A closed popup is kept for reuse, so it is let go once closed: shown again, it may tell something else.
    Task<> BecomeDueAfterClosing() {
        co_await WaitUntil([this] { return !IsOpen(); });
        open_ = {};
        co_await Delay(kSecondsBetweenReminders);
        isDue_ = true;
    }

    Ref<Node> open_;
    /// The key of what the open popup says.
    std::string openText_;
    bool isDue_ = false;
    Task<> reminder_;
    bool isSigningOut_ = false;
    bool hasToldSignOut_ = false;
    bool hasEnded_ = false;
};

// Nothing is made once the engine has gone, since nothing would take it down again.
void Tell(SaveFault fault, bool isFirst, bool holdsUploads) {
    if (CommonUIHelper::Instance()) SaveFailedAlert::CreateInstance()->Tell(fault, isFirst, holdsUploads);
}

/// Every upload waits until the player's store holds what it sends; none waits for the services' records.
void TellFailedCommits(platform::DeviceStore& store, bool holdsUploads) {
    store.SetCommitFailedHandler([holdsUploads](const platform::CommitFailure& failure, bool isFirst) {
        Tell(failure.lacksRoom ? SaveFault::NoRoom : SaveFault::Refused, isFirst, holdsUploads);
    });
}

}  // namespace

void AlertSaveFailed(SaveFault fault, bool isFirst) {
    const bool isGivenUp = fault == SaveFault::Refused;
    Tell(fault, isFirst, !isGivenUp);
    if (isGivenUp && CommonUIHelper::Instance()) SaveFailedAlert::CreateInstance()->Raise();
}

void RemindAtNextFailedSave() {
    if (CommonUIHelper::Instance()) SaveFailedAlert::CreateInstance()->MakeDue();
}

void MarkSignOutBegun() {
    if (CommonUIHelper::Instance()) SaveFailedAlert::CreateInstance()->BeginSignOut();
}

void EndSaveAlerts() {
    if (CommonUIHelper::Instance()) SaveFailedAlert::CreateInstance()->End();
}

void WatchDeviceStore() {
    platform::DeviceStore& store = platform::DeviceStore::Current();
    // The account's copy comes back only to one who can sign in as before.
    const bool canComeBack = platform::Services::Current().Identity().RemembersAnyone();
    if (!store.DamagedFile().empty())
        Alert("popup_save_damaged_title", canComeBack ? "popup_save_damaged_desc" : "popup_save_damaged_lost_desc",
              store.DamagedFile().filename().string());
    TellFailedCommits(store, true);
    // The services keep the purchases not yet confirmed in a store of their own, which costs the player as much.
    TellFailedCommits(platform::Services::Current().Records(), false);
}

}  // namespace game
