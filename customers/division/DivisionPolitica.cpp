/*
 * Builds and runs the queries that fill the linked lists of places. The static functions only
 * compose SQL text, using the syntax engine for whatever differs between databases. The member
 * functions pass that text to leer, which fills the caller's list. Nothing is cached, so each call
 * queries the database again.
 */
#include "division/DivisionPolitica.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {

// "Name (seat)" when the seat has a name of its own, else the name.
QString conCapital(const clsSQLSyntaxEngine& s) {
  // "Libertador" with the seat "Caracas" shows as "Libertador (Caracas)"; a place whose seat has
  // the same name shows it once. The columns are unqualified, so the expression fits any table
  // that has Nombre and Capital.
  return s.sIIF(QStringLiteral("Capital IS NOT NULL AND Nombre <> Capital"),
                s.Concat({QStringLiteral("Nombre"), s.Strg(QStringLiteral(" ("), false), QStringLiteral("Capital"),
                          s.Strg(QStringLiteral(")"), false)}),
                QStringLiteral("Nombre"));
}

// "Name (postal zone)"; a community without a postal zone shows its name
// alone instead of nothing.
QString conZonaPostal(const clsSQLSyntaxEngine& s) {
  return s.sIIF(QStringLiteral("ZP IS NOT NULL AND ZP <> ") + s.StrgNulo(),
                s.Concat({QStringLiteral("Nombre"), s.Strg(QStringLiteral(" ("), false), QStringLiteral("ZP"),
                          s.Strg(QStringLiteral(")"), false)}),
                QStringLiteral("Nombre"));
}

// The leading space matters, since this is appended straight after a literal. Sorting uses the
// stored Nombre and not the composed display text.
const QString kOrden = QStringLiteral(" ORDER BY Principal DESC, Nombre");

}  // namespace

// There is no parent code to quote and no display text to compose, so this query needs no syntax
// engine.
QString DivisionPolitica::ConsultaPaises() {
  return QStringLiteral("SELECT NombreCorto, idPais FROM DireccionesPaises");
}

QString DivisionPolitica::ConsultaEstados(const clsSQLSyntaxEngine& s, const QString& pais) {
  return QStringLiteral("SELECT Nombre, idEstado FROM DireccionesEstados WHERE idPais = ") + s.Strg(pais) + kOrden;
}

// The composed text needs an alias, but leer goes by position, so the alias can change while the
// column order cannot.
QString DivisionPolitica::ConsultaMunicipios(const clsSQLSyntaxEngine& s, const QString& pais, const QString& estado) {
  return QStringLiteral("SELECT ") + conCapital(s) +
         QStringLiteral(" NombreMostrar, idMunicipio FROM DireccionesMunicipios WHERE idPais = ") + s.Strg(pais) +
         QStringLiteral(" AND idEstado = ") + s.Strg(estado) + kOrden;
}

// The codes of all the levels above are compared, not just the nearest one, so a municipality code
// that occurs in two states does not mix their parishes.
QString DivisionPolitica::ConsultaParroquias(const clsSQLSyntaxEngine& s, const QString& pais, const QString& estado,
                                             const QString& municipio) {
  return QStringLiteral("SELECT ") + conCapital(s) +
         QStringLiteral(" NombreMostrar, idParroquia FROM DireccionesParroquias WHERE idPais = ") + s.Strg(pais) +
         QStringLiteral(" AND idEstado = ") + s.Strg(estado) + QStringLiteral(" AND idMunicipio = ") +
         s.Strg(municipio) + kOrden;
}

QString DivisionPolitica::ConsultaComunidades(const clsSQLSyntaxEngine& s, const QString& pais, const QString& estado,
                                              const QString& municipio, const QString& parroquia) {
  return QStringLiteral("SELECT ") + conZonaPostal(s) +
         QStringLiteral(" NombreMostrar, idComunidad FROM DireccionesComunidades WHERE idPais = ") + s.Strg(pais) +
         QStringLiteral(" AND idEstado = ") + s.Strg(estado) + QStringLiteral(" AND idMunicipio = ") +
         s.Strg(municipio) + QStringLiteral(" AND idParroquia = ") + s.Strg(parroquia) + kOrden;
}

bool DivisionPolitica::Paises(QList<EntradaDivision>& entradas) { return leer(ConsultaPaises(), entradas); }

// The SQL text is complete before leer empties the list, so pais may refer to a code held in that
// same list. The same holds for the levels below.
bool DivisionPolitica::Estados(const QString& pais, QList<EntradaDivision>& entradas) {
  return leer(ConsultaEstados(db_.Sintaxis(), pais), entradas);
}

bool DivisionPolitica::Municipios(const QString& pais, const QString& estado, QList<EntradaDivision>& entradas) {
  return leer(ConsultaMunicipios(db_.Sintaxis(), pais, estado), entradas);
}

bool DivisionPolitica::Parroquias(const QString& pais, const QString& estado, const QString& municipio,
                                  QList<EntradaDivision>& entradas) {
  return leer(ConsultaParroquias(db_.Sintaxis(), pais, estado, municipio), entradas);
}

bool DivisionPolitica::Comunidades(const QString& pais, const QString& estado, const QString& municipio,
                                   const QString& parroquia, QList<EntradaDivision>& entradas) {
  return leer(ConsultaComunidades(db_.Sintaxis(), pais, estado, municipio, parroquia), entradas);
}

// Column 0 becomes the text and column 1 the code, which every query here must respect.
bool DivisionPolitica::leer(const QString& sql, QList<EntradaDivision>& entradas) {
  entradas.clear();
  clsRecordset rs;
  // The rows are read once from start to end, so a forward-only recordset is enough.
  if (!db_.AbrirRs(rs, sql, {.soloAvance = true})) return false;
  for (; !rs.Eof(); rs.MoveNext())
    entradas.append({clsRecordset::TextoDe(rs.Valor(0)), clsRecordset::TextoDe(rs.Valor(1))});
  return true;
}
