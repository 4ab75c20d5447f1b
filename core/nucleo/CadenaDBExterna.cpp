#include "nucleo/CadenaDBExterna.h"

#include "CadenaConexion.h"
#include "ConstructorCadenaConexion.h"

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

bool CadenaDBExterna::EsDeEsteSistema(const QString& cadena) {
  if (ConstructorCadenaConexion::EsEmbebida(cadena)) return true;
  return CadenaConexion::leer(cadena).proveedor().trimmed().compare(QStringLiteral("QMYSQL"), Qt::CaseInsensitive) == 0;
}

QString CadenaDBExterna::MensajeCadenaAjena() {
  return QStringLiteral(
      "La conexión guardada de esta base de datos externa es de un tipo que este programa no usa (OLE DB).\n"
      "Haga click en \"Definir Parámetros de Conexión\" para definirla de nuevo y luego guarde la ficha.");
}
