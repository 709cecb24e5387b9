# How everything is compiled: language, warnings, the compiler cache and the one precompiled header.

option(COMETPOP_WERROR "Treat warnings as errors" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave members out on purpose, and g++ 12 sees overlaps and overflows in std::string that
# are not there.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-restrict
    "$<$<AND:$<CXX_COMPILER_ID:GNU>,$<CONFIG:Release>>:-Wno-array-bounds;-Wno-stringop-overflow>" $<$<BOOL:${COMETPOP_WERROR}>:-Werror>)
include_directories(${PROJECT_SOURCE_DIR}/src)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Only headers from outside the project, so that it is built once. Every target shares it, and so must see the same
# definitions when it is read.
add_compile_definitions(FMT_SHARED)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <any> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <random> <ranges>
    <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)

# add_floor(<name> FOLDERS <folder>... [EXCEPT <pattern>]): a library of every source file under the folders.
function(add_floor name)
    cmake_parse_arguments(FLOOR "" "EXCEPT" "FOLDERS" ${ARGN})
    list(TRANSFORM FLOOR_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${FLOOR_FOLDERS})
    if(FLOOR_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${FLOOR_EXCEPT})
    endif()
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
