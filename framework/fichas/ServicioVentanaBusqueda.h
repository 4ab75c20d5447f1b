#pragma once
#include <QString>
#include <QtGlobal>

#include "RegistroServicios.h"
#include "fichas/PeticionVentanaBusqueda.h"

// The generic search window as the code box and the serial look-up open
// it: by default the program's own search window (tests put a stand-in in
// its place).
class ServicioVentanaBusqueda {
 public:
  virtual ~ServicioVentanaBusqueda() = default;

  // True when the query started. Resultado: the first field of the chosen
  // row (empty when none was chosen); TotalRegistros: the rows the query gave.
  virtual bool MostrarVentanaBusqueda(const PeticionVentanaBusqueda& peticion, QString& Resultado,
                                      qint32& TotalRegistros);
};
