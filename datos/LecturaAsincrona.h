#pragma once
#include "VelmoraDatosExport.h"

#include "ILecturaAsincrona.h"

// Where a read that must not freeze the windows goes: the program update's
// read of the published package and the lists asked to fill
// asynchronously. Through the reader the window layer installed, on the
// windows' thread and outside a transaction (another connection would not
// see the transaction's rows); otherwise, and with none installed, read
// synchronously on the caller's connection.
class VELMORA_DATOS_EXPORT LecturaAsincrona {
 public:
  // Null: none installed.
  static void Instalar(ILecturaAsincrona* lectura);
  static ILecturaAsincrona* Instalada();

  // True when the query was read completely; on false resultado is not
  // touched.
  static bool Leer(clsDB& db, const QString& sql, ILecturaAsincrona::Resultado& resultado);
  // The same read on db's own connection, whatever is installed.
  static bool LeerSincrono(clsDB& db, const QString& sql, ILecturaAsincrona::Resultado& resultado);
};
