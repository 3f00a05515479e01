# Every library comes from Debian; scripts/setup.sh installs them.
find_package(PkgConfig REQUIRED)
find_package(nlohmann_json 3.10 CONFIG REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)  # stb_image and stb_image_write; the code is in libstb
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)  # GL ES 3 entry points, also under EGL
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
# Recast/Detour ships neither a CMake config nor a .pc file on Debian: find it by hand.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(part Recast Detour)
  find_library(RECAST_${part}_LIBRARY ${part} REQUIRED)
  add_library(Recast::${part} UNKNOWN IMPORTED)
  set_target_properties(Recast::${part} PROPERTIES IMPORTED_LOCATION ${RECAST_${part}_LIBRARY}
                                                   INTERFACE_INCLUDE_DIRECTORIES ${RECAST_INCLUDE_DIR})
endforeach()
if(BUSGAME_BUILD_TESTS)
  find_package(GTest CONFIG REQUIRED)
endif()
if(BUSGAME_BUILD_BENCH)
  find_package(benchmark CONFIG REQUIRED)
endif()
