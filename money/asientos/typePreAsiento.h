#pragma once
#include <QString>
#include <QtGlobal>

// The period a set of pre-entries belongs to: a company, the database
// instance and one fortnight of a month (1: days 1 to 15, 2: from the 16th
// to the month's end).
struct typePreAsiento {
  QString idCompania;
  QString InstanciaDB;
  qint32 Anno = 0;
  qint32 Mes = 0;
  qint32 Quincena = 0;
};
