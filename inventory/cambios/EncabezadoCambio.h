#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

// The header row of a warranty exchange (CambiosPorGarantia). A goods
// document's number above 0 means that direction is posted; -1 until then.
struct EncabezadoCambio {
  qint32 idCambio = 0;  // 0: a new exchange
  QString Inv;
  QDateTime Fecha;
  QString idProveedor;
  QString RealizadoPor;
  qint32 CodigoSalida = -1;
  qint32 CodigoEntrada = -1;
  qint32 TotalPiezas = 0;

  bool SalidaPosteada() const { return CodigoSalida > 0; }
  bool EntradaPosteada() const { return CodigoEntrada > 0; }
  bool Posteado() const { return SalidaPosteada() && EntradaPosteada(); }
};
