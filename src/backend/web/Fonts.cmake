# The browser build's fonts (WebFonts.cpp lists them): the desktop's font files cut with
# HarfBuzz's hb-subset to the characters the game can show, the localisation table's, the
# languages' own names and ASCII (numbers, suffixes, durations), into fonts/ of the build
# directory. The cut keeps every
# layout feature, the hinting and the outline of the missing-glyph box, and text draws from it
# as from the whole font (tests/web/WebFontsTest.cpp holds it to that), for which it also keeps
# - the characters the auto-hinter measures each script by (HintingCharacters.txt);
# - the code points of glyphs that shaping reaches through the layout tables: the auto-hinter
#   hints a glyph by the script of its code point, and by a default one without. These are the
#   Latin ligatures (fi, ffl, ...), Devanagari letters with nukta (shaping composes them from
#   the table's two-character spellings) and Arabic's joined forms.
# The fonts of the Latin, Cyrillic and Arabic languages come with the page (burgercity-web.data);
# each other script's font is a package of its own that the page fetches when a language of it
# is first shown (burgercity-fonts-NAME.js and .data, WebFonts.cpp names them). The language
# choice shows every language's name in its own script, so the page also carries a cut of each
# such font to the characters of those names alone (fonts/names/), drawn until the whole one
# has come.
find_program(BC_HB_SUBSET hb-subset NO_CMAKE_FIND_ROOT_PATH)
if(NOT BC_HB_SUBSET)
  message(FATAL_ERROR "hb-subset is missing (install libharfbuzz-bin; scripts/web.sh does)")
endif()
set(BC_WEB_FONTS_DIR ${CMAKE_BINARY_DIR}/fonts)
set(_bc_characters ${PROJECT_SOURCE_DIR}/src/game/data/localization.csv)
set(_bc_hinting_characters ${CMAKE_CURRENT_SOURCE_DIR}/web/HintingCharacters.txt)
set(_bc_code_points 20-7E,FB00-FB06,0958-095F,FE70-FEFF)
# The languages' own names (game/data/Languages.h), one a line: all of them, and those of each
# font's languages (language-names-TAGS.txt) for its cut to them.
file(READ ${PROJECT_SOURCE_DIR}/src/game/data/Languages.h _bc_languages)
string(REGEX MATCHALL "\\{\"[A-Za-z]+\", \"[a-z-]+\", \"[^\"]+\"\\}" _bc_language_rows
       "${_bc_languages}")
if(NOT _bc_language_rows)
  message(FATAL_ERROR "no language's own name found in src/game/data/Languages.h")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/src/game/data/Languages.h ${_bc_hinting_characters})
# Writes FILE with the own names of the languages with these tags (all for "*"), and, for a
# cut to them, the lines of HintingCharacters.txt that hold one of `markers` (the scripts it
# draws them in).
function(_bc_write_names file tags markers)
  set(text "")
  foreach(row IN LISTS _bc_language_rows)
    string(REGEX REPLACE "^.*, \"([a-z-]+)\", \"([^\"]+)\"\\}$" "\\1" tag "${row}")
    string(REGEX REPLACE "^.*, \"([^\"]+)\"\\}$" "\\1" own "${row}")
    if(tags STREQUAL "*" OR "${tag}" IN_LIST tags)
      string(APPEND text "${own}\n")
    endif()
  endforeach()
  if(markers)
    file(STRINGS ${_bc_hinting_characters} lines ENCODING UTF-8)
    foreach(line IN LISTS lines)
      foreach(marker IN LISTS markers)
        string(FIND "${line}" "${marker}" at)
        if(at GREATER -1)
          string(APPEND text "${line}\n")
          break()
        endif()
      endforeach()
    endforeach()
  endif()
  file(WRITE ${file}.new "${text}")
  file(COPY_FILE ${file}.new ${file} ONLY_IF_DIFFERENT)
endfunction()
set(_bc_names_file ${CMAKE_BINARY_DIR}/language-names.txt)
_bc_write_names(${_bc_names_file} "*" "")
set(_bc_names_code_points FB00-FB06,0958-095F,FE70-FEFF)
# file name in fonts/ | Debian's font file (package) | face in that file | the page's package
# that brings it ("-": the page itself) | its languages | the auto-hinter's scripts for its cut to
# their names (a character of each one's line in HintingCharacters.txt)
set(_bc_fonts
    "DejaVuSans.ttf|/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf|0|-||"
    "WenQuanYiMicroHei.ttf|/usr/share/fonts/truetype/wqy/wqy-microhei.ttc|0|burgercity-fonts-cjk|zh-tw,zh-cn,ja,ko|田,个"
    "LohitDevanagari.ttf|/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf|0|burgercity-fonts-deva|hi|o O 0 T,ठ")
set(_bc_cut_fonts "")
set(_bc_first_fonts "")
set(_bc_font_packages "")
foreach(entry IN LISTS _bc_fonts)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 source)
  list(GET fields 2 face)
  list(GET fields 3 package)
  list(GET fields 4 tags)
  list(GET fields 5 markers)
  string(REPLACE "," ";" tags "${tags}")
  string(REPLACE "," ";" markers "${markers}")
  if(NOT EXISTS "${source}")
    message(FATAL_ERROR "${source} is missing (fonts-dejavu-core, fonts-wqy-microhei and "
                        "fonts-lohit-deva hold the fonts; scripts/web.sh installs them)")
  endif()
  add_custom_command(
    OUTPUT ${BC_WEB_FONTS_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${BC_WEB_FONTS_DIR}
    COMMAND ${BC_HB_SUBSET} --font-file=${source} --face-index=${face}
            --text-file=${_bc_characters} --text-file=${_bc_names_file}
            --text-file=${_bc_hinting_characters} --unicodes+=${_bc_code_points}
            --layout-features=* --notdef-outline --output-file=${BC_WEB_FONTS_DIR}/${name}
    DEPENDS ${source} ${_bc_characters} ${_bc_names_file} ${_bc_hinting_characters}
    COMMENT "Cutting ${name} to the game's characters"
    VERBATIM)
  list(APPEND _bc_cut_fonts ${BC_WEB_FONTS_DIR}/${name})
  if(package STREQUAL "-")
    list(APPEND _bc_first_fonts "${BC_WEB_FONTS_DIR}/${name}@/fonts/${name}")
    continue()
  endif()
  list(APPEND _bc_font_packages "${package}|${BC_WEB_FONTS_DIR}/${name}@/fonts/${name}")
  set(names ${CMAKE_BINARY_DIR}/language-names-${name}.txt)
  _bc_write_names(${names} "${tags}" "${markers}")
  add_custom_command(
    OUTPUT ${BC_WEB_FONTS_DIR}/names/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${BC_WEB_FONTS_DIR}/names
    COMMAND ${BC_HB_SUBSET} --font-file=${source} --face-index=${face} --text-file=${names}
            --unicodes+=${_bc_names_code_points} --layout-features=* --notdef-outline
            --output-file=${BC_WEB_FONTS_DIR}/names/${name}
    DEPENDS ${source} ${names}
    COMMENT "Cutting ${name} to the languages' names"
    VERBATIM)
  list(APPEND _bc_cut_fonts ${BC_WEB_FONTS_DIR}/names/${name})
endforeach()
list(APPEND _bc_first_fonts "${BC_WEB_FONTS_DIR}/names@/fonts/names")
add_custom_target(bc_web_fonts ALL DEPENDS ${_bc_cut_fonts})
# The browser game packs the first visit's at its link (burgercity-web.data: a font cut again
# links it again), each "SOURCE@PATH" in the page's file system; the later ones "PACKAGE|SOURCE@PATH".
set_property(GLOBAL PROPERTY BC_WEB_CUT_FONTS ${_bc_cut_fonts})
set_property(GLOBAL PROPERTY BC_WEB_FIRST_FONTS ${_bc_first_fonts})
set_property(GLOBAL PROPERTY BC_WEB_FONT_PACKAGES ${_bc_font_packages})
