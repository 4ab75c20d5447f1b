#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <array>

#include "impresora/ConfiguracionImpresionFiscal.h"
#include "impresora/VentaFiscal.h"
#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

// Everything a printing routine needs, copied on the caller's thread before
// the printer's worker starts: the routine never reads the database or the
// controller while it talks to the printer.
struct PedidoImpresionFiscal {
  VentaFiscal Venta;
  ConfiguracionImpresionFiscal Configuracion;
  bool EsDevolucion = false;
  bool EsNotaDeCreditoPorAnulacion = false;
  // The current rates of tax classes 0, 1 and 2.
  std::array<TasaImpuesto, 3> Tasas{};
  // The invoice a credit note affects.
  qint32 DAF_Numero = 0;
  QString DAF_Prefijo;
  QDateTime DAF_Fecha;
  QString DAF_SerialIF;
  Monto DAF_MontoTotal;
  // A former attempt of the same document failed after the printer started
  // it; NumeroAntes is the last number of its kind before that attempt.
  bool VerificarEmisionPrevia = false;
  qint32 NumeroAntes = -1;
};
