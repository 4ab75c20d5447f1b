/*
 * Reads one device's connection from the running program's options over built-in defaults. Without
 * a program or option manager the drawer keeps 2400 baud and "UUUUU", but puerto stays -1, which
 * means no device. Types other than drawer and display keep the struct's defaults.
 */
#include "perifericos/AjustesDispositivoSerial.h"

#include <QVariant>

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "opciones/clsOpcionManager.h"
#include "perifericos/TextoAnsi.h"

AjustesDispositivoSerial AjustesDispositivoSerial::Leer(int tipoDispositivo) {
  AjustesDispositivoSerial a;
  if (tipoDispositivo == kGaveta) {
    a.baudios = 2400;
    a.apertura = QByteArray("UUUUU");
  }
  Aplicacion* app = AplicacionActual::get();
  if (!app || !app->clsOpcionManager()) return a;
  clsOpcionManager& o = *app->clsOpcionManager();
  if (tipoDispositivo == kGaveta) {
    a.baudios = o.NumeroOpcion(eGaveta_BPS);
    a.puerto = o.NumeroOpcion(eGaveta_NumeroPuerto);
    a.apertura = TextoAnsi::Bytes(o.TextoOpcion(eGaveta_StringApertura));
  } else if (tipoDispositivo == kVisor) {
    a.baudios = o.NumeroOpcion(eVisor_BPS);
    a.puerto = o.NumeroOpcion(eVisor_NumeroPuerto);
  }
  return a;
}
