/*
 * Builds two groups of three check boxes and passes them one by one to the shared option helpers.
 * Cargar reads the grouping boxes only, while Guardar writes both groups.
 */
#include "opciones/ui/PaginaRenglones.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

PaginaRenglones::PaginaRenglones(QWidget* parent) : PaginaOpcionesComun(parent) {
  auto* agrupar = new QGroupBox(QStringLiteral("Agrupar nuevos renglones en las siguientes ventanas:"), this);
  auto* a = new QVBoxLayout(agrupar);
  chk13 = casilla(QStringLiteral("Ventas por Oficina"), QStringLiteral("chk_13"), a);
  chk12 = casilla(QStringLiteral("Punto de Venta"), QStringLiteral("chk_12"), a);
  chk11 = casilla(QStringLiteral("Entrada y Salida de Inventario"), QStringLiteral("chk_11"), a);
  cuerpo()->addWidget(agrupar);

  auto* ordenar = new QGroupBox(QStringLiteral("Ordenar renglones en las siguientes ventanas:"), this);
  auto* o = new QVBoxLayout(ordenar);
  chk16 = casilla(QStringLiteral("Ventas por Oficina"), QStringLiteral("chk_16"), o);
  chk15 = casilla(QStringLiteral("Punto de Venta"), QStringLiteral("chk_15"), o);
  chk14 = casilla(QStringLiteral("Entrada y Salida de Inventario"), QStringLiteral("chk_14"), o);
  // Disabling the group box disables the three boxes inside it, so the user cannot tick them.
  ordenar->setEnabled(false);
  cuerpo()->addWidget(ordenar);
}

// chk14 to chk16 are left out on purpose of the reading: they keep the state they were built with,
// and that is what Guardar stores.
void PaginaRenglones::Cargar(const ContextoOpciones& c) {
  CargarCasillaOpcion(c, chk11, eRenglones_AgruparNuevosRenglones_ES);
  CargarCasillaOpcion(c, chk12, eRenglones_AgruparNuevosRenglones_POS);
  CargarCasillaOpcion(c, chk13, eRenglones_AgruparNuevosRenglones_Venta);
  aplicarEdicion(c.permitirEdicion);
}

bool PaginaRenglones::Guardar(const ContextoOpciones& c) {
  if (!c.permitirEdicion) return true;
  // The chain stops at the first write that fails, so the options after it are not attempted and
  // the caller gets false.
  return GuardarCasillaOpcion(c, chk11, eRenglones_AgruparNuevosRenglones_ES) &&
         GuardarCasillaOpcion(c, chk12, eRenglones_AgruparNuevosRenglones_POS) &&
         GuardarCasillaOpcion(c, chk13, eRenglones_AgruparNuevosRenglones_Venta) &&
         GuardarCasillaOpcion(c, chk14, eRenglones_OrdenarRenglones_ES) &&
         GuardarCasillaOpcion(c, chk15, eRenglones_OrdenarRenglones_POS) &&
         GuardarCasillaOpcion(c, chk16, eRenglones_OrdenarRenglones_Venta);
}
