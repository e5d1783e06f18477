# The build identity of the seam between the interpreter and the GUI module:
# a hash of the headers both are compiled against, given to the loader and
# to the module's table, so that a module of another build is refused.
set(QOR_GUI_IDENTITY_HEADERS
  ${CMAKE_SOURCE_DIR}/gui/QorSeam.h
  ${CMAKE_SOURCE_DIR}/gui/QorInterface.h
  ${CMAKE_SOURCE_DIR}/runtime/commands.def
  ${CMAKE_SOURCE_DIR}/builtins/builtins.h)
set(QOR_GUI_IDENTITY_TEXT "")
foreach(header ${QOR_GUI_IDENTITY_HEADERS})
  file(SHA256 ${header} digest)
  string(APPEND QOR_GUI_IDENTITY_TEXT "${digest}")
endforeach()
string(SHA256 QOR_GUI_BUILD_IDENTITY "${QOR_GUI_IDENTITY_TEXT}")
string(SUBSTRING "${QOR_GUI_BUILD_IDENTITY}" 0 16 QOR_GUI_BUILD_IDENTITY)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QOR_GUI_IDENTITY_HEADERS})
