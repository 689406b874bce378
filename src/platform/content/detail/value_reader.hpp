#pragma once
// Typed values out of YAML nodes. Every refusal is a ContentError at the value's line naming what was
// expected and what was found: "GameController.speed: expected float, found string 'fast'".
#include <string>
#include <vector>

#include "platform/content/detail/scene_def.hpp"
#include "platform/content/detail/value_name.hpp"
#include "platform/content/detail/yaml_document.hpp"

namespace rw::content {

/// What a node holds, for messages: "null", "a map", "a list of 2 items", "integer 3", "string 'x'".
std::string describeNode(const DocNode& node);

class ValueReader {
public:
    /// `file` names the document in messages; `fileIndex` is its place in SceneDef::files.
    ValueReader(const std::string& file, int fileIndex) : m_file(file), m_fileIndex(fileIndex) {}

    const std::string& file() const { return m_file; }
    Source at(const DocNode& node) const { return {m_fileIndex, node.line}; }
    [[noreturn]] void fail(const DocNode& node, const std::string& message) const;
    /// Every key of the map a plain name, none twice.
    void checkKeys(const DocNode& map) const;

    // `what` names the value in messages, e.g. "GameController.speed" or "position of 'Crate'".
    bool readBool(const DocNode& node, const ValueName& what) const;
    int readInt(const DocNode& node, const ValueName& what) const;
    float readFloat(const DocNode& node, const ValueName& what) const;
    std::string readString(const DocNode& node, const ValueName& what) const;
    Vec3 readVector3(const DocNode& node, const ValueName& what) const;
    /// A single number (uniform) or [x, y, z].
    Vec3 readScale(const DocNode& node, const ValueName& what) const;
    std::vector<std::string> readStringList(const DocNode& node, const ValueName& what) const;

    /// A component field of any kind; references keep their paths for the resolver.
    FieldSetting readField(const FieldDesc& field, const DocNode& node, const ValueName& what, int scope) const;

private:
    [[noreturn]] void wrongType(const DocNode& node, const ValueName& what, const char* expected,
                                const DocNode* item = nullptr, size_t index = 0) const;
    bool number(const DocNode& node, float& out) const;
    template <size_t N>
    void readFloats(const DocNode& node, const ValueName& what, const char* expected, float* out) const;
    Color readColor(const DocNode& node, const ValueName& what) const;
    int readEnum(const FieldDesc& field, const DocNode& node, const ValueName& what) const;
    RefPath readRef(const DocNode& node, const ValueName& what, const char* expected, int scope,
                    const DocNode* item = nullptr, size_t index = 0) const;

    const std::string& m_file;
    int m_fileIndex;
};

}  // namespace rw::content
