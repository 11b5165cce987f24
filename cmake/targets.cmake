# Every .cpp below the given folders, apart from a program's main.cpp.
function(tidebound_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One layer of the program: the sources of FOLDERS, standing on the layers in USES.
function(tidebound_layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;USES" ${ARGN})
  tidebound_sources(sources ${LAYER_FOLDERS})
  add_library(tidebound_${name} STATIC ${sources})
  list(TRANSFORM LAYER_USES PREPEND tidebound_)
  target_link_libraries(tidebound_${name} PUBLIC ${LAYER_USES})
endfunction()
