/*
 * Fills a new ledger row with its starting values, after completing the scope with the current
 * company, branch, inventory, time or user where the writer left gaps. Stock and account movements
 * have separate sets of fields, and the stock branch returns before the account one. The values
 * are only set on the record set, so a writer must call Aplicar before setting its own, or the
 * defaults would overwrite them.
 */
#include "stock/ValoresPredeterminadosRegistro.h"

#include <QVariant>

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "clsRecordset.h"

namespace {
void fijar(clsRecordset& rs, std::initializer_list<const char*> campos, const QVariant& v) {
  for (const char* c : campos) rs.EstablecerValor(QString::fromLatin1(c), v);
}
}  // namespace

// The scope is taken by value, so what is completed here does not return to the caller. A writer
// of many rows that leaves the date invalid therefore asks the server again for each row.
void ValoresPredeterminadosRegistro::Aplicar(clsRecordset& rs, qint32 tipo, Ambito a) {
  if (tipo != kMovimientoInventario && tipo != kMovimientoCuenta) return;
  // A company given without a branch keeps the empty branch: only the inventory of a stock
  // movement is filled in on its own. An account movement does not use the inventory, so none is
  // looked up for it.
  if (a.compania.isEmpty()) {
    const typeDatosCompania d = Servicio<ServiciosCompania>()->DatosCompania();
    a.compania = d.idCompania;
    a.sede = d.idCompaniaSede;
    a.inventario = d.Inv;
  } else if (a.inventario.isEmpty() && tipo == kMovimientoInventario) {
    // A movement always belongs to an inventory: the current one when the
    // writer names none.
    a.inventario = Servicio<ServiciosCompania>()->DatosCompania().Inv;
  }
  if (!a.fecha.isValid()) a.fecha = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false);
  // Booleans as the provider's record-set fields take them: 1 and 0.
  const QVariant no = 0;
  // Amounts start as a Monto zero rather than an integer, so these fields receive the same type
  // the writers' amounts have. nulo is an invalid QVariant, used for fields that start without a
  // value.
  const QVariant cero = QVariant::fromValue(Monto());
  const QVariant nulo;
  if (tipo == kMovimientoInventario) {
    rs.EstablecerValor(QStringLiteral("Inv"), a.inventario);
    rs.EstablecerValor(QStringLiteral("Tipo"), 0);
    rs.EstablecerValor(QStringLiteral("Fecha"), a.fecha);
    rs.EstablecerValor(QStringLiteral("TipoItem"), 0);
    fijar(rs, {"Cant", "CantAnterior", "CantDepositoAnterior", "DiferenciaAjuste"}, cero);
    rs.EstablecerValor(QStringLiteral("TieneDescripcionPersonal"), no);
    // Empty text built from "" is not a null QString, so the field starts as empty text and not as
    // NULL.
    rs.EstablecerValor(QStringLiteral("DescripcionPersonal"), QString(""));
    fijar(rs, {"PrecioUnitario", "PrecioTotalNeto", "DescuentoUnitario", "DescuentoTotalNeto", "Impuesto",
               "AlicuotaImpuesto"},
          cero);
    fijar(rs, {"PrecioModificadoManual", "CostoModificadoManual", "EsImportado"}, no);
    // The one numeric default here that is not zero: as a factor, 1 leaves an amount unchanged,
    // while 0 would cancel it.
    rs.EstablecerValor(QStringLiteral("Ext_FactorCambio"), QVariant::fromValue(Monto::desdeEntero(1)));
    rs.EstablecerValor(QStringLiteral("Ext_Moneda"), QString(""));
    rs.EstablecerValor(QStringLiteral("Ext_PrecioModificadoManual"), no);
    fijar(rs, {"Ext_PrecioUnitario", "Ext_PrecioTotalNeto"}, cero);
    rs.EstablecerValor(QStringLiteral("Exento"), no);
    fijar(rs, {"CostoUnitario", "CostoTotalNeto"}, cero);
    rs.EstablecerValor(QStringLiteral("Ext_CostoModificadoManual"), no);
    fijar(rs, {"Ext_CostoUnitario", "Ext_CostoTotalNeto"}, cero);
    rs.EstablecerValor(QStringLiteral("Garantia"), 0);
    // The row starts neither valid nor annulled, so a writer whose movement counts at once has to
    // set Valido itself.
    fijar(rs, {"Valido", "Anulado", "RequiereSeriales", "RequiereSerialesCompuesto"}, no);
    rs.EstablecerValor(QStringLiteral("idCompania"), a.compania);
    rs.EstablecerValor(QStringLiteral("idSedeCompania"), a.sede);
    rs.EstablecerValor(QStringLiteral("idUnidad"), QStringLiteral("DEF"));
    rs.EstablecerValor(QStringLiteral("DescuentoPrP"), cero);
    return;
  }
  // Only account movements store a user. DatosUsuario fills a.usuario by reference, and the group
  // and seller it also returns are dropped. Without an application object the name stays empty and
  // RealizadoPor is written that way.
  if (a.usuario.isEmpty()) {
    if (Aplicacion* app = AplicacionActual::get()) {
      QString grupo, vendedor;
      app->DatosUsuario(a.usuario, grupo, vendedor);
    }
  }
  // The due date starts equal to the movement's date, which means no credit days until the writer
  // sets a later one.
  fijar(rs, {"Fecha", "Vencimiento"}, a.fecha);
  fijar(rs, {"Concepto", "idCliente", "idProveedor", "idPersonal"}, nulo);
  rs.EstablecerValor(QStringLiteral("idOrigenMovimientoCuenta"), QStringLiteral("DEF"));
  rs.EstablecerValor(QStringLiteral("CodigoOrigen"), nulo);
  fijar(rs, {"Monto", "MontoBruto", "Cancelado", "Debe", "Haber"}, cero);
  fijar(rs, {"Valido", "Anulado"}, no);
  // Both dates stay null to agree with Valido and Anulado at 0: neither event has happened yet.
  fijar(rs, {"FechaValidacion", "FechaAnulacion"}, nulo);
  rs.EstablecerValor(QStringLiteral("RealizadoPor"), a.usuario);
  rs.EstablecerValor(QStringLiteral("idCompania"), a.compania);
  rs.EstablecerValor(QStringLiteral("idSedeCompania"), a.sede);
  fijar(rs, {"TotalRetencionesIVA", "TotalRetencionesOtros"}, cero);
  rs.EstablecerValor(QStringLiteral("AplicaPrP"), no);
  fijar(rs, {"AlicuotaPrP", "DiasPrP", "DescuentoPrP"}, cero);
}
