# The layer rules of the source tree (scripts/check_layers.sh): asio only in the socket
# layer's .cpp files, a runtime that knows no game, a display tree without the mediator
# map, a network core that names no family, game file access through the runtime, a top
# folder no layer below includes, ground headers that include nothing above them, no
# header include loop.
if(BUILD_TESTS)
  add_test(NAME layers_rules COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/check_layers.sh ${CMAKE_SOURCE_DIR})
endif()
