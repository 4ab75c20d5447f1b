#include "documentos/RutaFacturaReporte.h"

#include <QDebug>

#include "IDatosMonedas.h"
#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "clsDB.h"
#include "companias/DocumentosLibroFiscal.h"
#include "companias/FormatoNumeroDocumento.h"
#include "comunes/DocumentosMovimientoCuenta.h"
#include "comunes/ReporteFacturaVenta.h"
#include "devolucion/VentaAfectadaDevolucion.h"
#include "documentos/DocumentoVentaRegistrado.h"
#include "documentos/RegistroDocumentosVenta.h"
#include "documentos/SolicitudDocumentoVenta.h"
#include "lineas/ImpuestoLineasMotor.h"
#include "precios/PreciosVenta.h"
#include "taxes/CamposReporteImpuestos.h"
#include "taxes/TituloDocumento.h"
#include "taxes/clsImpuesto.h"
#include "venta/EntornoVenta.h"
#include "venta/clsRegistroVenta.h"

namespace {

// Options of the point of sale: 1 asks before issuing the invoice; 1
// issues it without asking, whatever the other says.
constexpr qint32 kOpcionConfirmarEmision = 52;
constexpr qint32 kOpcionEmitirAutomaticamente = 55;

bool OpcionEnUno(EntornoVenta& entorno, qint32 indice) { return entorno.NumeroOpcion(indice).value_or(0) == 1; }

}  // namespace

bool RutaFacturaReporte::ImpresoraFiscalHabilitada() {
  return anteriores_ ? anteriores_->ImpresoraFiscalHabilitada() : IRutasEmisionFactura::ImpresoraFiscalHabilitada();
}

bool RutaFacturaReporte::ImprimirVentaFiscal(qint32 idVenta) {
  return anteriores_ ? anteriores_->ImprimirVentaFiscal(idVenta) : IRutasEmisionFactura::ImprimirVentaFiscal(idVenta);
}

bool RutaFacturaReporte::ImprimirFacturaReporte(qint32 idVenta, qint32 tipo) {
  return ImprimirDocumentoReporte(idVenta, tipo, OpcionesReporte{});
}

bool RutaFacturaReporte::ImprimirDocumentoReporte(qint32 idVenta, qint32 tipo, const OpcionesReporte& opciones) {
  return Imprimir(idVenta, tipo, opciones);
}

bool RutaFacturaReporte::Numerar(clsDB& db, qint32 idVenta, qint32 tipoEmitido, bool confirmar,
                                 DocumentoVentaRegistrado& registrado) {
  // Every question (the series, the confirmation) before the transaction;
  // the number and the document's row inside one, given back together.
  SolicitudDocumentoVenta s;
  s.idVenta = idVenta;
  s.Tipo = tipoEmitido;
  s.Reimprimir = true;
  // Counted once the report printed it, never before.
  s.ContarImpresion = false;
  RegistroDocumentosVenta registro(db);
  QString motivo;
  if (!registro.Preparar(s, motivo)) {
    if (!motivo.isEmpty()) Avisar(motivo);
    return false;
  }
  if (confirmar && s.idFacturaReimpresion == 0 && !RegistroDocumentosVenta::ConfirmarEmision(tipoEmitido)) return false;
  if (!db.vBeginTrans()) return false;
  DocumentoVentaRegistrado r;
  if (registro.Registrar(s, r, motivo) && db.vCommitTrans(false)) {
    registrado = r;
    return true;
  }
  if (db.NivelTransaccion() > 0) db.vRollBackTrans();
  registro.AnotarFallo(idVenta, motivo);
  if (motivo.isEmpty()) motivo = QStringLiteral("No se pudo registrar el documento de la venta %1.").arg(idVenta);
  Avisar(motivo);
  return false;
}

bool RutaFacturaReporte::Imprimir(qint32 idVenta, qint32& tipo, const OpcionesReporte& o, QString* monedaExtranjera) {
  clsDB* db = base_ ? base_() : nullptr;
  if (!db) return IRutasEmisionFactura::ImprimirFacturaReporte(idVenta, tipo);
  // The issue asks (series, confirmation, the affected invoice) and numbers
  // in a transaction of its own: never from inside a caller's.
  if (db->NivelTransaccion() > 0) {
    qWarning() << "La venta" << idVenta << "no se imprime dentro de una transacción abierta.";
    return false;
  }
  clsRegistroVenta venta(nullptr, {}, db);
  if (!venta.Abrir(idVenta, true)) return false;
  const auto entorno = RegistroServicios::obtener<EntornoVenta>();

  // At a point of sale option 55 issues without asking and option 52
  // asks; elsewhere the caller says.
  const bool confirmar = o.EsPuntoDeVenta ? OpcionEnUno(*entorno, kOpcionConfirmarEmision) &&
                                                !OpcionEnUno(*entorno, kOpcionEmitirAutomaticamente)
                                          : o.Confirmar;

  ReporteFacturaVenta::Venta v;
  v.idVenta = idVenta;
  v.EsDevolucion = venta.EsDevolucion();
  v.EsNota = venta.Encabezado().EsNota;
  v.CompaniaVenezolana = RegistroServicios::obtener<ServiciosCompania>()->DatosCompania().idPais.compare(
                             QStringLiteral("ve"), Qt::CaseInsensitive) == 0;
  v.NotaPorFactura = DocumentosLibroFiscal::NotaEnLugarDeFactura(
      RegistroServicios::obtener<ServiciosCompania>()->DatosCompania().idPais);
  // A credit or debit note names the invoice it affects: asked for here,
  // before anything is numbered, when the sale has none yet.
  const auto eleccion = ReporteFacturaVenta::Elegir(tipo, v.EsDevolucion, v.EsNota, v.CompaniaVenezolana,
                                                    o.ComoNotaDeEntrega, o.EsPuntoDeVenta, v.NotaPorFactura);
  // The note's report is titled by the caller: a return's note by its
  // credit note's title.
  const qint32 tipoTitulo = tipo == 1 && eleccion.Imprime ? eleccion.TipoEmitido : tipo;
  if (const IInfoFiscalCliente* info = venta.InfoFiscal()) v.Titulo = TituloDocumento::SegunTipo(tipoTitulo, *info);
  if (eleccion.Imprime && (eleccion.TipoEmitido == 5 || eleccion.TipoEmitido == 6)) {
    VentaAfectadaDevolucion afectada(*db);
    v.TieneVentaAfectada = afectada.TieneVentaAfectada(idVenta) || afectada.ExigirVentaAfectada(idVenta);
  }

  DocumentoVentaRegistrado registrado;
  const auto numerar = [&](qint32 tipoEmitido) { return Numerar(*db, idVenta, tipoEmitido, confirmar, registrado); };
  const auto completar = [&](qint32, ParametrosReporte& p) {
    // The tax label: the lines' one foreign currency symbol, or their one
    // tax's name.
    PreciosVenta precios(venta.Renglones(), *db);
    QString etiqueta;
    if (o.EnMonedaExtranjera) {
      QString moneda, simbolo;
      bool conocida = false;
      if (precios.UnicaMonedaExtranjera(moneda, simbolo, conocida) && !simbolo.isEmpty())
        etiqueta = simbolo + u' ';
      if (monedaExtranjera) *monedaExtranjera = moneda;
    } else {
      QString descriptor;
      bool conocido = false;
      if (precios.UnicoImpuesto(descriptor, conocido) && conocido && !descriptor.isEmpty())
        etiqueta = descriptor + u':';
    }
    // The account movement lists the documents, the new one among them.
    DocumentosMovimientoCuenta(*db).ActualizarDocumentosMovimientoCuenta(idVenta);

    // The document's tax columns; a blank form in the foreign currency.
    clsImpuesto sinImpuestos;
    auto* lineas = dynamic_cast<ImpuestoLineasMotor*>(&venta.Renglones().IVARenglon());
    clsImpuesto& motor = lineas ? lineas->Motor() : sinImpuestos;
    OpcionesCamposReporte campos;
    campos.enBlanco = o.EnMonedaExtranjera;
    // The invoice prints the tax the sale was stored and charged with.
    campos.incluirRedondeo = true;
    const Aplicacion* app = AplicacionActual::get();
    const IDatosMonedas* monedas = app ? app->clsDatosMonedas() : nullptr;
    p.ColumnaConstante(QStringLiteral("cpoETIQUETAIMPUESTO"),
                       etiqueta.trimmed().isEmpty() ? QVariant() : QVariant(etiqueta));
    for (const auto& [alias, valor] : CamposReporteImpuestos::Columnas(motor, monedas, campos))
      p.ColumnaConstante(alias, valor);
    return true;
  };
  bool impreso = false;
  const bool mostrado = ReporteFacturaVenta(*db).Imprimir(v, tipo, o.EnMonedaExtranjera, o.EsPuntoDeVenta,
                                                          o.ComoNotaDeEntrega, numerar, completar, &impreso);
  // Only a document a printer took counts as printed; one only previewed
  // (no print queue here) stays uncounted until it prints.
  if (impreso && registrado.idFactura > 0) {
    QString motivo;
    if (!RegistroDocumentosVenta(*db).ContarImpresion(registrado.idFactura, motivo)) qWarning().noquote() << motivo;
  }
  if (!mostrado && registrado.idFactura > 0)
    Avisar(QStringLiteral("El documento %1 quedó registrado, pero no se imprimió ni se mostró. Puede imprimirlo "
                          "de nuevo desde la venta.")
               .arg(FormatoNumeroDocumento::Texto(registrado.PrefijoNumero, QString::number(registrado.Numero))));
  return mostrado;
}
