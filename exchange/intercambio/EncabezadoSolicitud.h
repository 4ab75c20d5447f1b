#pragma once
#include <QDate>
#include <QString>

#include "numeros/Monto.h"

// What the header of one request says: the request's day and lot, the
// session, the point and the running program. The caller fills it from the
// exchange client (the point's codes) and from the program (the company
// selected, the version, the schema version, the default tax rate).
struct EncabezadoSolicitud {
  QDate fecha;
  // -1 when the request is about no lot.
  qint32 lote = -1;
  QString sesion;
  QString instanciaDB;
  QString cliente;
  QString sede;
  QString inventario;
  QString funcion;
  qint16 major = 0;
  qint16 minor = 0;
  qint16 revision = 0;
  qint32 versionDB = 0;
  // The default rate of tax class 0 as a fraction (0,16 for 16 %).
  Monto iva;
  QString descripcionCliente;
  QString codigoElementoActual;
  // The company selected in the program, which enters the check value; not
  // necessarily the point's `cliente`.
  QString companiaActual;
};
