#include "restaurante/AperturaMesa.h"

#include "clsDB.h"
#include "clsRecordset.h"

QString AperturaMesa::MensajeMesaOcupada(const QString&) {
  return QStringLiteral("Esta mesa no se encuentra disponible");
}

bool AperturaMesa::Abrir(clsDB& db, const Solicitud& s, Resultado& resultado, QString& razon,
                         const AvisoPaso& alPaso) {
  resultado = {};
  razon.clear();
  if (s.Ambiente.trimmed().isEmpty() || s.Mesa.trimmed().isEmpty()) {
    razon = QStringLiteral("Debe indicar el ambiente y la mesa de la cuenta");
    return false;
  }
  // An opening the server undid (a deadlock) runs again from the start, a
  // few times; a table another station holds is no deadlock.
  Resultado r;
  const clsDB::FinTransaccion fin = db.EjecutarTransaccion(
      [&] {
        r = {};
        razon.clear();
        return abrirDentro(db, s, r, razon, alPaso);
      },
      kIntentos);
  if (fin == clsDB::FinTransaccion::Confirmada) {
    if (!r.Existente && alPaso) alPaso(Paso::Confirmado);
    // Adopted only now: the transaction committed.
    resultado = r;
    return true;
  }
  if (fin != clsDB::FinTransaccion::Fallida || razon.isEmpty()) razon = db.UltimoError().text();
  return false;
}

bool AperturaMesa::abrirDentro(clsDB& db, const Solicitud& s, Resultado& r, QString& razon,
                               const AvisoPaso& alPaso) {
  const clsSQLSyntaxEngine& sx = db.Sintaxis();
  auto paso = [&](Paso p) {
    if (alPaso) alPaso(p);
  };
  paso(Paso::Inicio);
  auto fallar = [&](const QString& porQue) {
    razon = porQue;
    return false;
  };
  auto errorDB = [&]() { return fallar(db.UltimoError().text()); };
  // The table's own row is locked first (an update that changes nothing),
  // so a second station opening it waits here until the first one's
  // account is committed or undone, and then sees that account below.
  qint32 bloqueadas = 0;
  if (!db.EjecutarSQLParam(QStringLiteral("UPDATE Mesas SET Activa = Activa WHERE idMesa = ? AND idAmbiente = ? AND "
                                          "Activa = ") +
                               sx.sTrue(),
                           &bloqueadas, {s.Mesa, s.Ambiente}, {.avisarError = false}))
    return errorDB();
  if (bloqueadas != 1)
    return fallar(QStringLiteral("La mesa %1 no está disponible en el ambiente %2").arg(s.Mesa, s.Ambiente));
  clsRecordset rs;
  paso(Paso::Mesa);
  // A claim whose account was completed, annulled or taken out of the
  // accounts no longer holds the table.
  if (!db.EjecutarSQLParam(QStringLiteral("DELETE FROM MesasOcupadas WHERE idAmbiente = ? AND idMesa = ? AND "
                                          "idVenta IN (SELECT idVenta FROM Ventas WHERE VentaRealizada = ") +
                               sx.sTrue() + QStringLiteral(" OR Anulado = ") + sx.sTrue() +
                               QStringLiteral(" OR Borrador = ") + sx.sFalse() + QStringLiteral(")"),
                           nullptr, {s.Ambiente, s.Mesa}, {.avisarError = false}))
    return errorDB();
  paso(Paso::Reclamos);
  // The table's account: its claim, or an open account at the table that
  // was stored without one.
  if (!db.AbrirRsParam(
          rs,
          QStringLiteral("SELECT O.idVenta, O.idUsuario FROM MesasOcupadas O WHERE O.idAmbiente = ? AND O.idMesa = ? "
                         "UNION ALL SELECT "
                         "V.idVenta, V.idUsuario FROM Ventas V WHERE V.Ambiente = ? AND V.Mesa = ? AND "
                         "V.VentaRealizada = ") +
              sx.sFalse() + QStringLiteral(" AND V.Anulado = ") + sx.sFalse() + QStringLiteral(" AND V.Borrador = ") +
              sx.sTrue() + QStringLiteral(" AND V.PuntoDeVenta = ") + sx.sTrue(),
          {s.Ambiente, s.Mesa, s.Ambiente, s.Mesa}, {.soloAvance = true, .avisarError = false}))
    return errorDB();
  if (!rs.Eof()) {
    const qint32 idVenta = rs.Entero(QStringLiteral("idVenta"));
    const QString usuario = rs.Texto(QStringLiteral("idUsuario"));
    rs.Close();
    if (usuario.compare(s.idUsuario, Qt::CaseInsensitive) != 0 || usuario.isEmpty())
      return fallar(MensajeMesaOcupada(s.Mesa));
    // The waiter's own open account: nothing written, nothing to undo.
    r.idVenta = idVenta;
    r.Existente = true;
    return true;
  }
  rs.Close();
  const QString ahora = sx.AhoraServidor();
  qint32 n = 0;
  if (!db.EjecutarSQLParam(
          QStringLiteral("INSERT INTO Ventas (idCompania, idSedeCompania, Inv, Estacion, idCliente, idUsuario, "
                         "RealizadoPor, VentaRealizada, Anulado, Borrador, PuntoDeVenta, FechaCreacion, Ambiente, "
                         "Mesa) VALUES (?, ?, ?, ?, ?, ?, ?, ") +
              sx.sFalse() + QStringLiteral(", ") + sx.sFalse() + QStringLiteral(", ") + sx.sTrue() +
              QStringLiteral(", ") + sx.sTrue() + QStringLiteral(", ") + ahora + QStringLiteral(", ?, ?)"),
          &n,
          {sx.ValorStrg(s.idCompania), sx.ValorStrg(s.idSedeCompania), s.Inv.isEmpty() ? QStringLiteral("DEF") : s.Inv,
           sx.ValorStrg(s.Estacion), s.idCliente.isEmpty() ? QStringLiteral("DEF") : s.idCliente,
           sx.ValorStrg(s.idUsuario), sx.ValorStrg(s.RealizadoPor), s.Ambiente, s.Mesa},
          {.avisarError = false}) ||
      n != 1)
    return fallar(QStringLiteral("No se pudo abrir la cuenta de la mesa %1: ").arg(s.Mesa) +
                  db.UltimoError().text());
  const qint32 idVenta = static_cast<qint32>(db.UltimoIdInsertado());
  paso(Paso::Cuenta);
  if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO MesasOcupadas (idAmbiente, idMesa, idVenta, idUsuario, "
                                          "FechaApertura) VALUES (?, ?, ?, ?, ") +
                               ahora + QStringLiteral(")"),
                           &n, {s.Ambiente, s.Mesa, idVenta, sx.ValorStrg(s.idUsuario)}, {.avisarError = false}) ||
      n != 1) {
    // Another station claimed the table first (its key refused this row).
    if (db.TransaccionDeshechaPorServidor()) return fallar(db.UltimoError().text());
    return fallar(MensajeMesaOcupada(s.Mesa));
  }
  paso(Paso::Reclamo);
  r.idVenta = idVenta;
  return true;
}
