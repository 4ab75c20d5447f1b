#pragma once
#include <QString>
#include <QtGlobal>

#include <vector>

#include "catalogo/CandidatoInstalacion.h"
#include "catalogo/CategoriaInstalacion.h"
#include "numeros/Monto.h"

// One row of the installation options dialog: a category of the template
// with its candidates, and what the row holds now. Only a priced row counts
// in the totals and in the result.
struct FilaOpcionInstalacion {
  CategoriaInstalacion Categoria;
  std::vector<CandidatoInstalacion> Candidatos;

  bool Tasada = false;
  CandidatoInstalacion Elegido;
  // Millimetres, except the typed quantity of the units mode; Y only in the
  // area mode.
  Monto X;
  Monto Y;
  Monto Cantidad;
  QString idLista;
  Monto PrecioUnitario;
  bool Exento = false;
  qint32 ClaseI = 0;
  // Typed in the price look-up, or reduced by the dialog's discount.
  bool PrecioManual = false;
  // The row's show-on-quote check; starts with the category's flag.
  bool MostrarEnPresupuesto = true;

  bool EsArea() const { return Categoria.ModalidadCantidad == 1; }
  bool CantidadLibre() const { return Categoria.ModalidadCantidad == 0; }
  Monto Total() const { return PrecioUnitario * Cantidad; }
  // The row's caption: the label, ":" unless it has one, and " (Opcional)"
  // for a category that is not required.
  QString Titulo() const;
  // Empties the selection and the amounts.
  void Limpiar();
};
