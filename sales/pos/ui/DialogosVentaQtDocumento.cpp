#include <QApplication>

#include "pos/ui/DialogosVentaQt.h"
#include "comunes/ui/frmPedirFechaDocumento.h"
#include "comunes/ui/frmPedirMontoDocumento.h"

// ---- prompts shared by the document windows

bool DialogosVentaQt::PedirMontoDocumento(PeticionMonto& peticion) {
  // The cash-counting window is not part of this installation: a request
  // to count at once is answered as cancelled, never with a guess.
  if (peticion.AbrirContarDinero) return false;
  frmPedirMontoDocumento f(peticion, QApplication::activeWindow());
  if (f.exec() != QDialog::Accepted) return false;
  const auto v = f.Valor();
  if (!v) return false;
  peticion.Valor = v->Valor;
  peticion.EsPorcentaje = v->EsPorcentaje;
  peticion.EsTotal = v->EsTotal;
  return true;
}

bool DialogosVentaQt::PedirFechaDocumento(QDate& fecha, const QString& prompt, bool /*forzarTouch*/) {
  frmPedirFechaDocumento f(fecha, prompt, QApplication::activeWindow());
  if (f.exec() != QDialog::Accepted) return false;
  fecha = f.Fecha();
  return true;
}
