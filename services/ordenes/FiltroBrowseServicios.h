#pragma once
#include <QString>
#include <QtGlobal>

// What the user chose in the service order browser, typed: the lists by
// their position, the texts as typed (trimmed and upper-cased when used).
struct FiltroBrowseServicios {
  // "A domicilio": 0 every order, 1 home visits, 2 no home visit.
  enum class Domicilio { Todos = 0, Si = 1, No = 2 };
  // "Status Servicio": 0 all, 1 not open (whatever the closed mark), 2
  // open and not closed, 3 closed.
  enum class Marcas { Todos = 0, SinComenzar = 1, Abierto = 2, Cerrado = 3 };

  QString cliente;
  QString paciente;
  Domicilio domicilio = Domicilio::Todos;
  Marcas marcas = Marcas::Todos;
  QString visitador;     // staff code; empty for "(Todos)"
  qint32 idEstado = -1;  // named state; below 0 for "(Todos)"
  qint32 limite = 15000;  // rows; 0 or less: no limit
};
