# Game data tables: packs the development table texts into the packed table file, and
# mirrors the asset tree into the application directory so the client finds it there.
#
# Also runs as a script (cmake -P) for the mirror step: SRC and DST name the two trees.
if(CMAKE_SCRIPT_MODE_FILE)
  # file(COPY) skips files whose timestamp already matches, so an unchanged tree costs little.
  file(COPY "${SRC}/" DESTINATION "${DST}")
  return()
endif()

if(NOT TARGET csvpack)
  return()
endif()

set(TABLES_CSV_DIR ${CMAKE_SOURCE_DIR}/assets/bin-assets/pc/Csv)
set(TABLES_CBIN ${APP_DIR}/bin-assets/pc/Bin/csv.cbin)
file(GLOB TABLES_CSV CONFIGURE_DEPENDS ${TABLES_CSV_DIR}/*.csv)

add_custom_command(
  OUTPUT ${TABLES_CBIN}
  COMMAND csvpack --out ${TABLES_CBIN} ${TABLES_CSV_DIR}
  DEPENDS csvpack ${TABLES_CSV}
  COMMENT "Packing the data tables into ${TABLES_CBIN}"
  VERBATIM)
add_custom_target(tables ALL DEPENDS ${TABLES_CBIN})

add_custom_target(app_assets ALL
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/assets/bin-assets -DDST=${APP_DIR}/bin-assets
          -P ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Mirroring assets/bin-assets into ${APP_DIR}/bin-assets"
  VERBATIM)
