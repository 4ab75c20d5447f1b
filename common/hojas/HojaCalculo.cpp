#include "hojas/HojaCalculo.h"

const QString HojaCalculo::kTextoFormatoIncorrecto =
    QStringLiteral("El archivo tiene el formato incorrecto o bien está dañado");

HojaCalculo::Resultado HojaCalculo::LeerPrimeraHoja(const QString& ruta) {
  // The readers come with the workbook import; until then every file is one
  // this program cannot read.
  Q_UNUSED(ruta);
  Resultado r;
  r.error = kTextoFormatoIncorrecto;
  return r;
}
