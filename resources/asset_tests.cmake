# Tests of the built assets against manifest.txt, included by every asset
# folder: each folder adds the checks of its own kind, and the first folder
# also adds the checks of the whole manifest.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(WB_ASSET_MANIFEST ${CMAKE_CURRENT_LIST_DIR}/manifest.txt)
set(WB_ASSET_CHECK ${CMAKE_SOURCE_DIR}/tests/assets/check_assets.py)

# wb_asset_test(KIND): this folder's assets were all built, and pass the check of their kind.
function(wb_asset_test kind)
  add_test(NAME assets_${kind}_built
    COMMAND Python3::Interpreter ${WB_ASSET_CHECK} built ${WB_ASSET_MANIFEST} ${WB_ASSET_DIR} ${kind})
  add_test(NAME assets_${kind}_files
    COMMAND Python3::Interpreter ${WB_ASSET_CHECK} ${kind} ${WB_ASSET_MANIFEST} ${WB_ASSET_DIR})
endfunction()

get_property(whole_manifest_tested GLOBAL PROPERTY WB_WHOLE_MANIFEST_TESTED)
if(NOT whole_manifest_tested)
  set_property(GLOBAL PROPERTY WB_WHOLE_MANIFEST_TESTED ON)
  add_test(NAME assets_all_built
    COMMAND Python3::Interpreter ${WB_ASSET_CHECK} built ${WB_ASSET_MANIFEST} ${WB_ASSET_DIR})
  add_test(NAME assets_named_in_code
    COMMAND Python3::Interpreter ${WB_ASSET_CHECK} code ${WB_ASSET_MANIFEST} ${CMAKE_SOURCE_DIR})
  add_test(NAME assets_checker
    COMMAND Python3::Interpreter -B -m unittest check_assets_test
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/assets)
endif()
