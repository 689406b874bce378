// The atlas cache: a second build of the same art reads the file instead of painting; a file that is stale,
// cut short, damaged or not one at all is painted afresh, gives the same pixels, and is written again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/cache/cache_file.hpp"
#include "platform/sprites/sprite_collection.hpp"
#include "support/temp_dir.hpp"

namespace rw {
namespace {

SpriteCollection art(Color c) {
    SpriteCollection s("cache test");
    s.add("disc", VectorPicture({40, 40}).circle({20, 20}, 15, Fill::solid(c)));
    s.add("bar", VectorPicture({60, 12}).rect({0, 0}, {60, 12}, 4, Fill::gradient(c, {0, 0, 0, 1})));
    return s;
}

struct AtlasCache : ::testing::Test {
    void SetUp() override { cache_file::setDirectory(dir.path().string()); }
    void TearDown() override { cache_file::setDirectory(""); }
    std::filesystem::path file() const {
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) return e.path();
        return {};
    }
    /// The pixels a fresh collection of that art shows at scale 2.
    std::vector<uint8_t> pixels(Color c = {0.9f, 0.4f, 0.1f, 1}) { return art(c).atlas(2).rgba; }
    test::TempDir dir;
};

TEST_F(AtlasCache, TheSecondBuildReadsWhatTheFirstPainted) {
    const std::vector<uint8_t> painted = pixels();
    ASSERT_FALSE(file().empty()) << "the first build writes its file";
    const auto written = std::filesystem::last_write_time(file());
    EXPECT_EQ(pixels(), painted);
    EXPECT_EQ(std::filesystem::last_write_time(file()), written) << "a good file is read, not written again";
    // Without a folder nothing is kept, and the art is the same.
    cache_file::setDirectory("");
    EXPECT_EQ(pixels(), painted);
}

TEST_F(AtlasCache, AStaleOrDamagedFileIsPaintedAgainAndRewritten) {
    const std::vector<uint8_t> painted = pixels();
    const std::vector<uint8_t> otherArt = pixels({0.1f, 0.5f, 0.9f, 1});
    ASSERT_NE(otherArt, painted);
    // The file now holds the other art: stale for the first.
    EXPECT_EQ(pixels(), painted) << "other art's file is stale";
    std::vector<char> good;
    {
        std::ifstream in(file(), std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    struct Damage {
        const char* what;
        std::function<void(std::vector<char>&)> apply;
    };
    const Damage cases[] = {
        {"cut short", [](std::vector<char>& b) { b.resize(b.size() / 2); }},
        {"a pixel flipped", [](std::vector<char>& b) { b[b.size() - 7] ^= 0x5a; }},
        {"a byte too many", [](std::vector<char>& b) { b.push_back(0); }},
        {"another header", [](std::vector<char>& b) { b[0] = 'X'; }},
        {"empty", [](std::vector<char>& b) { b.clear(); }},
        {"the size changed", [](std::vector<char>& b) { b[16] ^= 1; }},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.what);
        std::vector<char> bytes = good;
        d.apply(bytes);
        std::ofstream(file(), std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
        EXPECT_EQ(pixels(), painted);
        std::ifstream in(file(), std::ios::binary);
        EXPECT_EQ(std::vector<char>(std::istreambuf_iterator<char>(in), {}), good) << "written again whole";
    }
}

TEST_F(AtlasCache, AFolderThatCannotBeWrittenOnlyCostsThePainting) {
    cache_file::setDirectory("");
    const std::vector<uint8_t> painted = pixels();
    std::ofstream(dir.path() / "file-in-the-way") << "not a folder";
    cache_file::setDirectory((dir.path() / "file-in-the-way" / "below").string());
    EXPECT_EQ(pixels(), painted);
    EXPECT_EQ(pixels(), painted);
}

}  // namespace
}  // namespace rw
