# The web build (configured with emcmake): the libraries that
# tools/web/build_libs.sh built for WebAssembly, found through their pkg-config
# files and linked by path, and the assets of the desktop build beside it.
set(WB_WEB_LIBS "" CACHE PATH "Prefix of the libraries built for WebAssembly")
set(WB_DESKTOP_BUILD "" CACHE PATH "The desktop build whose assets the web build packs")
if(NOT IS_DIRECTORY "${WB_WEB_LIBS}/lib" OR NOT IS_DIRECTORY "${WB_DESKTOP_BUILD}/assets")
  message(FATAL_ERROR "the web build needs WB_WEB_LIBS and WB_DESKTOP_BUILD (./game web sets both)")
endif()
set(ENV{PKG_CONFIG_LIBDIR} "${WB_WEB_LIBS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
list(APPEND CMAKE_FIND_ROOT_PATH ${WB_WEB_LIBS})
list(APPEND CMAKE_PREFIX_PATH ${WB_WEB_LIBS})
set(WB_ASSET_DIR "${WB_DESKTOP_BUILD}/assets")
# The same assets made smaller for the browser (platform/web's web_assets target).
set(WB_WEB_ASSETS ${CMAKE_BINARY_DIR}/web-assets)

# Header-only libraries come from the Debian packages themselves: a folder of
# links to them, as the sysroot of the WebAssembly compiler has none.
find_path(WB_NLOHMANN_JSON nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/host-headers)
file(CREATE_LINK ${WB_NLOHMANN_JSON}/nlohmann ${CMAKE_BINARY_DIR}/host-headers/nlohmann SYMBOLIC)
include_directories(SYSTEM ${CMAKE_BINARY_DIR}/host-headers)

# emcc's JavaScript optimiser loads its modules from Debian's Node.js folder.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# How a program that draws into a page is linked, the game and the bench's
# wbpeer alike, so both make their canvas and its WebGL context the same way.
# The WebGL layer is not to switch on every extension the browser offers when
# the context is made: each is a round trip to the browser's GPU process
# (about 190 ms in all, on llvmpipe), and SDL's 2D renderer uses none.
set(WB_WEB_PAGE_LINK_OPTIONS
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sMAX_WEBGL_VERSION=2 -sENVIRONMENT=web
    -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0)
# What the page's script calls in the game: the back key and button, the
# sound, the shared save's merge, coming back after a goodbye, a pause while
# the pictures are lost. And what only a test or a timing run reads
# (platform/web/test_probe.cpp), exported by the test build alone.
set(WB_PAGE_CALLS _main _wbBackButton _wbShowBackButton _wbSetSound _wbSaveBuffer _wbMergeSave _wbMergeWritten
    _wbSavesKept _wbComeBack _wbPause)
set(WB_PROBE_CALLS _wbHoldFrames _wbGameTime _wbSceneName _wbNodeX _wbNodeY _wbStoredInt _wbTappableMargin
    _wbCanvasX _wbCanvasY _wbPicturesKnown _wbPicturesDecoded)
