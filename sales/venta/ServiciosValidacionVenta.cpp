/*
 * Default answers to what the validation of a sale asks of other areas. Cash questions go to the
 * application's database and the registered cash services, and kitchen tickets to their own
 * service. The line checks walk the lines and stop at the first one they cannot approve. The
 * remaining members refuse or return an empty result. Nothing is stored between calls, so each one
 * looks up the database again and has to cope with its absence.
 */
#include "venta/ServiciosValidacionVenta.h"

#include "RegistroServicios.h"
#include "ServiciosCaja.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "lineas/clsRenglonFactura.h"
#include "nucleo/Core.h"
#include "seguridad/VendedorAsignado.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"
#include "venta/IPosteoVenta.h"
// The cash movements and the desk answer for the cash.
#include "caja/CacheCaja.h"
#include "caja/CajaCompartida.h"
#include "caja/CajaVentas.h"
#include "caja/MovimientosCaja.h"
// Kitchen tickets, sent once the sale is stored.
#include "almacen/IComandas.h"
#include "cobros/PreguntasCobro.h"
#include "clsDB.h"
#include "nucleo/Core.h"

namespace {

// For the checks that show their own refusal. The others hand the text back in motivo, and showing
// it here too would tell the user twice.
void Avisar(const QString& texto) { ServicioMensajes::MsgBox(texto, vb::Exclamation, Seguridad::NombreProducto()); }

}  // namespace

std::optional<Monto> ServiciosValidacionVenta::MontoPagadoVenta(qint32 idVenta, QString& motivo) {
  clsDB* db = Core::BaseDatosAplicacion();
  Monto pagado;
  // The null test comes first because the right-hand side dereferences db. Either failure returns
  // nothing instead of zero, since zero would read as a sale with nothing paid on it yet.
  if (!db || !MovimientosCaja(*db, SesionCaja::DeLaAplicacion()).MontoPagadoVenta(idVenta, pagado)) {
    motivo = IPosteoVenta::NoDisponible(QStringLiteral("La consulta de los pagos de una venta"));
    return std::nullopt;
  }
  return pagado;
}

std::optional<bool> ServiciosValidacionVenta::EstadoCaja() {
  const std::optional<bool> abierta = Servicio<ServiciosCaja>()->EstadoCaja(QString());
  // A sale into a register another station holds open goes on; the
  // cashier is told once a shift whose register it is.
  if (abierta && *abierta)
    if (clsDB* db = Core::BaseDatosAplicacion(); db && db->EstaAbierta())
      CajaCompartida(*db, SesionCaja::DeLaAplicacion(), CacheCaja::Proceso()).Avisar(QString());
  // The notice above does not change the answer, and an unknown state stays distinct from a closed
  // box.
  return abierta;
}

std::optional<bool> ServiciosValidacionVenta::OfrecerAperturaCaja(const QString& pregunta, const QString& titulo) {
  return Servicio<ServiciosCaja>()->OfrecerApertura(pregunta, titulo);
}

bool ServiciosValidacionVenta::CajaRecibeEfectivo() {
  clsDB* db = Core::BaseDatosAplicacion();
  // Without a database the answer is false, the same as for a register that takes no cash.
  return db && CajaVentas(*db, SesionCaja::DeLaAplicacion()).CajaRecibeEfectivo();
}

bool ServiciosValidacionVenta::ClienteTieneEsquemaRetencion(const QString&) { return false; }

bool ServiciosValidacionVenta::PedirEfectivo(const Monto& aPagar, Monto& recibido, bool& huboComa) {
  // The drawer and the cash window of the payment entry, as every cash
  // payment asks them.
  recibido = aPagar;
  // The amount due reaches the cash window only through recibido, which is why it is filled in
  // first.
  return PreguntasCobro::PedirEfectivo(recibido, huboComa);
}

bool ServiciosValidacionVenta::PrecioPorDebajoDelCostoOK(clsRenglonFactura& lineas) {
  for (qint32 i = 1; i <= lineas.Renglones(); ++i) {
    const LineaVenta& l = lineas.Linea(i);
    // Removed lines and those with a zero or negative quantity are skipped, so a returned item
    // cannot block the sale over its cost.
    if (l.Quitado || !(l.Cant > Monto())) continue;
    // The discount counts against the price: 10 less 2 is 8, refused at a cost of 9 but accepted
    // at a cost of 8, because equal is not below.
    if (l.PrecioUnitario - l.DescuentoUnitario < l.CostoUnitario) {
      Avisar(IPosteoVenta::NoDisponible(QStringLiteral("La autorización de precios por debajo del costo")));
      return false;
    }
  }
  return true;
}

bool ServiciosValidacionVenta::LoopSerialesValidados(clsRenglonFactura& lineas) {
  for (qint32 i = 1; i <= lineas.Renglones(); ++i) {
    const LineaVenta& l = lineas.Linea(i);
    // Looks at what the line requires and counts no serials, so one live line of this kind refuses
    // the whole sale.
    if (!l.Quitado && (l.RequiereSeriales || l.RequiereSerialesCompuesto)) {
      Avisar(IPosteoVenta::NoDisponible(QStringLiteral("El registro de seriales")));
      return false;
    }
  }
  return true;
}

bool ServiciosValidacionVenta::RefrescarTip(clsRenglonFactura&, const Monto&, QString& motivo) {
  motivo = IPosteoVenta::NoDisponible(QStringLiteral("El cálculo de la propina"));
  return false;
}

bool ServiciosValidacionVenta::RegistrarDocumentoVenta(qint32, qint32, const DatosDocumento&, IVentanaVenta&) {
  return false;
}

bool ServiciosValidacionVenta::ActualizarAbonadosVenta(qint32, bool, qint32) { return false; }

bool ServiciosValidacionVenta::ImprimirComandasVenta(qint32 idVenta) {
  return Servicio<IComandas>()->ImprimirComandasVenta(idVenta);
}

bool ServiciosValidacionVenta::EmitirDocumentoGarantia(qint32) { return false; }

QString ServiciosValidacionVenta::ConsultaVendedores() {
  const clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return {};
  const clsSQLSyntaxEngine& s = db->Sintaxis();
  // The false literal comes from the connection's syntax engine, so the same query suits each
  // database dialect.
  QString sql = QStringLiteral("SELECT idPersonal FROM Personal WHERE Oculto = ") + s.sFalse();
  // A user who sells as one staff member picks only that one.
  const QString propio = VendedorAsignado::codigo();
  // The assigned staff member is not tested for Estado_Venta, but must still not be hidden. Strg
  // turns the code into an SQL string literal.
  if (!propio.isEmpty()) return sql + QStringLiteral(" AND idPersonal = ") + s.Strg(propio);
  return sql + QStringLiteral(" AND Estado_Venta = 1");
}

ServiciosValidacionVenta::VentaDocumento ServiciosValidacionVenta::VentaDeDocumento(qint32) { return {}; }

bool ServiciosValidacionVenta::ImprimirFacturaVenta(qint32, qint32, QString& motivo) {
  motivo = IPosteoVenta::NoDisponible(QStringLiteral("La impresión de facturas"));
  return false;
}
