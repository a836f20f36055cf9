#pragma once

#include <string>

namespace platform {

/// Why the device store could not commit a frame.
struct CommitFailure {
    std::string reason;
    /// The disk had no room left. Otherwise the system refused the write for another reason, which room will not
    /// mend: a failing disk, a file made read-only, a file size limit.
    bool lacksRoom = false;
};

}  // namespace platform
