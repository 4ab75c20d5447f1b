// The touch sale window's finishing: the two payment buttons hand the sale
// to the document's validation, and the invoice of the stored sale goes to
// the fiscal printer or the invoice report.
#include <QPushButton>

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "clsDB.h"
#include "comunes/PermisosDocumentoVenta.h"
#include "documentos/ConsultasDocumentosVenta.h"
#include "documentos/IRutasEmisionFactura.h"
#include "documentos/SolicitudDocumentoVenta.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "pos01/EntornoPos01.h"
#include "precios/PreciosVenta.h"
#include "texto/TablaCadenas.h"
#include "touch/EmisionPos03.h"
#include "touch/ui/frmPos03.h"
#include "venta/clsRegistroVenta.h"

namespace {

QString cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }

bool EsCompaniaMexicana() {
  auto compania = RegistroServicios::obtener<ServiciosCompania>();
  return compania && compania->DatosCompania().idPais.trimmed().compare(QStringLiteral("mx"), Qt::CaseInsensitive) == 0;
}

}  // namespace

bool frmPos03::VerificarVistaPrevia() {
  if (!vistaPrevia_) return true;
  Avisar(QStringLiteral("Función deshabilitada en modo de previsualización del punto ") + puntoVistaPrevia_,
         vb::Exclamation);
  return false;
}

void frmPos03::bVenta_Click(int indice) {
  if (indice != 0 && indice != 1) return;
  if (!VerificarVistaPrevia() || !mVenta) return;
  // The customer's name an ambient asks for is asked here, before the
  // document begins to store anything.
  if (modoCuenta_ && solicitarNombreCliente_ && !nombrePedido_ && mVenta->Encabezado().DocumentoCompra.isEmpty()) {
    QString nombre;
    if (PedirNombreCliente && PedirNombreCliente(nombre)) nombrePedido_ = nombre.left(12);
    else nombrePedido_ = QString();
  }
  // The ambient's service charge is part of what the account pays: its
  // line is brought up to date first, so the payment asks for it.
  if (modoCuenta_) {
    EncabezadoVenta e = mVenta->Encabezado();
    e.Ambiente = ambienteCuenta_;
    mVenta->Encabezado(e);
    if (!mVenta->RefrescarServicioCuenta()) return;
    RepintarRenglones(0, true);
    RepintarTotales();
  }
  // Charging an account saves its lines as the save button does: the
  // kitchen gets the tickets of what it added or took back.
  ValidarDocumento(false, indice == 0, modoCuenta_ || tipoAmbiente_ == 1);
}

void frmPos03::ValidarDocumento(bool preguntar, bool soloEfectivo, bool comanda) {
  bool agregar = Agregar();
  bool contado = true, definir = false, preguntarContado = false;
  despuesDeVender_ = DespuesDeVender::Nada;
  validando_ = true;
  mVenta->ValidarNuevaVenta(mPagos, *this, agregar, preguntar, contado, soloEfectivo, definir, preguntarContado,
                            comanda);
  validando_ = false;
  if (agregar != Agregar()) Agregar(agregar);
  // What comes after a stored sale waits until the document is done with
  // itself: it may start the next sale or close the window.
  const DespuesDeVender siguiente = despuesDeVender_;
  despuesDeVender_ = DespuesDeVender::Nada;
  if (siguiente == DespuesDeVender::Cerrar)
    CerrarVentana();
  else if (siguiente == DespuesDeVender::NuevaVenta)
    NuevaVenta();
}

bool frmPos03::EmitirFactura(bool HuboComa) {
  const auto reposo = [this](bool r) {
    entorno_->VisorEnReposo();
    return r;
  };
  clsDB* db = BaseDatos();
  if (!mVenta || !db) return reposo(false);
  const qint32 idVenta = mVenta->Encabezado().idVenta;
  EmisionPos03::Estado e;
  // A sale being validated was stored by the validation that issues it
  // now: the window leaves its new-record state only once that is over.
  e.Agregar = (Agregar() && !validando_) || idVenta <= 0;
  e.HuboComa = HuboComa;
  e.NoEmitirConComa = noEmitirConComa_;
  e.TotalCero = mVenta->Encabezado().GranTotal.esCero();
  e.PermisoEmitir =
      idVenta > 0 && PermisosDocumentoVenta(*db).PermisoEmitirDocumentoVenta(SolicitudDocumentoVenta::Factura, idVenta);
  e.Cliente = CodigoDelCliente();
  switch (EmisionPos03::Decidir(e)) {
    case EmisionPos03::Inicio::NoEmitir:
      return reposo(false);
    case EmisionPos03::Inicio::TotalCero:
      Avisar(QStringLiteral("El monto de la venta es igual a cero (0), no se emitirá factura de venta."),
             vb::Information);
      return reposo(false);
    case EmisionPos03::Inicio::PedirCliente:
      for (;;) {
        ElegirClienteAlEmitir();
        if (EmisionPos03::ClienteReal(CodigoDelCliente())) break;
        const bool otraVez =
            ReintentarCliente ? ReintentarCliente()
                              : Avisar(QStringLiteral("Para emitir el correspondiente documento fiscal debe establecer "
                                                      "los datos del cliente"),
                                       vb::Exclamation | vb::RetryCancel, QStringLiteral("Punto de Venta")) == vb::Retry;
        if (!otraVez) break;
      }
      // Without the right the walk-in customer gets no invoice on any
      // route: the sale stays stored and not issued.
      if (!EmisionPos03::PuedeEmitir(e.PermisoEmitir, CodigoDelCliente())) {
        Avisar(cadena(EmisionPos03::kCadenaClienteDEF), vb::Exclamation, QStringLiteral("Punto de Venta"));
        return reposo(false);
      }
      break;
    case EmisionPos03::Inicio::Emitir:
      break;
  }
  PreciosVenta(mVenta->Renglones(), *db).CompletarInfoTodosLosRenglones();
  bool respuesta = true;
  if (preguntarImprimir_) {
    respuesta = PreguntarImprimirFactura
                    ? PreguntarImprimirFactura()
                    : Avisar(QStringLiteral("Venta Finalizada. ¿Imprimir factura ahora?"), vb::OKCancel) == vb::OK;
  }
  auto rutas = Rutas ? Rutas : RegistroServicios::obtener<IRutasEmisionFactura>();
  const EmisionPos03::Ruta ruta = EmisionPos03::ElegirRuta(rutas->ImpresoraFiscalHabilitada(), preguntarImprimir_,
                                                           respuesta, EsCompaniaMexicana());
  // The point of sale's own layout and confirmation rule.
  if (ruta == EmisionPos03::Ruta::Reporte)
    return reposo(rutas->ImprimirDocumentoReporte(idVenta, 0, {.EsPuntoDeVenta = true}));
  if (ruta == EmisionPos03::Ruta::NotaEntrega)
    return reposo(rutas->ImprimirDocumentoReporte(
        idVenta, EmisionPos03::kNotaEntrega, {.EsPuntoDeVenta = true, .Confirmar = true, .ComoNotaDeEntrega = true}));
  const bool impresa = rutas->ImprimirVentaFiscal(idVenta);
  // The sale is stored whatever the printer did: the cashier is told which
  // one still lacks its invoice.
  if (!impresa)
    Avisar(cadena(EmisionPos03::kCadenaFalloFiscal).arg(idVenta), vb::Exclamation, QStringLiteral("Punto de Venta"));
  return reposo(impresa);
}

bool frmPos03::AvisarEmisionAntesDelCobro() {
  return !mVenta || ConsultasDocumentosVenta::AvisarAntesDelCobroEnCaja(mVenta->EsDevolucion(), Rutas);
}

bool frmPos03::PrepararFacturaMaquinaFiscal() {
  clsDB* db = BaseDatos();
  if (!mVenta || !db) return false;
  auto rutas = Rutas ? Rutas : RegistroServicios::obtener<IRutasEmisionFactura>();
  if (!rutas->ImpresoraFiscalHabilitada()) return false;
  const qint32 idVenta = mVenta->Encabezado().idVenta;
  // The fiscal document of an annulment follows the invoice's rule.
  const bool permiso =
      PermisosDocumentoVenta(*db).PermisoEmitirDocumentoVenta(SolicitudDocumentoVenta::Factura, idVenta);
  if (!EmisionPos03::PuedeEmitir(permiso, CodigoDelCliente())) {
    Avisar(cadena(EmisionPos03::kCadenaClienteDEF), vb::Exclamation, QStringLiteral("Punto de Venta"));
    return false;
  }
  const bool impresa = rutas->ImprimirVentaFiscal(idVenta);
  if (!impresa)
    Avisar(cadena(EmisionPos03::kCadenaFalloFiscal).arg(idVenta), vb::Exclamation, QStringLiteral("Punto de Venta"));
  return impresa;
}
