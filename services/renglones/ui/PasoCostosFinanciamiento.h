#pragma once
#include <memory>

#include "renglones/CostosPlanServicio.h"
#include "renglones/typeFinanciamientoServicio.h"
#include "renglones/typeLineaServicio.h"

class QWidget;
class clsDB;
class frmAgregarServicioInsumos;
class frmPosteoCuotasCredito;

// What the service line editor settles when a service line is accepted:
// its supplies, that its price covers its costs, and its instalment plan.
// The supplies window and the plan window are made at their first need
// and kept for the editor's life, so the supplies window keeps what was
// entered between two showings.
class PasoCostosFinanciamiento {
 public:
  struct Opciones {
    // The editor was loaded with an existing line.
    bool Editando = false;
    // "Registrar Insumos" and "Establecer Financiamiento" as checked.
    bool RegistrarInsumos = false;
    bool EstablecerFinanciamiento = false;
    bool PermitirFinanciamiento = true;
  };

  PasoCostosFinanciamiento(clsDB& db, QWidget* editor);
  ~PasoCostosFinanciamiento();

  // The line's supplies, costs and plan (linea.Financiamiento holds the
  // line's plan as loaded, and the plan accepted afterwards). False when
  // the line may not be accepted; the user was told why.
  bool Validar(typeLineaServicio& linea, const Opciones& o);
  // The line paid at once: one payment of its amount with tax, due now.
  typeFinanciamientoServicio PlanPagoUnico(const typeLineaServicio& linea);

  // The working plan: the last one proposed, agreed or made single.
  const typeFinanciamientoServicio& PlanFinanciamiento() const { return planFinanciamiento_; }
  // The rules behind the step (its clock and inventory may be set).
  CostosPlanServicio& Costos() { return costos_; }
  // The windows once made; null before their first need.
  frmAgregarServicioInsumos* VentanaInsumos() const { return insumos_.get(); }
  frmPosteoCuotasCredito* VentanaPlan() const { return plan_.get(); }

  static QString TextoSinInsumos();

 private:
  bool registrarInsumos(typeLineaServicio& linea, bool editando);
  bool establecerPlan(typeLineaServicio& linea, bool editando);

  clsDB& db_;
  QWidget* editor_;
  std::unique_ptr<frmAgregarServicioInsumos> insumos_;
  std::unique_ptr<frmPosteoCuotasCredito> plan_;
  CostosPlanServicio costos_;
  typeFinanciamientoServicio planFinanciamiento_;
};
