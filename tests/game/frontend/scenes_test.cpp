// The shipped scenes as the game runs them.
#include "frontend_fixture.hpp"

namespace fronttest {
namespace {

TEST(ContentScenes, EveryScenePassesTheContentCheck) {
    rw::KeyValueStore store;
    rw::Device device(Game::deviceSettings());
    rw::InputState input;
    auto links = LinkSettings::load(LinkSettings::pathIn(contentRoot()));
    ASSERT_TRUE(links) << links.error();
    // Serves here as the type registry for the check, so both registrations must come before it.
    rw::Engine types;
    registerAllTypes(types);
    registerAdsComponents(types.types());
    const auto buildList = rw::readBuildList(rw::buildListPath(contentRoot()));
    ASSERT_TRUE(buildList) << buildList.error();
    // The services are handed over as pointers, so they are declared outside the callback and
    // outlive the scratch engines.
    const auto lines =
        rw::checkScenes(*buildList, types.types(), [&](rw::Engine& scratch) {
            scratch.provide(&store);
            scratch.provide(&device);
            scratch.provide(&input);
            scratch.provide(&*links);
            addSystemsAndTypes(scratch, {320, 180});
        });
    // One failure for each line, so a single run lists the problems found together.
    for (const std::string& line : lines) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace fronttest
