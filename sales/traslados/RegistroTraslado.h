#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

// The header of a stock transfer as its window fills it. The posting
// writes idTraslado and MovimientoRealizado back only after its commit.
struct RegistroTraslado {
  qint32 idTraslado = 0;
  QString idUsuario;
  bool MovimientoRealizado = false;
  QDateTime FechaCreacion;
  QString Observaciones;  // empty: none
  bool Anulado = false;   // state handed to the ledger rows
  QString DBDestino;      // target warehouse in an external database; empty otherwise
  bool Diferido = false;  // waits for the approval of the other inventory
};
