# Bitmaps and icons are kept as text, so that a change to one can be reviewed. drawings.py describes the format.

# Converts the drawings in the given text files for the .rc files that the target already has, which name the
# results without a folder:
#
#     add_executable(lamp WIN32 main.cpp lamp.rc)    # lamp.rc: 1 ICON "lamp.ico"
#     target_drawings(lamp icons.txt)
function(target_drawings target)
    set(tool ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/drawings.py)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_drawings)
    set(stamp ${folder}/converted)

    # The folder is emptied first, so that a drawing which was renamed is not found under its old name.
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
        COMMAND ${PYTHON} ${tool} ${folder} ${ARGN}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${tool} ${ARGN}
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        COMMENT "Converting the drawings of ${target}"
        VERBATIM)

    get_target_property(scripts ${target} SOURCES)
    list(FILTER scripts INCLUDE REGEX "\\.rc$")
    set_property(SOURCE ${scripts} APPEND PROPERTY OBJECT_DEPENDS ${stamp})
    set_property(SOURCE ${scripts} APPEND PROPERTY INCLUDE_DIRECTORIES ${folder})
endfunction()
