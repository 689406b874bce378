#pragma once
// The content module's public surface: YAML scene files and their build list, where content lives, and the
// scene contract check. The formats are described in content/README.md.
#include "platform/content/build_list.hpp"
#include "platform/content/content_error.hpp"
#include "platform/content/content_root.hpp"
#include "platform/content/scene_checker.hpp"
#include "platform/content/yaml_scene_reader.hpp"
