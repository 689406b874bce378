#pragma once
// The icons of the machines' tools and the arm's moves, white in a 100-point box like the toolkit's icons.
#include "platform/sprites/vector_picture.hpp"

namespace gameart::icon {

rw::VectorPicture drill();
rw::VectorPicture cutter();
rw::VectorPicture tipper();
rw::VectorPicture lower();
rw::VectorPicture raise();
rw::VectorPicture swing();

}  // namespace gameart::icon
