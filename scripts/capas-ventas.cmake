# The sale floor's areas stand in three layers, and no include runs from a
# lower layer to a higher one (inside a layer the areas may reach each
# other). What a lower area needs from above goes behind a seam the higher
# area installs (RegistroServicios) or moves down.
#
#   cmake -DRAIZ=<checkout> -P scripts/capas-ventas.cmake
#
# Fails when a file includes a header of a higher layer, when a folder of
# sales/ has no layer below, or when windows sit in a ui/ folder of the
# floor itself instead of their area's.

# 1: the sale document: its header, lines, prices, stock checks,
#    composites, returns, services, stored sales and the questions it asks.
set(capa_1 encabezado preguntas lineas modelo precios existencia compuestos devolucion servicios almacen
           clientes costos retenciones)
# 2: the posting: the validation and posting of a sale, payments, cash,
#    accounts, documents and their numbering, the fiscal issue, and the
#    other postings of goods.
set(capa_2 venta posteo pagos caja cuentas cobros comunes documentos numeracion fiscal contexto borrado
           abonados garantia integridad entradas compras aduana ajustes traslados)
# 3: the selling areas: keyboard and touch points of sale, the hub, the back
#    office, the restaurant, web orders, service orders, and the start-up
#    that registers them all (montaje).
set(capa_3 pos pos01 touch backoffice restaurante web atenciones ordenes montaje)

if(NOT RAIZ)
  get_filename_component(RAIZ "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()
set(ventas "${RAIZ}/sales")

foreach(n 1 2 3)
  foreach(a ${capa_${n}})
    set(capa_de_${a} ${n})
  endforeach()
endforeach()

set(fallas "")
if(EXISTS "${ventas}/ui")
  string(APPEND fallas "sales/ui: each area keeps its windows in its own ui/ folder\n")
endif()

file(GLOB areas LIST_DIRECTORIES true RELATIVE "${ventas}" "${ventas}/*")
foreach(a ${areas})
  if(NOT IS_DIRECTORY "${ventas}/${a}" OR a STREQUAL "ui")
    continue()
  endif()
  if(NOT DEFINED capa_de_${a})
    string(APPEND fallas "sales/${a}: the area has no layer in scripts/capas-ventas.cmake\n")
    continue()
  endif()
  file(GLOB_RECURSE fuentes RELATIVE "${ventas}" "${ventas}/${a}/*.h" "${ventas}/${a}/*.cpp")
  foreach(f ${fuentes})
    file(STRINGS "${ventas}/${f}" incluidos REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"]+/[^\"]+\"")
    foreach(l ${incluidos})
      string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" ruta "${l}")
      string(REGEX REPLACE "/.*$" "" otra "${ruta}")
      # Only a header that is really the floor's: other floors have folders
      # of the same names.
      if(otra STREQUAL a OR NOT DEFINED capa_de_${otra} OR NOT EXISTS "${ventas}/${ruta}")
        continue()
      endif()
      if(capa_de_${otra} GREATER capa_de_${a})
        string(APPEND fallas
               "sales/${f}: includes ${ruta} (layer ${capa_de_${otra}}) from layer ${capa_de_${a}}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(fallas)
  message(FATAL_ERROR "The sale floor's layers do not hold:\n${fallas}")
endif()
message(STATUS "The sale floor's layers hold.")
