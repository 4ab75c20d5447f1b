#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

// What the registration of a document wrote: the new row's key (or the
// reprinted one's), its number and series, its control number.
struct DocumentoVentaRegistrado {
  qint32 idFactura = 0;
  bool Reimpresion = false;
  qint32 Numero = 0;
  QString PrefijoNumero;
  QString Serie = QStringLiteral("DEF");
  bool TieneControl = false;
  qint32 NumeroControl = 0;
  QString PrefijoNumeroControl;
  QDateTime Fecha;
  QString ResolucionTexto;
};
