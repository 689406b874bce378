#pragma once
// What a value is called in messages: "tag", "position of 'Crate'", "GameController.speed". Kept as pieces
// and joined only when a message is written, since nearly every value reads without one.
#include <string>
#include <string_view>

namespace rw::content {

class ValueName {
public:
    /// A name as it stands: "scene", "prefabs".
    ValueName(const char* name) : m_name(name) {}  // NOLINT: implicit, so a plain name reads as it stands
    /// "position of 'Crate'"; `object` must outlive the name.
    static ValueName of(std::string_view key, std::string_view object) { return {key, object, Form::Of}; }
    /// "GameController.speed"; both must outlive the name.
    static ValueName member(std::string_view type, std::string_view field) { return {field, type, Form::Member}; }

    std::string str() const {
        switch (m_form) {
            case Form::Of: return std::string(m_name) + " of '" + std::string(m_owner) + "'";
            case Form::Member: return std::string(m_owner) + "." + std::string(m_name);
            case Form::Plain: break;
        }
        return std::string(m_name);
    }

private:
    enum class Form { Plain, Of, Member };
    ValueName(std::string_view name, std::string_view owner, Form form) : m_name(name), m_owner(owner), m_form(form) {}

    std::string_view m_name;
    std::string_view m_owner;
    Form m_form = Form::Plain;
};

}  // namespace rw::content
