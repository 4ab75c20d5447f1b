#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;

// Appends one row to CambiosDB each time a window saves or removes a tracked
// record; the exchange client reads operations 0 and 3 to learn which
// records to send again.
class TraqueoCambios {
 public:
  enum Operacion : qint32 { opCambiado = 0, opEliminado = 1, opAgregado = 3 };

  // One row with the current user in upper case; empty or blank text keys
  // and zero number keys are stored as NULL. The error is shown by the
  // database object; false when the insert failed. Inside the caller's
  // transaction when one is open.
  static bool RegistrarCambio(clsDB& db, const QString& Tabla, qint32 Operacion, bool Sistema,
                              const QString& Clave1String, const QString& Clave2String,
                              const QString& Clave3String, qint32 Clave1Int, qint32 Clave2Int, qint32 Clave3Int);

  // A record saved by a card: operation 3 when it was new, 0 otherwise.
  static bool RegistrarCambioRegistro(clsDB& db, const QString& Tabla, bool Agregado, const QString& Clave);

  // The row RegistrarCambio writes, as one statement of text in the
  // connection's dialect.
  static QString SentenciaCambio(clsDB& db, const QString& Tabla, qint32 Operacion, bool Sistema,
                                 const QString& Clave1String, const QString& Clave2String,
                                 const QString& Clave3String, qint32 Clave1Int, qint32 Clave2Int,
                                 qint32 Clave3Int);
};
