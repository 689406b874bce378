#include "platform/content/detail/yaml_document.hpp"

#include <yaml.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "platform/content/detail/guarded.hpp"
#include "platform/core/text_file.hpp"

namespace rw::content {

namespace {

/// Deeper nesting than any scene needs; the readers above walk the tree recursively, so a file of thousands
/// of brackets must be refused here rather than run them out of stack.
constexpr size_t kMaxDepth = 500;
/// Nodes the tree would hold with every alias written out: the readers above copy what an alias names, so a
/// few lines of aliases of aliases would otherwise ask for billions of objects.
constexpr size_t kMaxExpandedNodes = 1'000'000;

/// The parser and its current event, released however reading ends.
class Parser {
public:
    explicit Parser(const std::string& text) {
        if (!yaml_parser_initialize(&m_parser)) throw std::bad_alloc();
        yaml_parser_set_input_string(&m_parser, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    }
    ~Parser() {
        if (m_hasEvent) yaml_event_delete(&m_event);
        yaml_parser_delete(&m_parser);
    }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    /// The next event; false when the text is malformed (state() tells where and why).
    bool next() {
        if (m_hasEvent) yaml_event_delete(&m_event);
        m_hasEvent = yaml_parser_parse(&m_parser, &m_event) != 0;
        return m_hasEvent;
    }
    const yaml_event_t& event() const { return m_event; }
    const yaml_parser_t& state() const { return m_parser; }

private:
    yaml_parser_t m_parser;
    yaml_event_t m_event;
    bool m_hasEvent = false;
};

int lineOf(const yaml_mark_t& mark) { return int(mark.line) + 1; }

/// A plain scalar that YAML reads as "nothing".
bool nullWord(const char* text, size_t length) {
    const std::string_view t(text, length);
    return t.empty() || t == "~" || t == "null" || t == "Null" || t == "NULL";
}

/// The length of UTF-8 text as the parser counts positions: in characters, a leading byte order mark left out.
size_t characters(const std::string& text) {
    size_t n = 0;
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return text.rfind("\xEF\xBB\xBF", 0) == 0 ? n - 1 : n;
}

}  // namespace

/// Turns the parser's events into DocNodes.
class DocumentBuilder {
public:
    explicit DocumentBuilder(YamlDocument& doc, const std::string& text) : m_doc(doc), m_text(text) {}

    void build() {
        Parser parser(m_text);
        int documents = 0;
        for (;;) {
            if (!parser.next()) fail(parser.state());
            const yaml_event_t& e = parser.event();
            switch (e.type) {
                case YAML_DOCUMENT_START_EVENT:
                    if (++documents > 1)
                        throw ContentError(m_doc.path(), lineOf(e.start_mark),
                                           "a second YAML document; a file holds one");
                    break;
                case YAML_SCALAR_EVENT: scalar(e); break;
                case YAML_ALIAS_EVENT: alias(e); break;
                case YAML_SEQUENCE_START_EVENT:
                    open(DocNode::Kind::Sequence, e, e.data.sequence_start.anchor,
                         e.data.sequence_start.style == YAML_FLOW_SEQUENCE_STYLE);
                    break;
                case YAML_MAPPING_START_EVENT:
                    open(DocNode::Kind::Map, e, e.data.mapping_start.anchor,
                         e.data.mapping_start.style == YAML_FLOW_MAPPING_STYLE);
                    break;
                case YAML_SEQUENCE_END_EVENT:
                case YAML_MAPPING_END_EVENT: close(e); break;
                case YAML_STREAM_END_EVENT: return;
                default: break;
            }
        }
    }

private:
    struct Open {
        DocNode* node;
        bool flow;     ///< written in brackets
        size_t first;  ///< where its items start in m_pending
        size_t weight;  ///< nodes so far with aliases written out, itself included
        bool anchored;
    };

    void scalar(const yaml_event_t& e) {
        const auto& s = e.data.scalar;
        const char* value = reinterpret_cast<const char*>(s.value);
        // An explicit tag decides for itself: only the non-specific "!" marks text; without one, any quoting
        // (or a block scalar) does.
        const bool quoted = s.tag ? std::strcmp(reinterpret_cast<const char*>(s.tag), "!") == 0
                                  : s.style != YAML_PLAIN_SCALAR_STYLE;
        if (!s.tag && !quoted && nullWord(value, s.length)) {
            add(DocNode::Kind::Null, e, s.anchor);
            return;
        }
        DocNode& n = add(DocNode::Kind::Scalar, e, s.anchor);
        n.text.assign(value, s.length);
        n.quoted = quoted;
    }

    void alias(const yaml_event_t& e) {
        auto it = m_anchors.find(reinterpret_cast<const char*>(e.data.alias.anchor));
        if (it == m_anchors.end())
            throw ContentError(m_doc.path(), lineOf(e.start_mark), "alias to an unknown anchor");
        // An alias inside the node it names would make the tree endless.
        for (const Open& o : m_open)
            if (o.node == it->second)
                throw ContentError(m_doc.path(), lineOf(e.start_mark), "alias inside the node its anchor names");
        attach(it->second, m_weights.at(it->second));
    }

    void open(DocNode::Kind kind, const yaml_event_t& e, const yaml_char_t* anchor, bool flow) {
        if (m_open.size() == kMaxDepth)
            throw ContentError(m_doc.path(), lineOf(e.start_mark),
                               "lists and maps nested deeper than " + std::to_string(kMaxDepth) + " levels");
        DocNode& n = add(kind, e, anchor, 0);
        m_open.push_back({&n, flow, m_pending.size(), 1, anchor != nullptr});
    }

    // A collection's items wait on one shared stack until it ends, then move to the document in one piece.
    void close(const yaml_event_t& e) {
        const Open& o = m_open.back();
        if (o.weight > kMaxExpandedNodes)
            throw ContentError(m_doc.path(), lineOf(e.start_mark),
                               "aliases expand this to more than " + std::to_string(kMaxExpandedNodes) + " nodes");
        if (o.anchored) m_weights[o.node] = o.weight;
        const size_t weight = o.weight;
        const size_t count = m_pending.size() - o.first;
        const DocNode** items = m_doc.m_items.take(count);
        std::copy(m_pending.begin() + long(o.first), m_pending.end(), items);
        o.node->m_items = items;
        o.node->m_count = count;
        m_pending.resize(o.first);
        m_open.pop_back();
        if (!m_open.empty()) m_open.back().weight += weight;
    }

    /// `weight`: what the node adds to its parent now; a collection adds its own when it closes.
    DocNode& add(DocNode::Kind kind, const yaml_event_t& e, const yaml_char_t* anchor, size_t weight = 1) {
        DocNode& n = *m_doc.m_nodes.take(1);
        n.kind = kind;
        n.line = lineOf(e.start_mark);
        if (anchor) {
            m_anchors[reinterpret_cast<const char*>(anchor)] = &n;
            m_weights[&n] = 1;
        }
        attach(&n, weight);
        return n;
    }

    void attach(const DocNode* n, size_t weight) {
        if (m_open.empty()) {
            m_doc.m_root = n;
            return;
        }
        m_pending.push_back(n);
        m_open.back().weight += weight;
    }

    [[noreturn]] void fail(const yaml_parser_t& p) const {
        if (p.error == YAML_MEMORY_ERROR) throw std::bad_alloc();
        const std::string problem = p.problem ? p.problem : "unreadable text";
        if (p.error == YAML_READER_ERROR) {
            // The reader reports a byte offset, not a line.
            const auto end = m_text.begin() + long(std::min(p.problem_offset, m_text.size()));
            throw ContentError(m_doc.path(), 1 + int(std::count(m_text.begin(), end, '\n')),
                               "malformed YAML: " + problem);
        }
        const int line = lineOf(p.problem_mark);
        // Inside brackets the parser names the token it tripped over, but the fault is the bracket left open.
        const bool atEnd = p.problem_mark.index >= characters(m_text);
        if (p.error == YAML_PARSER_ERROR && !m_open.empty() && m_open.back().flow &&
            (atEnd || problem.rfind("did not find expected ','", 0) == 0)) {
            throw ContentError(m_doc.path(), line,
                               m_open.back().node->isSequence() ? "malformed YAML: end of sequence flow not found"
                                                                : "malformed YAML: end of map flow not found");
        }
        std::string context;
        if (p.context) {
            context = std::string(" ") + p.context;
            if (lineOf(p.context_mark) != line) context += " started on line " + std::to_string(lineOf(p.context_mark));
        }
        throw ContentError(m_doc.path(), line, "malformed YAML: " + problem + context);
    }

    YamlDocument& m_doc;
    const std::string& m_text;
    std::vector<Open> m_open;
    std::vector<const DocNode*> m_pending;
    std::unordered_map<std::string, const DocNode*> m_anchors;
    std::unordered_map<const DocNode*, size_t> m_weights;  ///< of anchored nodes, once complete
};

YamlDocument::YamlDocument(std::string path) : m_path(std::move(path)) {
    const Result<std::string> text = readTextFile(m_path, YamlDocument::kMaxFileBytes);
    // The reader's message starts with the path; ContentError adds it again with the line.
    if (!text) {
        const std::string& error = text.error();
        const std::string prefix = m_path + ": ";
        throw ContentError(m_path, 1, error.rfind(prefix, 0) == 0 ? error.substr(prefix.size()) : error);
    }
    parse(*text);
}

YamlDocument::YamlDocument(std::string path, const std::string& text) : m_path(std::move(path)) { parse(text); }

Result<std::unique_ptr<YamlDocument>> YamlDocument::fromText(std::string path, const std::string& text) {
    return guarded([&] { return std::make_unique<YamlDocument>(std::move(path), text); });
}

void YamlDocument::parse(const std::string& text) {
    DocumentBuilder(*this, text).build();
    if (!m_root) m_root = m_nodes.take(1);  // an empty file is an empty document
}

}  // namespace rw::content
