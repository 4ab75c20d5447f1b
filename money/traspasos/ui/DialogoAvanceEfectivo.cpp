/*
 * Runs the cash advance from the register window: it shows the payment-form window, passes what
 * was entered to AvanceEfectivo and turns the result into a message and a yes or no.
 */
#include "traspasos/ui/DialogoAvanceEfectivo.h"

#include "caja/IDialogosCaja.h"
#include "nucleo/Core.h"
#include "seguridad/Seguridad.h"
#include "traspasos/AvanceEfectivo.h"
#include "pos/ui/frmCambioFormaDePago.h"

namespace {

constexpr int kAvanceRealizado = 63400;

}  // namespace

DialogoAvanceEfectivo::DialogoAvanceEfectivo(clsDB& db, SesionCaja sesion, IDialogosCaja& dialogos, QWidget* dueno)
    : db_(db), sesion_(std::move(sesion)), dialogos_(dialogos), dueno_(dueno) {}

bool DialogoAvanceEfectivo::Ejecutar(const QString& idCaja) {
  frmCambioFormaDePago ventana(&db_, sesion_, dueno_);
  ventana.ModoAvance(true);
  // If the window cannot be filled for this register, it is not shown at all.
  if (!ventana.LlenarCodigo(idCaja)) return false;
  if (Mostrar)
    Mostrar(ventana);
  else
    ventana.exec();
  // Acceptance is read from the window itself, so it works the same whether Mostrar or exec()
  // showed it.
  if (!ventana.SeAcepto()) return false;
  AvanceEfectivo avance(db_, sesion_);
  switch (avance.Registrar(idCaja, ventana.NuevaFormaDePago(), ventana.NuevoPunto(), ventana.Monto())) {
    case AvanceEfectivo::Resultado::Realizado:
      dialogos_.Informar(Core::CargarTextoRecurso(kAvanceRealizado), Seguridad::NombreProducto());
      return true;
    // These three leave their reason in Error(), and the transaction is over by now, so the
    // message holds no lock.
    case AvanceEfectivo::Resultado::CajaCerrada:
    case AvanceEfectivo::Resultado::SinEfectivo:
    case AvanceEfectivo::Resultado::Fallido:
      dialogos_.Avisar(avance.Error(), Seguridad::NombreProducto());
      return false;
    case AvanceEfectivo::Resultado::SinPermiso:
    case AvanceEfectivo::Resultado::MontoInvalido:
      // The refusal was told by the check; the window refuses an amount of
      // nothing itself.
      return false;
  }
  return false;
}
