#pragma once
#include <QString>

// One group as the groups card shows and stores it. An empty screen means
// "(Todo)": the group's users are not limited to a screen.
struct DatosGrupoFicha {
  QString idGrupo;
  QString Descripcion;
  QString idPantalla;
};
