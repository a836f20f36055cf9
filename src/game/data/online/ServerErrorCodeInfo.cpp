/*
 * Groups the error rows by status code and finds the row for a pair of status and error code.
 */
#include "game/data/online/ServerErrorCodeInfo.h"

#include "game/data/TableLookup.h"
#include "game/data/reader/RowReader.h"

namespace game {

void ServerErrorCodeInfo::ParseRow(const RowReader& row) {
    Info info;
    info.key = info.status_code = row.Int("status_code");
    info.error_code = row.Int("error_code");
    info.popup_type = row.Number<ServerErrorPopupType>("popup_type");
    info.popup_desc = row.Text("popup_desc");
    info.default_action = row.Number<ServerErrorOKActionType>("default_action");
    info.ok_action = row.Number<ServerErrorOKActionType>("ok_action");
    info.ok_button_text = row.Text("ok_button_text");
    // Several rows may share a status code, so each is appended; a repeated pair is kept as well.
    infos.GetOrAdd(info.key).push_back(info);
}

void ServerErrorCodeInfo::ClearDatas() {
    infos.Clear();
}

Ptr<const ServerErrorCodeInfo::Info> ServerErrorCodeInfo::GetServerErrorCode(int statusCode, int errorCode) const {
    // Rows are scanned in load order, so the first of a repeated pair wins. A pair without a row
    // gives an empty Ptr.
    for (const Info& info : CollectionAt(infos, statusCode)) {
        if (info.error_code == errorCode) return Ptr<const Info>(&info);
    }
    return {};
}

}  // namespace game
