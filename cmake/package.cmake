# What a Linux desktop expects beside the program: the desktop entry and the
# AppStream metainfo, both named for the game's id, and icons in the hicolor
# sizes; and the links to the font packages' files. The Debian package
# (debian/) installs these; its manual page, copyright file and changelog are
# debhelper's. Included by apps/CMakeLists.txt after the program's own install
# rules.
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
install(FILES ${data}/whiskerbay.desktop DESTINATION share/applications RENAME ${WB_OWN_APP_ID}.desktop)

# The fonts are the Debian font packages' own files: the assets link to them
# and the package depends on those packages (resources/fonts/fonts.txt).
get_property(font_assets GLOBAL PROPERTY WB_FONT_ASSETS)
foreach(font IN LISTS font_assets)
  string(REPLACE "|" ";" fields "${font}")
  list(GET fields 0 name)
  list(GET fields 1 source)
  # A relative link, worked out for the prefix being installed to.
  install(CODE "
    file(RELATIVE_PATH target \${CMAKE_INSTALL_PREFIX}/${WB_INSTALL_ASSETDIR} ${source})
    file(CREATE_LINK \${target} \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${WB_INSTALL_ASSETDIR}/${name} SYMBOLIC)")
endforeach()

# AppStream metainfo, named for the component's id.
set(metainfo ${staged}/${WB_OWN_APP_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/packaging/whiskerbay.metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION share/metainfo)
add_custom_target(package_data ALL DEPENDS ${icons})
