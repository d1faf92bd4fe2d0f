# Compiler settings of every target, and the functions that declare a deliverable.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

find_program(CMAKE_CXX_COMPILER_LAUNCHER ccache)
if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
    unset(CMAKE_CXX_COMPILER_LAUNCHER CACHE)
endif()

# Debian's own interpreter, which need not be the first on PATH.
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)

# Headers are included by their path from the root: "emulator/engine/link/telnet.h".
include_directories(${PROJECT_SOURCE_DIR})
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wall> $<$<COMPILE_LANGUAGE:CXX>:-Wextra>
                    $<$<COMPILE_LANGUAGE:CXX>:-Werror>)

if(WIN32)
    enable_language(RC)
    # CMake does not ask windres which files a resource script includes, so a changed id would go unnoticed.
    set(CMAKE_DEPFILE_FLAGS_RC "--preprocessor-arg=-MD --preprocessor-arg=-MF<DEP_FILE> --preprocessor-arg=-MT<OBJECT>")
    set(CMAKE_CXX_FLAGS_RELEASE -O2)
    add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX)
    add_link_options(-static)
else()
    set(SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_options(-O1 -gline-tables-only -fno-omit-frame-pointer ${SANITIZERS})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${SANITIZERS})
endif()

set(DIST_DIR ${PROJECT_BINARY_DIR}/dist)

# Puts a program or DLL into the dist folder under the given name.
function(deliver target name)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name} PREFIX "" RUNTIME_OUTPUT_DIRECTORY ${DIST_DIR})
    target_link_options(${target} PRIVATE -s)
endfunction()

# Within emulator/ and ftp/, what only the Windows programs build lies in folders named win32, so that a reader
# can tell the portable core from the rest without this file. Fails the configuration where a source breaks that.
# The folders are those within the source tree, whatever the folders above it are called.
include(${CMAKE_CURRENT_LIST_DIR}/include_rules.cmake)

function(check_source_folders kind)
    foreach(target ${ARGN})
        get_target_property(sources ${target} SOURCES)
        get_target_property(folder ${target} SOURCE_DIR)
        foreach(source ${sources})
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder})
            cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE in_tree)
            string(REGEX MATCH "${windows_only_folder}" windows_only "${in_tree}")
            if(kind STREQUAL "portable" AND windows_only)
                message(SEND_ERROR "${target} is portable, but ${source} lies in a folder of the Windows programs")
            elseif(kind STREQUAL "windows" AND NOT windows_only)
                message(SEND_ERROR "${source} is built only for Windows, so it belongs in a win32 folder")
            endif()
        endforeach()
    endforeach()
endfunction()

# Checks the includes of emulator/ and ftp/ now, and again in each build that follows a change to one of the files.
# The build does so itself, so that an edit does not make CMake configure again.
function(check_includes)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/emulator/*.h ${PROJECT_SOURCE_DIR}/emulator/*.cpp
         ${PROJECT_SOURCE_DIR}/ftp/*.h ${PROJECT_SOURCE_DIR}/ftp/*.cpp)
    sources_to_check(${PROJECT_SOURCE_DIR} relative)
    foreach(file ${relative})
        include_faults(${PROJECT_SOURCE_DIR} ${file} faults)
        foreach(fault ${faults})
            message(SEND_ERROR "${fault}")
        endforeach()
    endforeach()
    set(stamp ${PROJECT_BINARY_DIR}/includes_checked)
    set(rules ${PROJECT_SOURCE_DIR}/cmake/include_rules.cmake)
    add_custom_command(OUTPUT ${stamp} COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DSTAMP=${stamp} -P ${rules}
                       DEPENDS ${files} ${rules} COMMENT "Checking the includes" VERBATIM)
    add_custom_target(includes ALL DEPENDS ${stamp})
endfunction()
