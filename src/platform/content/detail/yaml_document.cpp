#include "platform/content/detail/yaml_document.hpp"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "platform/content/content_error.hpp"

namespace rw::content {

/// Turns the parser's events into DocNodes.
class DocumentBuilder : public YAML::EventHandler {
public:
    explicit DocumentBuilder(YamlDocument& doc) : m_doc(doc) {}

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        add(DocNode::Kind::Null, mark, anchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override {
        DocNode& n = add(DocNode::Kind::Scalar, mark, anchor);
        n.text = value;
        n.quoted = tag == "!";  // the parser tags quoted scalars "!" and plain ones "?"
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        auto it = m_anchors.find(anchor);
        if (it == m_anchors.end()) throw ContentError(m_doc.path(), mark.line + 1, "alias to an unknown anchor");
        // An alias inside the node it names would make the tree endless.
        for (const DocNode* open : m_open)
            if (open == it->second)
                throw ContentError(m_doc.path(), mark.line + 1, "alias inside the node its anchor names");
        attach(it->second);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        m_open.push_back(&add(DocNode::Kind::Sequence, mark, anchor));
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        m_open.push_back(&add(DocNode::Kind::Map, mark, anchor));
    }
    void OnSequenceEnd() override { close(); }
    void OnMapEnd() override { close(); }

private:
    DocNode& add(DocNode::Kind kind, const YAML::Mark& mark, YAML::anchor_t anchor) {
        DocNode& n = m_doc.m_nodes.emplace_back();
        n.kind = kind;
        n.line = mark.line + 1;
        if (anchor != YAML::NullAnchor) m_anchors[anchor] = &n;
        attach(&n);
        return n;
    }
    void attach(const DocNode* n) {
        if (m_open.empty())
            m_doc.m_root = n;
        else
            m_open.back()->items.push_back(n);
    }
    void close() { m_open.pop_back(); }

    YamlDocument& m_doc;
    std::vector<DocNode*> m_open;
    std::unordered_map<YAML::anchor_t, const DocNode*> m_anchors;
};

namespace {

/// Counts the documents after the first, to refuse them rather than ignore them silently.
class DocumentCounter : public YAML::EventHandler {
public:
    int line = 0;
    void OnDocumentStart(const YAML::Mark& mark) override {
        if (line == 0) line = mark.line + 1;
    }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark&, YAML::anchor_t) override {}
    void OnAlias(const YAML::Mark&, YAML::anchor_t) override {}
    void OnScalar(const YAML::Mark&, const std::string&, YAML::anchor_t, const std::string&) override {}
    void OnSequenceStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {}
    void OnSequenceEnd() override {}
    void OnMapStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {}
    void OnMapEnd() override {}
};

}  // namespace

YamlDocument::YamlDocument(std::string path) : m_path(std::move(path)) {
    std::ifstream in(m_path, std::ios::binary);
    if (!in) {
        std::error_code ec;
        const bool exists = std::filesystem::exists(m_path, ec);
        throw ContentError(m_path, 1, exists ? "cannot read the file" : "no such file");
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw ContentError(m_path, 1, "cannot read the file");
    parse(text.str());
}

YamlDocument::YamlDocument(std::string path, const std::string& text) : m_path(std::move(path)) { parse(text); }

void YamlDocument::parse(const std::string& text) {
    std::istringstream in(text);
    try {
        YAML::Parser parser(in);
        DocumentBuilder builder(*this);
        parser.HandleNextDocument(builder);
        DocumentCounter rest;
        if (parser.HandleNextDocument(rest))
            throw ContentError(m_path, rest.line, "a second YAML document; a file holds one");
    } catch (const YAML::Exception& e) {
        throw ContentError(m_path, e.mark.is_null() ? 1 : e.mark.line + 1, "malformed YAML: " + e.msg);
    }
    if (!m_root) m_root = &m_nodes.emplace_back();  // an empty file is an empty document
}

}  // namespace rw::content
