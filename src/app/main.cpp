#include "platform/core/engine.hpp"
int main() { rw::Engine e; e.frame(0.016f); return 0; }
