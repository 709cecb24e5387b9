# Everything here comes from the packages in packages.txt. GLM, the JSON library, Boost and CLI11 are headers only.

find_package(PkgConfig REQUIRED)
pkg_check_modules(Desktop REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 freetype2 fontconfig)
# SDL asks for -D_REENTRANT, which means nothing today and would set the engine apart from the precompiled header.
set_property(TARGET PkgConfig::Desktop PROPERTY INTERFACE_COMPILE_OPTIONS "")

find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(GTest REQUIRED)
find_package(rapidcheck REQUIRED)
