/*
 * Turns the list indexes of the sales listing dialog into option values. Predeterminadas goes
 * through DesdeIndices with the first entries, so the locks apply to both in the same way.
 */
#include "OpcionesListadoVentas.h"

QStringList OpcionesListadoVentas::EntradasAgrupar() {
  return {QStringLiteral("Departamento"), QStringLiteral("Marca"), QStringLiteral("Patrón"),
          QStringLiteral("Vendedor")};
}

QStringList OpcionesListadoVentas::EntradasOrdenar() {
  return {QStringLiteral("Mayor venta primero"), QStringLiteral("Menor venta primero"), QStringLiteral("Sin ordenar")};
}

OpcionesListadoVentas OpcionesListadoVentas::Predeterminadas(const Bloqueos& b) {
  return DesdeIndices(0, 0, false, false, 0, {}, b);
}

OpcionesListadoVentas OpcionesListadoVentas::DesdeIndices(qint32 indiceAgrupar, qint32 indiceOrdenar, bool categoria,
                                                          bool soloResumen, qint32 indiceAmbiente,
                                                          const QString& ambiente, const Bloqueos& b) {
  OpcionesListadoVentas o;
  // The enums start at 1 and the lists at 0: index 2 ("Patrón") becomes 3, PorPatron, while -1 or
  // 4 gives PorDepartamento.
  o.agrupar = indiceAgrupar >= 0 && indiceAgrupar < 4 ? indiceAgrupar + 1 : PorDepartamento;
  // Comes after the index is read so that the lock wins.
  if (b.agrupar) o.agrupar = PorVendedor;
  o.ordenar = indiceOrdenar >= 0 && indiceOrdenar < 3 ? indiceOrdenar + 1 : MayorVentaPrimero;
  o.categoria = b.agruparCategoria ? false : categoria;
  o.soloResumen = soloResumen;
  o.ambiente = indiceAmbiente >= 1 ? ambiente : QString();
  return o;
}
