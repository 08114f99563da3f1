# Stamps the page and its service worker with the build's content hash,
# once every other file of the site is in place.
#
# cmake -DSITE=site -DFILES="page.js,style.css,..." -DPAGE=web/index.html -DWORKER=web/sw.js
#       -DHEADER=core/widgets/layout.h -DDESCRIPTION="..." -DFIRST_PAINT_FILE=first_paint.html -P stamp_site.cmake
#
# FILES lists the site's other files, relative to SITE. The hash covers
# them and the two templates, so that any change to the folder gives a new
# hash: the service worker caches the folder under a name carrying it, and
# the page keeps a round only for the build that recorded it. Writes
# SITE/index.html and SITE/sw.js, and removes any other file, left by an
# earlier build: the folder a club uploads is exactly what gets cached.

string(REPLACE "," ";" files "${FILES}")
list(SORT files)
file(GLOB_RECURSE present LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
foreach(file IN LISTS present)
    list(FIND files ${file} listed)
    if(listed EQUAL -1 AND NOT file STREQUAL "index.html" AND NOT file STREQUAL "sw.js")
        message(STATUS "Removing ${SITE}/${file}, which this build does not make")
        file(REMOVE ${SITE}/${file})
    endif()
endforeach()
set(digests "")
foreach(file IN LISTS files)
    file(SHA256 ${SITE}/${file} digest)
    string(APPEND digests "${digest} ${file}\n")
endforeach()
foreach(template IN ITEMS ${PAGE} ${WORKER})
    file(SHA256 ${template} digest)
    get_filename_component(name ${template} NAME)
    string(APPEND digests "${digest} ${name}\n")
endforeach()
string(SHA256 hash "${digests}")
string(SUBSTRING ${hash} 0 16 TELVORA_BUILD)

# What the service worker caches: the folder's address, the page, and
# every other file.
set(TELVORA_FILES "\n  './',\n  'index.html'")
foreach(file IN LISTS files)
    string(APPEND TELVORA_FILES ",\n  '${file}'")
endforeach()
string(APPEND TELVORA_FILES ",\n")

# The page's title and colours are the core's (tools/core_layout.cmake), and
# so is the welcome it shows from its first paint (tools/first_paint.mjs).
include(${CMAKE_CURRENT_LIST_DIR}/core_layout.cmake)
read_core_layout(${HEADER})
file(READ ${FIRST_PAINT_FILE} FIRST_PAINT)
configure_file(${PAGE} ${SITE}/index.html @ONLY)
configure_file(${WORKER} ${SITE}/sw.js @ONLY)
