/*
 * Gets a document amount in one of two ways and writes the answer back into the request: a money
 * count straight away, or the amount window set up from the request's options.
 */
#include "ui/DialogosCajaQt.h"

#include <QApplication>
#include <QPushButton>

#include "RegistroServicios.h"
#include "ServiciosCaja.h"
#include "cobros/IVentanasCobro.h"
#include "preguntas/PeticionMonto.h"
#include "ui/frmPedirMonto.h"

bool DialogosCajaQt::PedirMontoDocumento(PeticionMonto& peticion) {
  if (peticion.AbrirContarDinero) {
    // Counting only: the count is the answer; nothing counted keeps the
    // default.
    const Monto contado = Servicio<ServiciosCaja>()->ContarDinero(QApplication::activeWindow());
    peticion.Valor = contado > Monto() ? contado : peticion.MontoPredeterminado;
    peticion.EsPorcentaje = false;
    peticion.EsTotal = false;
    return true;
  }
  frmPedirMonto f(QApplication::activeWindow());
  if (peticion.ModoEntero) f.FormatoCampo(false, false, false);
  if (!peticion.Titulo.isEmpty()) f.setWindowTitle(peticion.Titulo);
  f.SetPrompt(peticion.Prompt);
  f.FijarValor(peticion.MontoPredeterminado);
  f.sAceptarPorcentaje(peticion.PermitirPorcentaje);
  f.sAceptarT(peticion.PermitirTotal);
  // Whole-number mode disables the counting button even when the request permits counting.
  f.bAbrirMonto()->setEnabled(peticion.PermitirContarDinero && !peticion.ModoEntero);
  if (peticion.ForzarTouch || Servicio<IVentanasCobro>()->SoportaTouch()) f.PrepararTouch();
  f.exec();
  const auto r = f.Respuesta();
  // These fields are overwritten even when the window was not accepted, so a caller must go by the
  // return value before using them.
  peticion.Valor = r.Valor;
  peticion.EsPorcentaje = r.Porcentaje;
  peticion.EsTotal = r.ModoT;
  return r.Aceptada;
}
