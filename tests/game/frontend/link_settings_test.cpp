// The link settings: the shipped file, addresses of a forbidden scheme refused when read, and the store's
// details pages built with their query values encoded.
#include "frontend_fixture.hpp"
#include "game/frontend/menu_scenes.hpp"
#include "platform/ads/settings_file.hpp"

namespace fronttest {
namespace {

// Each setting takes one line, so the line numbers in the expected errors follow from this order:
// storeAddress is 1, storeIdentifier is 5, and a setting added at the end is 6. The closing
// newline is needed: replaced() looks for it on the last line, and appended text starts after it.
const std::string kGood = R"(storeAddress: "https://store.example"
developerPage: "https://store.example/store/apps/developer?id=Dev"
moreGames: "https://store.example/store/search?q=Dev&hl=en"
privacyPolicy: "https://dev.example/privacy-policy.html"
storeIdentifier: org.example.game
)";

rw::Status errorOf(const std::string& text) {
    auto file = rw::SettingsFile::parse(text, "links.yaml");
    if (!file) return rw::Failure{file.error()};
    LinkSettings settings;
    return LinkSettings::apply(*file, settings);
}

// Swaps the whole line of one setting and leaves the line count alone, so the other settings keep
// their line numbers. The value goes in raw: callers bring their own quotes, or leave them out to
// pass a list. The key must occur in kGood, or replace() throws for a start of npos.
std::string replaced(const std::string& key, const std::string& value) {
    std::string text = kGood;
    const size_t at = text.find(key + ": ");
    const size_t end = text.find('\n', at);
    return text.replace(at, end - at, key + ": " + value);
}

TEST(LinkSettings, ShippedFileLoadsWhole) {
    auto links = LinkSettings::load(LinkSettings::pathIn(contentRoot()));
    ASSERT_TRUE(links) << links.error();
    EXPECT_EQ(links->privacyPolicy.substr(links->privacyPolicy.size() - 19), "privacy-policy.html");
    EXPECT_EQ(links->developerPage.find("/store/apps/developer?id="),
              std::string("https://store.roadwright.example").size());
    EXPECT_EQ(links->storeIdentifier, "org.roadwright.game");
}

TEST(LinkSettings, AddressesOfAForbiddenSchemeAreRefusedWithTheirLine) {
    struct Case {
        std::string text;
        std::string error;  // empty: accepted
    };
    const std::vector<Case> cases = {
        {kGood, ""},
        {replaced("privacyPolicy", "\"http://dev.example/privacy-policy.html\""), ""},
        {replaced("privacyPolicy", "\"file://localhost/etc/passwd\""),
         "links.yaml:4: 'privacyPolicy' address 'file://localhost/etc/passwd' is refused: scheme 'file' is not "
         "allowed"},
        {replaced("privacyPolicy", "\"file:///etc/passwd\""),
         "links.yaml:4: 'privacyPolicy' address 'file:///etc/passwd' is refused: it is not of the form scheme://host"},
        {replaced("developerPage", "\"javascript://alert(1)\""),
         "links.yaml:2: 'developerPage' address 'javascript://alert(1)' is refused: scheme 'javascript' is not "
         "allowed"},
        {replaced("storeAddress", "\"market://details\""),
         "links.yaml:1: 'storeAddress' address 'market://details' is refused: scheme 'market' is not allowed"},
        {replaced("moreGames", "\"ftp://store.example/x\""),
         "links.yaml:3: 'moreGames' address 'ftp://store.example/x' is refused: scheme 'ftp' is not allowed"},
        {replaced("moreGames", "store.example/search"),
         "links.yaml:3: 'moreGames' address 'store.example/search' is refused: it is not of the form scheme://host"},
        {replaced("storeIdentifier", "\"org.example;rm -rf\""),
         "links.yaml:5: 'storeIdentifier' is not a store identifier: 'org.example;rm -rf'"},
        {replaced("storeIdentifier", "\".\""), "links.yaml:5: 'storeIdentifier' is not a store identifier: '.'"},
        {kGood + "homePage: \"https://x.example\"\n", "links.yaml:6: unknown setting 'homePage'"},
        {replaced("storeAddress", "[a, b]"), "links.yaml:1: 'storeAddress' wants a single text value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const rw::Status applied = errorOf(c.text);
        if (c.error.empty())
            EXPECT_TRUE(applied) << applied.error();
        else
            EXPECT_EQ(applied.error(), c.error);
    }
}

TEST(LinkSettings, AFileWithoutEveryAddressIsRefused) {
    rw::test::TempDir temp;
    const std::string path = temp.write("links.yaml", "storeAddress: \"https://store.example\"\n");
    const auto links = LinkSettings::load(path);
    EXPECT_FALSE(links);
    EXPECT_EQ(links.error(), path + ": the setting 'developerPage' is missing");
}

TEST(LinkSettings, DetailsPagesEncodeTheIdentifier) {
    LinkSettings links;
    // The address ends in a slash here, and the results below still have a single slash before
    // "store".
    links.storeAddress = "https://store.example/";
    EXPECT_EQ(links.storeDetails("org.example.game"), "https://store.example/store/apps/details?id=org.example.game");
    EXPECT_EQ(links.storeDetails("org.example.game", "en"),
              "https://store.example/store/apps/details?id=org.example.game&hl=en");
    // Left as they are, the & would start a second query value and cut the identifier to "a". The
    // space becomes %20, not a plus sign.
    EXPECT_EQ(links.storeDetails("a&b=c d"), "https://store.example/store/apps/details?id=a%26b%3Dc%20d");
}

TEST(MenuScenes, SpriteMenusTakeIndexesZeroAndOne) {
    auto read = rw::readBuildList(rw::buildListPath(contentRoot()));
    ASSERT_TRUE(read) << read.error();
    std::vector<rw::SceneEntry>& list = *read;
    ASSERT_TRUE(MenuScenes::useSpriteMenus(list));
    auto fileOf = [&](int index) {
        for (const auto& e : list)
            if (e.index == index) return std::filesystem::path(e.path).filename().string() + " as " + e.name;
        return std::string("none");
    };
    EXPECT_EQ(fileOf(0), "MainMenuSprite.yaml as MainMenu") << "the music follows the name MainMenu";
    EXPECT_EQ(fileOf(1), "LevelSelectionSprite.yaml as LevelSelection");

    std::vector<rw::SceneEntry> lacking{{0, "MainMenu", "a.yaml"}, {1, "LevelSelection", "b.yaml"}};
    EXPECT_EQ(MenuScenes::useSpriteMenus(lacking).error(),
              "--menu sprite: the build list has no scene 'MainMenuSprite'");
    EXPECT_EQ(lacking[0].path, "a.yaml") << "nothing changes on a refusal";
}

}  // namespace
}  // namespace fronttest
