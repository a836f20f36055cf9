#include "platform/device/Links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <thread>

#include "engine/base/Log.h"

namespace platform {
namespace {

constexpr std::array<std::string_view, 4> kSchemes = {"https:", "http:", "mailto:", "market:"};

bool Launch(std::string url) {
    std::string program = "xdg-open";
    const std::array<char*, 3> arguments = {program.data(), url.data(), nullptr};

    // The browser may outlive the game, and must not keep the backend's port open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return false;

    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace

bool Links::Open(const std::string& url) {
    if (std::ranges::none_of(kSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); })) {
        engine::Log::Warning("not a link: " + url);
        return false;
    }
    opened_.push_back(url);
    if (!launch_ || Launch(url)) return true;
    engine::Log::Warning("cannot open links: xdg-open is missing");
    return false;
}

}  // namespace platform
