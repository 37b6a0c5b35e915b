# The game's pictures: every SVG drawing of data/art/ rendered by rsvg-convert (librsvg), one
# render per drawing and one per colour variant of a family (data/art/families.txt), then
# packed by "corvanel-tool art pack" into the sheets that data/art/sheets.txt describes.
# Included by data/CMakeLists.txt once CORVANEL_TOOL is set; the sheets land in
# ${CMAKE_BINARY_DIR}/data/art/ (CORVANEL_ART_SHEETS), the contact sheet in
# ${CMAKE_BINARY_DIR}/art/contact-sheet.png.
find_program(CORVANEL_RSVG_CONVERT rsvg-convert REQUIRED)
set(CORVANEL_ART_SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/art)
set(CORVANEL_ART_RENDER_DIR ${CMAKE_BINARY_DIR}/data/art/render)
set(CORVANEL_ART_SHEET_DIR ${CMAKE_BINARY_DIR}/data/art)
file(MAKE_DIRECTORY ${CORVANEL_ART_RENDER_DIR})

set(CORVANEL_ART_RENDERS)
function(corvanel_render_svg name svg css)
  set(output ${CORVANEL_ART_RENDER_DIR}/${name}.png)
  set(style)
  if(css)
    set(style --stylesheet ${css})
  endif()
  add_custom_command(OUTPUT ${output}
    COMMAND ${CORVANEL_RSVG_CONVERT} ${style} ${svg} -o ${output}
    DEPENDS ${svg} ${css}
    COMMENT "Rendering ${name}"
    VERBATIM)
  set(CORVANEL_ART_RENDERS ${CORVANEL_ART_RENDERS} ${output} PARENT_SCOPE)
endfunction()

file(GLOB svgs CONFIGURE_DEPENDS ${CORVANEL_ART_SOURCE_DIR}/*.svg)
foreach(svg IN LISTS svgs)
  get_filename_component(stem ${svg} NAME_WE)
  corvanel_render_svg(${stem} ${svg} "")
endforeach()

# families.txt: "VARIANT DRAWING CSS..." per line; the CSS restyles the drawing's classes.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CORVANEL_ART_SOURCE_DIR}/families.txt)
file(STRINGS ${CORVANEL_ART_SOURCE_DIR}/families.txt family_lines REGEX "^[a-z]")
foreach(line IN LISTS family_lines)
  string(REGEX MATCH "^([a-z0-9_]+) +([a-z0-9_]+) +(.*)$" matched "${line}")
  if(NOT matched)
    message(FATAL_ERROR "data/art/families.txt: cannot read '${line}'")
  endif()
  set(css ${CMAKE_CURRENT_BINARY_DIR}/art_styles/${CMAKE_MATCH_1}.css)  # written when configuring
  file(CONFIGURE OUTPUT ${css} CONTENT "${CMAKE_MATCH_3}\n" @ONLY)
  corvanel_render_svg(${CMAKE_MATCH_1} ${CORVANEL_ART_SOURCE_DIR}/${CMAKE_MATCH_2}.svg ${css})
endforeach()

# The sheets named by sheets.txt, packed in one step.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CORVANEL_ART_SOURCE_DIR}/sheets.txt)
file(STRINGS ${CORVANEL_ART_SOURCE_DIR}/sheets.txt sheet_lines REGEX "^sheet ")
set(CORVANEL_ART_SHEETS)
foreach(line IN LISTS sheet_lines)
  string(REGEX MATCH "^sheet +([^ ]+)" matched "${line}")
  list(APPEND CORVANEL_ART_SHEETS ${CORVANEL_ART_SHEET_DIR}/${CMAKE_MATCH_1})
endforeach()
add_custom_command(OUTPUT ${CORVANEL_ART_SHEETS}
  COMMAND ${CORVANEL_TOOL} art pack ${CORVANEL_ART_SOURCE_DIR}/sheets.txt ${CORVANEL_ART_RENDER_DIR}
          ${CORVANEL_ART_SHEET_DIR}
  DEPENDS ${CORVANEL_ART_SOURCE_DIR}/sheets.txt ${CORVANEL_ART_RENDERS} ${CORVANEL_TOOL_DEPENDS}
  COMMENT "Packing the sprite sheets"
  VERBATIM)
add_custom_target(corvanel_art_sheets_data ALL DEPENDS ${CORVANEL_ART_SHEETS})
list(APPEND CORVANEL_GENERATED_DATA ${CORVANEL_ART_SHEETS})
