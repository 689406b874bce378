/*
 * Turns the YAML build list into SceneEntry values, checking shape, keys and values as it goes.
 * readEntries reports the first fault through the reader's fail(), placed at the node concerned,
 * and readBuildList runs it inside content::guarded to hand back a Result. The code after each
 * check relies on fail() not returning.
 */
#include "platform/content/build_list.hpp"

#include <filesystem>

#include "platform/content/detail/guarded.hpp"
#include "platform/content/detail/name_suggestion.hpp"
#include "platform/content/detail/value_reader.hpp"
#include "platform/content/detail/yaml_document.hpp"

namespace rw {

std::string buildListPath(const std::string& contentRoot) {
    return (std::filesystem::path(contentRoot) / "scenes" / "build.yaml").string();
}

namespace {
std::vector<SceneEntry> readEntries(const std::string& path) {
    using content::DocNode;
    const content::YamlDocument doc(path);
    const content::ValueReader r(doc.path(), 0);
    const DocNode& root = doc.root();
    if (!root.isMap()) r.fail(root, "expected a map with 'scenes', found " + content::describeNode(root));
    r.checkKeys(root);
    // Unknown keys are looked for before missing ones, so a misspelt 'scene' is reported at its
    // own place with a suggestion, not as a missing 'scenes'.
    for (size_t i = 0; i < root.size(); ++i)
        if (root.key(i).text != "scenes")
            r.fail(root.key(i), "unknown key '" + root.key(i).text + "' of the build list" +
                                    content::suggestName(root.key(i).text, {"scenes"}));
    if (!root.find("scenes")) r.fail(root, "the build list has no 'scenes'");
    const DocNode& list = *root.find("scenes");
    if (!list.isSequence()) r.fail(list, "scenes: expected a list, found " + content::describeNode(list));

    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    const std::vector<std::string> keys = {"index", "name", "file"};
    std::vector<SceneEntry> out;
    for (size_t i = 0; i < list.size(); ++i) {
        const DocNode& e = list.item(i);
        if (!e.isMap()) r.fail(e, "expected a scene entry (index, name, file), found " + content::describeNode(e));
        r.checkKeys(e);
        for (size_t k = 0; k < e.size(); ++k)
            if (e.key(k).text != "index" && e.key(k).text != "name" && e.key(k).text != "file")
                r.fail(e.key(k), "unknown key '" + e.key(k).text + "' of a scene entry" +
                                     content::suggestName(e.key(k).text, keys));
        // Once this loop has passed, the find() calls below can be dereferenced without a check.
        for (const auto& key : keys)
            if (!e.find(key.c_str())) r.fail(e, "scene entry has no '" + key + "'");
        SceneEntry s;
        s.index = r.readInt(*e.find("index"), "index");
        s.name = r.readString(*e.find("name"), "name");
        // With the list in /game/scenes, '../extra/A.yaml' becomes /game/extra/A.yaml, while an
        // absolute path replaces the folder. This works on the text alone: whether the file exists
        // is not looked at here.
        s.path = (folder / r.readString(*e.find("file"), "file")).lexically_normal().string();
        if (s.index < 0) r.fail(*e.find("index"), "index " + std::to_string(s.index) + " is negative");
        // Compares with every entry accepted so far, so the later of two equal ones is reported.
        // Indices need not be in order or without gaps: 0, 5, 2 passes.
        for (const auto& earlier : out) {
            if (earlier.index == s.index)
                r.fail(*e.find("index"), "index " + std::to_string(s.index) + " is already '" + earlier.name + "'");
            if (earlier.name == s.name)
                r.fail(*e.find("name"), "scene '" + s.name + "' is already index " + std::to_string(earlier.index));
        }
        out.push_back(std::move(s));
    }
    return out;
}
}  // namespace

Result<std::vector<SceneEntry>> readBuildList(const std::string& path) {
    return content::guarded([&path] { return readEntries(path); });
}

}  // namespace rw
