/*
 * Finds the known name nearest to a mistyped one by edit distance, ignoring case, and stays silent
 * when none is close or several are equally close.
 */
#include "platform/content/detail/name_suggestion.hpp"

#include <algorithm>
#include <cctype>

namespace rw::content {

namespace {

std::string lower(const std::string& s) {
    std::string out = s;
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Edit distance, two rows; names are short.
size_t distance(const std::string& a, const std::string& b) {
    std::vector<size_t> prev(b.size() + 1), cur(b.size() + 1);
    // Turning an empty prefix into j letters takes j insertions.
    for (size_t j = 0; j <= b.size(); ++j) prev[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        cur[0] = i;
        for (size_t j = 1; j <= b.size(); ++j)
            cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
        std::swap(prev, cur);
    }
    return prev[b.size()];
}

}  // namespace

std::string suggestName(const std::string& wrong, const std::vector<std::string>& known) {
    const std::string w = lower(wrong);
    // One edit is allowed per three letters, between 1 and 3: "scens" allows 1, which is enough to
    // reach "scenes".
    const size_t limit = std::clamp<size_t>(w.size() / 3, 1, 3);
    const std::string* best = nullptr;
    // Starting just past the limit means only names within it can become best. A closer name found
    // later also clears an earlier tie.
    size_t bestDistance = limit + 1;
    bool tie = false;
    for (const std::string& k : known) {
        const size_t d = distance(w, lower(k));
        if (d < bestDistance) {
            best = &k;
            bestDistance = d;
            tie = false;
        } else if (d == bestDistance) {
            tie = true;
        }
    }
    if (!best || tie) return "";
    return " (did you mean '" + *best + "'?)";
}

}  // namespace rw::content
