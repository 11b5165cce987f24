# Tables of designated initialisers leave most fields at their defaults, which is no mistake.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror)
# Fused multiply-adds would make a recorded play-through differ between processors.
add_compile_options(-ffp-contract=off)

option(TIDEBOUND_SANITIZED "The build runs under the sanitizers" OFF)
if(TIDEBOUND_SANITIZED)
  # g++ 12 raises these falsely inside the standard library once the code is instrumented.
  add_compile_options(-Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow)
endif()
# g++ 12 reports overlapping copies in plain std::string concatenation.
add_compile_options(-Wno-restrict)

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
