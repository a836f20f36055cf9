#pragma once

namespace game {

/// The keys under which the player's state lies in the device store. Their texts are part of the save format.
struct PlayerPrefsKey {
    static constexpr const char* UserData = "UserData";
    static constexpr const char* UserData_Board = "UserData_Board";
    static constexpr const char* UserData_Cooker = "UserData_Cooker";
    static constexpr const char* UserData_Inventory = "UserData_Inventory";
    static constexpr const char* UserData_Quest = "UserData_Quest";
    static constexpr const char* UserData_OutGameQuest = "UserData_OutGameQuest";
    static constexpr const char* UserData_RewardList = "UserData_RewardList";
    static constexpr const char* UserData_Shop = "UserData_Shop";
    static constexpr const char* UserData_DateVersion = "UserData_DataVersion";
    static constexpr const char* UserData_DailyReward = "UserData_DailyReward";
    static constexpr const char* UserData_DailyQuest = "UserData_DailyQuest";
    static constexpr const char* UserData_Client = "UserData_Client";

    /// "true" during the run that created the player, "false" in every later one.
    static constexpr const char* FirstSession = "FirstSession";
    /// Appended to a part's key to keep a text that could not be read, so that support can still recover it.
    static constexpr const char* UnreadableSuffix = "_Unreadable";
    /// The same for a text that held values which the tables cannot, as it was before they were mended.
    static constexpr const char* MendedSuffix = "_Mended";
    /// The identity user whose save this is. A save on which nobody has signed in yet has none, and nor has one
    /// from before the mark.
    static constexpr const char* SaveOwner = "SaveOwner";
    /// Appended to the keys of a save that belongs to another user than the one who signed in, to keep it aside.
    static constexpr const char* OtherOwnerSuffix = "_OtherOwner";
    /// Appended to a part's key to keep the account's packed copy of it, when the device's save replaces an account's
    /// copy that could not be read.
    static constexpr const char* ReplacedAccountCopySuffix = "_ReplacedAccountCopy";
};

}  // namespace game
