#include "ServiciosAlicuotas.h"

#include "clsDB.h"
#include "clsRecordset.h"

std::optional<Monto> ServiciosAlicuotas::AlicuotaClase(qint32 clase, clsDB& db) {
  clsRecordset rs;
  // The query fails only where the table is missing: no taxes are kept.
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT Alicuota FROM Impuestos WHERE IndiceClase = ? AND Activo = ") +
                           db.Sintaxis().sTrue(),
                       {clase}, {.soloAvance = true, .avisarError = false}))
    return Monto();
  if (rs.Eof()) return std::nullopt;
  return rs.MontoCampo(QStringLiteral("Alicuota"));
}
