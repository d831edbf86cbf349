# Fails when a file under src/ includes a header of a layer it may not depend on.
#   cmake -DSRC_DIR=<the tree's src/> -P cmake/CheckLayers.cmake
# ctest runs it as the test "layers".
#
# A file belongs to the layer of the longest directory below that holds it, and so does a
# header it includes ("game/art/Pen.h" is game/art's, "game/core/Main.h" is game's). An
# include is allowed when the header lies under one of the directories its layer may use,
# and that directory is at least as deep as the header's own layer: "game" does not open up
# game/art, game/services lets sdk see only the service interfaces. Directories that do not
# exist yet hold no files and are skipped. tests/, bench/ and tools/ may include anything and
# are not checked.
#
#   layer           may include
set(BC_LAYER_RULES
  "engine         : engine"
  "renderer       : engine renderer"
  "game           : engine game game/services"
  "game/services  : engine game/services"
  "game/art       : engine renderer game/art"
  "sdk            : engine game/services sdk"
  "backend        : engine renderer backend"
  "app            : *"
)

if(NOT SRC_DIR)
  message(FATAL_ERROR "CheckLayers: pass -DSRC_DIR=<src directory>")
endif()

set(layers "")
foreach(rule IN LISTS BC_LAYER_RULES)
  if(NOT rule MATCHES "^([a-z/]+) *: *(.*)$")
    message(FATAL_ERROR "CheckLayers: bad rule \"${rule}\"")
  endif()
  set(layer "${CMAKE_MATCH_1}")
  string(REGEX REPLACE " +" ";" allowed "${CMAKE_MATCH_2}")
  list(APPEND layers "${layer}")
  set("allowed_${layer}" "${allowed}")
endforeach()

# The layer of a path relative to src/ (empty when it is in none), into `out`.
function(bc_layer_of path out)
  set(best "")
  set(bestLength 0)
  foreach(layer IN LISTS layers)
    string(LENGTH "${layer}" length)
    string(FIND "${path}" "${layer}/" at)
    if(at EQUAL 0 AND length GREATER bestLength)
      set(best "${layer}")
      set(bestLength ${length})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${SRC_DIR}" "${SRC_DIR}/*.h" "${SRC_DIR}/*.hpp"
     "${SRC_DIR}/*.cpp" "${SRC_DIR}/*.inl")
list(SORT files)
set(errors 0)
foreach(file IN LISTS files)
  bc_layer_of("${file}" layer)
  if(layer STREQUAL "")
    message(SEND_ERROR "${file}: in no layer; add its directory to BC_LAYER_RULES")
    math(EXPR errors "${errors} + 1")
    continue()
  endif()
  set(allowed "${allowed_${layer}}")
  if(allowed STREQUAL "*")
    continue()
  endif()
  file(STRINGS "${SRC_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "include[ \t]*[\"<]([^\">]+)[\">]")
      continue()
    endif()
    set(header "${CMAKE_MATCH_1}")
    bc_layer_of("${header}" target)
    if(target STREQUAL "")
      continue()  # the standard library or a third party's
    endif()
    string(LENGTH "${target}" targetLength)
    set(ok FALSE)
    foreach(dir IN LISTS allowed)
      string(LENGTH "${dir}" dirLength)
      string(FIND "${header}" "${dir}/" at)
      if(at EQUAL 0 AND NOT dirLength LESS targetLength)
        set(ok TRUE)
      endif()
    endforeach()
    if(NOT ok)
      string(REPLACE ";" ", " allowedText "${allowed}")
      message(SEND_ERROR "src/${file}: includes \"${header}\" (${target}); ${layer} may "
                         "include only ${allowedText}")
      math(EXPR errors "${errors} + 1")
    endif()
  endforeach()
endforeach()

list(LENGTH files count)
if(errors GREATER 0)
  message(FATAL_ERROR "layers: ${errors} include(s) against the layers in ${count} files")
endif()
message(STATUS "layers: ${count} files include only what their layer may")
