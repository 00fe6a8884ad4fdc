# Two runs with one seed must give the same output, and another seed a different one. Run with -DDRIVE=<program> -P.
function(drive seed result)
  execute_process(COMMAND ${DRIVE} --seed ${seed} ${CMAKE_CURRENT_LIST_DIR}/repeats.drive
                  OUTPUT_VARIABLE output ERROR_VARIABLE log RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the run with seed ${seed} failed:\n${log}")
  endif()
  set(${result} "${output}" PARENT_SCOPE)
endfunction()

drive(7 first)
drive(7 second)
drive(8 other)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "one seed gave two outputs:\n${first}\n${second}")
endif()
if(first STREQUAL other)
  message(FATAL_ERROR "the seed makes no difference")
endif()
