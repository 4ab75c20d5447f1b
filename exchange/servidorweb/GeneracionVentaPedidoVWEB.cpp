/*
 * Builds a sale in memory from a web-shop order and then saves it. Componer has to run first: it
 * reads the order through PedidosVWEB, fills the header and prices each line through the locator,
 * leaving the result in venta_ and the names of the omitted lines in sinPrecio_. Guardar posts
 * that same venta_ and attaches the order's claim to the posting. Each Componer discards the
 * previous sale, so one object can serve several orders in turn.
 */
#include "servidorweb/GeneracionVentaPedidoVWEB.h"

#include "RegistroServicios.h"
#include "ServiciosDinero.h"
#include "clsDB.h"
#include "lineas/DatosAgregarLinea.h"
#include "venta/IVentanaVenta.h"
#include "venta/clsRegistroVenta.h"

namespace {

// The posting's owner when the caller has no window: it asks nothing.
class VentanaSinControles : public IVentanaVenta {};

// Used for the salesperson, idDeposito and Capa. The price join in PedidosVWEB::ContenidoPedido
// writes the same code as its own literal for ItemCapaCodigo.
const QString kDEF = QStringLiteral("DEF");

}  // namespace

GeneracionVentaPedidoVWEB::GeneracionVentaPedidoVWEB(clsDB& db, std::shared_ptr<EntornoVenta> entorno,
                                                     Ubicador ubicador)
    : db_(db), entorno_(std::move(entorno)), ubicador_(std::move(ubicador)) {
  // The service is looked up when a line is priced, not here, so an object given its own locator
  // does not need ServiciosDinero for pricing.
  if (!ubicador_)
    ubicador_ = [](clsDB& base, PeticionPrecio& p) {
      return RegistroServicios::obtener<ServiciosDinero>()->UbicarPrecio(p, base, base.Sintaxis());
    };
}

// Defined here because the header only declares clsRegistroVenta, and unique_ptr needs the
// complete type to delete it.
GeneracionVentaPedidoVWEB::~GeneracionVentaPedidoVWEB() = default;

qint32 GeneracionVentaPedidoVWEB::Renglones() const { return venta_ ? venta_->Renglones().Renglones() : 0; }

GeneracionVentaPedidoVWEB::Estado GeneracionVentaPedidoVWEB::Componer(qint32 idPedido, const QString& inventario,
                                                                      const QString& usuario) {
  // Cleared before any check: after an early return Renglones gives 0 and Guardar refuses, instead
  // of saving the sale of an earlier order.
  venta_.reset();
  sinPrecio_.clear();
  cliente_ = PedidosVWEB::Cliente{};
  idPedido_ = idPedido;
  usuario_ = usuario;

  // This early check spares the user pricing an order that already has its sale. It does not
  // reserve the order; the claim made during Guardar decides.
  bool procesado = true;
  if (!VentaDesdePedidoVWEB::PedidoProcesado(db_, idPedido, procesado)) return Estado::Error;
  if (procesado) return Estado::Procesado;
  PedidosVWEB::Contenido contenido;
  if (!PedidosVWEB::ContenidoPedido(db_, idPedido, inventario, contenido)) return Estado::Error;
  if (!PedidosVWEB::ClienteDelPedido(db_, idPedido, cliente_)) return Estado::Error;

  venta_ = std::make_unique<clsRegistroVenta>(entorno_, clsRegistroVenta::FabricaRenglones{}, &db_);
  venta_->TipoVentanaVenta(0);
  // The header is edited as a copy; the sale gets the changes when the copy is handed back below.
  EncabezadoVenta e = venta_->Encabezado();
  e.idCliente = cliente_.idCliente;
  e.idSede = cliente_.idSede;
  e.idUsuario = kDEF;
  e.CotizarEn = 0;
  e.MonedaExtranjeraUtilizada.clear();
  e.OtroDescuento = Monto();
  e.EsNota = false;
  e.ModoMostrarDivisa = 0;
  e.FactorDeCambioUtilizado = Monto();
  e.PuntoDeVenta = false;
  e.Borrador = true;
  e.RealizadoPor = usuario.toUpper();
  e.DocumentoCompra = QString::number(idPedido);
  venta_->Encabezado(e);

  const bool manual = venta_->PermitirCambiarPrecio();
  for (const PedidosVWEB::Renglon& r : contenido.Renglones) {
    const QString nombre = r.Nombre();
    // A line whose item has no price row in its list and unit for the
    // branch never reaches the locator: the order priced it elsewhere.
    if (!r.ConPrecio) {
      sinPrecio_ << nombre;
      continue;
    }
    PeticionPrecio p;
    p.idItem = r.idItem;
    p.idLista = r.idLista;
    p.Unidad = r.idUnidad;
    p.ForzarLista = true;
    p.AvisarErrorNoPrecio = false;
    p.PermitirAdicionManual = manual;
    p.CalcularExtranjero = true;
    if (!ubicador_(db_, p)) {
      sinPrecio_ << nombre;
      continue;
    }
    DatosAgregarLinea d;
    d.idItem = r.idItem;
    d.Descripcion = r.Descripcion;
    d.EsDescripcionAlternativa = false;
    d.idLista = r.idLista;
    d.idDeposito = kDEF;
    // A negative suggestion counts as no discount: 5 stays 5, -2 becomes 0.
    d.Descuento = p.DescuentoSugerido > Monto() ? p.DescuentoSugerido : Monto();
    d.DescuentoTotalNeto = Monto();
    d.Unidad = r.idUnidad;
    d.RequiereSerial = r.RequiereSeriales;
    d.Cant = r.Cantidad;
    d.idDepartamento = r.idDepartamento;
    d.PrecioUnitario = p.Precio;
    d.Exento = p.Exento;
    d.Ext_EsImportado = p.Importado;
    d.Ext_PrecioUnitario = p.PrecioExt;
    d.Ext_Moneda = p.MonedaExt;
    d.Ext_FactorCambio = p.FactorCambio;
    d.PrecioModificadoManual = p.PrecioManual;
    d.Capa = kDEF;
    d.Condensar = false;
    d.ForzarClaseI = ClaseImpuestoLinea::kDelItem;
    // A result of zero or less means the sale did not take the line, so it is named with those
    // that have no price.
    if (venta_->Renglones().Agregar(d) <= 0) sinPrecio_ << nombre;
  }
  // One line is enough. Of three cart lines, with one lacking a price row and one refused by the
  // locator, the result is Lista with two names in sinPrecio_.
  return Renglones() > 0 ? Estado::Lista : Estado::SinRenglones;
}

bool GeneracionVentaPedidoVWEB::Guardar(IVentanaVenta* ventana, qint32& idVenta) {
  idVenta = 0;
  if (!venta_ || Renglones() <= 0) return false;
  // Attached for this save only and removed right after it, whether it succeeded or not, so a
  // later save through Venta() does not carry the order's claim.
  venta_->CompaneroGuardado = VentaDesdePedidoVWEB::CompaneroPosteo(idPedido_, usuario_, AlPaso);
  VentanaSinControles sinVentana;
  // The replacement window is a local of this function and so outlives the whole posting.
  const bool ok = venta_->Guardar(ventana ? *ventana : sinVentana);
  venta_->CompaneroGuardado = nullptr;
  if (!ok) return false;
  // The number is read back from the header after the save; idVenta stays 0 on the failure paths
  // above.
  idVenta = venta_->Encabezado().idVenta;
  return idVenta > 0;
}

QString GeneracionVentaPedidoVWEB::MensajeGenerada(qint32 idVenta) {
  return QStringLiteral("Se creó una nueva venta en espera bajo el número: ") + QString::number(idVenta);
}

QString GeneracionVentaPedidoVWEB::TituloGenerada() { return QStringLiteral("Venta generada con éxito"); }

QString GeneracionVentaPedidoVWEB::PreguntaGenerar() {
  return QStringLiteral("¿Seguro desea generar la venta a partir del pedido seleccionado?");
}

QString GeneracionVentaPedidoVWEB::PreguntaSinPrecio(const QStringList& sinPrecio) {
  return QStringLiteral("Los siguientes renglones del pedido no tienen precio y no pasarán a la venta:\n\n") +
         sinPrecio.join(QLatin1Char('\n')) + QStringLiteral("\n\n¿Desea generar la venta sin ellos?");
}
