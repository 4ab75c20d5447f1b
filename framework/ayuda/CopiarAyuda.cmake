# The help pages travel beside the program, in the folder "ayuda", so an
# installed program and one run from the build folder find them the same way.
file(GLOB_RECURSE VELMORA_PAGINAS_AYUDA CONFIGURE_DEPENDS
     RELATIVE ${CMAKE_CURRENT_LIST_DIR}/paginas ${CMAKE_CURRENT_LIST_DIR}/paginas/*)
set(VELMORA_PAGINAS_AYUDA_COPIADAS)
foreach(_p ${VELMORA_PAGINAS_AYUDA})
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/bin/ayuda/${_p}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_CURRENT_LIST_DIR}/paginas/${_p}
            ${CMAKE_BINARY_DIR}/bin/ayuda/${_p}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/paginas/${_p} VERBATIM)
  list(APPEND VELMORA_PAGINAS_AYUDA_COPIADAS ${CMAKE_BINARY_DIR}/bin/ayuda/${_p})
endforeach()
add_custom_target(velmora_paginas_ayuda ALL DEPENDS ${VELMORA_PAGINAS_AYUDA_COPIADAS})
add_dependencies(VelmoraFramework velmora_paginas_ayuda)
