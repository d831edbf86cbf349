// Compiled only, never linked: holds GlApi.h to the system's OpenGL headers. The system's
// declarations are read into a namespace of their own, and each call GlApi.h declares must be
// there with the same type (a call the system's header lacks, or one of another signature,
// does not compile); each value must equal the system's. Built for the desktop against
// GL/glext.h, and with BC_GLES against GLES3/gl3.h (OpenGL ES 3.0) where that is installed.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace system_gl {
#ifdef BC_GLES
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#endif
}  // namespace system_gl

#define BC_GL_API_CHECK 1
#include "renderer/GlApi.h"

#define BC_GL_FUNCTION(result, name, parameters)                                   \
    static_assert(std::is_same_v<decltype(&system_gl::name), decltype(&::name)> && \
                      std::is_same_v<decltype(&::name), result(*) parameters>,     \
                  #name " differs");
#include "renderer/GlApiFunctions.inc"
#undef BC_GL_FUNCTION

#define BC_GL_CONSTANT(name, value) static_assert((name) == (value), #name " differs");
#include "renderer/GlApiConstants.inc"
#undef BC_GL_CONSTANT
