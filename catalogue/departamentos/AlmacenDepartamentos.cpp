/*
 * Keeps a department together with the rows that depend on it: the municipal tax rate per branch,
 * the required department, the service roles and two columns copied to its items. Leer gathers all
 * that into one DatosDepartamento, turning stored fractions into percentages, and Guardar checks
 * the record, turns the values back and writes it in a single transaction, with guardarLado doing
 * the dependent part. The remaining methods fill pick lists. Several tables are optional, so they
 * are looked for with ExisteTabla before being queried, and a missing one gives an empty or
 * default result.
 */
#include "departamentos/AlmacenDepartamentos.h"

#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "departamentos/ConversionServicio.h"
#include "tablas/PorcentajeFraccion.h"

// The reserved code: Eliminar refuses it here and in the category and class stores, Guardar uses
// it for a blank class, and Servidores falls back to it.
const QString AlmacenDepartamentos::kPredeterminado = QStringLiteral("DEF");
const QString AlmacenDepartamentos::kRotuloSerial = QStringLiteral("S/N");

namespace {

// Both tables may be absent from a database, so their use is guarded by ExisteTabla.
const QString kItems = QStringLiteral("Items");
const QString kRoles = QStringLiteral("RolesServicio");

QString entero(qint32 v) { return QString::number(v); }

// A percentage as the fraction stored, in its plain decimal form.
QString fraccion(const Monto& porcentaje) { return PorcentajeFraccion::FraccionDePorcentaje(porcentaje); }

// A null reads as zero. That also covers a municipal rate with no row for this branch, where the
// LEFT JOIN in Leer yields null.
Monto porcentaje(const clsRecordset& rs, const QString& campo) {
  return rs.EsNulo(campo) ? Monto() : PorcentajeFraccion::PorcentajeDeFraccion(rs.Valor(campo));
}

bool enRango(qint32 v, qint32 desde, qint32 hasta) { return v >= desde && v <= hasta; }

}  // namespace

// Trims and ignores case, so "def" and " DEF " count as the reserved code too.
bool AlmacenDepartamentos::EsPredeterminado(const QString& codigo) {
  return codigo.trimmed().compare(kPredeterminado, Qt::CaseInsensitive) == 0;
}

LecturaFicha AlmacenDepartamentos::Leer(const QString& codigo, bool agregar, const QString& idCompania,
                                         const QString& idSede, DatosDepartamento& d) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Starting from a fresh record means that after Error or NoExiste the caller holds defaults and
  // the code, and nothing from a department read earlier.
  d = DatosDepartamento{};
  d.idDepartamento = codigo.trimmed().toUpper();
  if (agregar) {
    // A new department proposes its own code as description and, if the table has any, the first
    // national liquor class. Nothing is queried about whether the code already exists.
    d.Descripcion = d.idDepartamento;
    const QList<OpcionLista> licores = ClasificacionesLicor(false);
    if (!licores.isEmpty()) d.LicoresClasificacion = licores.first().valor;
    return LecturaFicha::Leido;
  }
  clsRecordset rs;
  // Company and branch are tested in the ON part. In WHERE they would drop a department that has
  // no rate for this branch, and it would look as if it did not exist.
  const QString sql =
      QStringLiteral("SELECT D.*, DC.PorcentajeImpuestoMunicipal FROM Departamentos D LEFT JOIN "
                     "DepartamentosCompanias DC ON (D.idDepartamento = DC.idDepartamento AND DC.idCompania = ") +
      s.Strg(idCompania, false) + QStringLiteral(" AND DC.idSedeCompania = ") + s.Strg(idSede, false) +
      QStringLiteral(") WHERE D.idDepartamento = ") + s.Strg(d.idDepartamento, false);
  if (!db_.AbrirRs(rs, sql)) return LecturaFicha::Error;
  if (rs.Eof()) return LecturaFicha::NoExiste;
  auto txt = [&](const char* c) { return rs.Texto(QString::fromLatin1(c)); };
  auto ent = [&](const char* c) { return rs.Entero(QString::fromLatin1(c)); };
  auto bol = [&](const char* c) { return rs.Logico(QString::fromLatin1(c)); };
  d.Descripcion = txt("Descripcion");
  d.ClaseDepartamento = txt("ClaseDepartamento");
  // The column holds a level, not a yes or no: 0 and 1 read as not required, 2 and above as
  // required. Guardar writes back one of its two constants.
  d.RequiereSeriales = ent("RequerirSeriales") >= 2;
  d.NumeroSerialesComplementarios = ent("NumeroSerialesComplementarios");
  d.RotuloSerial = txt("RotuloSerial");
  d.RequerirReglasSeriales = ent("RequerirReglasSeriales");
  d.SerialesMascara = txt("SerialesMascara");
  d.SolicitarCategoriaTransaccion = bol("SolicitarCategoriaTransaccion");
  d.ObligarCategoriaTransaccion = bol("ObligarCategoriaTransaccion");
  d.MaxCantidadRenglonVenta = ent("MaxCantidadRenglonVenta");
  d.PorcentajeCAP = porcentaje(rs, QStringLiteral("PorcentajeCAP"));
  d.CalcularMinimos = bol("CalcularMinimos");
  d.DiasCalculoPromedio = ent("DiasCalculoPromedio");
  d.DiasMinimo1 = ent("DiasMinimo1");
  d.DiasMinimo2 = ent("DiasMinimo2");
  d.AplicaCapas = bol("AplicaCapas");
  // The perishable mark counts only together with layers, so a leftover mark on a department
  // without layers reads as false. Guardar applies the same rule.
  d.AplicaCapasPerecedero = d.AplicaCapas && bol("AplicaCapasPerecedero");
  d.AsignarCuentaContable = bol("AsignarCuentaContable");
  d.Bloqueado = bol("Bloqueado");
  d.UsoInterno = bol("UsoInterno");
  d.EsServicio = bol("EsServicio");
  d.ServicioModo = ent("ServicioModo");
  // What the stored amount means depends on the mode, so ServicioModo has to be read before this
  // line.
  d.ServicioMonto = ConversionServicio::MontoMostrado(d.ServicioModo, rs.Valor(QStringLiteral("ServicioMonto")));
  d.ServicioDeducirTDC = ConversionServicio::PorcentajeMostrado(rs.Valor(QStringLiteral("ServicioDeducirTDC")));
  d.ServicioMaximoServidores = ent("ServicioMaximoServidores");
  d.ServicioRequiereFechaInicio = bol("ServicioRequiereFechaInicio");
  d.ServicioRequiereFechaFin = bol("ServicioRequiereFechaFin");
  d.ServicioRequiereFinanciamiento = bol("ServicioRequiereFinanciamiento");
  d.ServicioRequiereInsumos = bol("ServicioRequiereInsumos");
  d.ServicioEsCambioDeItems = bol("ServicioEsCambioDeItems");
  d.ServicioMascara = txt("ServicioMascara");
  // Default server and role are valid only as a pair. If either is null both stay empty, which
  // matches Guardar, where an incomplete pair is stored as two nulls.
  if (!rs.EsNulo(QStringLiteral("ServicioServidorPredeterminado")) &&
      !rs.EsNulo(QStringLiteral("ServicioRolPredeterminado"))) {
    d.ServicioServidorPredeterminado = txt("ServicioServidorPredeterminado");
    d.ServicioRolPredeterminado = txt("ServicioRolPredeterminado");
  }
  d.ServicioPieDocumento = txt("ServicioPieDocumento");
  d.ClaseI = ent("ClaseI");
  d.TasaArancelActual = porcentaje(rs, QStringLiteral("TasaArancelActual"));
  d.PorcentajeImpuestoMunicipal = porcentaje(rs, QStringLiteral("PorcentajeImpuestoMunicipal"));
  d.SonLicores = bol("SonLicores");
  d.LicoresImportado = bol("LicoresImportado");
  // -1 stands for no classification, since 0 could be a real value. Guardar turns any negative
  // number back into NULL.
  d.LicoresClasificacion = rs.EsNulo(QStringLiteral("LicoresClasificacion")) ? -1 : ent("LicoresClasificacion");
  rs.Close();

  clsRecordset rr;
  // The record has room for one required department, so the first by code is taken. A failed query
  // leaves it empty without failing the whole read.
  if (db_.AbrirRs(rr, QStringLiteral("SELECT idDepartamentoRequerido FROM DepartamentosRestriccionVenta WHERE "
                                     "idDepartamento = ") +
                          s.Strg(d.idDepartamento, false) + QStringLiteral(" ORDER BY idDepartamentoRequerido")) &&
      !rr.Eof())
    d.idDepartamentoRequerido = rr.Texto(QStringLiteral("idDepartamentoRequerido"));
  // Roles lists the roles whether linked or not; only the ticked ones go into the record.
  for (const EntradaRol& r : Roles(d.idDepartamento))
    if (r.marcado) d.RolesServicio << r.idRol;
  return LecturaFicha::Leido;
}

// Refuses bad data before touching the database, then writes the main row and its dependents as
// one unit. False means nothing was kept, whichever step failed. With nuevo the code must be free,
// otherwise it must already exist.
bool AlmacenDepartamentos::Guardar(const DatosDepartamento& d, bool nuevo, const QString& idCompania,
                                   const QString& idSede) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString codigo = d.idDepartamento.trimmed().toUpper();
  const QString descripcion = d.Descripcion.trimmed().toUpper();
  if (codigo.isEmpty() || descripcion.isEmpty()) return false;
  // Values out of range are refused, not adjusted. The card deduction is a percentage here, so 0
  // and 100 are accepted and 100.5 is not; at least one server is needed even if the department is
  // not a service.
  if (!enRango(d.NumeroSerialesComplementarios, 0, 1) || !enRango(d.RequerirReglasSeriales, 0, 7) ||
      !enRango(d.ServicioModo, 0, 2) || !enRango(d.ClaseI, 0, 2) || d.MaxCantidadRenglonVenta < 0 ||
      d.DiasCalculoPromedio < 0 || d.DiasMinimo1 < 0 || d.DiasMinimo2 < 0 || d.ServicioMaximoServidores < 1 ||
      d.ServicioDeducirTDC < Monto() || d.ServicioDeducirTDC > Monto(100))
    return false;

  // A blank label is replaced by the default one, so what Leer returns later can differ from what
  // was passed in.
  const QString rotulo = d.RotuloSerial.trimmed().isEmpty() ? kRotuloSerial : d.RotuloSerial.trimmed();
  // In mode 2 the maximum number of servers is stored as 1 whatever the record says: a record with
  // 4 comes back with 1.
  const bool unServidor = d.ServicioModo == 2;
  // Both must be given. A server without a role, or the reverse, is stored as NULL in both
  // columns.
  const bool conServidor =
      !d.ServicioServidorPredeterminado.trimmed().isEmpty() && !d.ServicioRolPredeterminado.trimmed().isEmpty();
  // The conversion needs the mode as well as the amount, so a change of mode changes how the same
  // number is stored.
  const QString montoServicio = ConversionServicio::MontoGuardado(d.ServicioModo, d.ServicioMonto);
  const QString licor = d.LicoresClasificacion < 0 ? QStringLiteral("NULL") : entero(d.LicoresClasificacion);

  // Column and value, in the order the card has always written them.
  const QList<std::pair<const char*, QString>> columnas = {
      {"NumeroSerialesComplementarios", entero(d.RequiereSeriales ? d.NumeroSerialesComplementarios : 0)},
      {"Descripcion", s.Strg(descripcion)},
      {"RotuloSerial", s.Strg(rotulo)},
      {"RequerirSeriales", entero(d.RequiereSeriales ? DatosDepartamento::kSerialesRequeridos
                                                     : DatosDepartamento::kSerialesNoRequeridos)},
      {"RequerirReglasSeriales", entero(d.RequerirReglasSeriales)},
      {"SolicitarCategoriaTransaccion", s.Logico(d.SolicitarCategoriaTransaccion)},
      {"ObligarCategoriaTransaccion", s.Logico(d.ObligarCategoriaTransaccion)},
      {"CalcularMinimos", s.Logico(d.CalcularMinimos)},
      {"DiasCalculoPromedio", entero(d.DiasCalculoPromedio)},
      {"ClaseI", entero(d.ClaseI)},
      {"DiasMinimo1", entero(d.DiasMinimo1)},
      {"MaxCantidadRenglonVenta", entero(d.MaxCantidadRenglonVenta)},
      {"EsServicio", s.Logico(d.EsServicio)},
      {"ServicioModo", entero(d.ServicioModo)},
      {"UsoInterno", s.Logico(d.UsoInterno)},
      {"PorcentajeCAP", fraccion(d.PorcentajeCAP)},
      {"Bloqueado", s.Logico(d.Bloqueado)},
      {"ServicioRequiereFinanciamiento", s.Logico(d.ServicioRequiereFinanciamiento)},
      {"ServicioEsCambioDeItems", s.Logico(d.ServicioEsCambioDeItems)},
      {"ServicioRequiereInsumos", s.Logico(d.ServicioRequiereInsumos)},
      {"ServicioMonto", montoServicio},
      {"ServicioDeducirTDC", ConversionServicio::FraccionGuardada(d.ServicioDeducirTDC)},
      {"ServicioMaximoServidores", entero(unServidor ? 1 : d.ServicioMaximoServidores)},
      {"ServicioRequiereFechaInicio", s.Logico(d.ServicioRequiereFechaInicio)},
      {"ServicioRequiereFechaFin", s.Logico(d.ServicioRequiereFechaFin)},
      {"ClaseDepartamento", s.Strg(d.ClaseDepartamento.trimmed().isEmpty() ? kPredeterminado
                                                                           : d.ClaseDepartamento.trimmed())},
      {"AsignarCuentaContable", s.Logico(d.AsignarCuentaContable)},
      {"SonLicores", s.Logico(d.SonLicores)},
      {"LicoresImportado", s.Logico(d.LicoresImportado)},
      {"LicoresClasificacion", licor},
      {"ServicioMascara", s.Strg(d.ServicioMascara)},
      {"SerialesMascara", s.Strg(d.SerialesMascara)},
      {"TasaArancelActual", fraccion(d.TasaArancelActual)},
      {"ServicioServidorPredeterminado",
       conServidor ? s.Strg(d.ServicioServidorPredeterminado.trimmed()) : QStringLiteral("NULL")},
      {"ServicioRolPredeterminado", conServidor ? s.Strg(d.ServicioRolPredeterminado.trimmed()) : QStringLiteral("NULL")},
      {"AplicaCapas", s.Logico(d.AplicaCapas)},
      {"AplicaCapasObligarEtiqueta", s.Logico(d.AplicaCapas)},
      {"AplicaCapasPerecedero", s.Logico(d.AplicaCapas && d.AplicaCapasPerecedero)},
      {"DiasMinimo2", entero(d.DiasMinimo2)},
  };
  // Both statements are built from the one list above, so a column added there reaches INSERT and
  // UPDATE alike. The values are already SQL text, quoted or formatted where the list was made.
  QString sql;
  if (nuevo) {
    QString nombres = QStringLiteral("idDepartamento");
    QString valores = s.Strg(codigo, false);
    // Names and values grow in the same pass, which keeps the two halves of the INSERT in step.
    // The code comes first because it is not part of the list.
    for (const auto& [c, v] : columnas) {
      nombres += s.Sep() + QString::fromLatin1(c);
      valores += s.Sep() + v;
    }
    sql = QStringLiteral("INSERT INTO Departamentos ( ") + nombres + QStringLiteral(" ) VALUES ( ") + valores +
          QStringLiteral(" )");
  } else {
    QStringList asignaciones;
    for (const auto& [c, v] : columnas) asignaciones << QString::fromLatin1(c) + QStringLiteral(" = ") + v;
    // The code appears only in WHERE, so an UPDATE cannot rename a department.
    sql = QStringLiteral("UPDATE Departamentos SET ") + asignaciones.join(s.Sep()) +
          QStringLiteral(" WHERE idDepartamento = ") + s.Strg(codigo, false);
  }

  // From here on each path must end in a commit or a rollback, so no early return may be added
  // below this line.
  if (!db_.vBeginTrans()) return false;
  qint32 filas = 0;
  // The order matters: the dependent rows are written only after exactly one department row was
  // stored. An UPDATE that matches no row stops here, before guardarLado could add rows for an
  // unknown code.
  bool ok = db_.EjecutarSQL(sql, &filas, {.codigoExplicacionError = nuevo ? 15002 : 15003}) && filas == 1 &&
            guardarLado(d, codigo, idCompania, idSede);
  if (ok && db_.vCommitTrans()) return true;
  // Reached after a failed statement or a failed commit. The level is checked because the
  // transaction may no longer be open, and then there is nothing to roll back.
  if (db_.NivelTransaccion() > 0) db_.vRollBackTrans();
  return false;
}

// The rows that hang off the department and what its items take from it,
// in the transaction of the department's own row.
bool AlmacenDepartamentos::guardarLado(const DatosDepartamento& d, const QString& codigo, const QString& idCompania,
                                       const QString& idSede) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Already quoted and used in the statements below, so they all address the same upper-cased code
  // that the main row was saved with.
  const QString clave = s.Strg(codigo, false);

  // The municipal rate of the session's branch; other branches keep theirs.
  if (!idCompania.trimmed().isEmpty() && !idSede.trimmed().isEmpty()) {
    // Converted once and used by both the UPDATE and the INSERT. A session without company or
    // branch skips this block, and the rates stored so far stay.
    const QString tasa = fraccion(d.PorcentajeImpuestoMunicipal);
    const QString donde = QStringLiteral(" WHERE idCompania = ") + s.Strg(idCompania, false) +
                          QStringLiteral(" AND idSedeCompania = ") + s.Strg(idSede, false) +
                          QStringLiteral(" AND idDepartamento = ") + clave;
    qint32 filas = 0;
    if (!db_.EjecutarSQL(QStringLiteral("UPDATE DepartamentosCompanias SET PorcentajeImpuestoMunicipal = ") + tasa +
                             donde,
                         &filas))
      return false;
    // No row updated means this branch has no rate yet, so one is inserted. With 1 row updated the
    // INSERT is skipped, which avoids a duplicate.
    if (filas == 0 &&
        !db_.EjecutarSQL(QStringLiteral("INSERT INTO DepartamentosCompanias (idCompania, idSedeCompania, "
                                        "idDepartamento, PorcentajeImpuestoMunicipal) VALUES (") +
                         s.Strg(idCompania, false) + s.Sep() + s.Strg(idSede, false) + s.Sep() + clave + s.Sep() +
                         tasa + QLatin1Char(')')))
      return false;
  }

  // The old requirement is removed first, so that clearing the field in the record also clears it
  // in the table.
  if (!db_.EjecutarSQL(QStringLiteral("DELETE FROM DepartamentosRestriccionVenta WHERE idDepartamento = ") + clave))
    return false;
  const QString requerido = d.idDepartamentoRequerido.trimmed();
  // A department that names itself as required is treated as having no requirement: nothing is
  // inserted and the save goes on. The comparison ignores case because the field is only trimmed.
  if (!requerido.isEmpty() && requerido.compare(codigo, Qt::CaseInsensitive) != 0 &&
      !db_.EjecutarSQL(QStringLiteral("INSERT INTO DepartamentosRestriccionVenta ( idDepartamento, "
                                      "idDepartamentoRequerido, Cant, SoloUnidad ) VALUES ( ") +
                       clave + s.Sep() + s.Strg(requerido, false) + QStringLiteral(", 1, ") + s.sFalse() +
                       QStringLiteral(" )")))
    return false;

  // Without the roles table no role could be shown, so the links stay.
  if (db_.ExisteTabla(kRoles)) {
    // The links are replaced as a whole, so a role that was unticked disappears without having to
    // be compared with the old set.
    if (!db_.EjecutarSQL(QStringLiteral("DELETE FROM DepartamentosRoles WHERE idDepartamento = ") + clave))
      return false;
    QStringList hechos;
    for (const QString& r : d.RolesServicio) {
      const QString rol = r.trimmed();
      // Blank and repeated roles are skipped, ignoring case: "Caja", "caja " and "" give a single
      // row. Without this a repeated role would be inserted twice.
      if (rol.isEmpty() || hechos.contains(rol, Qt::CaseInsensitive)) continue;
      hechos << rol;
      if (!db_.EjecutarSQL(QStringLiteral("INSERT INTO DepartamentosRoles ( idDepartamento, idRol, MRU ) VALUES ( ") +
                           clave + s.Sep() + s.Strg(rol, false) + QStringLiteral(", 1 )")))
        return false;
    }
  }

  // The footer has a statement of its own and is not in the column list of Guardar, but it runs in
  // the same transaction, so a failure here undoes the main row too.
  if (!db_.EjecutarSQL(QStringLiteral("UPDATE Departamentos SET ServicioPieDocumento = ") +
                       s.Strg(d.ServicioPieDocumento.trimmed()) + QStringLiteral(" WHERE idDepartamento = ") + clave))
    return false;

  // Every item of the department follows its internal use and tax class;
  // items already equal are left alone.
  if (db_.ExisteTabla(kItems)) {
    // Formatted once, because the value appears both in SET and in the comparison that picks the
    // items to change.
    const QString uso = s.Logico(d.UsoInterno);
    const QString clase = entero(d.ClaseI);
    // The null test is needed beside the inequality: in SQL a comparison with NULL is not true, so
    // items with no value would otherwise be passed over.
    if (!db_.EjecutarSQL(QStringLiteral("UPDATE Items SET UsoInterno = ") + uso +
                         QStringLiteral(" WHERE idDepartamento = ") + clave +
                         QStringLiteral(" AND (UsoInterno IS NULL OR UsoInterno <> ") + uso + QLatin1Char(')')))
      return false;
    // The same pattern for the tax class: with class 1, items holding 0, 2 or NULL are updated and
    // those holding 1 are not touched.
    if (!db_.EjecutarSQL(QStringLiteral("UPDATE Items SET ClaseI = ") + clase +
                         QStringLiteral(" WHERE idDepartamento = ") + clave +
                         QStringLiteral(" AND (ClaseI IS NULL OR ClaseI <> ") + clase + QLatin1Char(')')))
      return false;
  }
  return true;
}

// Deletes only the department's own row. False covers an empty code, the reserved one, a failed
// statement and a code that matched no row.
bool AlmacenDepartamentos::Eliminar(const QString& codigo) {
  const QString c = codigo.trimmed().toUpper();
  if (c.isEmpty() || EsPredeterminado(c)) return false;
  qint32 filas = 0;
  return db_.EjecutarSQL(QStringLiteral("DELETE FROM Departamentos WHERE idDepartamento = ") +
                             db_.Sintaxis().Strg(c, false),
                         &filas, {.codigoExplicacionError = 15001}) &&
         filas > 0;
}

bool AlmacenDepartamentos::ExistenItemsConSeriales(const QString& codigo) {
  if (!db_.ExisteTabla(kItems)) return false;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Only existence matters, so the query is limited to one row instead of reading the items of a
  // large department.
  return db_.HayRegistrosSQL(s.LimitarRegistrosSQL(
      1, QStringLiteral("SELECT idItem FROM Items WHERE idDepartamento = ") + s.Strg(codigo.trimmed(), false) +
             QStringLiteral(" AND RequiereSeriales = ") + s.sTrue()));
}

// Shared by the pick lists: takes the first column of each row as text. A failed query gives an
// empty list, so callers cannot tell it from a table without rows.
QStringList AlmacenDepartamentos::columna(const QString& sql) {
  QStringList r;
  clsRecordset rs;
  // Forward-only reading is enough, as the rows are walked once from first to last.
  if (!db_.AbrirRs(rs, sql, {.soloAvance = true})) return r;
  for (; !rs.Eof(); rs.MoveNext()) r << rs.Valor(0).toString();
  return r;
}

QStringList AlmacenDepartamentos::Codigos() {
  return columna(QStringLiteral("SELECT idDepartamento FROM Departamentos ORDER BY idDepartamento"));
}

QStringList AlmacenDepartamentos::Clases() {
  return columna(QStringLiteral("SELECT idClaseDepartamento FROM ClasesDepartamentos ORDER BY idClaseDepartamento"));
}

// Offers candidates for the required department. The department itself is left out, in line with
// guardarLado, which does not store a department as its own requirement.
QStringList AlmacenDepartamentos::OtrosDepartamentos(const QString& codigo) {
  return columna(QStringLiteral("SELECT idDepartamento FROM Departamentos WHERE idDepartamento <> ") +
                 db_.Sintaxis().Strg(codigo.trimmed(), false) + QStringLiteral(" ORDER BY idDepartamento"));
}

QStringList AlmacenDepartamentos::Mascaras() {
  // Without the table the list is empty and no query is sent, so no database error arises.
  if (!db_.ExisteTabla(QStringLiteral("MascarasServicios"))) return {};
  return columna(QStringLiteral("SELECT idMascara FROM MascarasServicios ORDER BY idMascara"));
}

// The table marks national production, so the flag is inverted: importado false asks for
// ProduccionNacional true. The order by idValor decides which class Leer proposes for a new
// department, namely the one with the lowest value.
QList<OpcionLista> AlmacenDepartamentos::ClasificacionesLicor(bool importado) {
  QList<OpcionLista> r;
  if (!db_.ExisteTabla(QStringLiteral("TablaIALClasificacion"))) return r;
  clsRecordset rs;
  if (!db_.AbrirRs(rs,
                   QStringLiteral("SELECT Descripcion, idValor FROM TablaIALClasificacion WHERE ProduccionNacional = ") +
                       db_.Sintaxis().Logico(!importado) + QStringLiteral(" ORDER BY idValor"),
                   {.soloAvance = true}))
    return r;
  for (; !rs.Eof(); rs.MoveNext())
    r << OpcionLista{rs.Texto(QStringLiteral("Descripcion")), rs.Entero(QStringLiteral("idValor"))};
  return r;
}

// The result is never empty: without the table, after a failed query or with all staff hidden, it
// holds just the reserved code, so a picker has something to offer.
QStringList AlmacenDepartamentos::Servidores() {
  QStringList r;
  if (db_.ExisteTabla(QStringLiteral("Personal")))
    r = columna(QStringLiteral("SELECT idPersonal FROM Personal WHERE Oculto = ") + db_.Sintaxis().sFalse() +
                QStringLiteral(" ORDER BY idPersonal"));
  if (r.isEmpty()) r << kPredeterminado;
  return r;
}

// Leaves out inactive roles, unlike Roles, which lists them too so that an existing link to one
// remains visible.
QStringList AlmacenDepartamentos::RolesActivos() {
  if (!db_.ExisteTabla(kRoles)) return {};
  return columna(QStringLiteral("SELECT idRol FROM RolesServicio WHERE Activo = ") + db_.Sintaxis().sTrue() +
                 QStringLiteral(" ORDER BY idRol"));
}

// A role is ticked by its link row itself, whatever the row's other columns
// hold, so that the roles saved always come back ticked.
QList<EntradaRol> AlmacenDepartamentos::Roles(const QString& codigo) {
  QList<EntradaRol> r;
  if (!db_.ExisteTabla(kRoles)) return r;
  clsRecordset rs;
  // The department is tested in the ON part, so roles without a link still appear, with Enlace
  // null. With roles A and B and a link to B only, the rows are A unticked and B ticked.
  if (!db_.AbrirRs(rs,
                   QStringLiteral("SELECT R.idRol, T.idRol AS Enlace FROM RolesServicio R LEFT JOIN DepartamentosRoles T "
                                  "ON (R.idRol = T.idRol AND T.idDepartamento = ") +
                       db_.Sintaxis().Strg(codigo.trimmed(), false) + QStringLiteral(") ORDER BY R.idRol"),
                   {.soloAvance = true}))
    return r;
  // With an empty code no role is ticked, whatever the join finds, so a new department starts with
  // none.
  for (; !rs.Eof(); rs.MoveNext())
    r << EntradaRol{rs.Texto(QStringLiteral("idRol")), !codigo.trimmed().isEmpty() && !rs.EsNulo(QStringLiteral("Enlace"))};
  return r;
}
