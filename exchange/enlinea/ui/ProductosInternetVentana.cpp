/*
 * Runs the barcode look-up window for one request and copies the chosen row into the caller's
 * result.
 */
#include "enlinea/ui/ProductosInternetVentana.h"

#include <memory>

#include "enlinea/ui/frmBusquedaBarcodeInternet.h"

bool ProductosInternetVentana::BuscarProducto(const Peticion& peticion, Resultado& resultado) {
  frmBusquedaBarcodeInternet f(peticion.dueno);
  f.setCodigo(peticion.codigo);
  f.setSoloUnicoCodigo(peticion.soloUnicoCodigo);
  // Calls the handler directly, so it searches even when the line above has disabled the button.
  if (peticion.buscarAlAbrir) f.bBuscar_Click();
  f.exec();
  // On a cancel, resultado is left as the caller passed it.
  if (!f.SeAcepto()) return false;
  resultado.descripcion = f.DescripcionSeleccionada();
  resultado.marca = f.MarcaSeleccionada();
  resultado.barcode = f.CodigoSeleccionado();
  resultado.urlImagen = f.RutaImagenSeleccionada();
  return true;
}

void ProductosInternetVentana::Instalar() {
  RegistroServicios::Instalar<ServiciosProductosInternet>(std::make_shared<ProductosInternetVentana>());
}
