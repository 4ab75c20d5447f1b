/*
 * Writes a sale's kitchen tickets as rows of Comandas and hands their printing to
 * ImpresionComandas. CrearComanda and EstablecerNumeroRenglones work on the connection the caller
 * passes, so they belong to its transaction, and a ticket must be created before its line count is
 * set. The printing methods take their database from base_ instead and are meant for after the
 * commit. Failures while saving go back in razon; failures while printing are shown in a message,
 * except in ReintentarPendientes, which only returns the reason.
 */
#include "restaurante/ComandasVenta.h"

#include <QCoreApplication>

#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"
#include "restaurante/ImpresionComandas.h"

ComandasVenta::ComandasVenta(std::function<clsDB*()> base, std::function<QString()> estacion)
    : base_(std::move(base)), estacion_(std::move(estacion)) {}

bool ComandasVenta::CrearComanda(clsDB& db, qint32 idVenta, bool anulacion, qint32& numero, QString& razon) {
  numero = 0;
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  const QString estacion = estacion_ ? estacion_() : QString();
  qint32 n = 0;
  // The row starts with zero lines and zero prints; EstablecerNumeroRenglones fills in the line
  // count later. An insert that runs without adding exactly one row counts as a failure too.
  if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO Comandas (idVenta, Estacion, FechaCreacion, Renglones, "
                                          "NumeroImpresiones, EsAnulacion) VALUES (?, ?, ") +
                               s.AhoraServidor() + QStringLiteral(", 0, 0, ?)"),
                           &n, {idVenta, s.ValorStrg(estacion), anulacion ? 1 : 0}, {.avisarError = false}) ||
      n != 1) {
    razon = QStringLiteral("No se pudo crear la comanda de la venta %1: ").arg(idVenta) + db.UltimoError().text();
    return false;
  }
  // The key must be read on this same connection, right after the insert and before another
  // statement runs on it. On false numero is not a usable ticket number.
  numero = static_cast<qint32>(db.UltimoIdInsertado());
  if (numero > 0) return true;
  razon = QStringLiteral("No se pudo leer el número de la comanda de la venta %1").arg(idVenta);
  return false;
}

bool ComandasVenta::EstablecerNumeroRenglones(clsDB& db, qint32 numero, qint32 renglones, QString& razon) {
  qint32 n = 0;
  // The count of rows changed is checked as well, so a number that matches no ticket fails here
  // and no area is marked for it.
  if (db.EjecutarSQLParam(QStringLiteral("UPDATE Comandas SET Renglones = ? WHERE idComanda = ?"), &n,
                          {renglones, numero}, {.avisarError = false}) &&
      n == 1)
    // The ticket's areas are marked in the same save: an area is never
    // forgotten when a print fails half way.
    return ImpresionComandas::CrearMarcas(db, numero, razon);
  razon = QStringLiteral("No se pudo anotar los renglones de la comanda %1: ").arg(numero) + db.UltimoError().text();
  return false;
}

bool ComandasVenta::ImprimirComandasVenta(qint32 idVenta) {
  clsDB* db = base_ ? base_() : nullptr;
  if (!db) return false;
  QString razon;
  if (ImpresionComandas::ImprimirComandasVenta(*db, idVenta, razon, estacion_ ? estacion_() : QString())) return true;
  // The save committed: the waiter learns that the kitchen is still
  // waiting, and the next save sends it again.
  ServicioMensajes::MsgBox(QStringLiteral("Las comandas de la cuenta %1 no llegaron a todas sus áreas (%2) y se "
                                          "enviarán de nuevo al guardar la cuenta.")
                               .arg(QString::number(idVenta), razon),
                           vb::Exclamation, QCoreApplication::applicationName());
  return false;
}

void ComandasVenta::ImprimirComanda(qint32 numero) {
  clsDB* db = base_ ? base_() : nullptr;
  if (!db) return;
  QString razon;
  if (ImpresionComandas::ImprimirComanda(*db, numero, razon, estacion_ ? estacion_() : QString())) return;
  // Told only now: the save committed long before; the area waits for the
  // next save or for this station's refresh.
  ServicioMensajes::MsgBox(
      QStringLiteral("La comanda %1 no llegó a todas sus áreas (%2). Se enviará de nuevo al guardar la cuenta.")
          .arg(QString::number(numero), razon),
      vb::Exclamation, QCoreApplication::applicationName());
}

bool ComandasVenta::ReintentarPendientes(QString& razon) {
  clsDB* db = base_ ? base_() : nullptr;
  // Without a database nothing is tried and the refresh counts as done, unlike
  // ImprimirComandasVenta, which answers false in the same case.
  if (!db) return true;
  return ImpresionComandas::ImprimirPendientesEstacion(*db, estacion_ ? estacion_() : QString(), razon);
}
