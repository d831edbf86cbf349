# Embeds a data file into a target as a hex byte array behind a function returning
# std::string_view, so the game ships without loose data files. A hex array survives any
# byte (quotes, backslashes, NUL, invalid UTF-8) where a raw string literal might not.
#
#   bc_embed_file(<target> <input file> <namespace> <function> <header to include>)
#
# The generated .cpp is rebuilt whenever the input changes. This same file is also run in
# script mode (cmake -P) at build time to write that .cpp.

if(CMAKE_SCRIPT_MODE_FILE)
  file(READ "${BC_EMBED_INPUT}" hex HEX)
  string(LENGTH "${hex}" hexLength)
  math(EXPR size "${hexLength} / 2")
  # Sixteen bytes a line keeps the generated file readable (CMake regexes have no {n}).
  set(bytes "")
  set(offset 0)
  while(offset LESS hexLength)
    string(SUBSTRING "${hex}" ${offset} 32 chunk)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," chunk "${chunk}")
    string(APPEND bytes "${chunk}\n    ")
    math(EXPR offset "${offset} + 32")
  endwhile()
  file(WRITE "${BC_EMBED_OUTPUT}.tmp"
"// Generated from ${BC_EMBED_INPUT_NAME} at build time; edit that file instead.
#include \"${BC_EMBED_HEADER}\"

namespace ${BC_EMBED_NAMESPACE} {
namespace {
// One extra zero byte: never an empty array, and the text is NUL-terminated.
const unsigned char kBytes[${size} + 1] = {
    ${bytes}0x00};
}  // namespace

std::string_view ${BC_EMBED_FUNCTION}() { return {reinterpret_cast<const char*>(kBytes), ${size}}; }

}  // namespace ${BC_EMBED_NAMESPACE}
")
  file(RENAME "${BC_EMBED_OUTPUT}.tmp" "${BC_EMBED_OUTPUT}")
  return()
endif()

set(BC_EMBED_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")

function(bc_embed_file target input namespace function header)
  get_filename_component(inputName "${input}" NAME)
  set(output "${CMAKE_CURRENT_BINARY_DIR}/embedded/${function}.cpp")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}"
            "-DBC_EMBED_INPUT=${input}"
            "-DBC_EMBED_INPUT_NAME=${inputName}"
            "-DBC_EMBED_OUTPUT=${output}"
            "-DBC_EMBED_NAMESPACE=${namespace}"
            "-DBC_EMBED_FUNCTION=${function}"
            "-DBC_EMBED_HEADER=${header}"
            -P "${BC_EMBED_SCRIPT}"
    DEPENDS "${input}" "${BC_EMBED_SCRIPT}"
    COMMENT "Embedding ${inputName}"
    VERBATIM)
  target_sources(${target} PRIVATE "${output}")
endfunction()
