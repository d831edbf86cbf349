/*
 * Hands one GLSL source to the driver and reads the compile status back at once; the caller owns
 * the shader only on success.
 */
#include "backend/desktop/GlShader.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

namespace backend {

bool CompileShader(unsigned type, const char* source, const char* what, unsigned* out, std::string* error) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Zeroed, so it reads as an empty string if the driver writes nothing.
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        if (error) *error = std::string(what) + " does not compile: " + log;
        glDeleteShader(s);
        return false;
    }
    *out = s;
    return true;
}

}  // namespace backend
