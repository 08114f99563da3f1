# Writes one of the page's files with the core's colours stamped in
# (tools/core_colours.cmake), @COLOUR_Green@ and the like, and the page's
# description as @DESCRIPTION@.
#
# cmake -DHEADER=core/layout.h -DDESCRIPTION="..." -DINPUT=web/style.css -DOUTPUT=site/style.css
#       -P stamp_file.cmake

include(${CMAKE_CURRENT_LIST_DIR}/core_colours.cmake)
read_core_colours(${HEADER})
configure_file(${INPUT} ${OUTPUT} @ONLY)
