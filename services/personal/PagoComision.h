#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

// A stored commission payment (PagosComisiones) as the search lists it.
struct PagoComision {
  qint32 idPagoComision = 0;
  QString idCompania;
  QString idPersonal;
  QString Nombre;  // the staff member's, empty when there is none
  QDateTime FechaCreacion;
};
