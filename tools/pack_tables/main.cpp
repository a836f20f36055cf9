// Packs one design table from its CSV source into the asset that the game loads.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>

#include "tools/pack_tables/TablePacker.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // Leaves out the path because main puts the source's name before the message.
    if (!file) throw std::runtime_error("cannot be read");
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    // A bare file name has no parent path until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush brings out a failed write, such as on a full disk, while it can still be reported.
    if (!(file << text << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() != 3) {
        std::cerr << "usage: pack_tables TABLE.csv ASSET.txt KEY\n";
        return 2;
    }
    const std::string& source = arguments.at(0);
    try {
        // The table is read and packed in full before the output is opened, so a faulty source
        // leaves an earlier asset as it was.
        WriteFile(arguments.at(1), tools::PackTable(tools::ReadCsv(ReadFile(source)), arguments.at(2)));
    } catch (const std::exception& error) {
        std::cerr << source << ": " << error.what() << '\n';
        return 1;
    }
}
