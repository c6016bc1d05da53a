#pragma once
// OpenGL ES 3.0, linked directly (no loader): the same calls are WebGL2 in the browser build.

#include <GLES3/gl3.h>
