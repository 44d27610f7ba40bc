# Warnings and sanitizers for our own targets; third-party code is never built with these.

if(KELVARO_SANITIZE STREQUAL "address")
  set(KELVARO_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
elseif(KELVARO_SANITIZE STREQUAL "thread")
  set(KELVARO_SANITIZER_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
elseif(NOT KELVARO_SANITIZE STREQUAL "")
  message(FATAL_ERROR "KELVARO_SANITIZE must be empty, 'address' or 'thread'")
endif()

# A fuzzing build instruments all of our code, so that the fuzzers see coverage in every layer they
# drive and the sanitizers watch it.
if(KELVARO_FUZZ)
  list(APPEND KELVARO_SANITIZER_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
       -fno-omit-frame-pointer)
endif()

if(KELVARO_SANITIZER_FLAGS)
  add_compile_options(${KELVARO_SANITIZER_FLAGS})
  add_link_options(${KELVARO_SANITIZER_FLAGS})
endif()

# MinGW-w64's GCC 12 warns of overlapping copies inside its own string concatenation (a false
# alarm of that version's -Wrestrict), so the warning is off there.
if(WIN32 AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  set(KELVARO_PLATFORM_WARNING_FLAGS -Wno-restrict)
endif()

function(kelvaro_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror ${KELVARO_PLATFORM_WARNING_FLAGS})
endfunction()

# Listing a test program's cases runs it; a cross-built one runs under an emulator, slow to start
# on a loaded machine.
set(KELVARO_TEST_DISCOVERY DISCOVERY_TIMEOUT 300)

# kelvaro_test(<name> SOURCES <files...> LIBS <targets...> [THREADED <gtest filter>]
#              [PROPERTIES <name> <value>...])
# One GoogleTest executable; every TEST becomes a CTest case with the given test properties. The
# cases THREADED selects (those that run code on several threads at once) also carry the label
# "threads", which the ThreadSanitizer build runs.
function(kelvaro_test name)
  cmake_parse_arguments(ARG "" "THREADED" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  kelvaro_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  if(ARG_THREADED)
    gtest_discover_tests(${name} ${KELVARO_TEST_DISCOVERY} TEST_FILTER "-${ARG_THREADED}"
                         PROPERTIES TIMEOUT 300 ${ARG_PROPERTIES})
    gtest_discover_tests(${name} ${KELVARO_TEST_DISCOVERY} TEST_FILTER "${ARG_THREADED}"
                         PROPERTIES TIMEOUT 300 ${ARG_PROPERTIES} LABELS threads)
  else()
    gtest_discover_tests(${name} ${KELVARO_TEST_DISCOVERY} PROPERTIES TIMEOUT 300 ${ARG_PROPERTIES})
  endif()
endfunction()
