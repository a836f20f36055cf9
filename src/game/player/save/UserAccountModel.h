#pragma once

#include <string>

namespace game {

/// The account as the backend sends it. The game takes the level and the wallet from the save, not from here.
struct UserAccountModel {
    std::string share_uid;
    std::string name;
    int name_change_count = 0;
    int picture = 0;
    int picture_frame = 0;
    int level = 0;
    int xp = 0;
    int deco_point = 0;
    int gold = 0;
    int jewel = 0;
    /// In the form "yyyy-MM-dd HH:mm:ss".
    std::string last_request_time;
};

}  // namespace game
