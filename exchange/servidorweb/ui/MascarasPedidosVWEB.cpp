/*
 * Turns dates and amounts into text with the program's current masks. Each function starts from a
 * fixed mask and replaces it only when the functions object exists and its own mask is not empty.
 * Masks are read at every call, so a changed setting shows the next time a value is formatted.
 */
#include "servidorweb/ui/MascarasPedidosVWEB.h"

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "clsZelVuzazir.h"
#include "formato/FormatoValores.h"

namespace {
// Null when there is no application or it has no functions object; callers then keep their fixed
// mask.
const clsZelVuzazir* zel() {
  if (const Aplicacion* a = AplicacionActual::get()) return a->Zel();
  return nullptr;
}
}  // namespace

QString MascarasPedidosVWEB::Fecha(const QDateTime& f) {
  if (!f.isValid()) return {};
  QString mascara = QStringLiteral("dd-mmm-yy Hh:Nn");
  if (const clsZelVuzazir* z = zel())
    if (!z->sDefaultMascaraFecha.isEmpty()) mascara = z->sDefaultMascaraFecha;
  return FormatoValores::formatear(f, mascara);
}

QString MascarasPedidosVWEB::FechaCorta(const QDateTime& f) {
  if (!f.isValid()) return {};
  QString mascara = QStringLiteral("dd-mmm-yy");
  if (const clsZelVuzazir* z = zel())
    if (!z->sDefaultMascaraFechaCorta.toString().isEmpty()) mascara = z->sDefaultMascaraFechaCorta.toString();
  return FormatoValores::formatear(f, mascara);
}

// Unlike the dates, an amount has no empty case here: zero is formatted too.
QString MascarasPedidosVWEB::Moneda(const Monto& m) {
  QString mascara = QStringLiteral("#,##0.00");
  if (const clsZelVuzazir* z = zel())
    if (!z->sDefaultMascaraMoneda.isEmpty()) mascara = z->sDefaultMascaraMoneda;
  return FormatoValores::formatear(m, mascara);
}
