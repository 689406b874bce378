#pragma once
// White icons in a 100-point box, y down; the collections put them on buttons and panels.
#include "platform/sprites/vector_picture.hpp"

namespace rw::art::icon {

/// A filled arrow head pointing along `dir` with its point at `tip`, for icons drawn elsewhere too.
std::vector<Vec2> arrowHead(Vec2 tip, Vec2 dir, float size);

VectorPicture pause();
VectorPicture play();
VectorPicture replay();
VectorPicture home();
VectorPicture next();
VectorPicture back();
VectorPicture close();
VectorPicture check();
VectorPicture lock();
VectorPicture gear();
VectorPicture music();
VectorPicture speaker();
VectorPicture vibration();
VectorPicture camera();
VectorPicture video();
VectorPicture clock();
VectorPicture shield();
VectorPicture grid();
VectorPicture power();
VectorPicture pedal(bool brake);
VectorPicture steer(bool left);
VectorPicture wheel();
VectorPicture trophy();
VectorPicture info();

}  // namespace rw::art::icon
