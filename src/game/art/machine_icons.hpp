#pragma once
// The icons of the machines' tools, white in a 100-point box like the toolkit's icons.
#include "platform/sprites/vector_picture.hpp"

namespace gameart::icon {

rw::VectorPicture drill();
rw::VectorPicture cutter();
rw::VectorPicture tipper();

}  // namespace gameart::icon
