# Every dependency comes from Debian's packages (./test.sh installs them).
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(SQLite3 REQUIRED)
pkg_check_modules(JSONCPP REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
# Debian builds cpp-httplib as a library; its flags must match the ones it was built with.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

add_library(thornwick_deps INTERFACE)
target_link_libraries(thornwick_deps INTERFACE
  PkgConfig::JSONCPP PkgConfig::TINYXML2 PkgConfig::SDL2 PkgConfig::MINIZIP
  PkgConfig::HTTPLIB OpenSSL::SSL OpenSSL::Crypto CURL::libcurl ZLIB::ZLIB SQLite::SQLite3)
# Header-only network libraries (cpp-httplib, websocketpp with standalone asio).
target_compile_definitions(thornwick_deps INTERFACE ASIO_STANDALONE _WEBSOCKETPP_CPP11_STL_)
