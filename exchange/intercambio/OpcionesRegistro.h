#pragma once
#include <QString>

// The flags a caller gives one record of a request: they become attributes
// of its `Elemento`.
struct OpcionesRegistro {
  // The child table the service empties for the record (BorrarTablaHijos).
  QString tablaHija;
  bool IgnorarError = false;
  bool SkipPunto = false;
  bool ForzarCampoInstanciaDB = false;
};
