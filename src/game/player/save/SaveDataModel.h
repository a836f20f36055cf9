#pragma once

#include <string>

namespace game {

/// One part of the save as it travels to and from the backend.
struct SaveDataModel {
    /// The name of the part's ServerSaveType.
    std::string key;
    /// The part's text, packed by SaveCodec::Compression.
    std::string value;
    /// Below 0 only from a backend whose copy of the version is damaged.
    int version = 0;
};

/// The version of one part that the device holds; -1 when it has none.
struct SaveDataVersionInfo {
    std::string key;
    int version = 0;
};

}  // namespace game
