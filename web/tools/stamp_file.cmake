# Writes one of the page's files with what it takes from the core's table
# stamped in (tools/core_layout.cmake), @COLOUR_Green@ and the like, and the
# page's description as @DESCRIPTION@, and the welcome's first paint's
# style (tools/first_paint.mjs) as @FIRST_PAINT_STYLE@.
#
# With APPENDED, that file's text follows INPUT's, stamped alike.
#
# cmake -DHEADER=core/widgets/layout.h -DDESCRIPTION="..." -DFIRST_PAINT_STYLE_FILE=first_paint.css
#       -DINPUT=web/style.css [-DAPPENDED=web/round_controls.css] -DOUTPUT=site/style.css -P stamp_file.cmake

include(${CMAKE_CURRENT_LIST_DIR}/core_layout.cmake)
read_core_layout(${HEADER})
file(READ ${FIRST_PAINT_STYLE_FILE} FIRST_PAINT_STYLE)
file(READ ${INPUT} text)
if(APPENDED)
    file(READ ${APPENDED} appended_text)
    string(APPEND text "\n${appended_text}")
endif()
# Written only when it changed, as configure_file does.
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "${text}" @ONLY)
