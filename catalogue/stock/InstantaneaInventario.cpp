/*
 * Writes one header per inventory, day and origin together with its quantities, and deletes old
 * headers that are not monthly. VerificarDiaria drives the daily path: it looks for today's
 * start-up header, decides whether a new one is the month's first, has it taken by Tomar or by the
 * caller's function, and purges last. Tomar commits header and quantities together, so a header it
 * leaves behind has its rows. The two look-ups report a failed query apart from an empty answer,
 * because both return false.
 */
#include "stock/InstantaneaInventario.h"

#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

// Built once, on the first call, and shared afterwards. The same cell list, C01 to C36, goes into
// both the INSERT columns and the SELECT, so each cell lands in the column of its own name. The
// first placeholder is the header's key and the second the inventory.
const QString& InstantaneaInventario::SentenciaDetalle() {
  static const QString sql = [] {
    QString celdas;
    for (int i = 1; i <= kCeldas; ++i) celdas += QStringLiteral(", C%1").arg(i, 2, 10, QLatin1Char('0'));
    return QStringLiteral("INSERT INTO InstantaneasInventario_Detalle (Codigo, idDeposito, idItem, idUnidad, "
                          "ItemCapaCodigo, Cantidad") +
           celdas + QStringLiteral(") SELECT ?, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cantidad") + celdas +
           QStringLiteral(" FROM Cantidades WHERE Inv = ? AND Cantidad <> 0");
  }();
  return sql;
}

// False covers both a failed query and no matching header; only leido tells them apart. codigo is
// written only when a header is found, so otherwise the caller keeps its own value.
bool InstantaneaInventario::leerCodigo(const QString& inv, const QDate& dia, int origen, qint32& codigo,
                                      bool& leido) {
  clsRecordset rs;
  leido = db_.AbrirRsParam(rs,
                           QStringLiteral("SELECT Codigo FROM InstantaneasInventario WHERE Inv = ? AND Dia = ? AND "
                                          "Origen = ?"),
                           {db_.Sintaxis().ValorStrg(inv, false), QVariant(dia), QVariant(origen)},
                           {.soloAvance = true, .avisarError = false});
  if (!leido || rs.Eof()) return false;
  codigo = clsRecordset::EnteroDe(rs.Valor(0));
  return true;
}

// Origin is not filtered: a batch header from earlier in the month also counts, unlike in Existe.
bool InstantaneaInventario::hayDesde(const QString& inv, const QDate& desde, bool& leido) {
  clsRecordset rs;
  leido = db_.AbrirRsParam(rs,
                           QStringLiteral("SELECT Codigo FROM InstantaneasInventario WHERE Inv = ? AND Dia >= ?"),
                           {db_.Sintaxis().ValorStrg(inv, false), QVariant(desde)},
                           {.soloAvance = true, .avisarError = false});
  return leido && !rs.Eof();
}

bool InstantaneaInventario::Existe(const QString& inv, const QDate& dia, bool* leido, int origen) {
  qint32 codigo = 0;
  bool l = false;
  const bool hay = leerCodigo(inv, dia, origen, codigo, l);
  if (leido) *leido = l;
  return hay;
}

InstantaneaInventario::Resultado InstantaneaInventario::Tomar(const QString& inv, const QDate& dia,
                                                              const QDateTime& fecha, int origen, bool mensual,
                                                              qint32* codigo) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QVariant vInv = s.ValorStrg(inv, false);
  qint32 clave = 0;
  if (codigo) *codigo = 0;
  // The header is written only where the inventory has none for the day
  // and origin; the unique key on (Inv, Dia, Origen) stops a second station
  // that looked at the same moment. The engine may then refuse either station's insert (on
  // MariaDB both hold the gap they read and one is chosen to give way): the
  // refused one tries again, now waiting for the other to finish, and finds
  // its header.
  constexpr int kIntentos = 3;
  // The loop has no condition of its own. It leaves by break with the transaction still open and
  // the header inserted, or by a return after rolling back.
  for (int intento = 1;; ++intento) {
    if (!db_.vBeginTrans()) return Resultado::Error;
    qint32 n = 0;
    const bool cabecera = db_.EjecutarSQLParam(
        QStringLiteral("INSERT INTO InstantaneasInventario (Dia, Inv, Mensual, Fecha, Origen, Archivo) SELECT ?, ?, ?, "
                       "?, ?, ? WHERE NOT EXISTS (SELECT 1 FROM InstantaneasInventario WHERE Inv = ? AND Dia = ? AND "
                       "Origen = ?)"),
        &n,
        {QVariant(dia), vInv, QVariant(mensual ? 1 : 0), QVariant(fecha), QVariant(origen), QVariant(Archivada()), vInv,
         QVariant(dia), QVariant(origen)},
        {.avisarError = false});
    // A statement that succeeds with n at 0 found a header already there, so only a written row
    // may go on to the quantities.
    if (cabecera && n > 0) break;
    // The rollback comes before the look-up, so that the read starts outside the old transaction's
    // view and can see a header another station has just committed.
    db_.vRollBackTrans();
    bool leido = false;
    if (leerCodigo(inv, dia, origen, clave, leido)) {
      if (codigo) *codigo = clave;
      return Resultado::YaExistia;
    }
    // Only a refused insert is worth another try. One that ran, wrote nothing and still shows no
    // header ends here at once.
    if (cabecera || intento == kIntentos) return Resultado::Error;
  }
  bool leido = false;
  // Read back inside the open transaction, which sees its own uncommitted header; the detail rows
  // need this key.
  if (!leerCodigo(inv, dia, origen, clave, leido)) {
    db_.vRollBackTrans();
    return Resultado::Error;
  }
  // The quantities in one statement; rows of nothing on hand say nothing
  // the missing row does not.
  if (!db_.EjecutarSQLParam(SentenciaDetalle(), nullptr, {QVariant(clave), vInv}, {.avisarError = false}) ||
      !db_.vCommitTrans(false)) {
    // A failed commit may already have closed the transaction, so the level is checked before
    // rolling back.
    if (db_.NivelTransaccion() > 0) db_.vRollBackTrans();
    return Resultado::Error;
  }
  // Handed over only after the commit; on Error the caller's value stays at the 0 set on entry.
  if (codigo) *codigo = clave;
  return Resultado::Tomada;
}

// The limit day itself is deleted: with hoy on 31 March and 30 days to keep, headers dated 1 March
// or earlier go.
bool InstantaneaInventario::Purgar(const QDate& hoy, int diasConservar, qint32* borradas) {
  if (borradas) *borradas = 0;
  if (diasConservar <= 0) return true;
  // The quantities go with their header by the database's own cascade.
  return db_.EjecutarSQLParam(
      QStringLiteral("DELETE FROM InstantaneasInventario WHERE Dia <= ? AND Mensual <> ") + db_.Sintaxis().sTrue(),
      borradas,
      {QVariant(hoy.addDays(-diasConservar))}, {.avisarError = false});
}

InstantaneaInventario::Verificacion InstantaneaInventario::VerificarDiaria(const QString& inv, const QDate& hoy,
                                                                           const QDateTime& ahora, int diasConservar,
                                                                           const std::function<void()>& abrirLote,
                                                                           const std::function<Resultado(bool)>& tomar) {
  Verificacion v;
  // No leido is passed, so a failed look-up also leads to an attempt; the NOT EXISTS in Tomar
  // still prevents a second header.
  if (!Existe(inv, hoy)) {
    bool leido = false;
    v.mensual = !hayDesde(inv, QDate(hoy.year(), hoy.month(), 1), leido);
    // hayDesde also returns false on failure, which would read as the first of the month. The mark
    // is cleared because Purgar never removes a monthly header.
    if (!leido) v.mensual = false;
    v.toma = tomar ? tomar(v.mensual) : Tomar(inv, hoy, ahora, kOrigenArranque, v.mensual, nullptr);
    if (v.toma != Resultado::YaExistia && abrirLote) abrirLote();
    // This call wrote nothing, so it must not report a monthly snapshot.
    if (v.toma == Resultado::YaExistia) v.mensual = false;
  }
  // Runs whatever the snapshot's outcome was, and its failure is reported apart from toma.
  v.purgaFallida = !Purgar(hoy, diasConservar, &v.purgadas);
  return v;
}
