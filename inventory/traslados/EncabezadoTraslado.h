#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "traslados/RegistroTraslado.h"

// The document row of a stored transfer, as a window shows it.
struct EncabezadoTraslado {
  RegistroTraslado Registro;
  QString Inv;
  QString idCompania;
  QString idSedeCompania;
  qint32 idLoteTransporte = 0;  // 0: none
  bool RenglonesArchivados = false;
  bool Borrador = false;
  bool Entregado = false;
  // The other inventory approved the request and made its entry; false
  // where the database has no such column yet.
  bool OrdenDeEntradaCreada = false;
  qint32 DesdeVentanaSerial = -1;  // -1: none
  QDateTime FechaValidacion;        // invalid: not validated
  qint32 RWVS = 0;
};
