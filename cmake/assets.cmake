# Development asset pipeline: placeholder atlases drawn from their JSON descriptions
# (assets/atlas/<tree path>/<name>.json -> ${APP_DIR}/bin-assets/<tree path>/<name>.png + .xml)
# and our packed container (${APP_DIR}/bin-assets/pc/Bin/assets.pack) from the loose
# "Asset" and "Sound" folders. The text sources themselves are mirrored by tables.cmake.
if(NOT TARGET atlasgen OR NOT TARGET assetpack)
  return()
endif()

set(ATLAS_SRC_DIR ${CMAKE_SOURCE_DIR}/assets/atlas)
file(GLOB_RECURSE ATLAS_DESCRIPTIONS CONFIGURE_DEPENDS ${ATLAS_SRC_DIR}/*.json)
set(DEV_ASSET_OUTPUTS)
foreach(desc ${ATLAS_DESCRIPTIONS})
  file(RELATIVE_PATH rel ${ATLAS_SRC_DIR} ${desc})
  get_filename_component(rel_dir ${rel} DIRECTORY)
  get_filename_component(stem ${desc} NAME_WE)
  set(out_dir ${APP_DIR}/bin-assets/${rel_dir})
  add_custom_command(
    OUTPUT ${out_dir}/${stem}.png ${out_dir}/${stem}.xml
    COMMAND atlasgen --out-dir ${out_dir} ${desc}
    DEPENDS atlasgen ${desc}
    COMMENT "Drawing the placeholder atlas ${rel_dir}/${stem}"
    VERBATIM)
  list(APPEND DEV_ASSET_OUTPUTS ${out_dir}/${stem}.png ${out_dir}/${stem}.xml)
endforeach()

set(PACK_SRC ${CMAKE_SOURCE_DIR}/assets/bin-assets/pc)
file(GLOB_RECURSE PACK_INPUTS CONFIGURE_DEPENDS ${PACK_SRC}/Asset/* ${PACK_SRC}/Sound/*)
set(ASSET_PACK ${APP_DIR}/bin-assets/pc/Bin/assets.pack)
add_custom_command(
  OUTPUT ${ASSET_PACK}
  COMMAND assetpack --out ${ASSET_PACK} ${PACK_SRC}/Asset ${PACK_SRC}/Sound
  DEPENDS assetpack ${PACK_INPUTS}
  COMMENT "Packing Asset and Sound into ${ASSET_PACK}"
  VERBATIM)
list(APPEND DEV_ASSET_OUTPUTS ${ASSET_PACK})

add_custom_target(dev_assets ALL DEPENDS ${DEV_ASSET_OUTPUTS})

# Tests and benchmarks that load the development tree from the application directory.
# Deferred to the end of the configure step: the tables' targets are made in a file
# included after this one.
function(_dev_assets_link_users)
  foreach(t unit_layout unit_assets app_firstload bench_assets app_client app_layouts)
    if(TARGET ${t})
      add_dependencies(${t} dev_assets)
      foreach(dep tables app_assets)
        if(TARGET ${dep})
          add_dependencies(${t} ${dep})
        endif()
      endforeach()
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _dev_assets_link_users)
