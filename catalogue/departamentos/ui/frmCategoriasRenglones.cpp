/*
 * Passes the line table, with its own numbers and title, to the shared category card.
 */
#include "departamentos/ui/frmCategoriasRenglones.h"

frmCategoriasRenglones::frmCategoriasRenglones(QWidget* parent)
    : frmCategorias(AlmacenCategorias::Tabla::Renglones, kFicha, kPermiso, "Categorías de Renglones", parent) {
  setObjectName(QStringLiteral("frmCategoriasRenglones"));
}
