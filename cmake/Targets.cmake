# Every .cpp below the given folders.
function(sources_in result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# For code that runs every frame or grinds through data: too slow to test when unoptimised.
function(always_optimise target)
  if(NOT QUILLMERE_FLAVOUR STREQUAL "release")
    target_compile_options(${target} PRIVATE -O1)
  endif()
endfunction()

# Shows a source folder inside the build tree, so that an edit needs no build.
function(link_into_build source link)
  get_filename_component(folder ${CMAKE_BINARY_DIR}/${link} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  file(RELATIVE_PATH relative ${folder} ${CMAKE_SOURCE_DIR}/${source})
  file(CREATE_LINK ${relative} ${CMAKE_BINARY_DIR}/${link} SYMBOLIC)
endfunction()
