#include "fiscal/ImpresoraFiscalVentaControlador.h"

#include <QDebug>

#include "clsDB.h"
#include "clsRecordset.h"
#include "RegistroServicios.h"
#include "impresora/IConfiguracionImpresoraFiscal.h"
#include "impresora/ControladorImpresoraFiscal.h"
#include "impresora/TiposImpresoraFiscal.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"

ImpresoraFiscalVentaControlador::ImpresoraFiscalVentaControlador(std::function<clsDB*()> base, Fabrica fabrica,
                                                                 Ajustes ajustes)
    : base_(std::move(base)), fabrica_(std::move(fabrica)), ajustes_(std::move(ajustes)) {
  if (!fabrica_) fabrica_ = [] { return std::make_unique<ControladorImpresoraFiscal>(); };
  if (!ajustes_)
    ajustes_ = [] {
      auto instalados = RegistroServicios::instalado<IConfiguracionImpresoraFiscal>();
      return instalados ? instalados->Leer() : ConfiguracionImpresionFiscal();
    };
}

ImpresoraFiscalVentaControlador::~ImpresoraFiscalVentaControlador() = default;

ControladorImpresoraFiscal& ImpresoraFiscalVentaControlador::Controlador() {
  if (!controlador_) {
    controlador_ = fabrica_();
  } else if (releer_) {
    controlador_->EstablecerConfiguracion(ajustes_());
  }
  releer_ = false;
  return *controlador_;
}

qint32 ImpresoraFiscalVentaControlador::Tipo() { return Controlador().tipo(); }

bool ImpresoraFiscalVentaControlador::Compartir() { return Controlador().Compartir; }

std::optional<bool> ImpresoraFiscalVentaControlador::PermiteDescuentoGlobal() {
  // By the printer family: the NPF542 takes none, the queue and the
  // electronic invoice do not tell.
  return Controlador().PermiteDescuentoGlobal();
}

bool ImpresoraFiscalVentaControlador::SoportaDevolucionMontoCero() {
  return Controlador().SoportaDevolucionMontoCero();
}

bool ImpresoraFiscalVentaControlador::SoportaCambioMercancia() { return Controlador().SoportaCambioMercancia; }

bool ImpresoraFiscalVentaControlador::CorrelativoAutomatico(qint32 tipo) {
  return Controlador().CorrelativoAutomatico(tipo);
}

QString ImpresoraFiscalVentaControlador::NumeroSerialImpresora() {
  // Asked before a print: a controller that never printed reads the
  // printer first, so the sale is taken under the printer's own serial.
  ControladorImpresoraFiscal& c = Controlador();
  return c.ConocerImpresora() ? c.SerialImpresoraConocido() : c.NumeroSerialImpresora;
}

bool ImpresoraFiscalVentaControlador::ConocerImpresoraParaCola() {
  ControladorImpresoraFiscal& c = Controlador();
  c.ServidorCola = true;
  return c.ConocerImpresora(true);
}

std::optional<qint32> ImpresoraFiscalVentaControlador::UltimoNumeroImpreso(qint32 tipo) {
  return Controlador().UltimoNumeroImpreso(tipo);
}

void ImpresoraFiscalVentaControlador::Accion(qint32 accion) {
  Controlador().Accion(accion);
  // The attempt is over: the next one starts from the settings again.
  if (accion == ControladorImpresoraFiscal::kInactivo) releer_ = true;
}

IImpresoraFiscalVenta::Resultado ImpresoraFiscalVentaControlador::Imprimir(const Pedido& pedido) {
  ControladorImpresoraFiscal& c = Controlador();
  Resultado r;
  r.NumeroSerialImpresora = c.NumeroSerialImpresora;
  clsDB* db = base_ ? base_() : nullptr;
  const qint32 idVenta = pedido.Encabezado.idVenta;
  QString error;
  if (!db || !c.CargarVenta(*db, idVenta, &error)) {
    qWarning().noquote() << QStringLiteral("No se pudo leer la venta %1 para la impresora fiscal: %2")
                                .arg(idVenta)
                                .arg(error);
    return r;
  }
  c.VentasNotas(pedido.Notas);
  c.VentasVendedor(pedido.Vendedor);
  // The invoice a credit note refers to. One whose number the printer
  // cannot print stops the document before anything is sent.
  if (!c.CargarDocumentoAfectado(*db, &error)) {
    qWarning().noquote() << error;
    if (!pedido.ServidorCola) {
      ServicioMensajes::MsgBox(error, vb::Exclamation, Seguridad::NombreProducto());
      // Trying again gives the same number: the attempt ends here.
      r.PuedeReintentarImpresionFiscal = false;
    }
    return r;
  }
  c.EsDevolucion = pedido.EsDevolucion;
  c.EsNotaDeCreditoPorAnulacion = pedido.EsNotaDeCreditoPorAnulacion;
  c.ServidorCola = pedido.ServidorCola;
  // The print is taken with the printer's last number before it: an
  // attempt another run of the program left (a pending row this controller
  // never tried) is printed only when the printer holds nothing newer. A
  // sale it tried already it remembers itself.
  const qint32 tipo = pedido.EsDevolucion || pedido.EsNotaDeCreditoPorAnulacion ? 6 : 0;
  clsRecordset rs;
  if (intentadas_.insert({idVenta, tipo}).second &&
      db->AbrirRsParam(rs,
                       QStringLiteral("SELECT UltimoImpresoAntes FROM DocumentosFiscalesPendientes WHERE idVenta = ? "
                                      "AND Tipo = ?"),
                       {idVenta, tipo}, {.avisarError = false}) &&
      !rs.Eof() && !rs.EsNulo(QStringLiteral("UltimoImpresoAntes")))
    c.EstablecerIntentoPrevio(idVenta, pedido.EsDevolucion, rs.Entero(QStringLiteral("UltimoImpresoAntes")));
  c.Accion(ControladorImpresoraFiscal::kImprimirVenta);
  const bool ok = c.ImprimirFiscal();

  r.ImpresionFiscalOK = ok && c.ImpresionFiscalOK;
  r.FacturaSkipped = c.FacturaSkipped;
  r.NumeroCF = c.NumeroCFObtenido ? c.NumeroCF : -1;
  r.NumeroSerialImpresora = c.NumeroSerialImpresora;
  r.UltimoZ = c.UltimoZ;
  r.FechaObtenida = c.FechaObtenida();
  r.Fecha = c.Fecha;
  r.RutaArchivoBinario = c.RutaArchivoBinario;
  r.ClaseArchivoBinario = c.ClaseArchivoBinario;
  r.RequiereTimbrado = c.RequiereTimbrado;
  r.ServidorCola = c.ServidorCola;
  r.PuedeReintentarImpresionFiscal = c.PuedeReintentarImpresionFiscal;
  r.Motivo = c.MotivoFallo;
  if (r.ImpresionFiscalOK) intentadas_.erase({idVenta, tipo});
  // The printer's own totals become the sale's tax rounding; a failure
  // here leaves the sale's computed tax, never the print unregistered.
  // The log says why the printer's totals are not kept: an annulment, or
  // a sale taxed at more than one rate.
  if (r.ImpresionFiscalOK && !r.FacturaSkipped && (!c.TotalesImpresoraLeidos || !c.Venta.ImpuestoUnico))
    c.RegistrarRedondeoNoProcesado();
  if (r.ImpresionFiscalOK && !r.FacturaSkipped && !c.RegistrarRedondeo(*db))
    qWarning().noquote() << QStringLiteral("No se pudo guardar el redondeo fiscal de la venta %1").arg(idVenta);
  return r;
}
