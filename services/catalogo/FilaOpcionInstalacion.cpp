/*
 * Builds a row's caption and resets its choice.
 */
#include "catalogo/FilaOpcionInstalacion.h"

QString FilaOpcionInstalacion::Titulo() const {
  QString t = Categoria.Etiqueta;
  if (!t.contains(u':')) t += u':';
  if (!Categoria.Requerido) t += QStringLiteral(" (Opcional)");
  return t;
}

void FilaOpcionInstalacion::Limpiar() {
  // Categoria, Candidatos and MostrarEnPresupuesto stay, so the row can be priced again without
  // reloading the template.
  Tasada = false;
  Elegido = CandidatoInstalacion{};
  X = Y = Cantidad = PrecioUnitario = Monto();
  idLista.clear();
  Exento = false;
  ClaseI = 0;
  PrecioManual = false;
}
