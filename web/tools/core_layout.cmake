# What the page's own files take from the core's layout table
# (core/widgets/layout.h), read where the web build cannot run the core: the
# window's title as TELVORA_TITLE, the caption of practice's button as
# PRACTICE_CAPTION, and the fixed colours (`rgb`) as COLOUR_Green,
# COLOUR_Navy, ... in "#rrggbb". A table whose form no longer matches fails
# the build.
#
# read_core_layout(path/to/layout.h)

# The text of `NAME = "..."` in the header, into OUT; WHAT names it when
# it is missing.
function(read_layout_text header name out what)
    file(STRINGS ${header} line REGEX "${name} = \"")
    string(REGEX REPLACE ".*${name} = \"([^\"]*)\".*" "\\1" text "${line}")
    if(text STREQUAL "" OR text STREQUAL line)
        message(FATAL_ERROR "No ${what} found in ${header}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(read_core_layout header)
    read_layout_text(${header} windowTitle title "window title")
    set(TELVORA_TITLE "${title}" PARENT_SCOPE)
    read_layout_text(${header} practiceCaption practice "caption of practice's button")
    set(PRACTICE_CAPTION "${practice}" PARENT_SCOPE)

    file(STRINGS ${header} lines REGEX "case Colour::[A-Za-z]+: return \\{[0-9]+, [0-9]+, [0-9]+\\};")
    if(NOT lines)
        message(FATAL_ERROR "No colours found in ${header}")
    endif()
    foreach(line IN LISTS lines)
        string(REGEX MATCH "Colour::([A-Za-z]+): return \\{([0-9]+), ([0-9]+), ([0-9]+)\\}" found "${line}")
        set(hex "#")
        foreach(channel ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4})
            math(EXPR digits "${channel}" OUTPUT_FORMAT HEXADECIMAL)
            string(SUBSTRING "${digits}" 2 -1 digits)
            string(LENGTH "${digits}" length)
            if(length EQUAL 1)
                set(digits "0${digits}")
            endif()
            string(TOLOWER "${digits}" digits)
            string(APPEND hex "${digits}")
        endforeach()
        set(COLOUR_${CMAKE_MATCH_1} "${hex}" PARENT_SCOPE)
    endforeach()
endfunction()
