# What a file of emulator/ and ftp/ may include. Outside the Windows programs' folders it is portable: it includes of
# the platform only the C++ standard library, whose headers have no extension, and nothing of a win32 folder.
# The engine and the graphics serve the shell, which stands above them, so they include nothing of it.
#
# A quoted name is looked for as the compiler does, beside the including file and then from the root, and the rules
# apply to the file that it finds, so that "../win32/x.h" and "../../shell/x.h" count as what they are. A quoted name
# that is found in neither place is a header of the platform.
#
# The configuration checks every file once; the build checks them again whenever one changes, without configuring
# again. Run as a script (cmake -DROOT=... -DSTAMP=... -P), it fails on the first file that breaks a rule.

set(windows_only_folder "(^|/)(win32|resources)/")

function(sources_to_check root result)
    file(GLOB_RECURSE files RELATIVE ${root} ${root}/emulator/*.h ${root}/emulator/*.cpp ${root}/ftp/*.h
         ${root}/ftp/*.cpp)
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# The in-tree path of the header that a quoted include finds, or nothing when it finds none in the tree.
function(resolve_quoted root file name result)
    cmake_path(GET file PARENT_PATH folder)
    foreach(base "${root}/${folder}" "${root}")
        cmake_path(APPEND base "${name}" OUTPUT_VARIABLE candidate)
        cmake_path(NORMAL_PATH candidate)
        if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
            cmake_path(IS_PREFIX root "${candidate}" NORMALIZE inside)
            if(inside)
                cmake_path(RELATIVE_PATH candidate BASE_DIRECTORY ${root})
                set(${result} "${candidate}" PARENT_SCOPE)
                return()
            endif()
        endif()
    endforeach()
    set(${result} "" PARENT_SCOPE)
endfunction()

function(include_faults root file result)
    set(faults)
    string(REGEX MATCH "${windows_only_folder}" windows_only "${file}")
    string(REGEX MATCH "^emulator/(engine|graphics)/" below_shell "${file}")
    file(STRINGS ${root}/${file} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${lines})
        if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*)[>\"]")
            continue()
        endif()
        set(quoted "${CMAKE_MATCH_1}")
        set(header "${CMAKE_MATCH_2}")
        string(REGEX MATCH "[<\"][^>\"]*[>\"]" written "${line}")
        set(found "")
        if(quoted STREQUAL "\"")
            resolve_quoted(${root} ${file} "${header}" found)
        endif()
        if(found STREQUAL "")
            # A header of the platform: of the C++ standard library only if its name has no extension.
            if(NOT windows_only AND header MATCHES "\\.[^/]*$")
                list(APPEND faults "${file} is portable, but includes ${written}, a header of the platform")
            endif()
            continue()
        endif()
        # The resource libraries' ids are numbers that the portable code shares; only the win32 folders are closed.
        if(NOT windows_only AND found MATCHES "(^|/)win32/")
            list(APPEND faults "${file} is portable, but includes ${written}, which is for the Windows programs")
        endif()
        if(below_shell AND found MATCHES "^emulator/shell/")
            list(APPEND faults "${file} includes ${written}, but the shell stands above the engine and the graphics")
        endif()
    endforeach()
    set(${result} ${faults} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
    sources_to_check(${ROOT} files)
    set(faults)
    foreach(file ${files})
        include_faults(${ROOT} ${file} found)
        list(APPEND faults ${found})
    endforeach()
    if(faults)
        list(JOIN faults "\n" text)
        message(FATAL_ERROR "${text}")
    endif()
    file(TOUCH ${STAMP})
endif()
