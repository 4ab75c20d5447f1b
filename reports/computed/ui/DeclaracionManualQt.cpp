/*
 * Shows the modal window for one question and copies its two amounts to the caller's references
 * only after acceptance, so a cancelled or unavailable window leaves them untouched; Instalar
 * registers a factory whose objects have no parent window.
 */
#include "DeclaracionManualQt.h"

#include <memory>

#include "dialogs/ui/PantallaDialogos.h"
#include "frmDeclaracionManual.h"

bool DeclaracionManualQt::Mostrar(Monto& excedente, Monto& retencion) {
  if (!PantallaDialogos::Disponible("de datos del periodo anterior")) return false;
  bool aceptado = false;
  {
    auto f = std::make_unique<frmDeclaracionManual>(padre_, Pais());
    f->exec();
    aceptado = f->Aceptado;
    if (aceptado) {
      excedente = f->Excedente();
      retencion = f->Retencion();
    }
  }
  return aceptado;
}

void DeclaracionManualQt::Instalar() {
  DialogoDeclaracionManual::InstalarFabrica(
      []() -> std::unique_ptr<DialogoDeclaracionManual> { return std::make_unique<DeclaracionManualQt>(); });
}
