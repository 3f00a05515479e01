# Warnings are errors-in-waiting: keep the build clean of them.
# GCC's -Wshadow=local (a local hiding another local) is the one we want; clang, used for the
# fuzz build, does not know it and gets its closest relative.
function(busgame_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
                                           $<IF:$<CXX_COMPILER_ID:GNU>,-Wshadow=local,-Wshadow>)
endfunction()
