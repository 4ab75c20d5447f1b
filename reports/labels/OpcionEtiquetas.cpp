/*
 * Passes single numeric label options to and from the option manager, under the section name
 * clsEtiquetas gives.
 */
#include "OpcionEtiquetas.h"

#include <QVariant>

#include "IAplicacion.h"
#include "labels/clsEtiquetas.h"
#include "opciones/clsOpcionManager.h"

clsOpcionManager* OpcionEtiquetas::Almacen(IAplicacion* aplicacion) {
  return aplicacion ? aplicacion->clsOpcionManager() : nullptr;
}

qint64 OpcionEtiquetas::Leer(clsOpcionManager* opciones, const QString& clave, qint64 predeterminado) {
  if (!opciones) return predeterminado;
  QString texto;
  QVariant numero;
  if (!opciones->GetOpcionModulo(clsEtiquetas::SeccionOpciones(), clave, texto, numero)) return predeterminado;
  // A stored value that is not a number converts to 0, so it reads as 0 and not as predeterminado.
  return numero.toLongLong();
}

void OpcionEtiquetas::Escribir(clsOpcionManager* opciones, const QString& clave, qint64 valor, bool enVivo) {
  if (opciones) opciones->SetOpcionModulo(clsEtiquetas::SeccionOpciones(), clave, valor, enVivo);
}
