#include "backoffice/CorreccionCostoVenta.h"

#include <QVariantList>

#include "RegistroServicios.h"
#include "backoffice/CorreccionVentaGuardada.h"
#include "ServiciosSeguridad.h"
#include "cambios/clsRegTS.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "lineas/LineaVenta.h"

const QString CorreccionCostoVenta::kEventoCorto = QStringLiteral("COSTV");

CorreccionCostoVenta::CorreccionCostoVenta(clsDB& db, VerificarPermiso permiso)
    : db_(db), permiso_(std::move(permiso)) {}

std::optional<CorreccionCostoVenta::Costos> CorreccionCostoVenta::Calcular(const LineaVenta& linea,
                                                                           const Monto& costo) {
  Costos c;
  c.Unitario = costo;
  const auto total = costo.multiplicar(linea.Cant);
  const auto cap = costo.multiplicar(linea.PorcentajeCAP);
  if (!total || !cap) return std::nullopt;
  const auto capNeto = cap->multiplicar(linea.Cant);
  if (!capNeto) return std::nullopt;
  c.TotalNeto = *total;
  c.CAPUnitario = *cap;
  c.CAPNeto = *capNeto;
  return c;
}

CorreccionCostoVenta::Resultado CorreccionCostoVenta::Corregir(qint32 idVenta, qint64 sello, const LineaVenta& linea,
                                                               const Monto& nuevo, Costos& costos,
                                                               qint64& selloNuevo, QString* error) {
  if (error) error->clear();
  if (idVenta <= 0 || linea.idMovimientoInventario <= 0 || nuevo.esNegativo() || nuevo == linea.CostoUnitario)
    return Resultado::NadaHecho;
  QString autorizadoPor;
  const qint32 permiso = nuevo > linea.CostoUnitario ? kPermisoSubir : kPermisoBajar;
  if (!permiso_ || !permiso_(permiso, autorizadoPor)) return Resultado::SinPermiso;
  const std::optional<Costos> c = Calcular(linea, nuevo);
  if (!c) {
    if (error) *error = QStringLiteral("El costo no cabe en el renglón");
    return Resultado::Fallido;
  }

  // The one rule of every correction of a stored sale: the stamp, the
  // line's ledger row, the sale's cost totals and the event in one
  // transaction.
  CorreccionVentaGuardada::Cambio cambio;
  cambio.idVenta = idVenta;
  cambio.sello = sello;
  cambio.campo = QStringLiteral("CostoUnitario");
  cambio.anterior = linea.CostoUnitario.toString();
  cambio.nuevo = nuevo.toString();
  cambio.tipoEvento = kTipoEvento;
  cambio.nombreEvento = kEventoCorto;
  cambio.descripcion = QStringLiteral("Venta %1, renglón %2 (%3), CostoUnitario: anterior %4, nuevo %5")
                           .arg(QString::number(idVenta), QString::number(linea.idMovimientoInventario), linea.idItem,
                                linea.CostoUnitario.toString(), nuevo.toString());
  cambio.sentencias.push_back(
      {QStringLiteral("UPDATE MovimientoInventario_A SET CostoUnitario = ?, CostoTotalNeto = ?, "
                      "CostoCAPUnitario = ?, CostoCAPNeto = ? WHERE idMovimientoInventario = ? AND idVenta = ?"),
       {QVariant::fromValue(c->Unitario), QVariant::fromValue(c->TotalNeto), QVariant::fromValue(c->CAPUnitario),
        QVariant::fromValue(c->CAPNeto), linea.idMovimientoInventario, idVenta},
       1,
       QStringLiteral("El renglón no está guardado en la venta %1").arg(idVenta)});
  cambio.sentencias.push_back(
      {QStringLiteral("UPDATE Ventas SET CostoActual = (SELECT COALESCE(SUM(CostoTotalNeto), 0) FROM "
                      "MovimientoInventario_A WHERE idVenta = ?), CostoCAP = (SELECT COALESCE(SUM(CostoCAPNeto), 0) "
                      "FROM MovimientoInventario_A WHERE idVenta = ?) WHERE idVenta = ?"),
       {idVenta, idVenta, idVenta},
       1,
       QStringLiteral("No se pudieron recalcular los costos de la venta")});
  // The right was asked above (its number depends on the direction).
  CorreccionVentaGuardada correccion(db_, [&autorizadoPor](QString& por) {
    por = autorizadoPor;
    return true;
  });
  qint64 selloFinal = 0;
  switch (correccion.Aplicar(cambio, selloFinal)) {
    case CorreccionVentaGuardada::Resultado::Guardado:
      costos = *c;
      selloNuevo = selloFinal;
      return Resultado::Guardado;
    case CorreccionVentaGuardada::Resultado::SinCambio:
      return Resultado::NadaHecho;
    case CorreccionVentaGuardada::Resultado::SinPermiso:
      return Resultado::SinPermiso;
    case CorreccionVentaGuardada::Resultado::Conflicto:
      if (error) *error = clsRegTS::TituloConflicto();
      return Resultado::Conflicto;
    case CorreccionVentaGuardada::Resultado::Rechazado:
    case CorreccionVentaGuardada::Resultado::Fallido:
      break;
  }
  if (error) *error = correccion.Motivo();
  return Resultado::Fallido;
}
