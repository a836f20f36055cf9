/*
 * Declares the table of backend errors, which is grouped by status code and searched by error code
 * within a group.
 */
#pragma once

#include <string>
#include <vector>

#include "game/data/BaseInfo.h"

namespace game {

// The popup_type column holds these numbers, so existing values must not be renumbered.
enum class ServerErrorPopupType : int { None = 0, Confirm = 1, ConfirmAndCancel = 2 };

// Both default_action and ok_action are read as these numbers, so a changed value would change
// what existing rows do.
enum class ServerErrorOKActionType : int {
    None = 0,
    Retry = 1,
    AppQuit = 2,
    AppLoading = 3,
    LogOut = 4,
    RefreshToken = 5,
    Register = 6,
    ShowMarket = 7,
};

/// How the game answers each failure that the backend reports.
class ServerErrorCodeInfo : public BaseInfo {
public:
    // The key repeats status_code and is therefore not unique; a row is picked by status_code and
    // error_code together.
    struct Info : BaseDataInfo {
        int status_code = -1;
        int error_code = -1;
        ServerErrorPopupType popup_type = ServerErrorPopupType::None;
        std::string popup_desc;
        /// Run at once when there is no popup.
        ServerErrorOKActionType default_action = ServerErrorOKActionType::None;
        ServerErrorOKActionType ok_action = ServerErrorOKActionType::None;
        std::string ok_button_text;
    };

    ServerErrorCodeInfo() : BaseInfo("ServerErrorCode", FirstRow::Data) {}
    void ClearDatas() override;

    Ptr<const Info> GetServerErrorCode(int statusCode, int errorCode) const;

    OrderedMap<int, std::vector<Info>> infos;

private:
    void ParseRow(const RowReader& row) override;
};

}  // namespace game
