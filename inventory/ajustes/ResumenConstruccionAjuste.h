#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

// What bringing the lines of an adjustment in from the counts or from the
// negative stock came to, told to the user once when the run ends instead
// of once per row.
struct ResumenConstruccionAjuste {
  // The rows could be read; false leaves the collection as it was.
  bool Leido = false;
  // Why they could not be read.
  QString Motivo;
  // Groups read (one per warehouse, item, unit and lot).
  qint32 Filas = 0;
  // Lines appended, and groups that joined a line already held.
  qint32 Agregadas = 0;
  qint32 Condensadas = 0;
  // Items refused, each named once: they require serials, are composite or
  // services, are hidden, have a size pattern (a count holds no cells), have
  // no unit and lot row the line could use, or would leave the range.
  QStringList Seriales;
  QStringList Compuestos;
  QStringList Ocultos;
  QStringList ConPatron;
  QStringList SinUnidad;
  QStringList FueraDeRango;

  qint32 Omitidas() const {
    return static_cast<qint32>(Seriales.size() + Compuestos.size() + Ocultos.size() + ConPatron.size() +
                               SinUnidad.size() + FueraDeRango.size());
  }
};
