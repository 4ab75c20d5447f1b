/*
 * Runs the import-cost step of a goods entry and hands its outcome to the posting header.
 * ValidarImportacion goes from the tax class check to the cost window and then to the
 * distribution, and CompletarEncabezado later copies the accepted settlement into the document.
 */
#include "PasoImportacion.h"

#include <stdexcept>

#include "DocumentoEntradaSalida.h"
#include "ImportacionMercancia.h"
#include "clsRenglonESInventario.h"
#include "mensajes/ServicioMensajes.h"

PasoImportacion::Resultado PasoImportacion::ValidarImportacion(clsRenglonESInventario& c, bool modoImportado,
                                                              const QString& planilla, const PedirCostos& pedir) {
  Resultado r;
  r.NumeroPlanilla = planilla;
  if (!modoImportado) {
    r.Continuar = true;
    return r;
  }
  qint32 clase = 0;
  bool exento = false;
  // Continuar is still false here, so a conflict stops the save with Error left empty.
  if (!ImportacionMercancia::UnicaClaseImpuestoExentoOKImportacion(c, clase, exento, true)) return r;

  typeDatosImportacion datos;
  datos.NumeroPlanilla = planilla;
  datos.Liquidacion = ImportacionMercancia::SumaCostosImportacion(c);
  if (!pedir) {
    r.Error = QStringLiteral("La liquidación de costos de importación no está disponible en esta instalación.");
    ServicioMensajes::MsgBox(r.Error, vb::OKOnly | vb::Exclamation, QString());
    return r;
  }
  const RespuestaCostosImportacion respuesta = pedir(datos, clase);
  if (!respuesta.Aceptado) return r;

  try {
    // Uses the figures the window returned, not the ones proposed to it.
    ImportacionMercancia::DistribuirCostoImportacion(c, respuesta.Datos.Liquidacion, respuesta.Datos.Agente);
  } catch (const std::exception& e) {
    r.Error = QString::fromUtf8(e.what());
    ServicioMensajes::MsgBox(r.Error, vb::OKOnly | vb::Critical, QStringLiteral("Error"));
    return r;
  }
  // Set only after the distribution succeeded; the fields below are therefore never filled for a
  // stopped step.
  r.Continuar = true;
  r.Datos = respuesta.Datos;
  r.NumeroPlanilla = respuesta.NumeroPlanilla;
  // The window returns the number apart from the settlement, so both copies are set to the same
  // value.
  r.Datos.NumeroPlanilla = respuesta.NumeroPlanilla;
  r.GeneraCompraProveedor = respuesta.GeneraCompraProveedor;
  r.GeneraCompraAduana = respuesta.GeneraCompraAduana;
  // The agent's invoice goes to the posting only when it is to be posted.
  if (respuesta.GeneraCompraAduana) r.FacturaAgente = respuesta.FacturaAgente;
  r.ControlAgente = respuesta.ControlAgente;
  r.FechaFacturaAgente = respuesta.FechaFacturaAgente;
  return r;
}

void PasoImportacion::CompletarEncabezado(const Resultado& r, bool modoImportado, DocumentoEntradaSalida& d) {
  if (!modoImportado) return;
  d.CostoImportacion = r.Datos.Liquidacion;
  // Must follow the copy above, which would overwrite the flag.
  d.CostoImportacion.EsImportado = true;
  if (r.GeneraCompraProveedor) d.TipoEntrada = 0;
}
