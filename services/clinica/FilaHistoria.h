#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

// One history number given to a patient (a row of ServiciosHistorias).
struct FilaHistoria {
  qint32 CodigoHistoria = 0;
  QString idHistoria;
  QDateTime FechaCreacion;
  bool Habilitada = false;
  bool Activa = false;
};
