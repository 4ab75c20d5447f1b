#include "renglones/ui/frmAgregarServicioInsumos.h"

frmAgregarServicioInsumos::frmAgregarServicioInsumos(clsDB& db, QWidget* parent) : QDialog(parent), db_(db) {}

frmAgregarServicioInsumos::~frmAgregarServicioInsumos() = default;

void frmAgregarServicioInsumos::Set_Insumos(const std::vector<typeInsumoServicio>& insumos) { insumos_ = insumos; }

void frmAgregarServicioInsumos::Get_Insumos(std::vector<typeInsumoServicio>& insumos, qint32& NumeroRenglones) const {
  insumos = insumos_;
  NumeroRenglones = static_cast<qint32>(insumos_.size());
}

bool frmAgregarServicioInsumos::TieneInsumos() const { return !insumos_.empty(); }

Monto frmAgregarServicioInsumos::TotalInsumos() const { return {}; }

Monto frmAgregarServicioInsumos::TotalLab() const { return {}; }

void frmAgregarServicioInsumos::PrepararTouch() {}
