#pragma once
// Handlers bound in scene files: a target object and the name of a method of one of its components, the way
// buttons, toggles and sliders report to the game's components.
#include <string>

#include "platform/core/object_ref.hpp"
#include "platform/core/type_info.hpp"

namespace rw {

class World;

/// Calls `method` (with `arg` where it takes an int) on every component of the target that has it. A gone
/// target or a method nobody has is one error line naming `who`; false then.
bool callBound(World& world, ObjectRef target, const std::string& method, int arg, const std::string& who);
/// The same for a float value: float methods get it as it is, the others get it rounded (or nothing).
bool callBoundWithFloat(World& world, ObjectRef target, const std::string& method, float value,
                        const std::string& who);
/// Scene check of one binding written as the fields `<field>` (method) and `<field>Target` (object).
void checkBound(const World& world, ObjectRef target, const std::string& method, const std::string& field,
                ContractReport& report);

}  // namespace rw
