# Writes OUT, a C++ file defining the function NAME that returns the text of IN
# (cmake -DIN=... -DOUT=... -DNAME=... -P embed_text.cmake).
file(READ ${IN} content)
string(FIND "${content}" ")kiro\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${IN} holds the raw string's end marker")
endif()
file(WRITE ${OUT} "// Made from ${IN}; do not edit.\n#include <string_view>\n\nnamespace game {\nstd::string_view ${NAME}() {\n    static constexpr std::string_view text = R\"kiro(${content})kiro\";\n    return text;\n}\n}  // namespace game\n")
