/*
 * Turns the station's stored settings into the set that printing works with. Leer calls the reader
 * it was built with, then ParaImprimir copies the fields across; with nothing to read, it answers
 * with a default ConfiguracionImpresionFiscal.
 */
#include "configuracion/AjustesImpresoraFiscalEstacion.h"

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "nucleo/Core.h"

AjustesImpresoraFiscalEstacion::AjustesImpresoraFiscalEstacion(std::function<std::optional<Lectura>()> leer)
    : leer_(std::move(leer)) {
  if (leer_) return;
  // Looks the program up when called and not when the object is made, so Leer sees the settings as
  // they stand at that moment.
  leer_ = []() -> std::optional<Lectura> {
    Aplicacion* app = AplicacionActual::get();
    if (!app || !app->Zel() || !app->clsOpcionManager()) return std::nullopt;
    Lectura l;
    l.Ajustes = ConfiguracionImpresoraFiscal::Cargar(*app->Zel(), *app->clsOpcionManager(), Core::BaseDatosAplicacion());
    l.Cache = ConfiguracionImpresoraFiscal::Cache(*app->Zel());
    return l;
  };
}

// A plain copy, some fields under another name: a new setting reaches printing only once it is
// copied here too.
ConfiguracionImpresionFiscal AjustesImpresoraFiscalEstacion::ParaImprimir(const ConfiguracionImpresoraFiscal& a,
                                                                          bool cache) {
  ConfiguracionImpresionFiscal c;
  c.Habilitada = a.Habilitada;
  c.Tipo = a.Tipo;
  c.Puerto = a.Puerto;
  c.Compartir = a.Compartir;
  c.CierresCaja = a.CierreCaja;
  c.OperacionesCaja = a.OperacionCaja;
  c.ObligarDescripcionCompleta = a.ObligarDescripcionCompleta;
  c.Cache = cache;
  c.Seriales = a.Seriales;
  c.OptimizarPrecio = a.OptimizarPrecio;
  c.Barcode = a.Barcode;
  c.ColumnasDisplay = a.ColumnasDisplay;
  c.IncluirOC = a.IncluirOC;
  c.IncluirOCEtiqueta = a.EtiquetaOC;
  c.ImprimirOrdenCompra = a.ImprimirOrdenCompra;
  c.TocarCorrelativo = a.IncrementarCorrelativoInterno;
  c.SolicitarNota = a.SolicitarNotaPie;
  return c;
}

ConfiguracionImpresionFiscal AjustesImpresoraFiscalEstacion::Leer() {
  const std::optional<Lectura> l = leer_();
  if (!l) return ConfiguracionImpresionFiscal();
  return ParaImprimir(l->Ajustes, l->Cache);
}
