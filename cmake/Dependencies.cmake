# The libraries we call. scripts/packages.txt names the Debian packages that hold them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(Freetype REQUIRED)
find_package(GTest REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Protobuf REQUIRED)
find_package(SDL2 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(AmrNb REQUIRED IMPORTED_TARGET opencore-amrnb)
pkg_check_modules(Egl REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(Ffmpeg REQUIRED IMPORTED_TARGET
                  libavcodec libavformat libavutil libswresample libswscale)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(LuaJit REQUIRED IMPORTED_TARGET luajit)
pkg_check_modules(Lz4 REQUIRED IMPORTED_TARGET liblz4)
pkg_check_modules(Pcre2 REQUIRED IMPORTED_TARGET libpcre2-8)
pkg_check_modules(SndFile REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)

find_library(CJSON_LIBRARY lua5.1-cjson REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)

# A package holds a copy of it as "resources/Fonts/Default.ttc".
find_file(SKIFF_DEFAULT_FONT wqy-microhei.ttc REQUIRED PATHS /usr/share/fonts
          PATH_SUFFIXES truetype/wqy DOC "The font of labels that have none of their own")

# JNI's headers and the virtual machine come from the JDK that the Java compiler belongs to.
find_package(Java REQUIRED COMPONENTS Development)
file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
cmake_path(SET JAVA_HOME NORMALIZE ${javac}/../..)
find_package(JNI REQUIRED COMPONENTS JVM)
