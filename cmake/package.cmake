# The desktop package: what a Linux desktop expects beside the program (the
# desktop entry, icons in the hicolor sizes, AppStream metainfo, a manual page,
# the copyright file and changelog), and CPack's settings for the .deb that
# `./game package` builds. Included by apps/CMakeLists.txt after the program's
# own install rules.
set(WB_HOMEPAGE "https://whiskerbay.org" CACHE STRING "The game's home page (the metainfo's screenshots live under it)")
set(WB_PACKAGE_MAINTAINER "Whisker Bay developers <maintainers@whiskerbay.org>" CACHE STRING
    "The maintainer named in the package")

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(data ${CMAKE_SOURCE_DIR}/platform/sdl/desktop/data)
set(staged ${CMAKE_BINARY_DIR}/package-data)
file(MAKE_DIRECTORY ${staged})

# Icons: the scalable one and PNGs drawn from it in the usual hicolor sizes.
set(icon_sizes 16 22 24 32 48 64 128 256 512)
set(icons)
foreach(size IN LISTS icon_sizes)
  set(png ${staged}/icons/${size}/whiskerbay.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${staged}/icons/${size}
    COMMAND ${WB_RSVG_CONVERT} -w ${size} -h ${size} -f png -o ${png} ${data}/whiskerbay.svg
    DEPENDS ${data}/whiskerbay.svg VERBATIM)
  list(APPEND icons ${png})
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${data}/whiskerbay.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${data}/whiskerbay.desktop DESTINATION share/applications)

# The fonts are the Debian font packages' own files: the assets link to them
# and the package depends on those packages (resources/fonts/fonts.txt).
get_property(font_assets GLOBAL PROPERTY WB_FONT_ASSETS)
set(font_packages)
foreach(font IN LISTS font_assets)
  string(REPLACE "|" ";" fields "${font}")
  list(GET fields 0 name)
  list(GET fields 1 source)
  list(GET fields 2 font_package)
  list(APPEND font_packages ${font_package})
  # A relative link, worked out for the prefix being installed to.
  install(CODE "
    file(RELATIVE_PATH target \${CMAKE_INSTALL_PREFIX}/${WB_INSTALL_ASSETDIR} ${source})
    file(CREATE_LINK \${target} \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${WB_INSTALL_ASSETDIR}/${name} SYMBOLIC)")
endforeach()
list(REMOVE_DUPLICATES font_packages)
list(JOIN font_packages ", " WB_FONT_PACKAGES)

# AppStream metainfo, named for the component's id.
set(metainfo ${staged}/${WB_OWN_APP_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/packaging/whiskerbay.metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION share/metainfo)

# The manual page and the changelog, compressed as Debian wants them (no
# name or time stamp in the gzip header, so the package is reproducible).
find_program(WB_GZIP gzip REQUIRED)
set(manpage ${staged}/whiskerbay.6.gz)
set(changelog ${staged}/changelog.gz)
set(copyright ${staged}/copyright)
add_custom_command(OUTPUT ${manpage}
  COMMAND ${WB_GZIP} -9n -c ${CMAKE_SOURCE_DIR}/packaging/whiskerbay.6 > ${manpage}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/whiskerbay.6)
add_custom_command(OUTPUT ${changelog}
  COMMAND ${WB_GZIP} -9n -c ${CMAKE_SOURCE_DIR}/packaging/changelog > ${changelog}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog)
add_custom_command(OUTPUT ${copyright}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/packaging/make_copyright.py
          ${CMAKE_SOURCE_DIR}/resources/fonts/fonts.txt usr/${WB_INSTALL_ASSETDIR} ${copyright}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/make_copyright.py ${CMAKE_SOURCE_DIR}/resources/fonts/fonts.txt VERBATIM)
add_custom_target(package_data ALL DEPENDS ${icons} ${manpage} ${changelog} ${copyright})
install(FILES ${manpage} DESTINATION share/man/man6)
install(FILES ${changelog} ${copyright} DESTINATION share/doc/whiskerbay)

# The .deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME whiskerbay)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fishing game for young children")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A cartoon cat goes fishing. Pick a boat, a rod and a hook, the better ones
bought with the coins you catch, then sail the map through nine levels: tap
the water to cast, hook the fish and fill the catch bar before the clock
runs out. Single taps, no reading needed, and a grown-up gate in front of
every link that leaves the game.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${WB_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${WB_HOMEPAGE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The libraries the binaries link are found by dpkg-shlibdeps in
# tools/package.sh and handed to CPack in the environment as WB_LIBRARY_DEPENDS: CPack's own
# lookup would also add ldconfig calls for the private library, which needs none.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "\$ENV{WB_LIBRARY_DEPENDS}, ${WB_FONT_PACKAGES}")
# Stripped binaries: the debug symbols stay in the build tree.
set(CPACK_STRIP_FILES ON)
include(CPack)
