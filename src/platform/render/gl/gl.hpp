#pragma once
// The one include of the OpenGL ES 3.0 API.
#include <GLES3/gl3.h>
