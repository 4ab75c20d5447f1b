#include "TablasTemporalesZel.h"

#include <memory>

#include "RegistroServicios.h"
#include "SerialesTemporal.h"
#include "clsDB.h"
#include "clsReporteTemporal.h"
#include "engine/EstadoReportes.h"
#include "engine/clsZelReportes.h"

QString TablasTemporalesZel::NuevaInstancia(clsZelReportes&, const QString& tabla) {
  if (!clsReporteTemporal::TablaDeNombre(tabla)) return {};
  return clsReporteTemporal::NuevoGUID();
}

void TablasTemporalesZel::Liberar(clsZelReportes& reportes, const QList<QPair<QString, QString>>& instancias) {
  clsDB* db = reportes.DB();
  if (!db) return;
  // One delete per run, in the order they were handed out; a failed one
  // (shown by the database object) does not stop the others.
  for (const auto& [tabla, id] : instancias) {
    const auto t = clsReporteTemporal::TablaDeNombre(tabla);
    if (!t || id.isEmpty()) continue;
    db->EjecutarSQLParam(QStringLiteral("DELETE FROM ") + clsReporteTemporal::NombreTabla(*t) +
                             QStringLiteral(" WHERE idInstancia = ?"),
                         nullptr, {id});
  }
}

void TablasTemporalesZel::Purgar(clsZelReportes& reportes) {
  if (clsDB* db = reportes.DB(); db && db->NivelTransaccion() == 0) clsReporteTemporal::PurgarAntiguas(*db);
}

QString TablasTemporalesZel::rTemp_MovimientoInventarioSeriales(clsZelReportes& reportes, qint32 idVenta) {
  clsDB* db = reportes.DB();
  if (!db) return {};
  const std::shared_ptr<EstadoReportes> estado = EstadoReportes::Actual();
  const qint32 modo = estado ? estado->Documentos().DocModoSerial : 0;
  // Registered with the service object (and the run under way) before the
  // first row is written.
  const QString id =
      reportes.InstanciaReporteTemporal(clsReporteTemporal::NombreTabla(clsReporteTemporal::TablaTemporal::Seriales));
  if (id.isEmpty()) return {};
  return SerialesTemporal::Llenar(*db, id, idVenta, modo) ? id : QString();
}

void TablasTemporalesZel::Instalar() {
  RegistroServicios::Instalar<TablasTemporalesReporte>(std::make_shared<TablasTemporalesZel>());
}
