/*
 * Wraps the stock services already installed and answers one request itself, the recalculation of
 * average costs, passing the others on to the wrapped object with their arguments and results
 * unchanged. Instalar puts the wrapper in place once; from then on a call made through the
 * registry reaches this class first and base_ second. The recalculation takes its database and
 * inventory from the running program and not from base_.
 */
#include "mercancia/ServiciosInventarioCostoPromedio.h"

#include "InstalacionSobre.h"
#include "ajustes/CostoPromedioInventario.h"
#include "nucleo/Core.h"
#include "stock/ContextoAjusteSistema.h"

// The forwarding members use base_ without testing it, so base must not be null. Sharing ownership
// keeps the wrapped services alive for as long as this object lives.
ServiciosInventarioCostoPromedio::ServiciosInventarioCostoPromedio(std::shared_ptr<ServiciosInventario> base)
    : base_(std::move(base)) {}

bool ServiciosInventarioCostoPromedio::Instalar() {
  const std::shared_ptr<ServiciosInventario> actual = RegistroServicios::instalado<ServiciosInventario>();
  // A second wrapper would only add another layer of forwarding, so an installed one ends the
  // call. With nothing installed the cast gives null and the decision is left to InstalarSobre.
  if (dynamic_cast<ServiciosInventarioCostoPromedio*>(actual.get())) return false;
  return InstalarSobre<ServiciosInventario>([](std::shared_ptr<ServiciosInventario> base) {
    return std::make_shared<ServiciosInventarioCostoPromedio>(std::move(base));
  });
}

// The item is trimmed first, so one made of blanks counts as empty and stands for the whole
// inventory. For " A1 " the run covers A1 alone, and recorrerVentas is dropped even when true. The
// owner window is not used.
bool ServiciosInventarioCostoPromedio::RecalcularCostoPromedio(const QString& item, bool recorrerVentas, QWidget*) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  QString inventario = ContextoAjusteSistema::Actual().Inventario;
  // An installation that names no current inventory works on "DEF".
  if (inventario.isEmpty()) inventario = QStringLiteral("DEF");
  Monto promedio;
  // Starts as false and is set by the calculation. The average that comes back in promedio is
  // dropped: callers learn only whether the run succeeded.
  bool ok = false;
  // The run over the sales belongs to the run over every item.
  CostoPromedioInventario(*db, inventario)
      .RecalcularCostoPromedio(item.trimmed(), promedio, ok, recorrerVentas && item.trimmed().isEmpty());
  return ok;
}

// From here on the members only forward. A new member of ServiciosInventario needs its own
// forwarding override here; otherwise the call would stop at the base class's version and not
// reach the wrapped services.
QString ServiciosInventarioCostoPromedio::SolicitarCapa(const QString& item, const QString& inventario,
                                                        const QString& unidad, clsDB& db,
                                                        const clsSQLSyntaxEngine& sintaxis) {
  return base_->SolicitarCapa(item, inventario, unidad, db, sintaxis);
}

QString ServiciosInventarioCostoPromedio::UnidadPrincipalItem(const QString& item, clsDB& db,
                                                              const clsSQLSyntaxEngine& sintaxis) {
  return base_->UnidadPrincipalItem(item, db, sintaxis);
}

bool ServiciosInventarioCostoPromedio::ActualizarCostoItemUnidadCapa(
    const QString& item, const QString& unidad, const QString& inventario, const QString& capa,
    const Monto& costoFinal, const typeCostoImportacion& costoImportacion, bool actualizarUnidad, clsDB& db,
    const clsSQLSyntaxEngine& sintaxis) {
  return base_->ActualizarCostoItemUnidadCapa(item, unidad, inventario, capa, costoFinal, costoImportacion,
                                              actualizarUnidad, db, sintaxis);
}

bool ServiciosInventarioCostoPromedio::InsertarAjusteSistema(const QString& item, const QString& deposito,
                                                             const Monto& cantidad, const QString& unidad,
                                                             const QString& inventario, const QString& capa,
                                                             Monto& diferencia, const QString& motivo,
                                                             qint32& idAjuste, const Monto& costo, qint32 tipoAjuste,
                                                             clsDB& db, const clsSQLSyntaxEngine& sintaxis) {
  // diferencia and idAjuste are passed by reference, so what the wrapped services write to them
  // reaches the caller directly.
  return base_->InsertarAjusteSistema(item, deposito, cantidad, unidad, inventario, capa, diferencia, motivo, idAjuste,
                                      costo, tipoAjuste, db, sintaxis);
}

bool ServiciosInventarioCostoPromedio::CompletarInfoItemInvCapa(const QString& item, const QString& inventario,
                                                                const QString& unidad, const QString& capa,
                                                                bool forzarCodigoBarra, clsDB& db,
                                                                const clsSQLSyntaxEngine& sintaxis) {
  return base_->CompletarInfoItemInvCapa(item, inventario, unidad, capa, forzarCodigoBarra, db, sintaxis);
}

bool ServiciosInventarioCostoPromedio::RegistroExistenciaOK(const QString& item, const QString& deposito,
                                                            qint32& tipoItem, QString& unidad,
                                                            const QString& inventario, const QString& capa,
                                                            Monto& cantidad, clsDB& db,
                                                            const clsSQLSyntaxEngine& sintaxis) {
  return base_->RegistroExistenciaOK(item, deposito, tipoItem, unidad, inventario, capa, cantidad, db, sintaxis);
}

bool ServiciosInventarioCostoPromedio::RecalcularMinimos(QObject* propietario) {
  return base_->RecalcularMinimos(propietario);
}

void ServiciosInventarioCostoPromedio::VerificarInstantaneaDiaria(qint32 dias) {
  base_->VerificarInstantaneaDiaria(dias);
}

bool ServiciosInventarioCostoPromedio::CrearDepositosPredeterminados(const QString& inventario) {
  return base_->CrearDepositosPredeterminados(inventario);
}
