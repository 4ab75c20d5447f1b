/*
 * Takes a stored file from the database to the desktop in fixed steps: check the name, read the
 * bytes, check both, write a temporary copy, open it. The first step that fails ends the call with
 * its own result, so nothing reaches the disk before both checks have passed.
 */
#include "catalogo/AperturaMaterialTecnico.h"

#include "catalogo/AlmacenMaterialTecnico.h"
#include "catalogo/CarpetaTemporalMaterial.h"
#include "catalogo/IAbridorArchivos.h"
#include "catalogo/RevisionArchivoMaterial.h"

AperturaMaterialTecnico::Resultado AperturaMaterialTecnico::Abrir(const clsClaveRegistroMaterialTecnico& clave,
                                                                  const QString& nombre, QString* motivo,
                                                                  QString* ruta) {
  // Lets callers pass null when they don't want the explanation.
  auto decir = [&](const QString& t) {
    if (motivo) *motivo = t;
  };
  // The name first: nothing is read for a name that could never be opened.
  const RevisionArchivoMaterial::Resultado porNombre = RevisionArchivoMaterial::RevisarNombre(nombre);
  if (!porNombre.Aceptado()) {
    decir(porNombre.Mensaje());
    return Resultado::Rechazado;
  }
  QByteArray bytes;
  bool existe = false;
  // No reason is set on this path, so *motivo keeps whatever the caller had in it.
  if (!almacen_.LeerArchivo(clave, nombre, bytes, existe)) return Resultado::FalloLectura;
  if (!existe) {
    decir(QStringLiteral("El archivo \"") + nombre + QStringLiteral("\" ya no está en la base de datos."));
    return Resultado::NoExiste;
  }
  const RevisionArchivoMaterial::Resultado revision = RevisionArchivoMaterial::Revisar(nombre, bytes);
  if (!revision.Aceptado()) {
    decir(revision.Mensaje());
    return Resultado::Rechazado;
  }
  QString copia, error;
  if (!carpeta_.Escribir(nombre, bytes, copia, &error)) {
    decir(QStringLiteral("No se pudo escribir la copia temporal del archivo \"") + nombre + QStringLiteral("\": ") +
          error);
    return Resultado::NoEscrito;
  }
  // Set before the opener is tried, so the caller also has the path when the result is NoAbierto;
  // the copy is not removed here in that case.
  if (ruta) *ruta = copia;
  if (!abridor_.Abrir(copia)) {
    decir(QStringLiteral("No hay un programa que abra el archivo \"") + nombre + QStringLiteral("\"."));
    return Resultado::NoAbierto;
  }
  return Resultado::Abierto;
}
