# Reads what the journeys saw: each screen must have come up in one, and none with a flaw.
# Run with -DREPORTS=<folder> -DJOURNEYS=<names> -P.
cmake_minimum_required(VERSION 3.25)

foreach(journey IN LISTS JOURNEYS)
  file(STRINGS ${REPORTS}/${journey}.txt lines ENCODING UTF-8)
  foreach(line IN LISTS lines)
    if(line MATCHES "^(screen|reached) (.*)")
      list(APPEND ${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
    else()
      string(APPEND problems "  ${journey}: ${line}\n")
    endif()
  endforeach()
endforeach()

if(NOT screen)
  message(FATAL_ERROR "the journeys report no screens")
endif()
list(REMOVE_DUPLICATES screen)
# Nothing opens the older pause menu.
list(REMOVE_ITEM screen ${reached} UI/PausedUI)
foreach(name IN LISTS screen)
  string(APPEND problems "  no journey reaches ${name}\n")
endforeach()

if(problems)
  message(FATAL_ERROR "${problems}")
endif()
