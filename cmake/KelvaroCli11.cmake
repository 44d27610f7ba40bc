# CLI11, the option parser, header-only: as Debian installs it, or in a cross build from a copy of
# its headers alone (the folder they lie in holds the build machine's C headers too).
find_package(CLI11 QUIET CONFIG)
if(NOT TARGET CLI11::CLI11)
  set(KELVARO_CLI11_HEADERS /usr/include/CLI CACHE PATH "CLI11's headers, for cross builds")
  file(COPY ${KELVARO_CLI11_HEADERS} DESTINATION ${CMAKE_BINARY_DIR}/cli11-headers)
  add_library(CLI11::CLI11 INTERFACE IMPORTED)
  target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/cli11-headers)
endif()
