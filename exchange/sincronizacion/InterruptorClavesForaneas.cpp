#include "sincronizacion/InterruptorClavesForaneas.h"

#include <QSet>

#include <map>
#include <tuple>
#include <vector>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {
bool entre(const QStringList& tablas, const QString& tabla) {
  return tablas.isEmpty() || tablas.contains(tabla, Qt::CaseInsensitive);
}
}  // namespace

InterruptorClavesForaneas::~InterruptorClavesForaneas() {
  if (sesionApagada_) Restablecer();
}

bool InterruptorClavesForaneas::AntesDeTransaccion() {
  const clsSQLSyntaxEngine& sx = db_.Sintaxis();
  if (!sx.ClavesForaneasDeSesion()) return true;
  if (!db_.EjecutarSQL(sx.SuspenderClavesForaneas())) return false;
  sesionApagada_ = true;
  return true;
}

bool InterruptorClavesForaneas::DentroDeTransaccion() {
  const clsSQLSyntaxEngine& sx = db_.Sintaxis();
  // Tested before the dialect, so a call with no transaction open fails on MariaDB too, where
  // there is nothing to run.
  if (db_.NivelTransaccion() < 1) return false;
  if (sx.ClavesForaneasDeSesion()) return true;
  const QString s = sx.SuspenderClavesForaneas();
  return s.isEmpty() || db_.EjecutarSQL(s);
}

bool InterruptorClavesForaneas::Restablecer() {
  if (!sesionApagada_) return true;
  // The session keeps the switch, whatever became of the transaction.
  const bool ok = db_.EjecutarSQL(db_.Sintaxis().RestablecerClavesForaneas());
  // A failed restore keeps the flag set, so a later call or the destructor tries again.
  sesionApagada_ = !ok;
  return ok;
}

bool InterruptorClavesForaneas::BuscarHuerfanos(QStringList& huerfanos, const QStringList& tablas) {
  huerfanos.clear();
  switch (db_.SintaxisSQL()) {
    case esSQL_MySQL:
      return buscarMariaDB(huerfanos, tablas);
    case esSQL_SQLite:
      return buscarSQLite(huerfanos, tablas);
    default:
      return true;
  }
}

bool InterruptorClavesForaneas::buscarSQLite(QStringList& huerfanos, const QStringList& tablas) {
  // One row a broken reference: its table, its row, the referenced table.
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("PRAGMA foreign_key_check"))) return false;
  QSet<QString> vistos;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString tabla = rs.Valor(0).toString();
    const QString padre = rs.Valor(2).toString();
    // Either end is enough: moving a parent's code can orphan rows of a table outside the list.
    if (!entre(tablas, tabla) && !entre(tablas, padre)) continue;
    const QString t = tabla + QStringLiteral(" -> ") + padre;
    if (!vistos.contains(t)) {
      vistos.insert(t);
      huerfanos << t;
    }
  }
  return true;
}

bool InterruptorClavesForaneas::buscarMariaDB(QStringList& huerfanos, const QStringList& tablas) {
  // The keys of this database, their columns in order; the names come from
  // the server's own catalogue.
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT CONSTRAINT_NAME, TABLE_NAME, COLUMN_NAME, REFERENCED_TABLE_NAME, "
                                      "REFERENCED_COLUMN_NAME FROM information_schema.KEY_COLUMN_USAGE "
                                      "WHERE TABLE_SCHEMA = DATABASE() AND REFERENCED_TABLE_NAME IS NOT NULL "
                                      "ORDER BY TABLE_NAME, CONSTRAINT_NAME, ORDINAL_POSITION")))
    return false;
  struct Clave {
    QString tabla, padre;
    QStringList columnas, referidas;
  };
  std::vector<Clave> claves;
  QString ultima;
  for (; !rs.Eof(); rs.MoveNext()) {
    // The ORDER BY keeps the rows of one key together, so a change of table and constraint name
    // starts the next key; a two-column key gives two rows and one Clave.
    const QString nombre = rs.Valor(1).toString() + u'.' + rs.Valor(0).toString();
    if (claves.empty() || nombre != ultima) {
      claves.push_back({rs.Valor(1).toString(), rs.Valor(3).toString(), {}, {}});
      ultima = nombre;
    }
    claves.back().columnas << rs.Valor(2).toString();
    claves.back().referidas << rs.Valor(4).toString();
  }
  const clsSQLSyntaxEngine& sx = db_.Sintaxis();
  for (const Clave& c : claves) {
    if (!entre(tablas, c.tabla) && !entre(tablas, c.padre)) continue;
    // A reference with a Null column refers to nothing (MATCH SIMPLE).
    QStringList llenas, iguales;
    for (int i = 0; i < c.columnas.size(); ++i) {
      llenas << QStringLiteral("h.") + sx.nC(c.columnas[i]) + QStringLiteral(" IS NOT NULL");
      iguales << QStringLiteral("p.") + sx.nC(c.referidas[i]) + QStringLiteral(" = h.") + sx.nC(c.columnas[i]);
    }
    // For a key (a, b) to (x, y) the condition reads: h.a IS NOT NULL AND h.b IS NOT NULL AND NOT
    // EXISTS (a row p with p.x = h.a AND p.y = h.b). One such row is enough to report the key.
    const QString s = QStringLiteral("SELECT 1 FROM ") + sx.nC(c.tabla) + QStringLiteral(" h WHERE ") +
                      llenas.join(QStringLiteral(" AND ")) + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM ") +
                      sx.nC(c.padre) + QStringLiteral(" p WHERE ") + iguales.join(QStringLiteral(" AND ")) +
                      QStringLiteral(")");
    bool exito = false;
    const bool hay = db_.HayRegistrosSQL(sx.LimitarRegistrosSQL(1, s), &exito);
    // A failed query ends the search with huerfanos perhaps partly filled, so the result must be
    // checked before the list.
    if (!exito) return false;
    if (hay) huerfanos << c.tabla + QStringLiteral(" -> ") + c.padre;
  }
  return true;
}
