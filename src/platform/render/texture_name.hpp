#pragma once
// A material's texture: the library name and its id, found once when the name is set, so that drawing sorts,
// batches and binds by the id and never compares or hashes the name.
#include <cstdint>
#include <string>
#include <string_view>

namespace rw {

class TextureName {
public:
    /// The id of "" (no texture: plain white); the library's textures count from 1 in name order.
    static constexpr uint32_t kNone = 0;
    /// Every name the library does not paint; such textures tell themselves apart by their names.
    static constexpr uint32_t kUnknown = UINT32_MAX;

    TextureName() = default;
    TextureName(std::string name);
    TextureName(const char* name) : TextureName(std::string(name)) {}

    const std::string& str() const { return m_name; }
    uint32_t id() const { return m_id; }
    bool empty() const { return m_name.empty(); }

    friend bool operator==(const TextureName& a, const TextureName& b) {
        return a.m_id == b.m_id && (a.m_id != kUnknown || a.m_name == b.m_name);
    }
    friend bool operator<(const TextureName& a, const TextureName& b) {
        if (a.m_id != b.m_id) return a.m_id < b.m_id;
        return a.m_id == kUnknown && a.m_name < b.m_name;
    }

private:
    std::string m_name;
    uint32_t m_id = kNone;
};

/// The id the texture library gives `name` (see TextureName).
uint32_t textureId(std::string_view name);

}  // namespace rw
