#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>

#include <optional>

// One numbering master (a row of Correlativo) as the numbering card shows
// and saves it, with what was read of the row to tell whether somebody
// changed it before the save.
struct DatosCorrelativo {
  qint32 idDocumento = 0;
  QString Serie;
  QString DescripcionDocumento;
  QString Prefijo;
  qint32 Correlativo = 0;
  bool Manual = false;
  bool ResolucionActiva = false;
  QString ResolucionNumero;
  // Null while the row holds none.
  QDate ResolucionFecha;
  qint32 ResolucionDesde = 0;
  qint32 ResolucionHasta = 0;
  // The taxpayer type of the customers the series numbers for (the customer
  // card's code: 0 non-taxpayer, 1 taxpayer, 2 exporter, 3 exempt); none:
  // every customer.
  std::optional<qint32> TipoCliente;

  // As read: the row's stamp and its next number, which a posting moves
  // without touching the stamp.
  qint32 RWVS = 0;
  qint32 CorrelativoLeido = 0;
};
