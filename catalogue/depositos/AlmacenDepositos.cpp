/*
 * Reads, writes and deletes the warehouse rows of the table Depositos, with SQL text built here
 * and run through the shared connection db_. A warehouse is identified by its inventory (Inv) and
 * its code (idDeposito), and the card's read, save and delete bring the code to one form first, so
 * that they meet on the same row. Those three also leave rows marked Sistema alone. Results come
 * back as a bool or an outcome value, with data in reference parameters that are reset before the
 * query. Eliminar spans several tables and so runs in its own transaction.
 */
#include "depositos/AlmacenDepositos.h"

#include <limits>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {

using CV = clsSQLSyntaxEngine::ColumnaValor;

// Codes typed with other case or outer blanks must reach the same row: " a1 " becomes "A1".
// Applying it twice changes nothing, which Eliminar relies on when it passes an already normalized
// code to clave.
QString normalizado(const QString& codigo) { return codigo.trimmed().toUpper(); }

// Starts with a blank and ends open, so callers append it to a table name and may add further AND
// conditions. It also serves Cantidades and UsuariosDepositos, which are matched on the same two
// columns.
QString clave(const clsSQLSyntaxEngine& s, const QString& inv, const QString& codigo) {
  return QStringLiteral(" WHERE Inv = ") + s.Strg(inv, false) + QStringLiteral(" AND idDeposito = ") +
         s.Strg(normalizado(codigo), false);
}

QString bandera(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// The columns the card writes alike on a new and on an existing warehouse.
QList<CV> columnasComunes(const clsSQLSyntaxEngine& s, const DatosDeposito& d) {
  // Values are SQL fragments, not raw data: text must pass through Strg, while flags and numbers
  // go in as plain digits. The key and the external link columns are left out because their
  // handling depends on the kind of save.
  return {
      {QStringLiteral("Descripcion"), s.Strg(d.Descripcion.trimmed().toUpper())},
      {QStringLiteral("DisponibleVentasPorOficina"), bandera(d.DisponibleVentasPorOficina)},
      {QStringLiteral("DisponiblePuntoDeVenta"), bandera(d.DisponiblePuntoDeVenta)},
      {QStringLiteral("DisponibleEntrada"), bandera(d.DisponibleEntrada)},
      {QStringLiteral("DisponibleSalida"), bandera(d.DisponibleSalida)},
      {QStringLiteral("DisponibleAjuste"), bandera(d.DisponibleAjuste)},
      {QStringLiteral("DisponibleTrasladoDesde"), bandera(d.DisponibleTrasladoDesde)},
      {QStringLiteral("DisponibleTrasladoHasta"), bandera(d.DisponibleTrasladoHasta)},
      {QStringLiteral("ParaDevolucion"), bandera(d.ParaDevolucion)},
      {QStringLiteral("HabilitadoRecibirVWEB"), bandera(d.HabilitadoRecibirVWEB)},
      {QStringLiteral("DiasParaDevolucion"), QString::number(d.DiasParaDevolucion)},
      {QStringLiteral("Tipo"), QString::number(d.Tipo)},
      {QStringLiteral("ExistenciaReal"), bandera(d.ExistenciaReal)},
  };
}

}  // namespace

// An empty list with true means the inventory has no ordinary warehouses; an empty list with false
// means the query failed.
bool AlmacenDepositos::Codigos(const QString& inv, QStringList& codigos) {
  codigos.clear();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idDeposito FROM Depositos WHERE Inv = ") + s.Strg(inv, false) +
                           QStringLiteral(" AND Sistema = 0 ORDER BY idDeposito")))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) codigos << rs.Texto(QStringLiteral("idDeposito"));
  return true;
}

// The reset comes before the query, so on NoExiste or Error the caller holds a default record and
// not values from an earlier warehouse.
LecturaFicha AlmacenDepositos::Leer(const QString& inv, const QString& codigo, DatosDeposito& d) {
  d = DatosDeposito{};
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT * FROM Depositos") + clave(db_.Sintaxis(), inv, codigo) +
                           QStringLiteral(" AND Sistema = 0")))
    return LecturaFicha::Error;
  if (rs.Eof()) return LecturaFicha::NoExiste;
  d.idDeposito = rs.Texto(QStringLiteral("idDeposito"));
  d.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  d.Tipo = static_cast<qint16>(rs.Entero(QStringLiteral("Tipo")));
  d.DisponibleVentasPorOficina = rs.Logico(QStringLiteral("DisponibleVentasPorOficina"));
  d.DisponiblePuntoDeVenta = rs.Logico(QStringLiteral("DisponiblePuntoDeVenta"));
  d.DisponibleEntrada = rs.Logico(QStringLiteral("DisponibleEntrada"));
  d.DisponibleSalida = rs.Logico(QStringLiteral("DisponibleSalida"));
  d.DisponibleAjuste = rs.Logico(QStringLiteral("DisponibleAjuste"));
  d.DisponibleTrasladoDesde = rs.Logico(QStringLiteral("DisponibleTrasladoDesde"));
  d.DisponibleTrasladoHasta = rs.Logico(QStringLiteral("DisponibleTrasladoHasta"));
  d.ParaDevolucion = rs.Logico(QStringLiteral("ParaDevolucion"));
  d.DiasParaDevolucion = rs.Entero(QStringLiteral("DiasParaDevolucion"));
  d.HabilitadoRecibirVWEB = rs.Logico(QStringLiteral("HabilitadoRecibirVWEB"));
  d.ExistenciaReal = rs.Logico(QStringLiteral("ExistenciaReal"));
  d.idDBExterna = rs.Texto(QStringLiteral("idDBExterna"));
  d.InvExterna = rs.Texto(QStringLiteral("InvExterna"));
  d.DepositoExterno = rs.Texto(QStringLiteral("DepositoExterno"));
  return LecturaFicha::Leido;
}

// True means exactly one row was written. A blank code, description or inventory is refused before
// any SQL runs.
bool AlmacenDepositos::Guardar(const QString& inv, const DatosDeposito& d, bool nuevo) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString codigo = normalizado(d.idDeposito);
  if (codigo.isEmpty() || d.Descripcion.trimmed().isEmpty() || inv.isEmpty()) return false;
  const bool enlace = d.Tipo == DatosDeposito::Enlace;
  QList<CV> valores = columnasComunes(s, d);
  // A warehouse that is not a link gets NULL in both columns, so changing a link to another type
  // drops its old target.
  valores << CV{QStringLiteral("idDBExterna"), enlace ? s.Strg(d.idDBExterna) : QStringLiteral("NULL")}
          << CV{QStringLiteral("DepositoExterno"), enlace ? s.Strg(d.DepositoExterno) : QStringLiteral("NULL")};
  // Three cases: a link stores its own external inventory, a new warehouse of another type gets
  // the default code, and an existing one of another type keeps what the column already holds.
  if (enlace)
    valores << CV{QStringLiteral("InvExterna"), s.Strg(d.InvExterna)};
  else if (nuevo)
    valores << CV{QStringLiteral("InvExterna"), s.Strg(Predeterminado())};
  qint32 filas = 0;
  if (nuevo) {
    valores.prepend(CV{QStringLiteral("Inv"), s.Strg(inv, false)});
    valores.prepend(CV{QStringLiteral("idDeposito"), s.Strg(codigo, false)});
    return db_.EjecutarSQL(s.SentenciaInsertar(QStringLiteral("Depositos"), valores), &filas,
                           {.codigoExplicacionError = 15002}) &&
           filas == 1;
  }
  // With Sistema in the condition, an update aimed at a system row matches nothing; filas stays 0
  // and the save reports false.
  return db_.EjecutarSQL(s.SentenciaActualizar(QStringLiteral("Depositos"), valores,
                                               {{QStringLiteral("Inv"), s.Strg(inv, false)},
                                                {QStringLiteral("idDeposito"), s.Strg(codigo, false)},
                                                {QStringLiteral("Sistema"), s.sFalse()}}),
                         &filas, {.codigoExplicacionError = 15003}) &&
         filas == 1;
}

// The default warehouse and an empty code are turned away before the transaction opens, so those
// returns need no rollback. After that, each refusal or failed statement must leave through
// deshacer.
AlmacenDepositos::Eliminacion AlmacenDepositos::Eliminar(const QString& inv, const QString& codigo) {
  const QString c = normalizado(codigo);
  if (c.compare(Predeterminado(), Qt::CaseInsensitive) == 0) return Eliminacion::Predeterminado;
  if (c.isEmpty()) return Eliminacion::NoExiste;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString donde = clave(s, inv, c);
  const OpcionesSQL callado{.avisarError = false, .codigoExplicacionError = 15001};
  if (!db_.vBeginTrans()) return Eliminacion::Error;
  auto deshacer = [this](Eliminacion e) {
    db_.vRollBackTrans();
    return e;
  };
  // The warehouse row goes first, then its empty stock rows: both statements
  // lock what they touch, so on a server a posting still open on another
  // station makes this wait for it, and the check below then reads what it
  // left. Only the empty rows go: a row a posting filled is never taken.
  qint32 filas = 0;
  if (!db_.EjecutarSQL(QStringLiteral("DELETE FROM Depositos") + donde + QStringLiteral(" AND Sistema = 0"), &filas,
                       callado))
    return deshacer(Eliminacion::Error);
  // Nothing matched: the code is unknown in this inventory or belongs to a system row.
  if (filas == 0) return deshacer(Eliminacion::NoExiste);
  if (!db_.EjecutarSQL(QStringLiteral("DELETE FROM Cantidades") + donde + QStringLiteral(" AND Cantidad = 0"),
                       nullptr, callado))
    return deshacer(Eliminacion::Error);
  bool leido = false;
  // The zero rows are gone by now, so a remaining row with quantity 5 or -2 counts as stock. The
  // rollback then restores the warehouse together with its zero rows.
  const bool conExistencia = db_.HayRegistrosSQL(QStringLiteral("SELECT idItem FROM Cantidades") + donde, &leido);
  // Must be tested before conExistencia, since a failed query says nothing about stock and must
  // not let the delete go on.
  if (!leido) return deshacer(Eliminacion::Error);
  if (conExistencia) return deshacer(Eliminacion::ConExistencia);
  if (!db_.EjecutarSQL(QStringLiteral("DELETE FROM UsuariosDepositos") + donde, nullptr, callado))
    return deshacer(Eliminacion::Error);
  return db_.vCommitTrans(false) ? Eliminacion::Eliminado : Eliminacion::Error;
}

bool AlmacenDepositos::CrearPredeterminados(const QString& inv) {
  if (inv.isEmpty()) return false;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  bool leido = false;
  // No filter on Sistema here: a single row of any kind in the inventory stops the creation, so a
  // second call returns false and adds nothing.
  if (db_.HayRegistrosSQL(QStringLiteral("SELECT idDeposito FROM Depositos WHERE Inv = ") + s.Strg(inv, false),
                          &leido) ||
      !leido)
    return false;
  DatosDeposito d;
  d.idDeposito = Predeterminado();
  d.Descripcion = QStringLiteral("ALMACEN GENERAL");
  QList<CV> valores = columnasComunes(s, d);
  valores.prepend(CV{QStringLiteral("Inv"), s.Strg(inv, false)});
  valores.prepend(CV{QStringLiteral("idDeposito"), s.Strg(d.idDeposito, false)});
  valores << CV{QStringLiteral("EsDepositoMP"), QStringLiteral("0")};
  return db_.EjecutarSQL(s.SentenciaInsertar(QStringLiteral("Depositos"), valores));
}

// False covers a blank code, a failed query and an unknown user alike; both texts are empty then.
bool AlmacenDepositos::DatosUsuario(const QString& codigo, QString& descripcion, QString& grupo) {
  descripcion.clear();
  grupo.clear();
  if (codigo.trimmed().isEmpty()) return false;
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT Descripcion, idGrupo FROM Usuarios WHERE idUsuario = ") +
                           db_.Sintaxis().Strg(normalizado(codigo), false),
                   {.avisarError = false}) ||
      rs.Eof())
    return false;
  descripcion = rs.Texto(QStringLiteral("Descripcion"));
  grupo = rs.Texto(QStringLiteral("idGrupo"));
  return true;
}

QStringList AlmacenDepositos::BasesExternas() {
  QStringList r;
  // A database without this table simply yields an empty list, without running a query that would
  // fail.
  if (!db_.ExisteTabla(QStringLiteral("DBExterna"))) return r;
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idDBExterna FROM DBExterna ORDER BY idDBExterna"),
                   {.avisarError = false}))
    return r;
  for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto(QStringLiteral("idDBExterna"));
  return r;
}

namespace {
// Takes the first column by position, so the query must select the wanted value first. A failed
// query gives an empty list, just like one without rows.
QStringList columna(clsDB& db, const QString& sql) {
  QStringList r;
  clsRecordset rs;
  if (!db.AbrirRs(rs, sql)) return r;
  for (; !rs.Eof(); rs.MoveNext()) r << clsRecordset::TextoDe(rs.Valor(0));
  return r;
}
}  // namespace

QStringList AlmacenDepositos::InventariosNormales() {
  return columna(db_, QStringLiteral("SELECT DISTINCT Inv FROM Depositos WHERE Tipo = 0 ORDER BY Inv"));
}

QStringList AlmacenDepositos::DepositosNormales(const QString& inv) {
  return columna(db_, QStringLiteral("SELECT idDeposito FROM Depositos WHERE Tipo = 0 AND Inv = ") +
                          db_.Sintaxis().Strg(inv, false) + QStringLiteral(" ORDER BY idDeposito"));
}

// Blank text counts as 0 days and is valid; " 15 " gives 15. On false, dias is 0.
bool AlmacenDepositos::LeerDias(const QString& texto, qint32& dias) {
  const QString t = texto.trimmed();
  dias = 0;
  if (t.isEmpty()) return true;
  // isDigit also accepts digits of other scripts, hence the limit to ASCII. Signs and separators
  // fail too, so "-3" and "1.5" are refused and the number can't be negative.
  for (const QChar ch : t)
    if (!ch.isDigit() || ch.unicode() > 127) return false;
  bool ok = false;
  const qlonglong n = t.toLongLong(&ok);
  // Parsing in 64 bits lets the range be checked before narrowing: 2147483647 passes, 2147483648
  // is refused, and a number too long even for 64 bits leaves ok false.
  if (!ok || n > std::numeric_limits<qint32>::max()) return false;
  dias = static_cast<qint32>(n);
  return true;
}
