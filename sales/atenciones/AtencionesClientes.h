#pragma once
#include <QString>
#include <QtGlobal>

#include "atenciones/DatosAtencion.h"

class clsDB;
class clsRecordset;

// The attentions of the clinic's queues: read with the state of their sale,
// whether they were charged, and their placing (staff member, ambient and
// table). Database errors reach the caller through the database layer.
class AtencionesClientes {
 public:
  // False when the attention does not exist (or cannot be read); `datos`
  // is filled only when it does.
  static bool CargarAtencion(clsDB& db, qint32 idAtencion, DatosAtencion& datos);
  // On a row with idVenta, VentaRealizada and idMovimientoCuenta: charged by
  // its (not annulled) sale once that is completed, else by an account
  // movement.
  static bool AtencionFacturada(const clsRecordset& rs);
  // Asks for the staff member (when none is set, or when pedirPersonal) and,
  // where the premises have active tables, for the ambient and table; then
  // stores them. A cancelled choice stores nothing. The old table is never
  // kept when tables were asked for.
  static bool AsignarUbicacionAtencion(clsDB& db, qint32 idAtencion, bool pedirPersonal);

  // The staff who may attend: not hidden, and selling or serving.
  static QString SQLPersonalAtencion(clsDB& db);
};
