find_package(PkgConfig REQUIRED)
pkg_check_modules(desktop_libraries REQUIRED IMPORTED_TARGET sdl2 glesv2 freetype2 libcurl stb)

sources_in(desktop_sources src/platform/desktop)
add_library(desktop STATIC ${desktop_sources})
target_precompile_headers(desktop PRIVATE cmake/pch.h)
target_link_libraries(desktop PUBLIC disk PRIVATE PkgConfig::desktop_libraries)

# The programs find their assets beside themselves.
find_file(EMBERLINE_FONT Quicksand-Bold.ttf REQUIRED
          PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/quicksand)
add_custom_target(assets
    COMMAND ${CMAKE_COMMAND} -E rm -rf assets
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets assets
    COMMAND ${CMAKE_COMMAND} -E copy ${EMBERLINE_FONT} assets/font.ttf)
add_dependencies(disk assets)

add_executable(emberline src/main.cpp)
target_link_libraries(emberline PRIVATE game desktop)
