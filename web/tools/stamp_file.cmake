# Writes one of the page's files with what it takes from the core's table
# stamped in (tools/core_layout.cmake), @COLOUR_Green@ and the like, and the
# page's description as @DESCRIPTION@.
#
# cmake -DHEADER=core/layout.h -DDESCRIPTION="..." -DINPUT=web/style.css -DOUTPUT=site/style.css
#       -P stamp_file.cmake

include(${CMAKE_CURRENT_LIST_DIR}/core_layout.cmake)
read_core_layout(${HEADER})
configure_file(${INPUT} ${OUTPUT} @ONLY)
