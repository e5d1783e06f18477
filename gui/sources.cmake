# The GUI sources that belong to the interpreter itself (no Qt): the
# application object, loading the module, localisation and the sending of
# strings to other programs. Everything else under gui/ is the Qt module.
set(QOR_GUI_CORE_SOURCES
  ${CMAKE_SOURCE_DIR}/gui/bridge/QorInterface.cpp
  ${CMAKE_SOURCE_DIR}/gui/bridge/QorModule.cpp
  ${CMAKE_SOURCE_DIR}/gui/bridge/QorLocale.cpp
  ${CMAKE_SOURCE_DIR}/gui/bridge/QorMessenger.cpp)
