/*
 * Turns parsed YAML nodes into typed values, and throws a ContentError at the node's line when a
 * node doesn't fit. The helpers at the top decide whether a scalar's text is a bool, integer or
 * double and report failure by returning false, so they serve both the readers and describeNode's
 * wording. The readers turn that false into wrongType, which ends in fail. For component fields,
 * readField picks the reader by field kind and files the result as a value or as references.
 * Nothing is kept between calls, so nodes can be read in any order.
 */
#include "platform/content/detail/value_reader.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/content/content_error.hpp"

namespace rw::content {

namespace {

// Only these six spellings count, so yes, no, on and off stay strings. `out` is written only on
// success.
bool plainBool(const DocNode& n, bool& out) {
    if (!n.isScalar() || n.quoted) return false;
    const std::string& t = n.text;
    if (t == "true" || t == "True" || t == "TRUE") return out = true, true;
    if (t == "false" || t == "False" || t == "FALSE") return out = false, true;
    return false;
}

// The whole text must be consumed: "2.5" stops at the point and is refused. Digits too many for a
// long long are refused as well, and describeNode then calls them a number.
bool plainInt(const DocNode& n, long long& out) {
    if (!n.isScalar() || n.quoted || n.text.empty()) return false;
    const char* b = n.text.data();
    const char* e = b + n.text.size();
    // from_chars accepts a leading minus but not a plus, so the plus is stepped over first.
    if (*b == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e;
}

// Most numbers in a scene are short decimals ("2.5", "-90"), read here for a fraction of strtod's cost. With
// at most 15 digits the digits and the power of ten are exact doubles, so their one quotient is rounded just
// as strtod rounds. False for anything else (exponents, more digits, hex, inf), which goes to strtod.
bool shortDecimal(const std::string& t, double& out) {
    // Indexed by the count of decimals, which the 15-digit limit keeps within 0..15.
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    size_t i = 0;
    // Needs non-empty text; plainDouble checks that before calling.
    const bool negative = t[0] == '-';
    if (t[0] == '-' || t[0] == '+') ++i;
    int64_t digits = 0;
    int count = 0, decimals = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9' && count < 15) {
            // "-2.50" gathers digits 250 with two decimals, giving 250 / 100 = 2.5, negated at the
            // end. Leading zeros use up the 15 digits too.
            digits = digits * 10 + (c - '0');
            ++count;
            decimals += point;
        } else {
            return false;
        }
    }
    // A lone sign or point has no digits; strtod then refuses it as well.
    if (count == 0) return false;
    out = double(digits) / kPowersOfTen[decimals];
    // Negating the double rather than the integer keeps the sign of "-0", as strtod does.
    if (negative) out = -out;
    return true;
}

// strtod reads the C locale's decimal point; the game never changes the locale.
bool plainDouble(const DocNode& n, double& out) {
    // Empty text has to be refused here: strtod would stop where it started, which is also the
    // end, and the test below would pass it as 0.
    if (!n.isScalar() || n.quoted || n.text.empty()) return false;
    if (shortDecimal(n.text, out)) return true;
    char* end = nullptr;
    out = std::strtod(n.text.c_str(), &end);
    return end == n.text.c_str() + n.text.size();
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string describeNode(const DocNode& n) {
    switch (n.kind) {
        case DocNode::Kind::Null: return "null";
        case DocNode::Kind::Map: return "a map";
        case DocNode::Kind::Sequence:
            return "a list of " + std::to_string(n.size()) + (n.size() == 1 ? " item" : " items");
        case DocNode::Kind::Scalar: break;
    }
    bool b;
    long long i;
    double d;
    // Narrowest reading first: every integer also passes plainDouble, so testing that earlier
    // would call 3 a number. Quoted text fails all three and is described as a string.
    if (plainBool(n, b)) return "bool " + n.text;
    if (plainInt(n, i)) return "integer " + n.text;
    if (plainDouble(n, d)) return "number " + n.text;
    return "string '" + n.text + "'";
}

void ValueReader::fail(const DocNode& node, const std::string& message) const {
    throw ContentError(m_file, node.line, message);
}

// DocNode::find returns the first match, so without this check a repeated key's later value would
// be silently ignored. Keys compare by text alone, so a quoted and a plain spelling of one name
// clash.
void ValueReader::checkKeys(const DocNode& map) const {
    for (size_t i = 0; i < map.size(); ++i) {
        const DocNode& k = map.key(i);
        if (!k.isScalar()) fail(k, "a key must be a plain name, found " + describeNode(k));
        for (size_t j = 0; j < i; ++j)
            if (map.key(j).text == k.text) fail(k, "key '" + k.text + "' appears twice");
    }
}

// With `item` given, the message points at that element's line and counts from one: index 0 is
// "item 1". Otherwise the node as a whole is at fault.
void ValueReader::wrongType(const DocNode& node, const ValueName& what, const char* expected, const DocNode* item,
                            size_t index) const {
    if (item)
        fail(*item, what.str() + ": expected " + expected + ", found " + describeNode(*item) + " as item " +
                        std::to_string(index + 1));
    fail(node, what.str() + ": expected " + expected + ", found " + describeNode(node));
}

bool ValueReader::readBool(const DocNode& node, const ValueName& what) const {
    bool b;
    // The local is set only when parsing succeeds; reading it afterwards relies on wrongType never
    // returning.
    if (!plainBool(node, b)) wrongType(node, what, "bool");
    return b;
}

int ValueReader::readInt(const DocNode& node, const ValueName& what) const {
    long long i;
    if (!plainInt(node, i)) wrongType(node, what, "int");
    // Parsing into a long long first lets 3000000000 be reported as out of range rather than as a
    // wrong type.
    if (i < INT32_MIN || i > INT32_MAX) fail(node, what.str() + ": " + node.text + " is out of the int range");
    return int(i);
}

bool ValueReader::number(const DocNode& node, float& out) const {
    double d;
    // strtod accepts "inf" and "nan" and turns "1e999" into infinity; none of these may reach a
    // float field.
    if (!plainDouble(node, d) || !std::isfinite(d)) return false;
    out = float(d);
    return true;
}

float ValueReader::readFloat(const DocNode& node, const ValueName& what) const {
    float f;
    if (!number(node, f)) wrongType(node, what, "float");
    return f;
}

std::string ValueReader::readString(const DocNode& node, const ValueName& what) const {
    // Plain scalars count too: a caption written `text: 100` means the text "100".
    if (!node.isScalar()) wrongType(node, what, "string");
    return node.text;
}

template <size_t N>
void ValueReader::readFloats(const DocNode& node, const ValueName& what, const char* expected, float* out) const {
    // The length is checked before any item is touched, so `out` needs room for exactly N floats.
    if (!node.isSequence() || node.size() != N) wrongType(node, what, expected);
    for (size_t i = 0; i < N; ++i)
        if (!number(node.item(i), out[i])) wrongType(node, what, expected, &node.item(i), i);
}

Vec3 ValueReader::readVector3(const DocNode& node, const ValueName& what) const {
    float v[3];
    readFloats<3>(node, what, "vector3", v);
    return {v[0], v[1], v[2]};
}

Vec3 ValueReader::readScale(const DocNode& node, const ValueName& what) const {
    float f;
    if (number(node, f)) return Vec3(f);
    // A list of the wrong length passes this test and gets readVector3's message instead.
    if (!node.isSequence()) wrongType(node, what, "a number or vector3");
    return readVector3(node, what);
}

std::vector<std::string> ValueReader::readStringList(const DocNode& node, const ValueName& what) const {
    if (!node.isSequence()) wrongType(node, what, "list of strings");
    std::vector<std::string> out;
    out.reserve(node.size());
    for (size_t i = 0; i < node.size(); ++i) {
        // Plain numbers and bools are kept as their text, but a null item is refused.
        if (!node.item(i).isScalar()) wrongType(node, what, "list of strings", &node.item(i), i);
        out.push_back(node.item(i).text);
    }
    return out;
}

Color ValueReader::readColor(const DocNode& node, const ValueName& what) const {
    const char* expected = "colour";
    if (node.isScalar()) {
        // "#rrggbb" or "#rrggbbaa"
        const std::string& t = node.text;
        // In YAML a plain # after a space starts a comment, so the text must be quoted; unquoted,
        // the value arrives as null and is refused further down.
        if ((t.size() != 7 && t.size() != 9) || t[0] != '#') wrongType(node, what, expected);
        float ch[4] = {1, 1, 1, 1};
        // Each step takes the two digits after position i: "#ff8000" gives 255, 128 and 0, stored
        // as 1, about 0.502 and 0. With six digits the fourth channel keeps its 1.
        for (size_t i = 0; i + 1 < t.size(); i += 2) {
            const int hi = hexDigit(t[i + 1]), lo = hexDigit(t[i + 2]);
            if (hi < 0 || lo < 0) wrongType(node, what, expected);
            ch[i / 2] = float(hi * 16 + lo) / 255.f;
        }
        return {ch[0], ch[1], ch[2], ch[3]};
    }
    if (!node.isSequence() || (node.size() != 3 && node.size() != 4)) wrongType(node, what, expected);
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < node.size(); ++i) {
        const DocNode& item = node.item(i);
        if (!number(item, ch[i])) wrongType(node, what, expected, &item, i);
        // List channels are fractions, so [255, 0, 0] stops here at its first item.
        if (ch[i] < 0 || ch[i] > 1) fail(item, what.str() + ": colour channel " + item.text + " is outside 0..1");
    }
    return {ch[0], ch[1], ch[2], ch[3]};
}

// The result is the name's position in enumNames, so the order of that list fixes the values.
// Matching is case-sensitive.
int ValueReader::readEnum(const FieldDesc& field, const DocNode& node, const ValueName& what) const {
    if (!node.isScalar()) wrongType(node, what, "enum");
    for (size_t i = 0; i < field.enumNames.size(); ++i)
        if (field.enumNames[i] == node.text) return int(i);
    std::string names;
    for (const auto& n : field.enumNames) names += (names.empty() ? "" : ", ") + n;
    fail(node, what.str() + ": unknown name '" + node.text + "' (expected one of " + names + ")");
}

RefPath ValueReader::readRef(const DocNode& node, const ValueName& what, const char* expected, int scope,
                             const DocNode* item, size_t index) const {
    const DocNode& n = item ? *item : node;
    // Null is a valid reference with an empty path. It still yields an entry, so a list of
    // references keeps its length and positions.
    if (n.isNull()) return {"", at(n), scope};
    if (!n.isScalar()) wrongType(node, what, expected, item, index);
    return {n.text, at(n), scope};
}

FieldSetting ValueReader::readField(const FieldDesc& field, const DocNode& node, const ValueName& what,
                                    int scope) const {
    FieldSetting s;
    // Only the address is stored, so the descriptor must outlive the setting.
    s.field = &field;
    switch (field.kind) {
        case FieldKind::Bool: s.value = readBool(node, what); break;
        case FieldKind::Int: s.value = readInt(node, what); break;
        case FieldKind::Float: s.value = readFloat(node, what); break;
        case FieldKind::String: s.value = readString(node, what); break;
        case FieldKind::Vector2: {
            float v[2];
            readFloats<2>(node, what, "vector2", v);
            s.value = Vec2(v[0], v[1]);
            break;
        }
        case FieldKind::Vector3: s.value = readVector3(node, what); break;
        case FieldKind::Color: s.value = readColor(node, what); break;
        case FieldKind::Enum: s.value = readEnum(field, node, what); break;
        case FieldKind::Object: s.refs.push_back(readRef(node, what, "object reference", scope)); break;
        case FieldKind::ObjectList: {
            const char* expected = "list of object references";
            // An empty list is fine and leaves no references, but a key with nothing after it is
            // null and is refused.
            if (!node.isSequence()) wrongType(node, what, expected);
            for (size_t i = 0; i < node.size(); ++i)
                s.refs.push_back(readRef(node, what, expected, scope, &node.item(i), i));
            break;
        }
        case FieldKind::FloatList: {
            const char* expected = "list of floats";
            if (!node.isSequence()) wrongType(node, what, expected);
            // Sized up front so that number() can write straight into each element.
            std::vector<float> list(node.size());
            for (size_t i = 0; i < node.size(); ++i)
                if (!number(node.item(i), list[i])) wrongType(node, what, expected, &node.item(i), i);
            s.value = std::move(list);
            break;
        }
        case FieldKind::StringList: s.value = readStringList(node, what); break;
    }
    return s;
}

}  // namespace rw::content
