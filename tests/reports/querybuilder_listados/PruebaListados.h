#pragma once
// The listing branches, each test on a run context of its own.
// The shared report query fixture (support_consultas) makes the database,
// the station, the scripted dialogs and prompts, and the rows these tests
// share.
#include "../support_consultas/DisenoPrueba.h"
#include "../support_consultas/PruebaConsultas.h"

namespace listados_prueba {

// The shared pieces under the names these tests use.
using namespace consultas_prueba;
using OpcionesListados = consultas_prueba::OpcionesGuionadas;
using AplicacionListados = consultas_prueba::AplicacionConsultas;

class PruebaListados : public consultas_prueba::PruebaConsultas {
 protected:
  PruebaListados() : PruebaConsultas(QStringLiteral("listados")) {}
};

}  // namespace listados_prueba
