find_package(PkgConfig REQUIRED)
pkg_check_modules(desktop_libraries REQUIRED IMPORTED_TARGET sdl2 glesv2 freetype2 libcurl stb)

sources_in(desktop_sources src/platform/desktop)
add_library(desktop STATIC ${desktop_sources})
target_precompile_headers(desktop PRIVATE cmake/pch.h)
target_link_libraries(desktop PUBLIC engine headless PRIVATE PkgConfig::desktop_libraries)
