/*
 * Writes a new company's starting tax rates into Impuestos, one class at a time. Registrar opens
 * the transaction and hands each class that has a rate to escribirTasa, which leaves a class with
 * an active rate alone, otherwise reuses the row that has the same code, and inserts a row when
 * there is none. A class that fails rolls the transaction back and ends the loop.
 */
#include "companias/ImpuestosPrimeraCompania.h"

#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "numeros/CodigoTasaImpuesto.h"

namespace {

// Clears `ok` when the query fails and never sets it, so a false result means "no rows" only while
// `ok` is still true.
bool hay(clsDB& db, const QString& sql, bool& ok) {
  bool exito = false;
  const bool r = db.HayRegistrosSQL(sql, &exito);
  if (!exito) ok = false;
  return r;
}

// One class's rate, written as the tax card writes it: the code, the
// abbreviation, the class's name and index, active and visible; the rate is
// one rate of its own (nothing of it printed apart).
bool escribirTasa(clsDB& db, const QString& siglas, qint32 clase, const TasaImpuesto& tasa) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  bool ok = true;
  const bool activa = hay(db, QStringLiteral("SELECT idImpuesto FROM Impuestos WHERE IndiceClase = ") +
                                  QString::number(clase) + QStringLiteral(" AND Activo = ") + s.sTrue(),
                          ok);
  // A failed check must not pass for "no active rate": the code below would then write a rate
  // beside one the class may already have.
  if (!ok) return false;
  if (activa) return true;
  const QString codigo = CodigoTasaImpuesto::De(siglas, tasa);
  const QString nombreClase = ImpuestosPais::NombreClaseFila(clase);
  qint32 filas = 0;
  // The code may already belong to a row, an inactive one for instance, so the UPDATE goes first
  // and takes that row over with this class and rate. The code is compared in upper case, so a row
  // stored as itbis_180 counts as ITBIS_180. The rate is bound as text and cast to eight decimals
  // in the statement.
  if (!db.EjecutarSQLParam(QStringLiteral("UPDATE Impuestos SET Siglas = ?, Alicuota = CAST(? AS DECIMAL(19,8)), "
                                          "Clase = ?, IndiceClase = ?, DesglosarAdicional = 0, "
                                          "DenominacionDesgloseAdicional = NULL, Activo = ") +
                               s.sTrue() + QStringLiteral(", Visible = ") + s.sTrue() +
                               QStringLiteral(" WHERE UPPER(idImpuesto) = UPPER(?)"),
                           &filas, {siglas, tasa.toString(), nombreClase, clase, codigo}))
    return false;
  if (filas > 0) return true;
  return db.EjecutarSQLParam(QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, "
                                            "Activo, Visible) VALUES (?, ?, CAST(? AS DECIMAL(19,8)), ?, ?, ") +
                                 s.sTrue() + QStringLiteral(", ") + s.sTrue() + QStringLiteral(")"),
                             nullptr, {codigo, siglas, tasa.toString(), nombreClase, clase});
}

}  // namespace

ImpuestosPrimeraCompania::Tasas ImpuestosPrimeraCompania::Propuestas(const QString& pais) {
  Tasas t;
  const auto clases = ImpuestosPais::Clases(pais);
  // A class without a proposal stays empty and Registrar skips it: "do" gets 18 and 16 for the
  // first two classes and no row for the third.
  for (size_t i = 0; i < clases.size(); ++i) t[i] = clases[i].propuesta;
  return t;
}

bool ImpuestosPrimeraCompania::Registrar(clsDB& db, const QString& pais, const Tasas& tasas) {
  const QString siglas = ImpuestosPais::SiglasFilas(pais);
  if (!db.vBeginTrans()) return false;
  for (size_t i = 0; i < tasas.size(); ++i) {
    if (tasas[i] && !escribirTasa(db, siglas, static_cast<qint32>(i), *tasas[i])) {
      db.vRollBackTrans();
      return false;
    }
  }
  return db.vCommitTrans();
}

bool ImpuestosPrimeraCompania::RegistrarPropuestas(clsDB& db, const QString& pais) {
  return Registrar(db, pais, Propuestas(pais));
}

bool ImpuestosPrimeraCompania::HayImpuestoActivo(clsDB& db) {
  bool ok = true;
  // One row is enough to answer, so the query is limited to it.
  const bool activa = hay(db,
                          db.Sintaxis().LimitarRegistrosSQL(1, QStringLiteral("SELECT idImpuesto FROM Impuestos WHERE "
                                                                              "Activo = ") +
                                                                   db.Sintaxis().sTrue()),
                          ok);
  return ok && activa;
}
