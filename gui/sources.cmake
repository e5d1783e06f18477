# The GUI sources that belong to the interpreter itself (no Qt), in
# gui/interpreter/: the application object, loading the module, localisation
# and the sending of strings to other programs. The module is gui/module/
# (gui/CMakeLists.txt).
file(GLOB QOR_GUI_CORE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/gui/interpreter/*.cpp)
include(${CMAKE_SOURCE_DIR}/gui/identity.cmake)
set_source_files_properties(${CMAKE_SOURCE_DIR}/gui/interpreter/QorModule.cpp PROPERTIES
  COMPILE_DEFINITIONS "QOR_GUI_BUILD_IDENTITY=\"${QOR_GUI_BUILD_IDENTITY}\"")
