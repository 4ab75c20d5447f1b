/*
 * Reads plans and fee codes for selection and adds new codes to a plan. Agregar normalises the
 * input, refuses it at the first failed check, looks the code up with Existe and only then
 * inserts; Mensaje words the outcome. The statements run with avisarError off, so callers learn of
 * a failure from the return values. The database connection is the only state shared between
 * calls.
 */
#include "BaremosAseguradora.h"

#include <QVariant>

#include "CodigosAseguradora.h"
#include "clsDB.h"
#include "clsRecordset.h"

namespace {

// MontoActual and Existe append this directly to a table name, hence the leading space. Their
// parameters must be bound as insurer, plan, code.
const QString kCondicionCodigo = QStringLiteral(" WHERE idAseguradora = ? AND idPlan = ? AND CodigoBaremo = ?");

}  // namespace

bool BaremosAseguradora::Planes(std::vector<PlanCobertura>& planes) {
  // Emptied before the query runs, so a failure leaves an empty list and not the previous one;
  // Codigos does the same.
  planes.clear();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idAseguradora, idPlan FROM AseguradorasPlanes ORDER BY idAseguradora, "
                                      "idPlan"),
                   {.soloAvance = true, .avisarError = false}))
    return false;
  for (; !rs.Eof(); rs.MoveNext())
    planes.push_back({rs.Texto(QStringLiteral("idAseguradora")), rs.Texto(QStringLiteral("idPlan"))});
  return true;
}

bool BaremosAseguradora::Codigos(const PlanCobertura& plan, std::vector<CodigoBaremoPlan>& codigos) {
  codigos.clear();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT CodigoBaremo, Descripcion, RequiereClave FROM AseguradorasBaremos "
                                       "WHERE idAseguradora = ? AND idPlan = ? ORDER BY CodigoBaremo"),
                        {plan.idAseguradora, plan.idPlan}, {.soloAvance = true, .avisarError = false}))
    return false;
  for (; !rs.Eof(); rs.MoveNext())
    codigos.push_back({rs.Texto(QStringLiteral("CodigoBaremo")), rs.Texto(QStringLiteral("Descripcion")),
                       rs.Logico(QStringLiteral("RequiereClave"))});
  return true;
}

// An unknown code and a failed query both come back as nullopt; a caller that must tell them apart
// can ask Existe with its ok argument.
std::optional<Monto> BaremosAseguradora::MontoActual(const PlanCobertura& plan, const QString& codigo) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT MontoActual FROM AseguradorasBaremos") + kCondicionCodigo,
                        {plan.idAseguradora, plan.idPlan, codigo}, {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return std::nullopt;
  return rs.MontoCampo(QStringLiteral("MontoActual"));
}

bool BaremosAseguradora::Existe(const PlanCobertura& plan, const QString& codigo, bool* ok) {
  // Set to false first so that the early return already reports the failure. Without ok, a false
  // result may mean either an absent code or a failed query.
  if (ok) *ok = false;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT CodigoBaremo FROM AseguradorasBaremos") + kCondicionCodigo,
                        {plan.idAseguradora, plan.idPlan, codigo}, {.soloAvance = true, .avisarError = false}))
    return false;
  if (ok) *ok = true;
  return !rs.Eof();
}

BaremosAseguradora::Resultado BaremosAseguradora::Agregar(const PlanCobertura& plan, const QString& codigo,
                                                          const QString& descripcion, bool requiereClave,
                                                          QString* guardado) {
  const QString c = CodigosAseguradora::NormalizarCodigo(codigo);
  const QString d = CodigosAseguradora::NormalizarDescripcion(descripcion);
  // Emptiness and length are judged on the normalised texts because those are what gets stored.
  // The first failed check wins: with both texts empty the answer is CodigoVacio.
  if (c.isEmpty()) return Resultado::CodigoVacio;
  if (d.isEmpty()) return Resultado::DescripcionVacia;
  if (c.size() > CodigosAseguradora::kLargoCodigo) return Resultado::CodigoLargo;
  if (d.size() > CodigosAseguradora::kLargoDescripcion) return Resultado::DescripcionLarga;
  // A plan left empty has no message of its own and shares the general one of Fallido.
  if (plan.Vacio()) return Resultado::Fallido;
  bool ok = false;
  // Existe returns false for a failed query too, so ok has to be checked before the code is taken
  // as free.
  if (Existe(plan, c, &ok)) return Resultado::Duplicado;
  if (!ok) return Resultado::Fallido;
  qint32 n = 0;
  // The earlier lookup does not reserve the code, so the insert can still be refused. The second
  // lookup then separates a duplicate from other failures; if that lookup fails as well, the
  // result is Fallido.
  if (!db_.EjecutarSQLParam(QStringLiteral("INSERT INTO AseguradorasBaremos (idAseguradora, idPlan, CodigoBaremo, "
                                           "Descripcion, RequiereClave) VALUES (?, ?, ?, ?, ?)"),
                            &n, {plan.idAseguradora, plan.idPlan, c, d, requiereClave ? 1 : 0},
                            {.avisarError = false}) ||
      n != 1) {
    // Another station may have added the same code meanwhile: its key
    // refused this one.
    return Existe(plan, c) ? Resultado::Duplicado : Resultado::Fallido;
  }
  // Written only on success; after any refusal the caller's string is unchanged. It holds the
  // normalised code, which may differ from the typed one and is the one to use in later lookups.
  if (guardado) *guardado = c;
  return Resultado::Hecho;
}

// Each refusal has a fixed text, and the two length messages take their limit from the same
// constants Agregar checks, so text and rule change together. Fallido leaves the switch for the
// general message at the end.
QString BaremosAseguradora::Mensaje(Resultado r) {
  switch (r) {
    case Resultado::Hecho:
      return {};
    case Resultado::CodigoVacio:
    case Resultado::DescripcionVacia:
      return QStringLiteral("Se requiere un valor en este campo");
    case Resultado::CodigoLargo:
      return QStringLiteral("El código no puede tener más de %1 caracteres").arg(CodigosAseguradora::kLargoCodigo);
    case Resultado::DescripcionLarga:
      return QStringLiteral("La descripción no puede tener más de %1 caracteres")
          .arg(CodigosAseguradora::kLargoDescripcion);
    case Resultado::Duplicado:
      return QStringLiteral("Este código de servicio ya existe en el baremo del plan seleccionado");
    case Resultado::Fallido:
      break;
  }
  return QStringLiteral("No se pudo guardar el código de servicio");
}
