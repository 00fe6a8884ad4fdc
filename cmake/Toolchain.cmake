if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ 12 destroys the temporaries of a co_await expression twice. "
                      "Use clang-19: ./run build, or cmake --preset release.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Thin archives: the libraries never leave the build tree.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# libstdc++ 12's own stable_sort calls a function that it has deprecated.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold -Wl,--as-needed)

if(QUILLMERE_FLAVOUR STREQUAL "release")
  # The libraries' own checks (the JSON values', above all) cost the frame more than the game's work.
  add_compile_options(-O2 -DNDEBUG)
elseif(QUILLMERE_FLAVOUR MATCHES "sanitize|fuzz")
  add_compile_options(-gline-tables-only -fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
else()
  add_compile_options(-gline-tables-only -D_GLIBCXX_ASSERTIONS)
endif()

if(QUILLMERE_FLAVOUR STREQUAL "fuzz")
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # ccache needs both of these to cache sources that use a precompiled header.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
