/*
 * Hands the companies module two factories that build its selection window and its wizard when
 * called, so nothing is created at installation.
 */
#include "companias/ui/VentanasCompania.h"

#include <QPointer>

#include "companias/Compania.h"
#include "companias/ui/frmNuevaEmpresa.h"
#include "companias/ui/frmSeleccionarCompania.h"

void VentanasCompania::Instalar(Compania& compania, QWidget* dueno) {
  // The factories may outlive the owner: QPointer turns null when the widget is destroyed, and
  // later windows are then made without a parent instead of with a dangling one.
  QPointer<QWidget> d(dueno);
  compania.EstablecerFabricaSeleccion(
      [d]() -> std::unique_ptr<IVentanaSeleccionarCompania> { return std::make_unique<frmSeleccionarCompania>(d.data()); });
  compania.EstablecerFabricaAsistente([d](clsDB& db, bool soloClave) -> std::unique_ptr<IVentanaNuevaEmpresa> {
    return std::make_unique<frmNuevaEmpresa>(db, soloClave, d.data());
  });
}
