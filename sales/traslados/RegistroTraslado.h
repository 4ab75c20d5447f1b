#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

// The header of a stock transfer as its window fills it. The posting
// writes idTraslado, MovimientoRealizado, FechaValidacion and
// idAjusteSistema back only after its commit.
struct RegistroTraslado {
  qint32 idTraslado = 0;
  QString idUsuario;
  bool MovimientoRealizado = false;
  QDateTime FechaCreacion;
  QString Observaciones;  // empty: none
  bool Anulado = false;   // state handed to the ledger rows
  // Code of the external database the target warehouses belong to; empty
  // for a transfer inside this database. With one, the local target rows
  // are left alone: the goods reach that database by its export.
  QString DBDestino;
  bool Diferido = false;  // waits for the approval of the other inventory

  // Out: the server's time the transfer was validated at, which every
  // stock row it changed carries as FechaAjuste.
  QDateTime FechaValidacion;
  // Out: the system adjustment that records the source side.
  qint32 idAjusteSistema = 0;
};
