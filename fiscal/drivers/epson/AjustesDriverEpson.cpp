/*
 * Gathers the driver's settings in one pass: it starts from the struct's defaults and replaces
 * them with what the registry gives, the numeric ones through Numero. With no application or no
 * Zel() it returns early, with just the user's name filled in.
 */
#include "drivers/epson/AjustesDriverEpson.h"

#include <QVariant>

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "cambios/UsuarioActual.h"
#include "clsZelVuzazir.h"

namespace {
const QString kSeccionEpson = QStringLiteral("IFEPSON");
const QString kSeccionIF = QStringLiteral("Impresora Fiscal");

// A value that does not convert to an integer counts as `porDefecto`.
qint32 Numero(clsZelVuzazir& zel, const QString& seccion, const QString& nombre, qint32 porDefecto) {
  QVariant v;
  zel.Registro_GetValor(seccion, nombre, v, eNumerico, porDefecto);
  bool ok = false;
  const qint32 n = v.toInt(&ok);
  return ok ? n : porDefecto;
}
}  // namespace

AjustesDriverEpson AjustesDriverEpson::Leer() {
  AjustesDriverEpson a;
  a.Usuario = UsuarioActual::nombre();
  Aplicacion* app = AplicacionActual::get();
  if (!app || !app->Zel()) return a;
  clsZelVuzazir& zel = *app->Zel();
  a.ModoOperacion = Numero(zel, kSeccionEpson, QStringLiteral("Modo Operacion SENIAT"), 1) == 0 ? 0 : 1;
  // Only 1 turns this on: a stored 2 leaves it off, while the mode above would read 2 as 1.
  a.ImprimirCodigoItem = Numero(zel, kSeccionIF, QStringLiteral("Imprimir Codigo Item"), 0) == 1;
  a.AbrirGaveta = Numero(zel, kSeccionEpson, QStringLiteral("Abrir Gaveta"), 1) == 1;
  QVariant v;
  zel.Registro_GetValor(kSeccionEpson, QStringLiteral("Modelo"), v, eCadena, QStringLiteral("PF220"));
  a.Modelo = v.toString();
  if (!zel.sDefaultMascaraMoneda.isEmpty()) a.MascaraMoneda = zel.sDefaultMascaraMoneda;
  return a;
}
