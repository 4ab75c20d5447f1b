/*
 * Gives reports their amounts in words and month names, passing the wording to the money object or
 * MontoEnLetras and the months to FormatoValores.
 */
#include "FuncionesVuzazir.h"

#include "IAplicacion.h"
#include "IDatosMonedas.h"
#include "formato/FormatoValores.h"
#include "numeros/MontoEnLetras.h"

namespace {
// The company's money object when the application has one; the words are
// the same either way (MontoEnLetras writes both).
QString enLetras(const IAplicacion* aplicacion, const Monto& cifra, bool sinSimbolo) {
  // Falls back in steps: the money object, then the company's currency, then an empty currency
  // when there is no application.
  if (aplicacion) {
    if (const IDatosMonedas* m = aplicacion->clsDatosMonedas()) return m->EnLetras(cifra, sinSimbolo);
    return MontoEnLetras::Escribir(cifra, aplicacion->Compania_Moneda(), sinSimbolo);
  }
  return MontoEnLetras::Escribir(cifra, QString(), sinSimbolo);
}
}  // namespace

QString FuncionesVuzazir::CifraEnLetras(const IAplicacion* aplicacion, const Monto& cifra) {
  return enLetras(aplicacion, cifra, true);
}

QString FuncionesVuzazir::CifraEnLetrasMoneda(const IAplicacion* aplicacion, const Monto& cifra, bool) {
  return enLetras(aplicacion, cifra, false);
}

QString FuncionesVuzazir::NombreMes(qint32 mes, bool mayusculas) {
  const QString nombre = FormatoValores::nombreMes(mes);
  if (nombre.isEmpty()) return {};
  if (mayusculas) return nombre.toUpper();
  // Only the first letter is raised, so "enero" becomes "Enero".
  return nombre.left(1).toUpper() + nombre.mid(1);
}
