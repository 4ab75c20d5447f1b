/*
 * Keeps two archive passwords as settings in one section, sealed on writing and opened on reading.
 * The public overload pairs only choose a key and a default; leer and escribir do the work.
 */
#include "ClavesArchivo.h"

#include <QVariant>

#include "EstadoDBCnxManager.h"
#include "cifrado/SecretosInstalacion.h"
#include "clsZelVuzazir.h"

namespace {
const QString kSeccion = QStringLiteral("Archivos");
const QString kPaquete = QStringLiteral("Clave Paquete Transporte");
const QString kPlantilla = QStringLiteral("Clave Plantilla Contenido");
}  // namespace

QString ClavesArchivo::leer(const QString& valor, const QString& predeterminada) {
  QVariant v;
  EstadoDBCnxManager::actual().Vuzazir().Registro_GetValor(kSeccion, valor, v, eCadena, QString());
  const QString guardado = v.toString().trimmed();
  if (guardado.isEmpty()) return predeterminada;
  // A stored value that abrir cannot open gives the default, just like one never set.
  return SecretosInstalacion::abrir(guardado).value_or(predeterminada);
}

// An empty password is stored as empty text, unsealed; leer takes that as unset, so it brings the
// default back.
void ClavesArchivo::escribir(const QString& valor, const QString& clave) {
  EstadoDBCnxManager::actual().Vuzazir().Registro_SetValor(
      kSeccion, valor, clave.isEmpty() ? QString() : SecretosInstalacion::sellar(clave), eCadena);
}

QString ClavesArchivo::ClavePaqueteTransporte() { return leer(kPaquete, QStringLiteral("Tesmik4863")); }
void ClavesArchivo::ClavePaqueteTransporte(const QString& clave) { escribir(kPaquete, clave); }
QString ClavesArchivo::ClavePlantillaContenido() { return leer(kPlantilla, QStringLiteral("Pelu7Rask0Vimb2Ote")); }
void ClavesArchivo::ClavePlantillaContenido(const QString& clave) { escribir(kPlantilla, clave); }
