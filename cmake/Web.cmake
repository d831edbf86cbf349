# The WebAssembly build: the same sources through Emscripten (scripts/web.sh configures it with
# emcmake into build/web). What differs from the desktop build is set here.
#
# - C++ exceptions are caught as on the desktop (a routine's exception is logged, a failing
#   timer callback ends its pass); the toolchain's default would abort the program instead.
# - The heap grows with the city.
# - The game's code is optimised across its files at link time (-flto): the module a first
#   visit loads is 6 % smaller gzipped than the files optimised one by one.
# - FreeType, HarfBuzz, FriBidi and libunibreak come from BC_WEB_TEXT_PREFIX, where scripts/web.sh installs
#   them built for WebAssembly (target bc_web_text); without them the renderer is left out.
# - tinygltf (for the models, generated and loaded as on the desktop) is the system's header
#   built here (cmake/web/TinyGltf.cpp) where it is installed (libtinygltf-dev,
#   nlohmann-json3-dev): only its header and the JSON library's are copied beside the build,
#   as the host's include directory cannot be mixed with the toolchain's.
# - bc_web_node_program(TARGET) makes a program that node runs as a command: it reads and writes
#   the host's files (`tables --out DIR`, a script file), reads standard input and ends with
#   its exit status. Its module is compiled synchronously at start: node allows that at any
#   size, and the asynchronous path would go through node's fetch, which takes no file path.

add_compile_options(-fexceptions -flto)
add_link_options(-fexceptions -flto -sALLOW_MEMORY_GROWTH=1)

set(BC_WEB_TEXT_PREFIX "${CMAKE_BINARY_DIR}/text/prefix"
    CACHE PATH "FreeType, HarfBuzz, FriBidi and libunibreak built for WebAssembly (scripts/web.sh)")
set(_bc_web_text_libs "${BC_WEB_TEXT_PREFIX}/lib/libharfbuzz.a"
    "${BC_WEB_TEXT_PREFIX}/lib/libfreetype.a" "${BC_WEB_TEXT_PREFIX}/lib/libfribidi.a"
    "${BC_WEB_TEXT_PREFIX}/lib/libunibreak.a")
set(_bc_web_text_found ON)
foreach(lib IN LISTS _bc_web_text_libs)
  if(NOT EXISTS "${lib}")
    set(_bc_web_text_found OFF)
  endif()
endforeach()
if(_bc_web_text_found)
  add_library(bc_web_text INTERFACE)
  target_include_directories(bc_web_text SYSTEM INTERFACE
    "${BC_WEB_TEXT_PREFIX}/include/freetype2" "${BC_WEB_TEXT_PREFIX}/include/harfbuzz"
    "${BC_WEB_TEXT_PREFIX}/include/fribidi" "${BC_WEB_TEXT_PREFIX}/include")
  target_link_libraries(bc_web_text INTERFACE ${_bc_web_text_libs})
  message(STATUS "Text libraries for WebAssembly: ${BC_WEB_TEXT_PREFIX}")
else()
  message(STATUS "No text libraries for WebAssembly in ${BC_WEB_TEXT_PREFIX} "
                 "(bash scripts/web.sh builds them)")
endif()

if(EXISTS /usr/include/tiny_gltf.h AND EXISTS /usr/include/nlohmann/json.hpp)
  set(_bc_gltf_include "${CMAKE_BINARY_DIR}/tinygltf/include")
  file(COPY /usr/include/tiny_gltf.h DESTINATION "${_bc_gltf_include}")
  file(COPY /usr/include/nlohmann DESTINATION "${_bc_gltf_include}")
  add_library(bc_web_tinygltf STATIC "${CMAKE_CURRENT_LIST_DIR}/web/TinyGltf.cpp")
  target_include_directories(bc_web_tinygltf SYSTEM PUBLIC "${_bc_gltf_include}")
  target_compile_definitions(bc_web_tinygltf PUBLIC TINYGLTF_NO_STB_IMAGE
                             TINYGLTF_NO_STB_IMAGE_WRITE TINYGLTF_NO_EXTERNAL_IMAGE)
  target_compile_options(bc_web_tinygltf PRIVATE -w)
  add_library(TinyGLTF::TinyGLTF ALIAS bc_web_tinygltf)
  message(STATUS "tinygltf for WebAssembly: the system's header")
else()
  message(STATUS "No tinygltf header (install libtinygltf-dev nlohmann-json3-dev): no 3D models")
endif()

function(bc_web_node_program target)
  target_link_options(${target} PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
                      -sWASM_ASYNC_COMPILATION=0)
endfunction()
