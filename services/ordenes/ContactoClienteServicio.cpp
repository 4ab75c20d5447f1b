/*
 * Reads one customer's name and phones by key into the object's two fields, which hold the result
 * of the latest call.
 */
#include "ordenes/ContactoClienteServicio.h"

#include "clsDB.h"
#include "clsRecordset.h"

bool ContactoClienteServicio::Leer(clsDB& db, const QString& codigo) {
  // Cleared before anything can fail, so a blank key or a failed read never leaves the previous
  // customer's data.
  Nombre.clear();
  Telefonos.clear();
  const QString c = codigo.trimmed();
  if (c.isEmpty()) return false;
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT Descripcion, Telefonos FROM Clientes WHERE idCliente = ?"), {c},
                       {.avisarError = false}) ||
      rs.Eof())
    return false;
  Nombre = rs.Texto(QStringLiteral("Descripcion"));
  Telefonos = rs.EsNulo(QStringLiteral("Telefonos")) ? QString() : rs.Texto(QStringLiteral("Telefonos"));
  return true;
}
