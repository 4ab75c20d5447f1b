#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// An open restaurant account as a list of accounts to choose from shows it:
// its number, ambient, table, the user it is kept under, when it was opened
// and its total.
struct CuentaAbierta {
  qint32 idVenta = 0;
  QString Ambiente;
  QString Mesa;
  QString idUsuario;
  QDateTime FechaCreacion;
  Monto GranTotal;
};
