#include "ServiciosSincronizacion.h"

#include "clsDB.h"
#include "clsRecordset.h"

bool ServiciosSincronizacion::EsSQLAzure(clsDB& db) {
  if (db.SintaxisSQL() != esSQL_MS) return false;
  static int conocido = -1;
  if (conocido < 0) {
    clsRecordset rs;
    if (!db.AbrirRs(rs, QStringLiteral("SELECT SERVERPROPERTY('Edition') AS Edicion"),
                    {.soloAvance = true, .avisarError = false}))
      return false;
    if (rs.Eof()) return false;
    conocido = rs.Texto(QStringLiteral("Edicion")).contains(QStringLiteral("azure"), Qt::CaseInsensitive) ? 1 : 0;
    rs.Close();
  }
  return conocido == 1;
}
