# Splices the statement families of frontend/grammar/*.y into the core
# grammar. Each family file has a declarations section, a line "%%", and its
# rules; they go where the core grammar has the lines "//@FAMILY_DECLARATIONS"
# and "//@FAMILY_RULES". A family's statements hang on the rule name
# `family_statement` (see the core grammar).
file(READ ${CORE} core)
set(decls "")
set(rules "")
foreach(part ${PARTS})
  file(READ ${part} text)
  string(FIND "${text}" "\n%%\n" split)
  if(split EQUAL -1)
    message(FATAL_ERROR "${part}: no %% line between declarations and rules")
  endif()
  string(SUBSTRING "${text}" 0 ${split} d)
  math(EXPR start "${split} + 4")
  string(SUBSTRING "${text}" ${start} -1 r)
  string(APPEND decls "/* from ${part} */\n${d}\n")
  string(APPEND rules "/* from ${part} */\n${r}\n")
endforeach()
string(REPLACE "//@FAMILY_DECLARATIONS" "${decls}" core "${core}")
string(REPLACE "//@FAMILY_RULES" "${rules}" core "${core}")
file(WRITE ${OUT}.tmp "${core}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUT}.tmp ${OUT})
