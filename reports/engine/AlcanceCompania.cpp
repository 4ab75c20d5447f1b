/*
 * Copies the company codes and header texts out of the application into a plain value, and tells
 * whether that value restricts a report; later changes in the application do not reach a copy
 * already taken.
 */
#include "AlcanceCompania.h"

#include "IAplicacion.h"

AlcanceCompania AlcanceCompania::DeAplicacion(const IAplicacion& app) {
  AlcanceCompania a;
  a.CompaniaCodigo = app.Compania_Codigo();
  a.CompaniaSede = app.Compania_Sede();
  a.CompaniaInventario = app.Compania_Inventario();
  a.CompaniaRIF = app.Compania_RIF();
  a.CompaniaPais = app.Compania_Pais();
  a.CompaniaNombre = app.Compania_Nombre();
  a.CompaniaNombreFiscal = app.Compania_NombreFiscal();
  a.CompaniaDireccion = app.Compania_Direccion();
  a.CompaniaTelefonos = app.Compania_Telefonos();
  a.CompaniaPieDocumento = app.Compania_PieDocumento();
  return a;
}

// One code is enough to restrict: a branch alone gives false. The header texts do not count.
bool AlcanceCompania::SinRestriccion() const {
  return CompaniaCodigo.isEmpty() && CompaniaSede.isEmpty() && CompaniaInventario.isEmpty();
}
