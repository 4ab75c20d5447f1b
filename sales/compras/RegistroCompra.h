#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"
#include "stock/typeDatosImportacion.h"

// The header of a supplier's document as the purchase window fills it.
// The posting writes idCompra back after its commit (or, inside a caller's
// transaction, after its own writes) and caps DescuentoAlTotal.
struct RegistroCompra {
  qint32 idCompra = 0;
  QString idProveedor;
  QDateTime FechaCreacion;
  QDateTime FechaFactura;
  QDateTime Vencimiento;
  QString RealizadoPor;
  QString Descripcion;
  QString Documento;      // supplier's number; empty for none
  QString NumeroControl;  // empty for none
  Monto SubTotal;         // before tax; negative for a credit note
  Monto AlicuotaImpuesto;
  Monto Total;            // with tax, before the global discount
  bool CreditoFiscal = false;
  bool CreditoFiscalDeducible = false;
  qint32 idEntrada = 0;   // goods movement it comes from; 0 for none
  qint32 TipoDocumento = 0;
  QString DocumentoAfectado;  // empty for none
  QString NumeroPedido;       // empty for none
  Monto DescuentoAlTotal;
  bool OrigenCompra = false;  // an import purchase
  // The import header, written on the row of an import purchase with tax.
  typeDatosImportacion DatosImportacion;
};
