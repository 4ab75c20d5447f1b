#pragma once
#include <QString>

// One unit of measure as the units card shows and stores it.
struct DatosUnidad {
  QString idUnidad;
  QString Descripcion;
  QString Abreviatura;
  // The abbreviation is printed on sale documents.
  bool Mostrar = true;
  // Priority of the unit's price on the electronic price display: 0 not
  // shown, 1 to 10.
  int MostrarEnHablador = 1;
};
