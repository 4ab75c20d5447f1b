#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

class clsRenglonFactura;

// What the stock checks of a sale say about a line that stock cannot cover:
// with permission 158 a line of the default lot may go on after a question
// (Cancel goes on and silences the rest of the check); any other line is
// refused with the reason.
class AvisoExistenciaInsuficiente {
 public:
  struct Peticion {
    qint32 renglon = 0;
    QString detalle;
    // The caller already decided the line goes on.
    bool pasarSinAviso = false;
    bool mostrarExistencia = false;
    Monto existencia;
    QString mascaraMoneda = QStringLiteral("#,##0.00");
  };

  // True when the sale must not go on with the line. `sinAvisos` is kept
  // by the caller for the whole check.
  static bool Avisar(const clsRenglonFactura& lineas, const Peticion& p, bool& sinAvisos);
};
