#include "nucleo/CadenaDBExterna.h"

#include "cifrado/SecretosInstalacion.h"
#include "cifrado/clsEncriptor.h"

QString CadenaDBExterna::Sellar(const QString& cadena) { return SecretosInstalacion::sellar(cadena); }

QString CadenaDBExterna::Abrir(const QString& guardada) {
  if (guardada.isEmpty()) return {};
  if (SecretosInstalacion::esSellado(guardada)) return SecretosInstalacion::abrir(guardada).value_or(QString());
  QString datos = guardada;
  bool exito = false;
  const QString texto = clsEncriptor().Decrypt(datos, exito);
  return exito ? texto : QString();
}
