#pragma once
#include <QString>
#include <QtGlobal>

// One category of an installation template: its number within the
// template, its title, how its quantity follows from the measures, and its
// flags. A new category is active and shown on the quote.
struct CategoriaInstalacion {
  qint32 Orden = 0;
  QString Etiqueta;
  bool Requerido = true;
  qint32 ModalidadCantidad = 0;
  bool MostrarEnPresupuesto = true;
  bool Activo = true;

  bool operator==(const CategoriaInstalacion&) const = default;
};
