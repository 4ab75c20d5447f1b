/*
 * Fills the caller's list from one forward-only query, the flag column in its WHERE clause chosen
 * by what is being removed.
 */
#include "restaurante/RazonesQuitar.h"

#include "clsDB.h"
#include "clsRecordset.h"

bool RazonesQuitar::Leer(clsDB& db, bool paraRenglon, std::vector<Razon>& razones) {
  // Emptied before the query opens, so a failed read leaves no reasons from an earlier call.
  razones.clear();
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  clsRecordset rs;
  if (!db.AbrirRs(rs,
                  QStringLiteral("SELECT idRazon, Descripcion FROM RazonesQuitarRenglonVenta WHERE ") +
                      (paraRenglon ? QStringLiteral("AplicaRenglon = ") : QStringLiteral("AplicaVenta = ")) +
                      s.sTrue() + QStringLiteral(" ORDER BY Sistema, idRazon"),
                  {.soloAvance = true}))
    return false;
  for (; !rs.Eof(); rs.MoveNext())
    razones.push_back({rs.Entero(QStringLiteral("idRazon")), rs.Texto(QStringLiteral("Descripcion"))});
  return true;
}
