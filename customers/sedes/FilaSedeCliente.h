#pragma once
#include <QString>

// One line of a customer's branch list: the code, the address (the fiscal
// one for the main branch) and the reference with the place it lies in.
struct FilaSedeCliente {
  QString idSede;
  QString direccion;
  QString referencia;
};
