#pragma once
// The inventory listings, each test on a run context of its own.
// The shared report query fixture (support_consultas) makes the database,
// the station, the scripted dialogs and prompts, and the rows these tests
// share.
#include "../support_consultas/DisenoPrueba.h"
#include "../support_consultas/PruebaConsultas.h"

namespace inventario_prueba {

// The shared pieces under the names these tests use.
using namespace consultas_prueba;
using OpcionesInventario = consultas_prueba::OpcionesGuionadas;
using AplicacionInventario = consultas_prueba::AplicacionConsultas;

class PruebaInventario : public consultas_prueba::PruebaConsultas {
 protected:
  PruebaInventario() : PruebaConsultas(QStringLiteral("inventario")) {}
};

}  // namespace inventario_prueba
