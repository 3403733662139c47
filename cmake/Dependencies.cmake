# Every library comes from a Debian package; packages.txt lists them and ./run installs them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(OpenSSL REQUIRED)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(backends REQUIRED IMPORTED_TARGET
    sdl2 SDL2_mixer SDL2_ttf glesv2 libzip libwebp libwebpdemux libwebpmux libcurl libmd libdw zlib)

# What the engine is made of, and the game never sees.
add_library(rt_backends INTERFACE)
target_link_libraries(rt_backends INTERFACE PkgConfig::backends box2d::box2d spdlog::spdlog Threads::Threads)
