/*
 * Moves everything stored under one supplier code to another inside a single transaction.
 * UnirProveedores refuses what it can before the transaction opens, then reads and marks both
 * suppliers and hands over to cuerpo, which rewrites the tables, the item links and the balances,
 * logs the merge and deletes the absorbed row. The steps share the table names, the lots already
 * looked up, the row counts and the first error message through members. A step that returns false
 * ends the transaction's work, and the flags it left tell UnirProveedores which result to give.
 */
#include "proveedores/FusionProveedores.h"

#include <QSqlRecord>

#include "RegistroServicios.h"
#include "ServiciosNube.h"
#include "ServiciosSeguridad.h"
#include "cambios/TraqueoCambios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "cuentas/CalculoSaldosCuenta.h"
#include "proveedores/AlmacenProveedores.h"

const QString FusionProveedores::kNombreEvento = QStringLiteral("UPRV");

namespace {

// A CASE over this many branches at most per statement keeps the bound
// values well inside every engine's limit.
constexpr int kSedesPorSentencia = 200;

// Trimmed and compared without regard to case, so " def " is the built-in supplier too.
bool esPredeterminado(const QString& c) {
  return c.trimmed().compare(AlmacenProveedores::kPredeterminado, Qt::CaseInsensitive) == 0;
}

// A lot of zero or below means that the branch has no open lot, and is written as a NULL of
// integer type.
QVariant loteONulo(qint32 lote) { return lote > 0 ? QVariant(lote) : QVariant(QMetaType(QMetaType::Int)); }

}  // namespace

FusionProveedores::FusionProveedores(clsDB& db, SesionCaja sesion) : db_(db), sesion_(std::move(sesion)) {}

// Stands before a statement in an || chain, so when the hook answers false the statement after it
// is not run and the step fails as if the database had refused it. Without a hook every step goes
// on.
bool FusionProveedores::paso(const QString& nombre) { return !AlPaso || AlPaso(nombre); }

// Keeps the first message only, so that a later failure cannot hide the cause. It returns false so
// that a step can report and stop in one return.
bool FusionProveedores::fallo(const QString& mensaje) {
  if (mensaje_.isEmpty()) mensaje_ = mensaje;
  return false;
}

// Each branch's lot is asked for once per merge and then taken from the hash, so all the tables of
// a branch are stamped with the same lot. A lot of zero or below is remembered as well.
qint32 FusionProveedores::lote(const Sede& sede) {
  const auto i = lotes_.constFind(sede);
  if (i != lotes_.constEnd()) return *i;
  const qint32 l = LoteDe ? LoteDe(db_, sede.first, sede.second)
                          : Servicio<ServiciosNube>()->ObtenerLoteAbierto(db_, sede.first, sede.second);
  lotes_.insert(sede, l);
  return l;
}

// The survivor is left out whatever its case or outer blanks, and the codes keep the order of the
// query. The list is emptied first, so a failed read leaves it empty.
bool FusionProveedores::Candidatos(const QString& superviviente, QStringList& codigos) {
  codigos.clear();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idProveedor FROM Proveedores ORDER BY idProveedor"))) return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString c = rs.Texto(QStringLiteral("idProveedor"));
    if (!esPredeterminado(c) && c.compare(superviviente.trimmed(), Qt::CaseInsensitive) != 0) codigos << c;
  }
  return true;
}

// The cheap refusals come in a fixed order, blank codes, the built-in supplier, the same code,
// then the right, and none of them opens a transaction.
FusionProveedores::Resultado FusionProveedores::UnirProveedores(const QString& superviviente,
                                                                const QString& absorbido) {
  mensaje_.clear();
  const QString s = superviviente.trimmed(), a = absorbido.trimmed();
  if (s.isEmpty() || a.isEmpty()) return Resultado::NoExiste;
  if (esPredeterminado(s) || esPredeterminado(a)) return Resultado::Predeterminado;
  if (s.compare(a, Qt::CaseInsensitive) == 0) return Resultado::MismoCodigo;
  if (!Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoEdicion, sesion_.usuario, QString(), false, false))
    return Resultado::SinPermiso;
  // The names of the existing tables are read once, before the transaction; later steps use them
  // to pass over tables that this database does not have.
  existentes_ = db_.Conexion().tables();
  bool noExiste = false;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    // Everything the merge gathers is reset inside the lambda, so each run of it starts from
    // nothing: no rows counted twice and no lot or message kept from before.
    noExiste = false;
    conflicto_ = false;
    mensaje_.clear();
    lotes_.clear();
    filas_.clear();
    // Both suppliers as they are now; the one that stays is marked as
    // changed, which also keeps another station from merging it away
    // meanwhile.
    clsRecordset rs;
    if (!paso(QStringLiteral("Proveedores:leer")) ||
        !db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT idProveedor, RWVS FROM Proveedores WHERE idProveedor = ? OR "
                                         "idProveedor = ?"),
                          {s, a}, {.avisarError = false}))
      return fallo(db_.UltimoError().text());
    // The codes are compared exactly, and both rows must be found. The stamp of the absorbed
    // supplier is kept for the delete at the end, which takes the row only if the stamp is still
    // the same.
    bool hayS = false, hayA = false;
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString c = rs.Texto(QStringLiteral("idProveedor"));
      if (c == s) hayS = true;
      if (c == a) {
        hayA = true;
        selloAbsorbido_ = rs.Entero(QStringLiteral("RWVS"));
      }
    }
    if (!hayS || !hayA) {
      noExiste = true;
      return false;
    }
    qint32 n = 0;
    if (!paso(QStringLiteral("Proveedores:marcar")) ||
        !db_.EjecutarSQLParam(QStringLiteral("UPDATE Proveedores SET RWVS = RWVS + 1 WHERE idProveedor = ?"), &n, {s},
                              {.avisarError = false}))
      return fallo(db_.UltimoError().text());
    // The survivor was read a moment ago, so an update that finds no row means that it was deleted
    // in between.
    if (n != 1) {
      conflicto_ = true;
      return false;
    }
    return cuerpo(s, a);
  });
  if (fin == clsDB::FinTransaccion::Confirmada) return Resultado::Hecho;
  // Nothing was committed, so the counts gathered on the way are dropped before the reason is
  // worked out.
  filas_.clear();
  if (noExiste) return Resultado::NoExiste;
  if (conflicto_) {
    mensaje_ = QStringLiteral("Conflicto de concurrencia");
    return Resultado::Conflicto;
  }
  if (mensaje_.isEmpty()) mensaje_ = db_.UltimoError().text();
  return Resultado::Fallido;
}

// The order matters: the balances are recomputed after the movements are rewritten, the event
// needs the final count of rows, and the delete comes when nothing should name the absorbed code
// any more.
bool FusionProveedores::cuerpo(const QString& s, const QString& a) {
  const QList<ColumnaProveedor> tablas = Tablas ? Tablas() : ColumnasProveedor::Registradas();
  for (const ColumnaProveedor& t : tablas)
    if (!reescribir(t, s, a)) return false;
  if (!enlacesItems(s, a) || !saldos(s, a)) return false;
  // Adds up the rows moved in each table, the item links among them; links dropped as repeated are
  // not counted. With 40 rows in one table and 2 links moved, the event says 42.
  qint64 total = 0;
  for (const auto& f : filas_) total += f.second;
  if (!paso(QStringLiteral("CambiosDB")) ||
      !TraqueoCambios::RegistrarCambio(db_, QStringLiteral("Proveedores"), TraqueoCambios::opEliminado, false, a,
                                       QString(), QString(), 0, 0, 0) ||
      !TraqueoCambios::RegistrarCambioRegistro(db_, QStringLiteral("Proveedores"), false, s))
    return fallo(QStringLiteral("No se pudo registrar el cambio de los proveedores."));
  const QString evento = QStringLiteral("Proveedor %1 unido a %2: %3 registros").arg(a, s).arg(total);
  if (!paso(QStringLiteral("Eventos")) ||
      !Servicio<ServiciosSeguridad>()->RegistrarEvento(kTipoEvento, kNombreEvento, evento, 0, s, 0, &db_))
    return fallo(QStringLiteral("No se pudo registrar el evento de la unión de proveedores."));
  // Last, so that a table that still names it (one nobody registered)
  // stops the merge at its key.
  qint32 n = 0;
  if (!paso(QStringLiteral("Proveedores:eliminar")) ||
      !db_.EjecutarSQLParam(QStringLiteral("DELETE FROM Proveedores WHERE idProveedor = ? AND RWVS = ?"), &n,
                            {a, selloAbsorbido_}, {.avisarError = false}))
    return fallo(db_.UltimoError().text());
  // No row deleted means that the absorbed supplier's stamp changed or its row went away since it
  // was read, so the whole merge is given up as a conflict.
  if (n != 1) {
    conflicto_ = true;
    return false;
  }
  return true;
}

// A table or column that this database lacks counts as done and leaves no entry in the counts.
// Names cannot be bound, so they are joined into the SQL from the list of tables, while codes,
// branches and lots are bound.
bool FusionProveedores::reescribir(const ColumnaProveedor& t, const QString& s, const QString& a) {
  if (!existentes_.contains(t.tabla, Qt::CaseInsensitive)) return true;
  const QSqlRecord r = db_.Conexion().record(t.tabla);
  if (r.indexOf(t.columna) < 0) return true;
  // Lots are stamped only when the entry asks for it and the table really has the lot, company and
  // branch columns; otherwise a plain update of the code is enough.
  const bool porLote = t.porSede && t.lote && r.indexOf(QStringLiteral("idLoteTransporte")) >= 0 &&
                       r.indexOf(QStringLiteral("idCompania")) >= 0 &&
                       r.indexOf(QStringLiteral("idSedeCompania")) >= 0;
  QString donde = QStringLiteral("(") + t.columna + QStringLiteral(" = ?");
  QVariantList valoresDonde{a};
  // The extra condition brings one placeholder of its own, so the absorbed code is bound a second
  // time. The parentheses keep its OR together when more conditions are added with AND.
  if (!t.tambien.isEmpty()) {
    donde += QStringLiteral(" OR ") + t.tambien;
    valoresDonde << a;
  }
  donde += QLatin1Char(')');
  const QString actualizar = QStringLiteral("UPDATE ") + t.tabla + QStringLiteral(" SET ") + t.columna +
                             QStringLiteral(" = ?");
  qint64 total = 0;
  qint32 n = 0;
  if (!porLote) {
    if (!paso(t.tabla) || !db_.EjecutarSQLParam(actualizar + QStringLiteral(" WHERE ") + donde, &n,
                                                 QVariantList{s} + valoresDonde, {.avisarError = false}))
      return fallo(db_.UltimoError().text());
    filas_ << qMakePair(t.tabla, qint64(n));
    return true;
  }
  // The branches the rows belong to, each with its open lot.
  clsRecordset rs;
  if (!paso(t.tabla + QStringLiteral(":sedes")) ||
      !db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT DISTINCT idCompania, idSedeCompania FROM ") + t.tabla +
                            QStringLiteral(" WHERE ") + donde,
                        valoresDonde, {.avisarError = false}))
    return fallo(db_.UltimoError().text());
  QList<Sede> sedes;
  bool sinSede = false;
  for (; !rs.Eof(); rs.MoveNext()) {
    if (rs.EsNulo(QStringLiteral("idCompania")) || rs.EsNulo(QStringLiteral("idSedeCompania")))
      sinSede = true;
    else
      sedes << Sede(rs.Texto(QStringLiteral("idCompania")), rs.Texto(QStringLiteral("idSedeCompania")));
  }
  // No branch and no row without one means that nothing names the absorbed code here, so zero is
  // recorded and no update is sent.
  if (sedes.isEmpty() && !sinSede) {
    filas_ << qMakePair(t.tabla, qint64(0));
    return true;
  }
  // Up to 200 branches fit in one statement, which then needs no branch condition. With 450
  // branches there are three, for 200, 200 and 50, each limited to its own branches so that no row
  // is rewritten without its lot.
  const bool unaSentencia = sedes.size() <= kSedesPorSentencia;
  for (qsizetype i = 0; i < sedes.size(); i += kSedesPorSentencia) {
    QString caso = QStringLiteral(", idLoteTransporte = CASE");
    QString estas;
    // The values must follow the order of the placeholders in the text: the new code, three per
    // branch for the CASE, the condition's codes, and last two per branch when the statement is
    // limited to its branches. A full group of 200 binds 600 values in the CASE and 400 in that
    // limit.
    QVariantList valores{s};
    QVariantList valoresEstas;
    for (qsizetype j = i; j < qMin(sedes.size(), i + kSedesPorSentencia); ++j) {
      caso += QStringLiteral(" WHEN idCompania = ? AND idSedeCompania = ? THEN ?");
      valores << sedes[j].first << sedes[j].second << loteONulo(lote(sedes[j]));
      estas += (estas.isEmpty() ? QString() : QStringLiteral(" OR ")) +
               QStringLiteral("(idCompania = ? AND idSedeCompania = ?)");
      valoresEstas << sedes[j].first << sedes[j].second;
    }
    // The ELSE keeps the present lot of rows whose company or branch is NULL, since no WHEN
    // matches them; without it the CASE would set their lot to NULL.
    caso += QStringLiteral(" ELSE idLoteTransporte END");
    QString sql = actualizar + caso + QStringLiteral(" WHERE ") + donde;
    valores << valoresDonde;
    if (!unaSentencia) {
      sql += QStringLiteral(" AND (") + estas + QLatin1Char(')');
      valores << valoresEstas;
    }
    if (!paso(t.tabla) || !db_.EjecutarSQLParam(sql, &n, valores, {.avisarError = false}))
      return fallo(db_.UltimoError().text());
    total += n;
  }
  // Rows of no branch keep their lot; with one statement they were
  // rewritten already.
  if (!unaSentencia || sedes.isEmpty()) {
    if (!paso(t.tabla) || !db_.EjecutarSQLParam(actualizar + QStringLiteral(" WHERE ") + donde, &n,
                                                 QVariantList{s} + valoresDonde, {.avisarError = false}))
      return fallo(db_.UltimoError().text());
    total += n;
  }
  filas_ << qMakePair(t.tabla, total);
  return true;
}

// The repeated links must go before the move, or the update would give the survivor two links for
// the same inventory, item and unit. If both suppliers have item X by the same unit, the absorbed
// one's link is deleted; item Y, linked only to the absorbed one, is moved.
bool FusionProveedores::enlacesItems(const QString& s, const QString& a) {
  if (!existentes_.contains(QStringLiteral("ProveedoresItem"), Qt::CaseInsensitive)) return true;
  // A reference the surviving supplier already has for the same inventory,
  // item and unit stays; the absorbed one's goes.
  qint32 quitados = 0, movidos = 0;
  if (!paso(QStringLiteral("ProveedoresItem:repetidos")) ||
      !db_.EjecutarSQLParam(
          QStringLiteral("DELETE FROM ProveedoresItem WHERE idProveedor = ? AND EXISTS (SELECT 1 FROM (SELECT Inv, "
                         "idItem, idUnidad FROM ProveedoresItem WHERE idProveedor = ?) S WHERE S.Inv = "
                         "ProveedoresItem.Inv AND S.idItem = ProveedoresItem.idItem AND S.idUnidad = "
                         "ProveedoresItem.idUnidad)"),
          &quitados, {a, s}, {.avisarError = false}))
    return fallo(db_.UltimoError().text());
  if (!paso(QStringLiteral("ProveedoresItem")) ||
      !db_.EjecutarSQLParam(QStringLiteral("UPDATE ProveedoresItem SET idProveedor = ? WHERE idProveedor = ?"),
                            &movidos, {s, a}, {.avisarError = false}))
    return fallo(db_.UltimoError().text());
  filas_ << qMakePair(QStringLiteral("ProveedoresItem"), qint64(movidos));
  return true;
}

// Must run after the tables are rewritten, so that the branches found and the balances computed
// take in the movements that came from the absorbed supplier.
bool FusionProveedores::saldos(const QString& s, const QString& a) {
  if (existentes_.contains(QStringLiteral("SaldosProveedores"), Qt::CaseInsensitive)) {
    // The absorbed supplier's cached balances name a code that goes away.
    if (!paso(QStringLiteral("SaldosProveedores")) ||
        !db_.EjecutarSQLParam(QStringLiteral("DELETE FROM SaldosProveedores WHERE id = ?"), nullptr, {a},
                              {.avisarError = false}))
      return fallo(db_.UltimoError().text());
  }
  if (!existentes_.contains(QStringLiteral("MovimientoCuenta"), Qt::CaseInsensitive)) return true;
  clsRecordset rs;
  if (!paso(QStringLiteral("CalcularSaldos:sedes")) ||
      !db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT DISTINCT idCompania, idSedeCompania FROM MovimientoCuenta WHERE "
                                       "idProveedor = ? AND idCompania IS NOT NULL AND idSedeCompania IS NOT NULL"),
                        {s}, {.avisarError = false}))
    return fallo(db_.UltimoError().text());
  QList<Sede> sedes;
  for (; !rs.Eof(); rs.MoveNext())
    sedes << Sede(rs.Texto(QStringLiteral("idCompania")), rs.Texto(QStringLiteral("idSedeCompania")));
  // One cut-off time is taken for all branches, so their balances are computed as of the same
  // moment.
  const QDateTime corte = sesion_.Ahora();
  for (const Sede& sede : sedes) {
    // The calculation takes its company and branch from the session, so each branch gets a copy
    // with its own and the user's session stays as it is.
    SesionCaja deLaSede = sesion_;
    deLaSede.idCompania = sede.first;
    deLaSede.idSedeCompania = sede.second;
    if (!paso(QStringLiteral("CalcularSaldos")) ||
        !CalculoSaldosCuenta(db_, deLaSede).CalcularSaldos(ClaseCuenta::Pagar, corte, s))
      return fallo(QStringLiteral("No se pudieron recalcular los saldos del proveedor %1 en la sede %2.")
                       .arg(s, sede.second));
  }
  return true;
}
