/*
 * Tells whether the installation still lacks a named company, and writes the answers that give it
 * one. Registrar checks the code and name, opens a transaction and leaves the writing to escribir,
 * which stops at the first statement that fails so that everything before it is rolled back. The
 * steps depend on their order: the company row must exist under its final code before its data,
 * taxes, branches and numbering are written.
 */
#include "companias/PrimeraCompania.h"

#include "ServiciosIdentidadFiscal.h"
#include "companias/CorrelativosSede.h"
#include "companias/IdentificacionFiscalCompania.h"
#include "companias/ImpuestosPrimeraCompania.h"
#include "companias/PaisesCompania.h"
#include "companias/TextosCompania.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

#include <QStringList>

namespace {
const QString kDEF = QStringLiteral("DEF");

// Lowers ok on a failed query and never raises it, so one flag can serve several calls. The caller
// starts it as true and must test it before using the result, otherwise a failed read could pass
// for an answer about the rows.
bool hay(clsDB& db, const QString& sql, bool& ok) {
  bool exito = false;
  const bool r = db.HayRegistrosSQL(sql, &exito);
  if (!exito) ok = false;
  return r;
}

// The company's person type as the company card stores it: what its
// country's identity says of the tax id it takes (a Dominican RNC of a
// legal person is 1, a cédula 0); 0 for an id the country does not take.
qint32 personeria(const QString& pais, const QString& rif) {
  // The identity object is stateful here: Normalizar is given the id first, and Personeria is
  // asked of the same object only once the id was accepted.
  const std::unique_ptr<IInfoFiscalCliente> identidad = Servicio<ServiciosIdentidadFiscal>()->Crear(pais.toLower());
  if (!identidad || !IdentificacionFiscalCompania::Normalizar(*identidad, pais, rif)) return 0;
  return identidad->Personeria();
}

bool escribir(clsDB& db, const RespuestasPrimeraCompania& r) {
  const clsSQLSyntaxEngine& sql = db.Sintaxis();
  // The code as SQL text, ready to be joined into a statement. Bound parameters and the numbering
  // calls take the plain r.codigo instead.
  const QString codigo = sql.Strg(r.codigo);
  bool ok = true;
  const bool existe = hay(db, QStringLiteral("SELECT idCompania FROM Companias WHERE idCompania = ") + codigo, ok);
  if (!ok) return false;
  if (!existe) {
    const bool hayDEF = hay(db, QStringLiteral("SELECT idCompania FROM Companias WHERE idCompania = ") + sql.Strg(kDEF), ok);
    if (!ok) return false;
    // With "ACME" as the new code and "DEF" present, "DEF" is renamed to "ACME"; with neither
    // present, a bare "ACME" row is inserted. When the code already exists, "DEF" itself included,
    // this block is skipped.
    const QString sentencia =
        hayDEF ? QStringLiteral("UPDATE Companias SET idCompania = ") + codigo +
                     QStringLiteral(" WHERE idCompania = ") + sql.Strg(kDEF)
               : QStringLiteral("INSERT INTO Companias (idCompania, Activo) VALUES (") + codigo + sql.Sep() +
                     sql.sTrue() + QStringLiteral(")");
    if (!db.EjecutarSQL(sentencia)) return false;
  }
  const QString pais = r.pais.toUpper();
  // One UPDATE completes the row whichever way it came about, which is why the INSERT above needs
  // no more than the key and the active flag. The currency follows from the country: "do" becomes
  // "DO" and gives "DOP"; a country outside the table gives an empty currency.
  if (!db.EjecutarSQL(QStringLiteral("UPDATE Companias SET Descripcion = ") + sql.Strg(r.nombre) +
                      QStringLiteral(", RIF = ") + sql.Strg(r.RIF) + QStringLiteral(", Direccion = ") +
                      sql.Strg(r.Direccion) + QStringLiteral(", Telefonos = ") + sql.Strg(r.Telefonos) +
                      QStringLiteral(", idPais = ") + sql.Strg(pais) + QStringLiteral(", idMoneda = ") +
                      sql.Strg(PaisesCompania::MonedaDePais(pais)) + QStringLiteral(", Activo = ") + sql.sTrue() +
                      QStringLiteral(", Personeria = ") + QString::number(personeria(pais, r.RIF)) +
                      QStringLiteral(" WHERE idCompania = ") + codigo))
    return false;

  // The rates go by position: general, reduced, additional. A failure here also undoes the company
  // row, through the caller's rollback.
  if (!ImpuestosPrimeraCompania::Registrar(db, pais, {r.ivaGeneral, r.ivaReducido, r.ivaAdicional})) return false;

  const bool tieneSede = hay(db, QStringLiteral("SELECT idCompaniaSede FROM CompaniasSede WHERE idCompania = ") + codigo, ok);
  if (!ok) return false;
  if (tieneSede) {
    // The branches it already has (the unnamed company's) were numbered
    // before the company had a country: they get its voucher series now.
    clsRecordset sedes;
    if (!db.AbrirRsParam(sedes, QStringLiteral("SELECT idCompaniaSede FROM CompaniasSede WHERE idCompania = ?"),
                         {r.codigo}, {.soloAvance = true}))
      return false;
    // The codes are copied out and the forward-only recordset closed before the series are
    // written, so no read is left open while the loop works on the same database.
    QStringList codigos;
    for (; !sedes.Eof(); sedes.MoveNext()) codigos << sedes.Texto(QStringLiteral("idCompaniaSede"));
    sedes.Close();
    for (const QString& sede : codigos)
      if (!CorrelativosSede::CrearSeriesComprobantes(db, r.codigo, sede, pais)) return false;
    // A company that already has branches ends here: it gets no further branch, and the inventory
    // table is left alone.
    return true;
  }
  const bool hayInventario = hay(db, QStringLiteral("SELECT idInventario FROM Inventarios WHERE idInventario = ") + sql.Strg(kDEF), ok);
  if (!ok) return false;
  // The new branch names inventory "DEF", so that row is made first when it is absent.
  if (!hayInventario &&
      !db.EjecutarSQL(QStringLiteral("INSERT INTO Inventarios (idInventario, Descripcion) VALUES (") + sql.Strg(kDEF) +
                      sql.Sep() + sql.Strg(kDEF) + QStringLiteral(")")))
    return false;
  // The first branch of the database reports to the web exchange.
  const bool otrasSedes = hay(db, sql.LimitarRegistrosSQL(1, QStringLiteral("SELECT idCompania FROM CompaniasSede")), ok);
  if (!ok) return false;
  if (!db.EjecutarSQL(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv, Descripcion, "
                                     "Direccion, Telefonos, AplicaVelmoraWeb, Grupo) VALUES (") +
                      codigo + sql.Sep() + sql.Strg(kDEF) + sql.Sep() + sql.Strg(kDEF) + sql.Sep() +
                      sql.Strg(PrimeraCompania::NombreSedePrincipal()) + sql.Sep() + sql.Strg(r.Direccion) +
                      sql.Sep() + sql.Strg(r.Telefonos) + sql.Sep() + sql.Logico(!otrasSedes) + sql.Sep() +
                      sql.Strg(QStringLiteral("Empresas")) + QStringLiteral(")")))
    return false;
  // Numbering comes last, once the branch row it belongs to is there; its result decides between
  // commit and rollback.
  return CorrelativosSede::CrearCorrelativosSede(db, r.codigo, kDEF);
}
}  // namespace

QString PrimeraCompania::NombreSedePrincipal() { return QStringLiteral("Sede Principal"); }

bool PrimeraCompania::Necesaria(clsDB& db) {
  clsRecordset rs;
  // A failed read gives the same answer as finding a named company.
  if (!db.AbrirRs(rs, QStringLiteral("SELECT idCompania, Descripcion FROM Companias"))) return false;
  // Names are compared in their readable form and trimmed, so a name of blanks counts as none. One
  // real name settles it; a table without rows falls through to true.
  for (; !rs.Eof(); rs.MoveNext())
    if (!TextosCompania::Leer(rs.Valor(QStringLiteral("Descripcion"))).trimmed().isEmpty()) return false;
  return true;
}

bool PrimeraCompania::Registrar(clsDB& db, const RespuestasPrimeraCompania& r) {
  // Tested before the transaction opens, so a refusal here has nothing to roll back.
  if (r.codigo.trimmed().isEmpty() || r.nombre.trimmed().isEmpty()) return false;
  if (!db.vBeginTrans()) return false;
  if (!escribir(db, r)) {
    db.vRollBackTrans();
    return false;
  }
  // A commit that fails is reported as false too.
  return db.vCommitTrans();
}
