# Helpers shared by every folder.
#
# zeb_core_library(NAME DEPS ...)   plain C++ library from the *.cpp of the current folder
# zeb_qt_library(NAME DEPS ...)     Qt library from the *.cpp of the current folder (ui/ folders, windows)
# zeb_gtest(NAME DIR DEPS ...)      one GoogleTest executable from the *.cpp of DIR, registered with ctest
# zeb_qttest(DIR DEPS ...)          one Qt Test executable per *.cpp of DIR, registered with ctest
#
# Sources are picked up by glob so that a new file needs no edit of a shared list.

function(zeb_core_library name)
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB _hdr CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(_src)
    add_library(${name} STATIC ${_src} ${_hdr})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

function(zeb_qt_library name)
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB _hdr CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB _qrc CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  if(_src)
    add_library(${name} STATIC ${_src} ${_hdr} ${_qrc})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN} Qt6::Core Qt6::Gui Qt6::Widgets)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN} Qt6::Core Qt6::Gui Qt6::Widgets)
  endif()
endfunction()

function(zeb_gtest name dir)
  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT _src)
    return()
  endif()
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE ${ARGN} zeb_testsupport GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "ZEB_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
endfunction()

function(zeb_qttest dir)
  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(_file ${_src})
    get_filename_component(_base ${_file} NAME_WE)
    set(_name qt_${_base})
    add_executable(${_name} ${_file})
    target_link_libraries(${_name} PRIVATE ${ARGN} Qt6::Test Qt6::Widgets)
    add_test(NAME ${_name} COMMAND ${_name})
    set_tests_properties(${_name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZEB_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data" TIMEOUT 300)
  endforeach()
endfunction()
