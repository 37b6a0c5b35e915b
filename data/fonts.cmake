# The game's fonts, rendered by "corvanel-tool font" from Debian's DejaVu fonts into
# ${CMAKE_BINARY_DIR}/data/font<N>.font (the font record) and font<N>.png (its texture).
# Included by data/CMakeLists.txt once CORVANEL_TOOL is set.
# Font 0 carries numbers and headings, font 1 panel text, font 2 names and lists
# (the high-score rows are 18 pixels apart).
set(CORVANEL_FONT_SOURCE_DIR /usr/share/fonts/truetype/dejavu)
set(CORVANEL_FONTS
  "0:DejaVuSans-Bold.ttf:22"  # index:file:pixel size
  "1:DejaVuSans.ttf:16"
  "2:DejaVuSans.ttf:14"
)

set(CORVANEL_FONT_OUTPUTS)
foreach(entry IN LISTS CORVANEL_FONTS)
  string(REPLACE ":" ";" font "${entry}")
  list(GET font 0 index)
  list(GET font 1 file)
  list(GET font 2 pixels)
  set(record "${CMAKE_BINARY_DIR}/data/font${index}.font")
  set(texture "${CMAKE_BINARY_DIR}/data/font${index}.png")
  add_custom_command(
    OUTPUT "${record}" "${texture}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/data"
    COMMAND ${CORVANEL_TOOL} font "${CORVANEL_FONT_SOURCE_DIR}/${file}" ${pixels} "${record}" "${texture}"
    DEPENDS "${CORVANEL_FONT_SOURCE_DIR}/${file}" ${CORVANEL_TOOL_DEPENDS}
    COMMENT "Rendering font ${index} (${file}, ${pixels} px)"
    VERBATIM
  )
  list(APPEND CORVANEL_FONT_OUTPUTS "${record}" "${texture}")
endforeach()
add_custom_target(corvanel_fonts ALL DEPENDS ${CORVANEL_FONT_OUTPUTS})
list(APPEND CORVANEL_GENERATED_DATA ${CORVANEL_FONT_OUTPUTS})
