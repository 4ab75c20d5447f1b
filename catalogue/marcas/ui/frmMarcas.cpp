/*
 * Sets up the shared code-and-description card for table Marcas, with AlmacenMarcas as its store,
 * and adds a button that opens the history card for the brand on screen.
 */
#include "marcas/ui/frmMarcas.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "marcas/AlmacenMarcas.h"
#include "ServiciosFichas.h"

namespace {

FichaEstandar::Definicion definicionMarcas() {
  FichaEstandar::Definicion d;
  d.Ficha = frmMarcas::kFicha;
  d.Permiso = frmMarcas::kPermiso;
  d.Tabla = QStringLiteral("Marcas");
  d.CampoClave = QStringLiteral("idMarca");
  d.LongitudCodigo = 12;
  return d;
}

}  // namespace

frmMarcas::frmMarcas(QWidget* parent)
    : FichaCodigoDescripcion(
          definicionMarcas(), QStringLiteral("Marcas"),
          [](clsDB& db) { return std::make_unique<AlmacenMarcas>(db); }, true, parent) {
  setObjectName(QStringLiteral("frmMarcas"));
  informe_ = new QPushButton(QStringLiteral("&Historial"), this);
  informe_->setObjectName(QStringLiteral("bInforme"));
  informe_->setAutoDefault(false);
  // Position 2 puts the button third in the row.
  botonera()->insertWidget(2, informe_);
  agregarBotonRegistroGuardado(informe_);
  connect(informe_, &QPushButton::clicked, this, [this] { bInforme_Click(); });
}

void frmMarcas::bInforme_Click() {
  // A brand still being added has no saved code to look up, so the button does nothing then, nor
  // when CampoMostrar() is false.
  if (!CampoMostrar() || Agregar()) return;
  PeticionFicha p;
  p.numero = kFichaHistorial;
  p.clave = CodigoActual().trimmed();
  p.registroUnico = true;
  // The history window in brand mode.
  p.extra1 = 3;
  p.fondoTransparente = true;
  p.padre = this;
  Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
}
