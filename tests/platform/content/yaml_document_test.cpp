// YAML text into the document tree: what counts as null, what is quoted, the line of every node, and the
// faults a content author makes, each at its line.
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "platform/content/content_error.hpp"
#include "platform/content/detail/yaml_document.hpp"
#include "support/temp_dir.hpp"

using namespace rw;
using namespace rw::content;

namespace {

/// The tree in flow style: a quoted scalar in double quotes, null as ~, and with `lines` each node's line
/// after an @.
std::string dump(const DocNode& n, bool lines) {
    std::string out;
    switch (n.kind) {
        case DocNode::Kind::Null: out = "~"; break;
        // Text goes out unescaped, so the expected trees hold real tabs and newlines inside the
        // quotes.
        case DocNode::Kind::Scalar: out = n.quoted ? "\"" + n.text + "\"" : n.text; break;
        case DocNode::Kind::Sequence:
            out = "[";
            for (size_t i = 0; i < n.size(); ++i) out += (i ? ", " : "") + dump(n.item(i), lines);
            out += "]";
            break;
        case DocNode::Kind::Map:
            out = "{";
            // Keys are nodes with lines of their own, so they go through dump as well.
            for (size_t i = 0; i < n.size(); ++i)
                out += (i ? ", " : "") + dump(n.key(i), lines) + ": " + dump(n.value(i), lines);
            out += "}";
            break;
    }
    // Appended after the children, so a container's line follows its closing bracket, as in
    // [x@2]@2.
    return lines ? out + "@" + std::to_string(n.line) : out;
}

// One row of the table below. The name also becomes part of the test's name, so names must still
// differ once their punctuation and spaces have turned into underscores.
struct TreeCase {
    const char* name;
    std::string text;
    std::string tree;
};

// Null comes from ~, null, Null, NULL or an empty value; another spelling such as nUll stays text.
// A lone ! makes 5 count as quoted, while !!str makes an empty value empty text instead of null.
// The byte order mark is a separate literal because the hex escape would otherwise take in the
// following "a" as one more digit.
const TreeCase kTrees[] = {
    {"empty file", "", "~"},
    {"only a comment", "# nothing yet\n", "~"},
    {"empty document", "---\n...\n", "~"},
    {"null words", "a: ~\nb: null\nc: Null\nd: NULL\ne:\nf: nUll\n", "{a: ~, b: ~, c: ~, d: ~, e: ~, f: nUll}"},
    {"quoted is never null", "a: '~'\nb: \"null\"\nc: ''\n", R"({a: "~", b: "null", c: ""})"},
    {"quoted and block scalars", "a: 'x'\nb: \"y\\tz\"\nc: |\n  line\nd: >\n  folded\n  text\n",
     "{a: \"x\", b: \"y\tz\", c: \"line\n\", d: \"folded text\n\"}"},
    {"explicit tags", "a: !!str 5\nb: ! 5\nc: !!str\n", R"({a: 5, b: "5", c: })"},
    {"flow inside block", "- [1, {a: b}]\n- {}\n- []\n- {c}\n", "[[1, {a: b}], {}, [], {c: ~}]"},
    {"plain scalar over lines", "a: one\n  two\nb: 3\n", "{a: one two, b: 3}"},
    {"aliases repeat values", "a: &v [1, 2]\nb: *v\nc: &s word\nd: [*s, *s]\n",
     "{a: [1, 2], b: [1, 2], c: word, d: [word, word]}"},
    {"an anchor named again", "a: &x 1\nb: &x 2\nc: *x\n", "{a: 1, b: 2, c: 2}"},
    {"byte order mark and CRLF", "\xEF\xBB\xBF" "a: 1\r\nb: \xC3\xA9\r\n", "{a: 1, b: \xC3\xA9}"},
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of TreeCase. Failures
// then show the case's name instead of a dump of the struct.
void PrintTo(const TreeCase& c, std::ostream* os) { *os << c.name; }

class DocumentTrees : public ::testing::TestWithParam<TreeCase> {};

TEST_P(DocumentTrees, ReadAsWritten) {
    const YamlDocument doc("f.yaml", GetParam().text);
    EXPECT_EQ(dump(doc.root(), false), GetParam().tree);
}

INSTANTIATE_TEST_SUITE_P(Table, DocumentTrees, ::testing::ValuesIn(kTrees), [](const auto& param) {
    std::string n = param.param.name;
    // GoogleTest accepts only letters, digits and underscores here, so "flow inside block" becomes
    // flow_inside_block. The cast is needed because isalnum is undefined for negative char values.
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

// Messages point at these lines, so each node keeps the line it starts on; an empty value sits on its key's
// line, and an alias is the anchored node itself.
TEST(DocumentLines, EveryNodeAtTheLineItStarts) {
    const YamlDocument doc("f.yaml", "a:\n  - x\n  - {b: 1,\n     c: 2}\nd:\ne: &n f\n\n# note\ng: *n\nh: |\n  t\n");
    EXPECT_EQ(dump(doc.root(), true),
              "{a@1: [x@2, {b@3: 1@3, c@4: 2@4}@3]@2, d@5: ~@5, e@6: f@6, g@9: f@6, h@10: \"t\n\"@10}@1");
}

struct FaultCase {
    const char* name;
    std::string text;
    int line;
    std::string message;  ///< the whole message, or its end after "..."
};

std::string aliasesOfAliases(int lines) {
    std::string text = "a0: &a0 [x, x, x, x, x, x, x, x, x, x]\n";
    for (int i = 1; i < lines; ++i) {
        const std::string before = "*a" + std::to_string(i - 1);
        text += "a" + std::to_string(i) + ": &a" + std::to_string(i) + " [" + before;
        for (int k = 1; k < 10; ++k) text += ", " + before;
        text += "]\n";
    }
    return text;
}

const FaultCase kFaults[] = {
    {"open list at the end", "a: [1, 2\n", 2, "malformed YAML: end of sequence flow not found"},
    {"open list, empty", "a:\n  - [\n", 3, "malformed YAML: end of sequence flow not found"},
    {"open map at the end", "a: {b: 1\n", 2, "malformed YAML: end of map flow not found"},
    {"list closed by a brace", "a: {b: [1}\n", 1, "malformed YAML: end of sequence flow not found"},
    {"open list after non-ASCII text", "\xC3\xA9: [\n", 2, "malformed YAML: end of sequence flow not found"},
    {"open map after a byte order mark", "\xEF\xBB\xBF" "a: {\r\n", 2, "malformed YAML: end of map flow not found"},
    {"open quote", "a: \"open\n\nb: 1\n", 4, "...while scanning a quoted scalar started on line 1"},
    {"empty list entry", "a: [x, , y]\n", 1, "...did not find expected node content while parsing a flow node"},
    {"two values on a line", "a: b: c\n", 1, "malformed YAML: mapping values are not allowed in this context"},
    {"not UTF-8", "a: 1\nb: caf\xE9\n", 2, "malformed YAML: incomplete UTF-8 octet sequence"},
    {"alias to nothing", "a: 1\nb: *nope\n", 2, "alias to an unknown anchor"},
    {"alias inside its own node", "a: &all\n  b: *all\n", 2, "alias inside the node its anchor names"},
    {"second document", "a: 1\n---\nb: 2\n", 2, "a second YAML document; a file holds one"},
    {"nested too deep", std::string(501, '[') + std::string(501, ']'), 1,
     "lists and maps nested deeper than 500 levels"},
    // Each line names the one above ten times: a few hundred bytes that would expand to millions of nodes.
    {"aliases of aliases", aliasesOfAliases(7), 6, "aliases expand this to more than 1000000 nodes"},
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class DocumentFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(DocumentFaults, NamedAtTheirLine) {
    const FaultCase& c = GetParam();
    try {
        // The document is thrown away at once; the test is about the exception from its
        // constructor.
        YamlDocument("f.yaml", c.text);
        FAIL() << "read without an error";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), "f.yaml");
        EXPECT_EQ(e.line(), c.line) << e.what();
        // With position 0, rfind looks only at the start of the text, so this tests for the "..."
        // prefix.
        if (c.message.rfind("...", 0) == 0) {
            const std::string end = c.message.substr(3);
            // The length is checked first: with a shorter message the unsigned subtraction would
            // wrap round and compare would throw.
            EXPECT_TRUE(e.message().size() >= end.size() &&
                        e.message().compare(e.message().size() - end.size(), end.size(), end) == 0)
                << e.message();
        } else {
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DocumentFaults, ::testing::ValuesIn(kFaults), [](const auto& param) {
    std::string n = param.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(DocumentFaults, AliasesWithinTheLimitRead) {
    const YamlDocument doc("f.yaml", aliasesOfAliases(5));  // about 111,111 nodes written out
    // Follows the last alias twice, from a4 to a3 to a2, to show that aliased lists can be walked
    // like written ones.
    EXPECT_EQ(doc.root().find("a4")->item(9).item(9).size(), 10u);
}

TEST(DocumentFaults, HugeFilesFoldersAndDevicesAreRefusedUnread) {
    rw::test::TempDir dir;
    // The text is valid YAML, one entry and a long comment, so size is the sole reason to refuse
    // it: 5 + 4,194,304 bytes is just over the limit.
    const std::string huge = dir.write("huge.yaml", "a: 1\n" + std::string(4 << 20, '#'));
    std::filesystem::create_directory(dir.path("folder.yaml"));
    // Reading /dev/zero would never reach an end, so it has to be turned down by its kind and not
    // by counting bytes.
    const std::pair<std::string, std::string> cases[] = {
        {huge, "is larger than 4194304 bytes"},
        {dir.path("folder.yaml"), "is a folder, not a file"},
        {"/dev/zero", "is not a regular file"},
    };
    for (const auto& [path, message] : cases) {
        try {
            // The constructor with a path alone reads from disk, unlike the one with a text used
            // above.
            YamlDocument doc(path);
            ADD_FAILURE() << path << " was read";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.what(), path + ":1: " + message);
        }
    }
}

TEST(DocumentFaults, NestingUpToTheLimitReads) {
    const YamlDocument doc("f.yaml", std::string(500, '[') + std::string(500, ']'));
    const DocNode* n = &doc.root();
    int depth = 0;
    // Steps inward while a list holds exactly one item. The innermost list is empty and ends the
    // loop uncounted, so depth is 499 and the check adds 1.
    for (; n->isSequence() && n->size() == 1; n = &n->item(0)) ++depth;
    EXPECT_EQ(depth + 1, 500);
    EXPECT_TRUE(n->isSequence() && n->size() == 0);
}

}  // namespace
