#pragma once
// The part of OpenGL the renderer calls, declared here instead of taken from the system's GL
// headers. It is the common subset of desktop OpenGL 3.3 core and OpenGL ES 3.0 as WebGL 2
// offers it; the few calls only the desktop has are declared only without BC_GLES, so a
// renderer built with BC_GLES (the browser) fails to compile where it would call one. The
// desktop links them from the system's libGL, a browser build from its WebGL bindings.
//
// The names, values and signatures are OpenGL's own. check/GlApiCheck.cpp compares every one
// of them with the system's headers at build time (desktop and, where installed, ES 3.0).
//
// One call list and one value list (GlApiFunctions.inc, GlApiConstants.inc) feed both.
#include <cstddef>
#include <cstdint>

using GLenum = unsigned int;
using GLbitfield = unsigned int;
using GLboolean = unsigned char;
using GLubyte = unsigned char;
using GLchar = char;
using GLint = int;
using GLuint = unsigned int;
using GLsizei = int;
using GLfloat = float;
using GLsizeiptr = std::ptrdiff_t;
using GLuint64 = std::uint64_t;

extern "C" {
#define BC_GL_FUNCTION(result, name, parameters) result name parameters;
#include "renderer/GlApiFunctions.inc"
#undef BC_GL_FUNCTION
}

// The check compares the values against the system's macros of the same names.
#ifndef BC_GL_API_CHECK
#define BC_GL_CONSTANT(name, value) inline constexpr GLenum name = value;
#include "renderer/GlApiConstants.inc"
#undef BC_GL_CONSTANT
#endif
