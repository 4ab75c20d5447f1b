/*
 * Fills a line's presentation fields by one of two routes, chosen by how many pieces its unit
 * holds. It reads idItem, idUnidad and Cant, so those must be set first.
 */
#include "lineas/InfoPresentacionRenglon.h"

#include "clsDB.h"
#include "stock/ConsultasInventario.h"
#include "stock/UnidadesInventario.h"

void InfoPresentacionRenglon::Refrescar(LineaVenta& l) {
  ConsultasInventario consultas(db_);
  Monto multiplicador(1);
  consultas.DescripcionUnidadCompleta(l.idItem, l.idUnidad, &multiplicador);
  if (multiplicador != Monto(1)) {
    l.ContieneInfoPresentacion = true;
    l.InfoPresentacionPzas = multiplicador;
    l.InfoPresentacionUnidad = UnidadesInventario(db_).UnidadPrincipalItem(l.idItem);
    return;
  }
  // Resets what an earlier unit of several pieces may have left on the line.
  l.ContieneInfoPresentacion = false;
  l.InfoPresentacionPzas = Monto(1);
  l.InfoPresentacionUnidad.clear();
  const typeInfoBulto b = consultas.InfoBultoItem(l.idItem, l.Cant);
  l.InfoBulto.ContieneInfoBulto = b.EsBulto;
  l.InfoBulto.InfoBultoPzas = b.Bultos;
  l.InfoBulto.InfoBultoTitulo = b.NombreBulto;
}
