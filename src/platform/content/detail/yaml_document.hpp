#pragma once
// A YAML file read into a small tree of our own: every node keeps its line, and a quoted scalar stays
// distinguishable from a plain one, so "1.5" can be refused where a number is expected. The tree is built
// straight from the parser's event stream.
#include <memory>
#include <string>

#include "platform/content/detail/block_arena.hpp"
#include "platform/core/result.hpp"

namespace rw::content {

struct DocNode {
    enum class Kind { Null, Scalar, Sequence, Map };
    Kind kind = Kind::Null;
    bool quoted = false;  ///< a quoted scalar is always a string
    int line = 1;         ///< 1-based
    std::string text;     ///< the scalar

    bool isNull() const { return kind == Kind::Null; }
    bool isScalar() const { return kind == Kind::Scalar; }
    bool isSequence() const { return kind == Kind::Sequence; }
    bool isMap() const { return kind == Kind::Map; }
    /// Items of a sequence, or entries of a map.
    size_t size() const { return kind == Kind::Map ? m_count / 2 : m_count; }
    const DocNode& key(size_t i) const { return *m_items[2 * i]; }
    const DocNode& value(size_t i) const { return *m_items[2 * i + 1]; }
    const DocNode& item(size_t i) const { return *m_items[i]; }
    /// The value of a map's key, or null.
    const DocNode* find(const char* key) const {
        for (size_t i = 0; i < size(); ++i)
            if (this->key(i).text == key) return &value(i);
        return nullptr;
    }

private:
    friend class DocumentBuilder;
    /// Sequence items; for a map its keys and values in turn (key, value, key, value, ...). Held by the
    /// document, side by side.
    const DocNode* const* m_items = nullptr;
    size_t m_count = 0;
};

/// One YAML file. Nodes live as long as the document; an alias shares the anchored node.
class YamlDocument {
public:
    /// The largest file read. Our largest is a few dozen kilobytes; this keeps a hostile file from asking for
    /// gigabytes.
    static constexpr size_t kMaxFileBytes = 4 << 20;

    /// Reads and parses the file; a ContentError naming file:line when it cannot be read or is malformed.
    explicit YamlDocument(std::string path);
    /// Parses text that came from `path` (the name is used in messages only).
    YamlDocument(std::string path, const std::string& text);
    /// The same for readers outside this module, which never see a ContentError: a malformed text fails with
    /// "path:line: why".
    static Result<std::unique_ptr<YamlDocument>> fromText(std::string path, const std::string& text);
    YamlDocument(const YamlDocument&) = delete;
    YamlDocument& operator=(const YamlDocument&) = delete;

    const std::string& path() const { return m_path; }
    const DocNode& root() const { return *m_root; }

private:
    friend class DocumentBuilder;
    void parse(const std::string& text);

    std::string m_path;
    BlockArena<DocNode> m_nodes;  // nodes never move while the tree grows
    BlockArena<const DocNode*> m_items;
    const DocNode* m_root = nullptr;
};

}  // namespace rw::content
