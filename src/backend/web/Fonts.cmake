# The browser build's fonts (WebFonts.cpp lists them): the desktop's font files cut with
# HarfBuzz's hb-subset to the characters the game can show, the localisation table's and ASCII
# (numbers, suffixes, durations), into fonts/ of the build directory. The cut keeps every
# layout feature, the hinting and the outline of the missing-glyph box, and text draws from it
# as from the whole font (tests/web/WebFontsTest.cpp holds it to that), for which it also keeps
# - the characters the auto-hinter measures each script by (HintingCharacters.txt);
# - the code points of glyphs that shaping reaches through the layout tables: the auto-hinter
#   hints a glyph by the script of its code point, and by a default one without. These are the
#   Latin ligatures (fi, ffl, ...), Devanagari letters with nukta (shaping composes them from
#   the table's two-character spellings) and Arabic's joined forms.
find_program(BC_HB_SUBSET hb-subset NO_CMAKE_FIND_ROOT_PATH)
if(NOT BC_HB_SUBSET)
  message(FATAL_ERROR "hb-subset is missing (install libharfbuzz-bin; scripts/web.sh does)")
endif()
set(BC_WEB_FONTS_DIR ${CMAKE_BINARY_DIR}/fonts)
set(_bc_characters ${PROJECT_SOURCE_DIR}/src/game/data/localization.csv)
set(_bc_hinting_characters ${CMAKE_CURRENT_SOURCE_DIR}/web/HintingCharacters.txt)
set(_bc_code_points 20-7E,FB00-FB06,0958-095F,FE70-FEFF)
# file name in fonts/ | Debian's font file (package) | face in that file
set(_bc_fonts
    "DejaVuSans.ttf|/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf|0"
    "WenQuanYiMicroHei.ttf|/usr/share/fonts/truetype/wqy/wqy-microhei.ttc|0"
    "LohitDevanagari.ttf|/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf|0")
set(_bc_cut_fonts "")
foreach(entry IN LISTS _bc_fonts)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 source)
  list(GET fields 2 face)
  if(NOT EXISTS "${source}")
    message(FATAL_ERROR "${source} is missing (fonts-dejavu-core, fonts-wqy-microhei and "
                        "fonts-lohit-deva hold the fonts; scripts/web.sh installs them)")
  endif()
  add_custom_command(
    OUTPUT ${BC_WEB_FONTS_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${BC_WEB_FONTS_DIR}
    COMMAND ${BC_HB_SUBSET} --font-file=${source} --face-index=${face}
            --text-file=${_bc_characters} --text-file=${_bc_hinting_characters}
            --unicodes+=${_bc_code_points} --layout-features=* --notdef-outline
            --output-file=${BC_WEB_FONTS_DIR}/${name}
    DEPENDS ${source} ${_bc_characters} ${_bc_hinting_characters}
    COMMENT "Cutting ${name} to the game's characters"
    VERBATIM)
  list(APPEND _bc_cut_fonts ${BC_WEB_FONTS_DIR}/${name})
endforeach()
add_custom_target(bc_web_fonts ALL DEPENDS ${_bc_cut_fonts})
# The browser game packs them at its link (burgercity-web.data): a font cut again links it again.
set_property(GLOBAL PROPERTY BC_WEB_CUT_FONTS ${_bc_cut_fonts})
