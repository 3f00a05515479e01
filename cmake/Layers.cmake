# The layers as targets: the engine, one library per package, the game, the app. Each target
# compiles against its own folder only and shows its users only what they may include, so an
# include across a layer the wrong way fails to compile (scripts/check-layers.sh names it before
# the build does).
#
# Include roots in the build folder, each holding paths as they are written from src/:
#   include/engine/...             the engine's public headers, one link per file
#   layers/engine/engine           the whole engine (its own compile, the app, tests)
#   layers/packages/<name>/packages/<name>, layers/game/game, layers/app/app
#   layers/wrapped/...             stand-ins of the libraries the engine wraps, each an #error
# src/engine/private-headers.txt says which engine headers and library headers stay inside.

set(BUSGAME_PRIVATE_LIST ${PROJECT_SOURCE_DIR}/src/engine/private-headers.txt)
set(BUSGAME_LAYERS_DIR ${CMAKE_BINARY_DIR}/layers)
set(BUSGAME_PUBLIC_INCLUDE_DIR ${CMAKE_BINARY_DIR}/include)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BUSGAME_PRIVATE_LIST})

# Makes `root`/`path` a link to src/`path` (a folder of one layer).
function(busgame_layer_root root path)
  get_filename_component(parent ${root}/${path} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(REMOVE ${root}/${path})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${path} ${root}/${path} SYMBOLIC)
endfunction()

# The private-list lines of one kind: engine header globs (paths from src/) or library header
# globs (written <like/this.h>), comments and blank lines skipped.
function(busgame_private_patterns out kind)
  file(STRINGS ${BUSGAME_PRIVATE_LIST} lines)
  set(patterns "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "[ \t]+#.*$" "" line "${line}")
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    if(kind STREQUAL "library" AND line MATCHES "^<")
      string(REGEX REPLACE "^<([^>]*)>.*$" "\\1" line "${line}")
      list(APPEND patterns "${line}")
    elseif(kind STREQUAL "engine" AND NOT line MATCHES "^<")
      list(APPEND patterns "${line}")
    endif()
  endforeach()
  set(${out} "${patterns}" PARENT_SCOPE)
endfunction()

# Links every engine header not on the private list into include/engine/.
function(busgame_stage_engine_headers)
  file(REMOVE_RECURSE ${BUSGAME_PUBLIC_INCLUDE_DIR})
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/engine/*.h)
  busgame_private_patterns(patterns engine)
  set(private "")
  foreach(pattern IN LISTS patterns)
    file(GLOB_RECURSE matches RELATIVE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/${pattern})
    list(APPEND private ${matches})
  endforeach()
  foreach(header IN LISTS headers)
    if(header IN_LIST private)
      continue()
    endif()
    get_filename_component(folder ${BUSGAME_PUBLIC_INCLUDE_DIR}/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${header} ${BUSGAME_PUBLIC_INCLUDE_DIR}/${header} SYMBOLIC)
  endforeach()
endfunction()

# Stand-ins for the wrapped libraries' headers that the compiler would otherwise find in
# /usr/include by themselves (<epoxy/gl.h>, <SDL2/SDL.h>, <bullet/...>, <stb/...>): packages and
# the game get these first, so including one stops the build with a message. The others (<SDL.h>,
# <btBulletDynamicsCommon.h>) are not on their include path at all.
function(busgame_stage_wrapped_headers)
  set(dir ${BUSGAME_LAYERS_DIR}/wrapped)
  file(REMOVE_RECURSE ${dir})
  set(headers epoxy/gl.h epoxy/egl.h GLES2/gl2.h GLES3/gl3.h GL/gl.h EGL/egl.h SDL2/SDL.h SDL2/SDL_mixer.h
              SDL2/SDL_ttf.h bullet/btBulletDynamicsCommon.h bullet/btBulletCollisionCommon.h stb/stb_image.h
              stb/stb_image_write.h stb/stb_truetype.h)
  foreach(header IN LISTS headers)
    file(WRITE ${dir}/${header}
         "#error \"<${header}> is wrapped by the engine: use the engine's API (src/engine/private-headers.txt)\"\n")
  endforeach()
endfunction()

# Everything a target of the layers needs: warnings, and its own folder as its include root.
function(busgame_layer_library target path)
  busgame_layer_root(${BUSGAME_LAYERS_DIR}/${path} ${path})
  target_include_directories(${target} PUBLIC ${BUSGAME_LAYERS_DIR}/${path})
  busgame_warnings(${target})
endfunction()

# Keeps the wrapped libraries out of a target above the engine.
function(busgame_wrap_libraries target)
  target_include_directories(${target} BEFORE PRIVATE ${BUSGAME_LAYERS_DIR}/wrapped)
endfunction()

# One package: src/packages/<name>/*.cpp as the library package_<name>, on the engine and the
# packages it names after DEPENDS (scripts/check-layers.sh reads the same list). A package's
# CMakeLists.txt is the one line `busgame_package(<name> [DEPENDS <package>...])`.
function(busgame_package name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "DEPENDS")
  set(target package_${name})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${target} STATIC ${sources})
  busgame_layer_library(${target} packages/${name})
  busgame_wrap_libraries(${target})
  set(depends "")
  foreach(dependency IN LISTS ARG_DEPENDS)
    list(APPEND depends package_${dependency})
  endforeach()
  target_link_libraries(${target} PUBLIC busengine ${depends})
  set_property(GLOBAL APPEND PROPERTY BUSGAME_PACKAGES ${target})
endfunction()
