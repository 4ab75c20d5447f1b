/*
 * Takes a service line through supplies, costs and payment plan, in that order, and stops at the
 * first step that fails after telling the user why. Validar drives the steps; CostosPlanServicio
 * holds the rules, and two windows ask the user. The plan is worked out in planFinanciamiento_ and
 * reaches the line only when all steps have passed.
 */
#include "renglones/ui/PasoCostosFinanciamiento.h"

#include "cuentas/ui/frmPosteoCuotasCredito.h"
#include "mensajes/ServicioMensajes.h"
#include "ordenes/IVentanaGiros.h"
#include "renglones/ui/frmAgregarServicioInsumos.h"
#include "seguridad/Seguridad.h"

namespace {

void avisar(const QString& texto, const QString& titulo = Seguridad::NombreProducto()) {
  ServicioMensajes::MsgBox(texto, vb::Exclamation, titulo);
}

}  // namespace

QString PasoCostosFinanciamiento::TextoSinInsumos() {
  return QStringLiteral("Debe registrar primero los insumos correspondiente a este servicio");
}

PasoCostosFinanciamiento::PasoCostosFinanciamiento(clsDB& db, QWidget* editor)
    : db_(db), editor_(editor), costos_(db) {}

PasoCostosFinanciamiento::~PasoCostosFinanciamiento() = default;

typeFinanciamientoServicio PasoCostosFinanciamiento::PlanPagoUnico(const typeLineaServicio& linea) {
  // Also replaces the working plan, so a later proposal starts from this single payment.
  planFinanciamiento_ = costos_.PlanPagoUnico(linea);
  return planFinanciamiento_;
}

bool PasoCostosFinanciamiento::registrarInsumos(typeLineaServicio& linea, bool editando) {
  if (!insumos_) insumos_ = std::make_unique<frmAgregarServicioInsumos>(db_, editor_);
  // Reloaded from the line at each showing when editing.
  if (editando) insumos_->Set_Insumos(linea.Insumos);
  insumos_->exec();
  if (!insumos_->TieneInsumos()) {
    avisar(TextoSinInsumos());
    return false;
  }
  qint32 numero = 0;
  insumos_->Get_Insumos(linea.Insumos, numero);
  linea.CostoInsumos = insumos_->TotalInsumos();
  linea.CostoLab = insumos_->TotalLab();
  return true;
}

bool PasoCostosFinanciamiento::establecerPlan(typeLineaServicio& linea, bool editando) {
  if (!plan_) plan_ = std::make_unique<frmPosteoCuotasCredito>(&db_, editor_);
  // Worked on as a copy: a refused proposal leaves the working plan alone.
  typeFinanciamientoServicio plan = planFinanciamiento_;
  qint32 cuotas = 0;
  QString motivo;
  if (!costos_.PropuestaFinanciamiento(linea, editando, plan, cuotas, motivo)) {
    avisar(motivo);
    return false;
  }
  const QDateTime ahora = costos_.Ahora();
  plan.FechaInicial = ahora;
  planFinanciamiento_ = plan;
  plan_->Set_Giros(CostosPlanServicio::AGiros(plan, cuotas));
  plan_->exec();
  if (!plan_->SeAcepto()) {
    avisar(IVentanaGiros::MensajeSinPlan());
    return false;
  }
  planFinanciamiento_ = CostosPlanServicio::DesdeGiros(plan_->Get_Giros(), linea.Financiamiento);
  // The window keeps dates only: a first payment left on today keeps the
  // server's time.
  if (planFinanciamiento_.FechaInicial.date() == ahora.date()) planFinanciamiento_.FechaInicial = ahora;
  if (!planFinanciamiento_.Cuotas.empty()) planFinanciamiento_.Cuotas[0].FechaVencimiento = planFinanciamiento_.FechaInicial;
  return true;
}

bool PasoCostosFinanciamiento::Validar(typeLineaServicio& linea, const Opciones& o) {
  // Supplies come first because they write the line's costs, which must be in place before
  // CubreCostos looks at it.
  if (o.RegistrarInsumos && !registrarInsumos(linea, o.Editando)) return false;
  QString mensaje;
  if (!CostosPlanServicio::CubreCostos(linea, mensaje)) {
    avisar(mensaje, CostosPlanServicio::TituloCostos());
    return false;
  }
  // Once instalments have been paid the plan window is not offered, even with the box checked.
  if (o.PermitirFinanciamiento && !CostosPlanServicio::TieneCuotasPagadas(linea.Financiamiento) &&
      o.EstablecerFinanciamiento) {
    if (!establecerPlan(linea, o.Editando)) return false;
  } else {
    planFinanciamiento_ = costos_.PlanSinFinanciamiento(linea, o.Editando);
  }
  linea.Financiamiento = planFinanciamiento_;
  return true;
}
