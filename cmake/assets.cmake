# Every asset is linked into the program under its resource name, so no name is ever turned into a path at run time.

# bundle(<resource name> <file>)
function(bundle name file)
    set_property(GLOBAL APPEND PROPERTY BUNDLED_NAMES ${name})
    set_property(GLOBAL APPEND PROPERTY BUNDLED_FILES ${file})
endfunction()

# Pictures are named after their file alone; the folders are only for us.
file(GLOB_RECURSE pictures CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/pictures/*.svg)
foreach(picture IN LISTS pictures)
    cmake_path(GET picture STEM stem)
    bundle(Image/${stem} ${picture})
endforeach()

# One source gives the enciphered language resource and the game's built-in English.
add_executable(language-compiler tools/language_compiler.cpp)
target_link_libraries(language-compiler PRIVATE codec)
target_precompile_headers(language-compiler REUSE_FROM precompiled)
set(language_source ${PROJECT_SOURCE_DIR}/assets/language.txt)
set(language_resource ${PROJECT_BINARY_DIR}/generated/language.json)
set(english_source ${PROJECT_BINARY_DIR}/generated/english.cpp)
add_custom_command(OUTPUT ${language_resource} ${english_source}
    COMMAND language-compiler ${language_source} ${language_resource} ${english_source}
    DEPENDS language-compiler ${language_source})
add_library(english STATIC ${english_source})
target_link_libraries(game PRIVATE english)
bundle(Data/Language ${language_resource})

# Sounds are synthesised from their recipes. The synthesiser is optimised and unchecked in every preset, to be quick.
file(GLOB synthSources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/synth/*.cpp)
add_executable(synth ${synthSources})
target_compile_options(synth PRIVATE -O2 -fno-sanitize=all)
target_link_options(synth PRIVATE -fno-sanitize=all)
target_link_libraries(synth PRIVATE fmt::fmt)

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/sounds)
file(GLOB recipes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sounds/*.sound)
foreach(recipe IN LISTS recipes)
    cmake_path(GET recipe STEM stem)
    set(sound ${PROJECT_BINARY_DIR}/sounds/${stem}.wav)
    add_custom_command(OUTPUT ${sound} COMMAND synth ${recipe} ${sound}
        DEPENDS synth ${recipe} ${PROJECT_SOURCE_DIR}/assets/sounds/instruments.txt)
    bundle(Music/${stem} ${sound})
endforeach()

# The table that scenes/bundle.h declares.
get_property(names GLOBAL PROPERTY BUNDLED_NAMES)
get_property(files GLOBAL PROPERTY BUNDLED_FILES)
set(BLOBS "")
set(ROWS "")
set(index 0)
foreach(name file IN ZIP_LISTS names files)
    string(APPEND BLOBS "BLOB(${index}, \"${file}\")\n")
    string(APPEND ROWS "        {\"${name}\", {blob${index}, blob${index}End}},\n")
    math(EXPR index "${index} + 1")
endforeach()
configure_file(cmake/bundle.cpp.in bundle.cpp @ONLY)
set_source_files_properties(${PROJECT_BINARY_DIR}/bundle.cpp PROPERTIES OBJECT_DEPENDS "${files}")

# The compiler cache does not see the files that the table takes in, and would hand back their old contents.
add_library(bundled-assets STATIC ${PROJECT_BINARY_DIR}/bundle.cpp ${files})
set_target_properties(bundled-assets PROPERTIES CXX_COMPILER_LAUNCHER "")
target_link_libraries(scenes PRIVATE bundled-assets)
