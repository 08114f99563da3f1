# Windows takes the program's icon and its version record from resources
# compiled into the executable.
set(ico ${CMAKE_CURRENT_BINARY_DIR}/${TELVORA_APP_ID}.ico)
telvora_render_icon(256 ${ico})
# The program is built in another directory, which cannot run this
# directory's commands itself.
add_custom_target(telvora_windows_icon DEPENDS ${ico})
add_dependencies(virtuele-telvora telvora_windows_icon)

set(rc ${CMAKE_CURRENT_BINARY_DIR}/virtuele-telvora.rc)
configure_file(virtuele-telvora.rc.in ${rc} @ONLY)
# The resource compiler does not report the icon it reads.
set_source_files_properties(${rc} TARGET_DIRECTORY virtuele-telvora PROPERTIES OBJECT_DEPENDS ${ico})
target_sources(virtuele-telvora PRIVATE ${rc})
set_target_properties(virtuele-telvora PROPERTIES WIN32_EXECUTABLE ON)
