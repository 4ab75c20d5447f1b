#pragma once
#include <QString>

class DocumentoRespuesta;
class clsRenglonESInventario;

// What the request hands the answer processing with a loaded answer: the
// answer itself, the point it is applied for, the server that sent it and
// whether a window may be shown.
struct SolicitudRespuestaVWEB {
  const DocumentoRespuesta* respuesta = nullptr;
  QString compania;
  QString sede;
  QString inventario;
  QString servidor;
  qint32 puerto = 0;
  bool mostrarVentanas = false;
  // The goods-entry lines the answer fills, when the caller gave some.
  clsRenglonESInventario* renglones = nullptr;
};
