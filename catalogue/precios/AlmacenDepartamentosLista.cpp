/*
 * Reads, adds and removes the rows that give a price list its own parameters per department, and
 * turns a row into display text. Readers return no value when the query fails, so a caller can
 * tell that from an empty result. The writers clear the stored error first and end in fallar() on
 * failure, which keeps the message for Error() and undoes an open transaction. A new parameter has
 * to be added to the reading loop, to the insert list and, if shown, to the grid text.
 */
#include "precios/AlmacenDepartamentosLista.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "RestriccionesSQL.h"

namespace {
const QString kTabla = QStringLiteral("ListaDePreciosDepartamentos");

// Margins and discounts are held as fractions, so 0.25 is shown as 25. When the multiplication has
// no result the cell holds only the trailing blank.
QString porcentaje(const Monto& fraccion) {
  const std::optional<Monto> p = fraccion.multiplicar(100);
  return (p ? p->aTextoLocal() : QString()) + QLatin1Char(' ');
}
}  // namespace

// An empty list means that each department already has a row in this list; no value means that the
// query failed.
std::optional<QStringList> AlmacenDepartamentosLista::DepartamentosSinFila(const QString& idLista) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRs(rs,
                   QStringLiteral("SELECT idDepartamento FROM Departamentos WHERE idDepartamento NOT IN (SELECT "
                                  "idDepartamento FROM ListaDePreciosDepartamentos WHERE idLista = ") +
                       s.Strg(idLista, false) + QStringLiteral(") ORDER BY idDepartamento"),
                   {.avisarError = false}))
    return std::nullopt;
  QStringList r;
  for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto(QStringLiteral("idDepartamento"));
  return r;
}

std::optional<QList<ParametrosDepartamentoLista>> AlmacenDepartamentosLista::Filas(const QString& idLista) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRs(rs,
                   QStringLiteral("SELECT * FROM ListaDePreciosDepartamentos WHERE idLista = ") +
                       s.Strg(idLista, false) + QStringLiteral(" ORDER BY idDepartamento"),
                   {.avisarError = false}))
    return std::nullopt;
  QList<ParametrosDepartamentoLista> r;
  // Columns are taken by name, so their order in the table does not matter to the SELECT *.
  for (; !rs.Eof(); rs.MoveNext()) {
    ParametrosDepartamentoLista p;
    p.idDepartamento = rs.Texto(QStringLiteral("idDepartamento"));
    p.PorcentajeUtilidad = rs.MontoCampo(QStringLiteral("PorcentajeUtilidad"));
    p.ModoCalculo = rs.Entero(QStringLiteral("ModoCalculo"));
    p.IncluirImpuesto = rs.Logico(QStringLiteral("IncluirImpuesto"));
    p.Redondear = rs.Logico(QStringLiteral("Redondear"));
    p.RedondearA = rs.MontoCampo(QStringLiteral("RedondearA"));
    p.SugerirDescuento = rs.MontoCampo(QStringLiteral("SugerirDescuento"));
    p.Automatico = rs.Logico(QStringLiteral("Automatico"));
    p.CalcularHuerfano = rs.Logico(QStringLiteral("CalcularHuerfano"));
    r << p;
  }
  return r;
}

// Returns false so that callers can end with it directly. The driver's own text is used only when
// the error is not one that RestriccionesSQL has a text for.
bool AlmacenDepartamentosLista::fallar() {
  // The error is copied before the rollback, which runs on the same connection and could replace
  // it.
  const QSqlError e = db_.UltimoError();
  error_ = RestriccionesSQL::Texto(RestriccionesSQL::Clasificar(e, db_.Sintaxis().SintaxisSQL() == esSQL_MySQL));
  if (error_.isEmpty()) error_ = e.text();
  // Quitar opens no transaction and vBeginTrans itself may fail, so there may be nothing to roll
  // back.
  if (db_.NivelTransaccion() > 0) db_.vRollBackTrans();
  return false;
}

bool AlmacenDepartamentosLista::Agregar(const QString& idLista, const QStringList& departamentos,
                                        const ParametrosDepartamentoLista& p) {
  error_.clear();
  if (departamentos.isEmpty()) return true;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  using CV = clsSQLSyntaxEngine::ColumnaValor;
  auto monto = [&](const Monto& m) { return s.CampoMonedaMoneda(m.diezmilesimas()); };
  // Built once, because these values are the same for each department; the loop only puts the two
  // key columns in front. ModoCalculo is stored as 1 or 0, so a 2 would be written as 0.
  const QList<CV> parametros{
      {QStringLiteral("PorcentajeUtilidad"), monto(p.PorcentajeUtilidad)},
      {QStringLiteral("IncluirImpuesto"), s.sFalse()},
      {QStringLiteral("Redondear"), s.Logico(p.Redondear)},
      {QStringLiteral("RedondearA"), monto(p.RedondearA)},
      {QStringLiteral("ModoCalculo"), QString::number(p.ModoCalculo == 1 ? 1 : 0)},
      {QStringLiteral("Automatico"), s.Logico(p.Automatico)},
      {QStringLiteral("CalcularHuerfano"), s.Logico(p.CalcularHuerfano)},
      {QStringLiteral("SugerirDescuento"), monto(p.SugerirDescuento)},
  };
  if (!db_.vBeginTrans()) return fallar();
  for (const QString& d : departamentos) {
    QList<CV> fila{{QStringLiteral("idLista"), s.Strg(idLista, false)},
                   {QStringLiteral("idDepartamento"), s.Strg(d, false)}};
    fila += parametros;
    // Leaving at the first failed insert is enough: fallar() rolls back the rows inserted before
    // it.
    if (!db_.EjecutarSQL(s.SentenciaInsertar(kTabla, fila), nullptr, {.avisarError = false})) return fallar();
  }
  if (!db_.vCommitTrans(false)) return fallar();
  return true;
}

bool AlmacenDepartamentosLista::Quitar(const QString& idLista, const QString& idDepartamento) {
  error_.clear();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // A department without a row counts as removed, since a DELETE that matches nothing is not an
  // error.
  if (!db_.EjecutarSQL(QStringLiteral("DELETE FROM ListaDePreciosDepartamentos WHERE idLista = ") +
                           s.Strg(idLista, false) + QStringLiteral(" AND idDepartamento = ") +
                           s.Strg(idDepartamento, false),
                       nullptr, {.avisarError = false}))
    return fallar();
  return true;
}

// The position of each text is the grid's column, so the order must stay in step with it. Flags
// show "Si" or stay empty, and a mode other than 1 reads "C", matching what Agregar stores.
QStringList AlmacenDepartamentosLista::TextosFila(const ParametrosDepartamentoLista& p) {
  const QString si = QStringLiteral("Si");
  return {p.idDepartamento,
          porcentaje(p.PorcentajeUtilidad),
          p.ModoCalculo == 1 ? QStringLiteral("PF") : QStringLiteral("C"),
          p.RedondearA.aTextoLocal(),
          p.IncluirImpuesto ? si : QString(),
          porcentaje(p.SugerirDescuento),
          p.Automatico ? si : QString()};
}
