#pragma once
#include <QString>

// One bank of the installation as its card shows it: the code, the name,
// the address of the nearest branch and the telephones used to confirm
// cheques. Blank address and telephones are kept as NULL.
struct DatosBanco {
  QString idBanco;
  QString Descripcion;
  QString Direccion;
  QString Telefonos;
};
