# GoogleTest for a cross build, compiled from the sources Debian ships (googletest package); it
# names its targets GTest::gtest, GTest::gtest_main and GTest::gmock as find_package(GTest) does.
set(KELVARO_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources for cross builds")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${KELVARO_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
