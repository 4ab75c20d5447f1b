#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

// The number handed out for one document, with its control number and the
// numbering resolution of its series.
struct NumeroCorrelativo {
  qint32 Numero = 0;
  QString Prefijo;
  QString Serie;
  bool RequiereControl = false;
  qint32 NumeroControl = 0;
  QString PrefijoControl;
  bool ResolucionActiva = false;
  qint32 ResolucionDesde = 0;
  qint32 ResolucionHasta = 0;
  QString ResolucionNumero;
  QDateTime ResolucionFecha;

  // The prefix followed by the number.
  QString ConPrefijo() const { return Prefijo + QString::number(Numero); }
};
