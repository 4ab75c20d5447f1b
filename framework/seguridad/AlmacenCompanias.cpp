/*
 * Stores companies and their branches as SQL built from text, with values turned into literals by
 * the database's syntax object. Nothing is cached: each call queries db_ again. Guardar opens the
 * transaction and calls GuardarSede inside it, which also seeds the numbering of a new branch.
 * QuitarSede counts the branches through NumeroSedes and Sedes before it opens its own
 * transaction. Most lists come from columna, where an empty result and a failed query look alike
 * unless exito is passed.
 */
#include "seguridad/AlmacenCompanias.h"

#include "companias/CorrelativosSede.h"
#include "companias/TextosCompania.h"
#include "clsDB.h"

namespace {

// Runs the query and collects one field from each row, in the order of the query. A failure
// returns an empty list, so a caller that must tell it from a table without rows passes exito.
QStringList columna(clsDB& db, const QString& sql, const QString& campo, bool* exito = nullptr) {
  QStringList r;
  clsRecordset rs;
  const bool ok = db.AbrirRs(rs, sql);
  if (exito) *exito = ok;
  if (!ok) return r;
  for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto(campo);
  rs.Close();
  return r;
}

}  // namespace

QStringList AlmacenCompanias::Codigos() {
  return columna(db_, QStringLiteral("SELECT idCompania FROM Companias ORDER BY idCompania"), QStringLiteral("idCompania"));
}

bool AlmacenCompanias::HayCompanias(bool* exito) {
  return db_.HayRegistrosSQL(QStringLiteral("SELECT idCompania FROM Companias"), exito);
}

// d is written only once a row has been found; with Error or NoExiste it keeps what the caller had
// in it.
AlmacenCompanias::Lectura AlmacenCompanias::LeerCompania(const QString& id, DatosCompaniaFicha& d) {
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT * FROM Companias WHERE idCompania =") + db_.Sintaxis().Strg(id)))
    return Lectura::Error;
  if (rs.Eof()) return Lectura::NoExiste;
  // Starts from a fresh record, so that no value of a card read earlier into the same d survives.
  d = DatosCompaniaFicha{};
  d.idCompania = rs.Texto(QStringLiteral("idCompania"));
  d.Descripcion = TextosCompania::Leer(rs.Valor(QStringLiteral("Descripcion")));
  d.NombreComercial = TextosCompania::Leer(rs.Valor(QStringLiteral("NombreComercial")));
  d.RIF = TextosCompania::Leer(rs.Valor(QStringLiteral("RIF")));
  d.Direccion = TextosCompania::Leer(rs.Valor(QStringLiteral("Direccion")));
  d.Telefonos = TextosCompania::Leer(rs.Valor(QStringLiteral("Telefonos")));
  d.idPais = rs.Texto(QStringLiteral("idPais"));
  d.Activo = rs.Logico(QStringLiteral("Activo"));
  d.Personeria = rs.Entero(QStringLiteral("Personeria"));
  rs.Close();
  return Lectura::Leida;
}

QStringList AlmacenCompanias::Sedes(const QString& idCompania, bool* exito) {
  return columna(db_,
                 QStringLiteral("SELECT idCompaniaSede FROM CompaniasSede WHERE idCompania = ") +
                     db_.Sintaxis().Strg(idCompania) + QStringLiteral(" ORDER BY DireccionEsFiscal DESC, idCompaniaSede"),
                 QStringLiteral("idCompaniaSede"), exito);
}

// False stands both for a branch that does not exist and for a query that failed; the query is run
// with avisarError off. In both cases s is left as it was.
bool AlmacenCompanias::LeerSede(const QString& idCompania, const QString& idSede, DatosSedeFicha& s) {
  const clsSQLSyntaxEngine& sql = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT * FROM CompaniasSede WHERE idCompania =") + sql.Strg(idCompania) +
                           QStringLiteral(" AND idCompaniaSede = ") + sql.Strg(idSede),
                   {.avisarError = false}))
    return false;
  if (rs.Eof()) return false;
  s = DatosSedeFicha{};
  s.idCompaniaSede = rs.Texto(QStringLiteral("idCompaniaSede"));
  s.Inv = rs.Texto(QStringLiteral("Inv"));
  s.Descripcion = TextosCompania::Leer(rs.Valor(QStringLiteral("Descripcion")));
  s.Direccion = TextosCompania::Leer(rs.Valor(QStringLiteral("Direccion")));
  s.Telefonos = TextosCompania::Leer(rs.Valor(QStringLiteral("Telefonos")));
  // The fields are numbered from 1 and the lists from 0: i = 0 reads PieDoc1 and EncDoc1, i = 2
  // reads PieDoc3 and EncDoc3. Writing by index needs lists that already hold three entries, which
  // DatosSedeFicha{} has to provide.
  for (int i = 0; i < 3; ++i) {
    s.PieDoc[i] = rs.Texto(QStringLiteral("PieDoc%1").arg(i + 1));
    s.EncDoc[i] = rs.Texto(QStringLiteral("EncDoc%1").arg(i + 1));
  }
  s.AplicaVelmoraWeb = rs.Logico(QStringLiteral("AplicaVelmoraWeb"));
  s.Grupo = rs.Texto(QStringLiteral("Grupo"));
  rs.Close();
  return true;
}

DatosSedeFicha AlmacenCompanias::SedeInicial() {
  DatosSedeFicha s;
  s.idCompaniaSede = SedePrincipal();
  s.Descripcion = QStringLiteral("SEDE PRINCIPAL");
  // The inventory is proposed only when one with the code DEF is already stored, in whatever case
  // it was typed; otherwise Inv keeps its initial value.
  if (Inventarios().contains(SedePrincipal(), Qt::CaseInsensitive)) s.Inv = SedePrincipal();
  s.Grupo = GrupoPredeterminado();
  // Only the installation's very first branch reports to the web service
  // by default.
  bool exito = false;
  const bool hay = db_.HayRegistrosSQL(
      db_.Sintaxis().LimitarRegistrosSQL(1, QStringLiteral("SELECT idCompania FROM CompaniasSede")), &exito);
  // A failed query must not pass for an empty table, so the flag is set only when the query worked
  // and found no branch.
  s.AplicaVelmoraWeb = exito && !hay;
  return s;
}

QStringList AlmacenCompanias::Inventarios() {
  return columna(db_, QStringLiteral("SELECT idInventario FROM Inventarios ORDER BY idInventario"),
                 QStringLiteral("idInventario"));
}

QStringList AlmacenCompanias::Grupos() {
  QStringList g = columna(db_, QStringLiteral("SELECT DISTINCT Grupo FROM CompaniasSede"), QStringLiteral("Grupo"));
  // Branches without a group would otherwise add a blank entry to the list.
  g.removeAll(QString());
  return g;
}

// Asks the recordset for the declared size of the column, not for the length of a stored text, so
// no row has to exist. The limit of one row keeps the query from fetching the whole table.
int AlmacenCompanias::LongitudLineas() {
  clsRecordset rs;
  if (!db_.AbrirRs(rs, db_.Sintaxis().LimitarRegistrosSQL(1, QStringLiteral("SELECT PieDoc1 FROM CompaniasSede")),
                   {.avisarError = false}))
    return -1;
  return rs.DefinedSize(QStringLiteral("PieDoc1"));
}

bool AlmacenCompanias::ExisteSede(const QString& idCompania, const QString& idSede) {
  const clsSQLSyntaxEngine& sql = db_.Sintaxis();
  return db_.HayRegistrosSQL(QStringLiteral("SELECT idCompania, idCompaniaSede FROM CompaniasSede WHERE idCompania = ") +
                             sql.Strg(idCompania) + QStringLiteral(" AND idCompaniaSede = ") + sql.Strg(idSede));
}

// Can be called again for the same code: when the inventory exists nothing is written, and its
// description stays as it is even if nombre differs.
bool AlmacenCompanias::AsegurarInventario(const QString& codigo, const QString& nombre) {
  const clsSQLSyntaxEngine& sql = db_.Sintaxis();
  bool exito = false;
  if (db_.HayRegistrosSQL(QStringLiteral("SELECT idInventario FROM Inventarios WHERE idInventario = ") +
                              sql.Strg(codigo),
                          &exito))
    return true;
  // Without this test a query that failed would be taken for a missing inventory, and the insert
  // would be tried.
  if (!exito) return false;
  return db_.EjecutarSQL(QStringLiteral("INSERT INTO Inventarios (idInventario, Descripcion) VALUES (") +
                         sql.Strg(codigo) + QStringLiteral(", ") + sql.Strg(nombre.left(50)) + QStringLiteral(")"));
}

bool AlmacenCompanias::Guardar(const DatosCompaniaFicha& c, const QString& idMoneda, bool agregar,
                               const DatosSedeFicha* sede) {
  // Checked before any SQL runs, because a company is never written here without a branch that has
  // a code.
  if (!sede || sede->idCompaniaSede.isEmpty()) return false;
  const clsSQLSyntaxEngine& sql = db_.Sintaxis();
  // Separator placed between the values of the INSERT and between the assignments of the UPDATE.
  const QString s = sql.Sep();
  QString orden;
  if (agregar) {
    orden = QStringLiteral("INSERT INTO Companias ( idCompania, Descripcion, Direccion, RIF, Telefonos, NombreComercial, "
                           "idPais, idMoneda, Activo, Personeria ) VALUES ( ") +
            sql.Strg(c.idCompania) + s + sql.Strg(c.Descripcion) + s + sql.Strg(c.Direccion) + s + sql.Strg(c.RIF) +
            s + sql.Strg(c.Telefonos) + s + sql.Strg(c.NombreComercial) + s + sql.Strg(c.idPais) + s +
            sql.Strg(idMoneda) + s + sql.Logico(c.Activo) + s + QString::number(c.Personeria) + QStringLiteral(")");
  } else {
    // The code serves only to find the row and is not among the assigned columns, so an existing
    // company cannot be renamed to another code through here.
    orden = QStringLiteral("UPDATE Companias SET Descripcion = ") + sql.Strg(c.Descripcion) + s +
            QStringLiteral("Direccion = ") + sql.Strg(c.Direccion) + s + QStringLiteral("RIF = ") + sql.Strg(c.RIF) + s +
            QStringLiteral("Telefonos = ") + sql.Strg(c.Telefonos) + s + QStringLiteral("NombreComercial = ") +
            sql.Strg(c.NombreComercial) + s + QStringLiteral("idPais=") + sql.Strg(c.idPais) + s +
            QStringLiteral("idMoneda=") + sql.Strg(idMoneda) + s + QStringLiteral("Activo = ") + sql.Logico(c.Activo) +
            s + QStringLiteral("Personeria=") + QString::number(c.Personeria) + QStringLiteral(" WHERE idCompania = ") +
            sql.Strg(c.idCompania);
  }
  if (!db_.vBeginTrans()) return false;
  // The company goes first and the branch second; if the first statement fails, GuardarSede is not
  // called. Either failure undoes both.
  if (!db_.EjecutarSQL(orden) || !GuardarSede(c.idCompania, *sede)) {
    db_.vRollBackTrans();
    return false;
  }
  if (!db_.vCommitTrans()) return false;
  // Runs after the commit, outside the transaction, and its outcome does not change the result:
  // the card is already stored by then.
  AsegurarCompaniaActiva(c.idCompania);
  return true;
}

// Decides by itself between INSERT and UPDATE from what the table holds, so the caller does not
// say whether the branch is new. Saving DEF for a company without it inserts the row and creates
// its numbering; saving it again only updates the row and leaves the numbering alone. It opens no
// transaction, so the caller must hold one for the row and the numbering to stand or fall
// together.
bool AlmacenCompanias::GuardarSede(const QString& idCompania, const DatosSedeFicha& d) {
  if (d.idCompaniaSede.isEmpty()) return false;
  const clsSQLSyntaxEngine& sql = db_.Sintaxis();
  const QString s = sql.Sep();
  const QString compania = sql.Strg(idCompania);
  const QString sede = sql.Strg(d.idCompaniaSede);
  bool exito = false;
  const bool existe = db_.HayRegistrosSQL(
      QStringLiteral("SELECT idCompania, idCompaniaSede FROM CompaniasSede WHERE idCompania = ") + compania +
          QStringLiteral(" AND idCompaniaSede = ") + sede,
      &exito);
  // If the lookup failed it is unknown whether the row exists, so neither statement is tried.
  if (!exito) return false;
  // Gives the literal for one document line, or that of an empty text when the list is shorter.
  // With two lines in PieDoc, linea(d.PieDoc, 2) still yields a value, so the three columns are
  // always filled and the value list keeps its length.
  auto linea = [&](const QStringList& l, int i) { return sql.Strg(i < l.size() ? l[i] : QString()); };
  if (!existe) {
    const QString orden =
        QStringLiteral("INSERT INTO CompaniasSede ( idCompania, idCompaniaSede, Inv, Descripcion, Direccion, Telefonos, "
                       "PieDoc1, PieDoc2, PieDoc3, EncDoc1, EncDoc2, EncDoc3, AplicaVelmoraWeb, Grupo) VALUES ( ") +
        compania + s + sede + s + sql.Strg(d.Inv) + s + sql.Strg(d.Descripcion) + s + sql.Strg(d.Direccion) + s +
        sql.Strg(d.Telefonos) + s + linea(d.PieDoc, 0) + s + linea(d.PieDoc, 1) + s + linea(d.PieDoc, 2) + s +
        linea(d.EncDoc, 0) + s + linea(d.EncDoc, 1) + s + linea(d.EncDoc, 2) + s + sql.Logico(d.AplicaVelmoraWeb) + s +
        sql.Strg(d.Grupo) + QStringLiteral(" )");
    // A branch without its numbering could not issue documents: the seed
    // belongs to the same save.
    return db_.EjecutarSQL(orden) && CorrelativosSede::CrearCorrelativosSede(db_, idCompania, d.idCompaniaSede);
  }
  // Overwrites all the columns named here, so d must carry the complete branch and not just what
  // changed. DireccionEsFiscal, by which Sedes orders, is not among them and keeps its stored
  // value.
  const QString orden =
      QStringLiteral("UPDATE CompaniasSede SET Descripcion = ") + sql.Strg(d.Descripcion) + s +
      QStringLiteral("Direccion = ") + sql.Strg(d.Direccion) + s + QStringLiteral("Telefonos = ") +
      sql.Strg(d.Telefonos) + s + QStringLiteral("AplicaVelmoraWeb = ") + sql.Logico(d.AplicaVelmoraWeb) + s +
      QStringLiteral("PieDoc1=") + linea(d.PieDoc, 0) + s + QStringLiteral("PieDoc2=") + linea(d.PieDoc, 1) + s +
      QStringLiteral("PieDoc3=") + linea(d.PieDoc, 2) + s + QStringLiteral("EncDoc1=") + linea(d.EncDoc, 0) + s +
      QStringLiteral("EncDoc2=") + linea(d.EncDoc, 1) + s + QStringLiteral("EncDoc3=") + linea(d.EncDoc, 2) + s +
      QStringLiteral("Grupo=") + sql.Strg(d.Grupo) + s + QStringLiteral("Inv=") + sql.Strg(d.Inv) +
      QStringLiteral(" WHERE idCompania = ") + compania + QStringLiteral(" AND idCompaniaSede = ") + sede;
  return db_.EjecutarSQL(orden);
}

void AlmacenCompanias::AsegurarCompaniaActiva(const QString& idCompania) {
  const clsSQLSyntaxEngine& sql = db_.Sintaxis();
  bool exito = false;
  // The query is evaluated first and fills exito before the second operand reads it. The method
  // leaves when some company is active and also when that could not be read, so a failed query
  // never activates one.
  if (db_.HayRegistrosSQL(QStringLiteral("SELECT idCompania FROM Companias WHERE Activo = ") + sql.sTrue(), &exito) ||
      !exito)
    return;
  db_.EjecutarSQL(QStringLiteral("UPDATE Companias SET Activo = ") + sql.sTrue() +
                  QStringLiteral(" WHERE idCompania = ") + sql.Strg(idCompania));
}

int AlmacenCompanias::NumeroSedes(const QString& idCompania) {
  bool exito = false;
  const QStringList sedes = Sedes(idCompania, &exito);
  // Keeps a failed read (-1) apart from a company without branches (0), which QuitarSede answers
  // differently.
  return exito ? static_cast<int>(sedes.size()) : -1;
}

// A company must keep at least one branch. With two stored the removal goes ahead; with one, or
// with none, the answer is UnicaSede and nothing is touched.
AlmacenCompanias::Quitar AlmacenCompanias::QuitarSede(const QString& idCompania, const QString& idSede) {
  const int n = NumeroSedes(idCompania);
  if (n < 0) return Quitar::Error;
  if (n < 2) return Quitar::UnicaSede;
  const clsSQLSyntaxEngine& sql = db_.Sintaxis();
  // Condition on the company shared by both deletes. The branch is added to each separately
  // because the column has a different name: idSedeCompania in Correlativo, idCompaniaSede in
  // CompaniasSede.
  const QString donde = QStringLiteral(" WHERE idCompania = ") + sql.Strg(idCompania);
  if (!db_.vBeginTrans()) return Quitar::Error;
  // The numbering goes with the branch, so that a branch made again with
  // the same code starts from a fresh set rather than the old numbers.
  const bool ok =
      db_.EjecutarSQL(QStringLiteral("DELETE FROM Correlativo") + donde + QStringLiteral(" AND idSedeCompania=") +
                      sql.Strg(idSede)) &&
      db_.EjecutarSQL(QStringLiteral("DELETE FROM CompaniasSede") + donde + QStringLiteral(" AND idCompaniaSede=") +
                      sql.Strg(idSede));
  if (!ok) {
    db_.vRollBackTrans();
    return Quitar::Error;
  }
  // The branch counts as removed only once the commit has succeeded.
  return db_.vCommitTrans() ? Quitar::Quitada : Quitar::Error;
}
