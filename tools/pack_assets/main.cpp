#include <fmt/format.h>

#include "tools/pack_assets/Packer.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool keepGoing = arguments.size() == 4 && arguments[3] == "--keep-going";
    if (arguments.size() != 3 && !keepGoing) {
        fmt::print(stderr, "Usage: pack_assets CONTENT_DIR ASSET_DIR SOUND_FONT [--keep-going]\n");
        return 2;
    }
    try {
        // By its bytes and not by its date, since linking the same program again is no reason to redo everything.
        const std::string version = std::to_string(std::hash<std::string>()(packer::Read("/proc/self/exe")));
        const std::vector<std::string> faults = packer::Packer(arguments[0], arguments[1], arguments[2], version).Run();
        for (const std::string& fault : faults) fmt::print(stderr, "pack_assets: {}\n", fault);
        return faults.empty() || keepGoing ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "pack_assets: {}\n", error.what());
        return 1;
    }
}
