#pragma once
// Compiling one GLSL stage, shared by the sprite and the model renderers.
#include <string>

namespace backend {

// Compiles a shader stage of `type` (GL_VERTEX_SHADER, GL_FRAGMENT_SHADER) into *out. On
// failure the stage is deleted and *error, when given, says "<what> does not compile: " and
// the driver's log.
bool CompileShader(unsigned type, const char* source, const char* what, unsigned* out, std::string* error);

}  // namespace backend
