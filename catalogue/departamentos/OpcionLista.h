#pragma once
#include <QString>
#include <QtGlobal>

// An entry of a list filled from a table: the text shown and its number.
struct OpcionLista {
  QString texto;
  qint32 valor = 0;
};
