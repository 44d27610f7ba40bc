# cmake --install: the programs, the plug-in bundles, the window's bitmaps and the documentation
# in the usual places under the prefix (/usr/local unless told otherwise).
include(GNUInstallDirs)

set(KELVARO_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR}/kelvaro)

# The host program finds its engine library in the project's own library folder.
install(TARGETS kelvaro-host RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS kelvaro_engine LIBRARY DESTINATION ${KELVARO_INSTALL_LIBDIR})
set_target_properties(kelvaro-host PROPERTIES INSTALL_RPATH "$ORIGIN/../${KELVARO_INSTALL_LIBDIR}")

install(TARGETS kelvaro-analyze RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The installed analyzer looks for the bitmaps here, relative to itself.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/meter/resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kelvaro/resources
        FILES_MATCHING PATTERN "bmp*.png" PATTERN "tests" EXCLUDE)

install(DIRECTORY $<TARGET_PROPERTY:Kelvaro,KELVARO_BUNDLE_DIR> DESTINATION ${KELVARO_INSTALL_LIBDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/lv2/bundle/Kelvaro.lv2 DESTINATION ${CMAKE_INSTALL_LIBDIR}/lv2)

# Laid out as in the sources, so that the README's links and pictures hold.
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES host/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR}/host)
install(FILES lv2/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR}/lv2)
install(DIRECTORY docs DESTINATION ${CMAKE_INSTALL_DOCDIR} FILES_MATCHING PATTERN "*.png")
