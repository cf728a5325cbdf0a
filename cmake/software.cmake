# The client on SDL's software renderer presenting through the X window's framebuffer (no
# OpenGL at all), under xvfb-run, checked from a screenshot. Needs the development assets.
include(${CMAKE_SOURCE_DIR}/cmake/scripts/TestHelpers.cmake)
if(BUILD_TESTS AND TARGET app_software_window)
  needs_dev_tree(app_software_window)
  add_window_test(xvfb_software app_software_window 120 "SDL_RENDER_DRIVER=software" "SDL_FRAMEBUFFER_ACCELERATION=0")
endif()
