/*
 * Builds the SQL that reads and changes the rows of UsuariosDepositos, where a row binds one user
 * to one warehouse of one inventory. Warehouse codes pass through normalizado before they are
 * compared or stored, so the checks, the grants and the removals agree on the key. Agregar and
 * Quitar open and close their own transaction and report failure only by their result. The yes/no
 * questions rest on HayRegistrosSQL, and two of them also ask whether the read succeeded, since a
 * failed read must not pass for an unbound user.
 */
#include "depositos/AlmacenDerechosDepositos.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {

using CV = clsSQLSyntaxEngine::ColumnaValor;

// " def " and "DEF" give the same key; a code of blanks becomes empty, which the callers test to
// refuse it.
QString normalizado(const QString& codigo) { return codigo.trimmed().toUpper(); }

// The clause starts with a blank so that it can be appended straight to a statement, and it names
// the full key: without Inv, a delete would also hit the same code in another inventory.
QString fila(const clsSQLSyntaxEngine& s, const QString& usuario, const QString& inv, const QString& codigo) {
  return QStringLiteral(" WHERE idUsuario = ") + s.Strg(usuario, false) + QStringLiteral(" AND Inv = ") +
         s.Strg(inv, false) + QStringLiteral(" AND idDeposito = ") + s.Strg(normalizado(codigo), false);
}

}  // namespace

// The LEFT JOIN keeps a right whose warehouse row is gone, so it can still be seen and removed. On
// a failed read the list is already empty.
bool AlmacenDerechosDepositos::Lista(const QString& usuario, const QString& inv, QList<DerechoDeposito>& derechos) {
  derechos.clear();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT UD.idDeposito, D.Descripcion, UD.DisponibleVentasPorOficina, "
                                      "UD.DisponiblePuntoDeVenta FROM UsuariosDepositos UD LEFT JOIN Depositos D ON "
                                      "(D.Inv = UD.Inv AND D.idDeposito = UD.idDeposito) WHERE UD.idUsuario = ") +
                           s.Strg(usuario, false) + QStringLiteral(" AND UD.Inv = ") + s.Strg(inv, false) +
                           QStringLiteral(" ORDER BY UD.idDeposito")))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    DerechoDeposito d;
    d.idDeposito = rs.Texto(QStringLiteral("idDeposito"));
    d.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
    d.DisponibleVentasPorOficina = rs.Logico(QStringLiteral("DisponibleVentasPorOficina"));
    d.DisponiblePuntoDeVenta = rs.Logico(QStringLiteral("DisponiblePuntoDeVenta"));
    derechos << d;
  }
  return true;
}

// Tipo 0 is DatosDeposito::Normal, so a link warehouse (1) is answered with false just like an
// unknown code.
bool AlmacenDerechosDepositos::EsDepositoNormal(const QString& inv, const QString& codigo) {
  const QString c = normalizado(codigo);
  if (c.isEmpty()) return false;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  return db_.HayRegistrosSQL(QStringLiteral("SELECT idDeposito FROM Depositos WHERE Inv = ") + s.Strg(inv, false) +
                             QStringLiteral(" AND Tipo = 0 AND idDeposito = ") + s.Strg(c, false));
}

// The old row is deleted and a fresh one inserted, so granting twice leaves one row with the
// default flags. The transaction keeps the old right if the insert fails.
bool AlmacenDerechosDepositos::Agregar(const QString& usuario, const QString& inv, const QString& codigo) {
  const QString c = normalizado(codigo);
  if (usuario.isEmpty() || c.isEmpty()) return false;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const OpcionesSQL callado{.avisarError = false};
  if (!db_.vBeginTrans()) return false;
  const QString insertar = s.SentenciaInsertar(
      QStringLiteral("UsuariosDepositos"),
      {CV{QStringLiteral("idUsuario"), s.Strg(usuario, false)}, CV{QStringLiteral("idDeposito"), s.Strg(c, false)},
       CV{QStringLiteral("DisponibleVentasPorOficina"), QStringLiteral("1")},
       CV{QStringLiteral("DisponiblePuntoDeVenta"), QStringLiteral("1")},
       CV{QStringLiteral("DisponibleEntrada"), QStringLiteral("0")},
       CV{QStringLiteral("DisponibleSalida"), QStringLiteral("0")},
       CV{QStringLiteral("DisponibleAjuste"), QStringLiteral("0")},
       CV{QStringLiteral("DisponibleTrasladoDesde"), QStringLiteral("0")},
       CV{QStringLiteral("DisponibleTrasladoHasta"), QStringLiteral("0")}, CV{QStringLiteral("Inv"), s.Strg(inv, false)}});
  // The delete has to come first, as it would match the new row too; if it fails, the insert is
  // not tried.
  if (!db_.EjecutarSQL(QStringLiteral("DELETE FROM UsuariosDepositos") + fila(s, usuario, inv, c), nullptr, callado) ||
      !db_.EjecutarSQL(insertar, nullptr, callado)) {
    db_.vRollBackTrans();
    return false;
  }
  return db_.vCommitTrans(false);
}

bool AlmacenDerechosDepositos::Quitar(const QString& usuario, const QString& inv, const QString& codigo) {
  if (usuario.isEmpty() || normalizado(codigo).isEmpty()) return false;
  if (!db_.vBeginTrans()) return false;
  if (!db_.EjecutarSQL(QStringLiteral("DELETE FROM UsuariosDepositos") + fila(db_.Sintaxis(), usuario, inv, codigo),
                       nullptr, {.avisarError = false})) {
    db_.vRollBackTrans();
    return false;
  }
  return db_.vCommitTrans(false);
}

// Two questions: does this right exist, and is there no other one? With DEF granted in inventories
// A and B, asking about A finds the row of B and gives false.
bool AlmacenDerechosDepositos::EsUltimoDerecho(const QString& usuario, const QString& inv, const QString& codigo) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString suyo = QStringLiteral("SELECT idDeposito FROM UsuariosDepositos WHERE idUsuario = ") +
                       s.Strg(usuario, false);
  if (!db_.HayRegistrosSQL(suyo + QStringLiteral(" AND Inv = ") + s.Strg(inv, false) +
                           QStringLiteral(" AND idDeposito = ") + s.Strg(normalizado(codigo), false)))
    return false;
  return !db_.HayRegistrosSQL(suyo + QStringLiteral(" AND NOT (Inv = ") + s.Strg(inv, false) +
                              QStringLiteral(" AND idDeposito = ") + s.Strg(normalizado(codigo), false) +
                              QLatin1Char(')'));
}

// False means either no rights or a failed read; leido tells the two apart.
bool AlmacenDerechosDepositos::TieneDepositosAsignados(const QString& usuario, bool* leido) {
  bool l = false;
  const bool hay = db_.HayRegistrosSQL(QStringLiteral("SELECT idDeposito FROM UsuariosDepositos WHERE idUsuario = ") +
                                           db_.Sintaxis().Strg(usuario, false),
                                       &l);
  if (leido) *leido = l;
  return l && hay;
}

bool AlmacenDerechosDepositos::PuedeUsarDeposito(const QString& usuario, const QString& inv, const QString& codigo) {
  bool leido = false;
  // With no rights found, leido itself is the answer: true (read, none held) allows the warehouse,
  // false (not read) refuses it.
  if (!TieneDepositosAsignados(usuario, &leido)) return leido;
  bool l = false;
  const bool concedido = db_.HayRegistrosSQL(QStringLiteral("SELECT idDeposito FROM UsuariosDepositos") +
                                                 fila(db_.Sintaxis(), usuario, inv, codigo),
                                             &l);
  return l && concedido;
}

// The brackets around the OR matter: without them a matching description would bring in warehouses
// of other inventories. Link warehouses are found as well.
QString AlmacenDerechosDepositos::ConsultaBusqueda(const QString& inv, const QString& texto) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  return QStringLiteral("SELECT idDeposito, Descripcion FROM Depositos WHERE Inv = ") + s.Strg(inv, false) +
         QStringLiteral(" AND (") + s.CondicionLike(QStringLiteral("idDeposito"), texto) + QStringLiteral(" OR ") +
         s.CondicionLike(QStringLiteral("Descripcion"), texto) + QStringLiteral(") ORDER BY idDeposito");
}
