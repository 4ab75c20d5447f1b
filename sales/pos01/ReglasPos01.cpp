/*
 * Decides from plain values what the till's Add, discount, function key and close commands do. The
 * window gathers its state, asks here and carries out the answer; no widget is touched and no
 * state is kept.
 */
#include "pos01/ReglasPos01.h"

#include <QtCore/qnamespace.h>

ReglasPos01::PasoAgregar ReglasPos01::Agregar(Campo foco, bool PermitirCambiarPrecio, bool PDesP,
                                              bool DescripcionModificable) {
  switch (foco) {
    case Campo::Cantidad:
      // The price right is tested first: with both rights Enter goes to the price box, which then
      // leads on to the discount box.
      if (PermitirCambiarPrecio) return PasoAgregar::FocoPrecio;
      if (PDesP) return PasoAgregar::FocoDescuento;
      return PasoAgregar::Agregar;
    case Campo::Precio: return PDesP ? PasoAgregar::FocoDescuento : PasoAgregar::Agregar;
    case Campo::Articulo: return DescripcionModificable ? PasoAgregar::DescripcionYAgregar : PasoAgregar::Agregar;
    case Campo::Descuento:
    case Campo::BotonAgregar: return PasoAgregar::Agregar;
    case Campo::Otro: break;
  }
  return PasoAgregar::Nada;
}

ReglasPos01::AccionBotonDescuento ReglasPos01::BotonDescuento(const Descuentos& d) {
  AccionBotonDescuento a;
  // A right counts as 1: Global with Redondeo gives 2 and opens the menu; Redondeo alone gives 1
  // and Directa becomes 2.
  const int tipos = int(d.Global) + int(d.Renglones) + int(d.Redondeo);
  if (tipos > 1) {
    a.Menu = true;
  } else if (tipos == 1) {
    a.Directa = d.Global ? kGlobal : d.Renglones ? kRenglones : kRedondear;
  }
  return a;
}

bool ReglasPos01::TeclaActua(int tecla, const EstadoTeclas& e) {
  const bool descuento = e.Agregar && e.DescuentoHabilitado;
  switch (tecla) {
    case Qt::Key_F2: return e.AbrirClienteHabilitado;
    case Qt::Key_F4: return e.ArticuloHabilitadoYVisible;
    case Qt::Key_F5: return descuento && e.Permisos.Global;
    case Qt::Key_F6: return true;
    case Qt::Key_F7: return descuento && e.Permisos.Redondeo;
    case Qt::Key_F8: return descuento && e.Permisos.Alguno();
    case Qt::Key_F9:
    case Qt::Key_F11: return e.Agregar && e.ValidarHabilitado;
    default: return false;
  }
}

ReglasPos01::Cierre ReglasPos01::Cerrar(const EstadoCierre& e, qint32& eleccion) {
  eleccion = 0;
  if (!e.CamposMostrados || e.VentaLimpiada) return Cierre::Descargar;
  // Tested before the article box: without lines the button unloads even when a code is half typed
  // there.
  if (e.FocoEnCancelar) return e.Agregar && e.HayRenglones ? Cierre::Dialogo : Cierre::Descargar;
  if (e.Agregar) return e.ArticuloVacio ? Cierre::Dialogo : Cierre::LimpiarArticulo;
  // A stored sale shown: abandoned and cleared at once.
  eleccion = 2;
  return Cierre::Elegir;
}
