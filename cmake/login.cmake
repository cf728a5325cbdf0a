# The login app tests build the login screens from the development tree in the build's
# application directory.
function(_login_tests_need_dev_tree)
  if(TARGET app_login)
    foreach(dep dev_assets app_assets tables)
      if(TARGET ${dep})
        add_dependencies(app_login ${dep})
      endif()
    endforeach()
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _login_tests_need_dev_tree)
