#pragma once
#include <QString>
#include <QtGlobal>

class IAplicacion;
class clsOpcionManager;

// One numeric option of section "ETIQUETAS" of the option store, read from
// the values in memory and written either at once or with the store's
// final save. Without a store (or an option it does not hold) the reading
// is the given default and nothing is written.
class OpcionEtiquetas {
 public:
  static clsOpcionManager* Almacen(IAplicacion* aplicacion);
  static qint64 Leer(clsOpcionManager* opciones, const QString& clave, qint64 predeterminado);
  static void Escribir(clsOpcionManager* opciones, const QString& clave, qint64 valor, bool enVivo);
};
