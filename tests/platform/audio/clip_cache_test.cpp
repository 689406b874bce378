// Synthesised clips kept in the cache folder: the second making of the same steps reads the file instead of
// writing them; a clip made from other steps finds the file stale, and a damaged file is made afresh. Each
// gives exactly the samples a run without any cache gives, and leaves a good file for the next run.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/audio/synth.hpp"
#include "platform/cache/cache_file.hpp"
#include "support/temp_dir.hpp"

namespace rw {
namespace {

/// A small loop with every kind of step, changed by `tweak`.
struct Recipe {
    double pitch = 220;
    double cutoff = 3000;
    int rate = 8000;
    bool extraStep = false;
    AudioClip make(const char* name = "chime") const {
        synth::ClipBuffer b(rate, 0.5, true);
        synth::addTone(b, 0.1, 0.3, pitch, 0.7f, {{1, 1, 2}, {2, 0.3f, 4}});
        synth::addSweep(b, 0, 0.2, 400, 200, 0.3f, 3);
        synth::addNoise(b, 0.2, 0.2, 0.2f, 300, 2000, 5, 7);
        synth::amplitudeModulate(b, 4, 0.3f);
        synth::lowPass(b, cutoff);
        if (extraStep) synth::addTone(b, 0.4, 0.05, 880, 0.1f, {{1, 1, 0}});
        b.normalise(0.5f);
        return b.take(name);
    }
};

struct ClipCache : ::testing::Test {
    void SetUp() override { cache_file::setDirectory(dir.path().string()); }
    void TearDown() override { cache_file::setDirectory(""); }
    std::filesystem::path file(const char* name = "chime") const {
        return dir.path() / ("clip_" + std::string(name) + ".bin");
    }
    std::vector<char> bytes() const {
        std::ifstream in(file(), std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), {});
    }
    /// What a run without a cache makes.
    static std::vector<float> uncached(const Recipe& r) {
        const std::string kept = cache_file::directory();
        cache_file::setDirectory("");
        std::vector<float> s = r.make().samples;
        cache_file::setDirectory(kept);
        return s;
    }
    test::TempDir dir;
};

TEST_F(ClipCache, TheSecondMakingReadsWhatTheFirstWrote) {
    const std::vector<float> made = uncached({});
    EXPECT_FALSE(std::filesystem::exists(file())) << "no folder, no file";
    EXPECT_EQ(Recipe{}.make().samples, made);
    ASSERT_TRUE(std::filesystem::exists(file()));
    const std::vector<char> good = bytes();
    AudioClip again = Recipe{}.make();
    EXPECT_EQ(again.samples, made);
    EXPECT_EQ(again.name, "chime");
    EXPECT_EQ(again.sampleRate, 8000);
    EXPECT_EQ(bytes(), good) << "a good file is left as it was";
    // The file's own key (after its 8-byte mark) over other samples: the next making returns those, so it
    // read the file rather than writing its steps again.
    uint64_t key = 0;
    std::memcpy(&key, good.data() + 8, sizeof key);
    std::vector<float> marked = made;
    marked[3] = 0.125f;
    cache_file::store("clip-chime", key, marked.data(), marked.size() * sizeof(float));
    EXPECT_EQ(Recipe{}.make().samples, marked);
}

TEST_F(ClipCache, OtherStepsFindTheFileStale) {
    Recipe{}.make();
    struct Case {
        const char* what;
        Recipe recipe;
    };
    Recipe pitch, cutoff, rate, extra;
    pitch.pitch = 221;
    cutoff.cutoff = 2999;
    rate.rate = 8001;
    extra.extraStep = true;
    ASSERT_FALSE(bytes().empty());
    for (const Case& c : {Case{"another pitch", pitch}, Case{"another filter", cutoff}, Case{"another rate", rate},
                          Case{"one step more", extra}, Case{"the first again", Recipe{}}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.recipe.make().samples, uncached(c.recipe));
        const std::vector<char> written = bytes();
        EXPECT_EQ(c.recipe.make().samples, uncached(c.recipe)) << "and the file written for it reads back";
        EXPECT_EQ(bytes(), written);
    }
}

TEST_F(ClipCache, ADamagedOrForeignFileIsMadeAfresh) {
    const std::vector<float> made = Recipe{}.make().samples;
    const std::vector<char> good = bytes();
    struct Damage {
        const char* what;
        std::function<void(std::vector<char>&)> apply;
    };
    const Damage cases[] = {
        {"cut short", [](std::vector<char>& b) { b.resize(b.size() - 5); }},
        {"a sample changed", [](std::vector<char>& b) { b[b.size() - 9] ^= 0x40; }},
        {"not ours", [](std::vector<char>& b) { b.assign(b.size(), 'x'); }},
        {"empty", [](std::vector<char>& b) { b.clear(); }},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.what);
        std::vector<char> damaged = good;
        d.apply(damaged);
        std::ofstream(file(), std::ios::binary | std::ios::trunc).write(damaged.data(), std::streamsize(damaged.size()));
        EXPECT_EQ(Recipe{}.make().samples, made);
        EXPECT_EQ(bytes(), good) << "written again whole";
    }
    // Another clip's file under this one's name (a clip renamed): its key does not match.
    std::filesystem::remove(file());
    Recipe other;
    other.pitch = 330;
    other.make("other");
    std::filesystem::rename(file("other"), file());
    EXPECT_EQ(Recipe{}.make().samples, made);
}

}  // namespace
}  // namespace rw
