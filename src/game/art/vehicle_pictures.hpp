#pragma once
// Side views of the game's vehicles in a 200 x 110 point box, wheels on the line y = 100.
#include "platform/sprites/vector_picture.hpp"

namespace gameart::vehicle {

using rw::Color;
using rw::VectorPicture;

VectorPicture drillTruck(Color body);
VectorPicture roadTruck(Color body);
VectorPicture mixerTruck(Color body);
VectorPicture suv(Color body);

}  // namespace gameart::vehicle
