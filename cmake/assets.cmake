# Development asset pipeline: placeholder atlases drawn from their JSON descriptions
# (assets/atlas/<tree path>/<name>.json -> ${APP_DIR}/bin-assets/<tree path>/<name>.png + .xml),
# placeholder sounds likewise (assets/sound/<tree path>/<name>.json -> <name>.wav), the
# game font file, and our packed container (${APP_DIR}/bin-assets/pc/Bin/assets.pack) from
# the loose "Asset" and "Sound" folders. The text sources themselves are mirrored by tables.cmake.
if(NOT TARGET atlasgen OR NOT TARGET assetpack OR NOT TARGET soundgen OR NOT TARGET effectgen)
  return()
endif()

# One build step per description: <tool> --out-dir <folder> <description> writes
# <folder>/<stem>.<ext> for each of `exts`. The made files are appended to `out_var`.
function(_dev_assets_from_descriptions src_dir tool what out_var)
  file(GLOB_RECURSE descriptions CONFIGURE_DEPENDS ${src_dir}/*.json)
  set(made ${${out_var}})
  foreach(desc ${descriptions})
    file(RELATIVE_PATH rel ${src_dir} ${desc})
    get_filename_component(rel_dir ${rel} DIRECTORY)
    get_filename_component(stem ${desc} NAME_WE)
    set(out_dir ${APP_DIR}/bin-assets/${rel_dir})
    set(outputs)
    foreach(ext ${ARGN})
      list(APPEND outputs ${out_dir}/${stem}.${ext})
    endforeach()
    add_custom_command(
      OUTPUT ${outputs}
      COMMAND ${tool} --out-dir ${out_dir} ${desc}
      DEPENDS ${tool} ${desc}
      COMMENT "Making the placeholder ${what} ${rel_dir}/${stem}"
      VERBATIM)
    list(APPEND made ${outputs})
  endforeach()
  set(${out_var} ${made} PARENT_SCOPE)
endfunction()

set(DEV_ASSET_OUTPUTS)
_dev_assets_from_descriptions(${CMAKE_SOURCE_DIR}/assets/atlas atlasgen atlas DEV_ASSET_OUTPUTS png xml)
set(DEV_SOUNDS)
_dev_assets_from_descriptions(${CMAKE_SOURCE_DIR}/assets/sound soundgen sound DEV_SOUNDS wav)
list(APPEND DEV_ASSET_OUTPUTS ${DEV_SOUNDS})

# The game font file the start-up reads: the system CJK font (scripts/deps.sh installs it).
set(DEV_FONT_SOURCE /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
if(EXISTS ${DEV_FONT_SOURCE})
  set(DEV_FONT ${APP_DIR}/bin-assets/font.kiro)
  add_custom_command(
    OUTPUT ${DEV_FONT}
    COMMAND ${CMAKE_COMMAND} -E copy ${DEV_FONT_SOURCE} ${DEV_FONT}
    DEPENDS ${DEV_FONT_SOURCE}
    COMMENT "Copying the game font into ${APP_DIR}/bin-assets"
    VERBATIM)
  list(APPEND DEV_ASSET_OUTPUTS ${DEV_FONT})
else()
  message(WARNING "${DEV_FONT_SOURCE} is missing (package fonts-wqy-microhei): the client will start without its game font")
endif()

# Effect files and model pictures (assets/effects/pc/<name>.json -> ${APP_DIR}/bin-assets/pc/Asset/
# Skill/<effect>.atf and Asset/<picture>.atf); a stamp per description stands for its files.
file(GLOB EFFECT_DESCRIPTIONS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/effects/pc/*.json)
set(DEV_EFFECTS)
foreach(desc ${EFFECT_DESCRIPTIONS})
  get_filename_component(stem ${desc} NAME_WE)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/effect_stamps/${stem}.made)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/effect_stamps
    COMMAND effectgen --out-dir ${APP_DIR}/bin-assets/pc/Asset ${desc}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS effectgen ${desc}
    COMMENT "Making the development effect files and model pictures of ${stem}"
    VERBATIM)
  list(APPEND DEV_EFFECTS ${stamp})
endforeach()
list(APPEND DEV_ASSET_OUTPUTS ${DEV_EFFECTS})

set(PACK_SRC ${CMAKE_SOURCE_DIR}/assets/bin-assets/pc)
file(GLOB_RECURSE PACK_INPUTS CONFIGURE_DEPENDS ${PACK_SRC}/Asset/* ${PACK_SRC}/Sound/*)
set(ASSET_PACK ${APP_DIR}/bin-assets/pc/Bin/assets.pack)
add_custom_command(
  OUTPUT ${ASSET_PACK}
  COMMAND assetpack --out ${ASSET_PACK} ${PACK_SRC}/Asset ${APP_DIR}/bin-assets/pc/Asset ${PACK_SRC}/Sound ${APP_DIR}/bin-assets/pc/Sound
  DEPENDS assetpack ${PACK_INPUTS} ${DEV_SOUNDS} ${DEV_EFFECTS}
  COMMENT "Packing Asset and Sound into ${ASSET_PACK}"
  VERBATIM)
list(APPEND DEV_ASSET_OUTPUTS ${ASSET_PACK})

add_custom_target(dev_assets ALL DEPENDS ${DEV_ASSET_OUTPUTS})

# Tests and benchmarks that load the development tree from the application directory.
# Deferred to the end of the configure step: the tables' targets are made in a file
# included after this one.
function(_dev_assets_link_users)
  foreach(t unit_layout unit_assets unit_screens app_firstload app_devtree app_login app_player app_console_window app_screens_window app_sound_window bench_assets app_client app_layouts app_battle bench_battle bench_battle_screen app_reliability app_channels)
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

# The generators refuse a description with a field of the wrong type with a message
# (not an abort), and write nothing.
if(BUILD_TESTS)
  foreach(tool atlasgen soundgen)
    add_test(NAME ${tool}_refuses_a_field_of_the_wrong_type
             COMMAND ${tool} --out-dir ${CMAKE_CURRENT_BINARY_DIR}/${tool}_refused
                     ${CMAKE_SOURCE_DIR}/tests/tools/${tool}_wrong_type.json)
    set_tests_properties(${tool}_refuses_a_field_of_the_wrong_type PROPERTIES
      PASS_REGULAR_EXPRESSION "a field of the wrong type")
  endforeach()
endif()
