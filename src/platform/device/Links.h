#pragma once

#include <string>
#include <vector>

namespace platform {

/// Opens web pages and prepared mails in the player's own programs. No shell is involved.
class Links {
public:
    /// With `launch` false, addresses are only recorded.
    explicit Links(bool launch) : launch_(launch) {}

    /// Accepts "https:", "http:", "mailto:" and "market:" addresses; returns whether it was handed over.
    bool Open(const std::string& url);
    /// The addresses accepted in this run, oldest first.
    const std::vector<std::string>& Opened() const { return opened_; }

private:
    bool launch_;
    std::vector<std::string> opened_;
};

}  // namespace platform
