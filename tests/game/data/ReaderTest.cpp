/*
 * Covers the way a table travels from CSV text to an enciphered asset and back to rows. The
 * Blowfish tests check the cipher alone, on raw blocks and on Base64 text; the TableAsset tests
 * then run ReadCsv, PackTable and Unpack together, and feed Unpack damaged assets to see that the
 * error names the table.
 */
#include "game/data/reader/Blowfish.h"
#include "game/data/reader/CSVReader.h"
#include "tests/game/data/TableTest.h"

namespace game {
namespace {

using namespace testing;

using Bytes = std::vector<std::uint8_t>;

// The result has eight bytes, one cipher block, with the highest byte first: 0x0123456789ABCDEF
// gives 01, 23, 45 and so on up to EF.
Bytes BigEndian(std::uint64_t value) {
    Bytes bytes;
    for (int shift = 56; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    return bytes;
}

TEST(Blowfish, MatchesThePublishedVectors) {
    const struct {
        std::uint64_t key, plain, cipher;
    } vectors[] = {
        {0x0000000000000000, 0x0000000000000000, 0x4EF997456198DD78},
        {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0x51866FD5B85ECB8A},
        {0x3000000000000000, 0x1000000000000001, 0x7D856F9A613063F2},
        {0x0123456789ABCDEF, 0x1111111111111111, 0x61F9C3802281B096},
        {0xFEDCBA9876543210, 0x0123456789ABCDEF, 0x0ACEAB0FC6A0A28D},
    };
    for (const auto& [key, plain, cipher] : vectors) {
        const Blowfish fish(BigEndian(key));
        Bytes block = BigEndian(plain);
        fish.Encipher(block, block.size());
        EXPECT_EQ(block, BigEndian(cipher));
        fish.Decipher(block, block.size());
        EXPECT_EQ(block, BigEndian(plain));

        // The same vector goes through the overload that takes two 32-bit halves, the upper one as
        // left. It starts from the cipher text, so deciphering comes first here. Widening left to
        // 64 bits before the shift matters, since shifting a 32-bit value by 32 is undefined.
        auto left = static_cast<std::uint32_t>(cipher >> 32), right = static_cast<std::uint32_t>(cipher);
        fish.Decipher(left, right);
        EXPECT_EQ(std::uint64_t{left} << 32 | right, plain);
        fish.Encipher(left, right);
        EXPECT_EQ(std::uint64_t{left} << 32 | right, cipher);
    }
}

TEST(Blowfish, TextsTravelAsBase64) {
    const Blowfish fish("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(fish.Encipher("BLOWFISH"), "Mk7Q/vQTogM=");
    EXPECT_EQ(fish.Decipher(" Mk7Q/v\r\nQTo\tgM=\n"), "BLOWFISH");
    // The explicit length of 10 carries the two zero bytes into the string, which would otherwise
    // end at the first one. They are gone after the round trip.
    const std::stringstream padded(std::string("BLOWFISH\0\0", 10));
    EXPECT_EQ(fish.Decipher(fish.Encipher(padded)).str(), "BLOWFISH");
}

TEST(TableAsset, KeepsEveryCellOfItsSource) {
    const auto rows = tools::ReadCsv("# note\r\nidx,text\r\n\r\n1,\"a, \"\"b\"\"\"\r\n2,\n3, 고양이 \n");
    const std::vector<TableRow> expected = {
        {{"idx", "1"}, {"text", "a, \"b\""}}, {{"idx", "2"}, {"text", ""}}, {{"idx", "3"}, {"text", " 고양이 "}}};
    EXPECT_EQ(CSVReader::Unpack("Cats", tools::PackTable(rows, "whiskers"), "whiskers"), expected);
}

TEST(TableAsset, MalformedSourcesNameTheLine) {
    // A row too long, a row too short, an unclosed quote and a repeated column name. The last case
    // begins with an empty line, which shows that skipped lines still count towards the number
    // reported.
    for (const char* csv : {"a,b\n1,2,3", "a,b\n1", "a,b\n1,\"2", "\na,a"}) {
        EXPECT_THAT([&] { tools::ReadCsv(csv); }, ThrowsMessage<std::runtime_error>(StartsWith("line 2"))) << csv;
    }
}

TEST(TableAsset, DamageNamesTheTable) {
    const Blowfish fish("whiskers");
    const std::string good = tools::PackTable(tools::ReadCsv("idx,name\n1,Marmalade"), "whiskers");
    // The cuts fail at different depths: 32 Base64 characters are 24 bytes, three whole blocks of
    // incomplete text; 16 are 12 bytes, which is no whole number of blocks; 15 are not complete
    // Base64. The enciphered texts are multiples of 8 bytes long, the last one by its trailing
    // spaces, so they decipher well and fail on their shape.
    for (const std::string& asset : {good.substr(0, 32), good.substr(0, 16), good.substr(0, 15), "*" + good.substr(1),
                                     std::string(), std::string("="), fish.Encipher("{\"a\":12}"),
                                     fish.Encipher("[[\"ab\"]]"), fish.Encipher("[{\"idx\":1}]     ")}) {
        EXPECT_THAT([&] { CSVReader::Unpack("Cats", asset, "whiskers"); }, ThrowsTableError("Cats")) << asset;
    }
    EXPECT_THAT([&] { CSVReader::Unpack("Cats", good, "mistaken"); }, ThrowsTableError("Cats"));
    EXPECT_THAT([&] { CSVReader::Unpack("Cats", good.substr(0, 16), "whiskers"); }, ThrowsTableError("Invalid Length"));
}

TEST(TableAsset, NoListDiffersFromAnEmptyList) {
    const Blowfish fish("whiskers");
    WorldInfo table;
    EXPECT_FALSE(table.Parsing(CSVReader::Unpack("World", fish.Encipher("null    "), "whiskers")));
    EXPECT_TRUE(table.Parsing(CSVReader::Unpack("World", fish.Encipher("[]      "), "whiskers")));
}

}  // namespace
}  // namespace game
