#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <vector>

#include "impresora/RedondeoTasaFiscal.h"
#include "numeros/Monto.h"

// What one printing attempt leaves for the controller's public variables.
struct ResultadoImpresionFiscal {
  bool OK = false;
  bool FacturaSkipped = false;
  bool PuedeReintentar = true;
  // A failed document: the driver's reason (its last error text).
  QString Motivo;
  bool NumeroCFObtenido = false;
  bool FechaObtenida = false;
  QDateTime Fecha;
  // Below 0 when the printer gave no number: the caller asks for it.
  qint32 NumeroCF = -1;
  qint32 NumeroCFDia = 0;
  qint32 UltimoZ = -1;
  QString NumeroSerialImpresora = QStringLiteral("IF");
  QString RutaArchivoBinario;
  QString ClaseArchivoBinario;
  bool RequiereTimbrado = false;
  bool RequiereCopiaFisica = false;
  bool MismoCorrelativoParaFacturaYNDC = true;
  bool CorrelativoAutomaticoFactura = false;
  bool CorrelativoAutomaticoNC = false;

  // The printer's own totals of the document, for the tax rounding.
  bool TotalesLeidos = false;
  Monto TotalSubTotal;
  Monto TotalImpuesto;

  // The attempt failed after the printer had started the document: it may
  // hold a number already, so the next attempt asks the printer first.
  bool DocumentoIniciado = false;
  // The last number of the document's kind before it (valid with
  // DocumentoIniciado).
  qint32 NumeroAntes = -1;

  // ---- the older printer families (Epson, NPF542, Bematech, VMAX)
  // The rounding is given per rate (RedondeosPorTasa set), in place of the
  // two totals above; an empty list with the flag set stores nothing.
  bool RedondeosPorTasa = false;
  std::vector<RedondeoTasaFiscal> Redondeos;
};
