#include "RegistroFichasMercancia.h"

#include "mercancia/CambioMercanciaInventario.h"
#include "fichas/FabricaFichas.h"
#include "frmIngresoMercancia.h"

frmIngresoMercancia* RegistroFichasMercancia::Crear(EntornoMercancia entorno, ModoFichaMercancia modo) {
  auto* f = new frmIngresoMercancia(std::move(entorno), modo);
  return f;
}

void RegistroFichasMercancia::Registrar() {
  // The point of sale's exchange of goods at the same price, posted by
  // the goods documents of the current branch's inventory.
  CambioMercanciaInventario::Instalar();
  for (qint32 ficha : {FichasMercancia::kFichaEntrada, FichasMercancia::kFichaSalida, FichasMercancia::kFichaOrdenWeb}) {
    const ModoFichaMercancia modo = *FichasMercancia::ModoDeFicha(ficha);
    FabricaFichas::Registrar(ficha,
                             [modo](qint32) -> FichaRegistro* { return Crear(EntornoMercancia::DeLaAplicacion(), modo); });
  }
}

void RegistroFichasMercancia::Quitar() {
  for (qint32 ficha : {FichasMercancia::kFichaEntrada, FichasMercancia::kFichaSalida, FichasMercancia::kFichaOrdenWeb})
    FabricaFichas::Quitar(ficha);
}
