// The checks before a department is saved, in their order: serials with
// lots, the description, the service rules, and the serial requirement that
// items of the department impose.
#include <gtest/gtest.h>

#include "departamentos/ValidacionDepartamento.h"

namespace {

using Fallo = ValidacionDepartamento::Fallo;

// Each row starts from a record that holds "ABC" as code and description. poner spoils or changes
// it, the two flags go to Validar as they stand, and the last three fields are what must come out.
struct Caso {
  const char* nombre;
  void (*poner)(DatosDepartamento&);
  bool itemsConSeriales;
  // Stands for the user's answer. With the same service and serials, false expects
  // ForzarSinSeriales with the serials still on, while true expects Ninguno with them off.
  bool aceptaSinSeriales;
  Fallo fallo;
  bool restaurados;
  // Looks at the record after Validar, which edits it in place: " vinos " has to come back as
  // "VINOS".
  bool (*despues)(const DatosDepartamento&);
};

// For the rows where only the returned result matters.
bool nada(const DatosDepartamento&) { return true; }

// The lambdas must stay without captures, since they convert to plain function pointers.
// servicioConItemsSeriales passes true for both flags and still expects a refusal: accepting the
// loss of serials does not help once items carry them.
const Caso kCasos[] = {
    {"serialesYCapas", [](DatosDepartamento& d) { d.RequiereSeriales = true; d.AplicaCapas = true; }, false, false,
     Fallo::SerialesYCapas, false, nada},
    {"descripcionEnBlanco", [](DatosDepartamento& d) { d.Descripcion = QStringLiteral("   "); }, false, false,
     Fallo::SinDescripcion, false, nada},
    {"descripcionYRotulo", [](DatosDepartamento& d) { d.Descripcion = QStringLiteral(" vinos "); d.RotuloSerial = QStringLiteral("  "); },
     false, false, Fallo::Ninguno, false,
     [](const DatosDepartamento& d) { return d.Descripcion == "VINOS" && d.RotuloSerial == "S/N"; }},
    {"servicioUnServidor", [](DatosDepartamento& d) { d.EsServicio = true; d.ServicioModo = 2; d.ServicioMaximoServidores = 5; },
     false, false, Fallo::Ninguno, false, [](const DatosDepartamento& d) { return d.ServicioMaximoServidores == 1; }},
    {"servicioConItemsSeriales", [](DatosDepartamento& d) { d.EsServicio = true; d.RequiereSeriales = true; }, true,
     true, Fallo::ServicioConItemsSeriales, false, [](const DatosDepartamento& d) { return !d.EsServicio; }},
    {"servicioPreguntaQuitarSeriales", [](DatosDepartamento& d) { d.EsServicio = true; d.RequiereSeriales = true; },
     false, false, Fallo::ForzarSinSeriales, false, [](const DatosDepartamento& d) { return d.RequiereSeriales; }},
    {"servicioAceptaQuitarSeriales", [](DatosDepartamento& d) { d.EsServicio = true; d.RequiereSeriales = true; d.NumeroSerialesComplementarios = 1; },
     false, true, Fallo::Ninguno, false,
     [](const DatosDepartamento& d) { return !d.RequiereSeriales && d.EsServicio && d.NumeroSerialesComplementarios == 0; }},
    {"itemsConSerialesLosRestauran", [](DatosDepartamento& d) { d.RequiereSeriales = false; }, true, false,
     Fallo::Ninguno, true, [](const DatosDepartamento& d) { return d.RequiereSeriales; }},
    {"sinCapasNoHayPerecederos", [](DatosDepartamento& d) { d.AplicaCapas = false; d.AplicaCapasPerecedero = true; },
     false, false, Fallo::Ninguno, false, [](const DatosDepartamento& d) { return !d.AplicaCapasPerecedero; }},
};

TEST(ValidacionDepartamento, CadaReglaEnSuOrden) {
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.nombre);
    // A new record for each row, so that what one row changes cannot reach the next.
    DatosDepartamento d;
    d.idDepartamento = QStringLiteral("ABC");
    // Set before poner runs, so that a row about services or serials does not end in
    // SinDescripcion.
    d.Descripcion = QStringLiteral("ABC");
    c.poner(d);
    const auto r = ValidacionDepartamento::Validar(d, c.itemsConSeriales, c.aceptaSinSeriales);
    EXPECT_EQ(r.fallo, c.fallo);
    EXPECT_EQ(r.seRestauraronSeriales, c.restaurados);
    EXPECT_TRUE(c.despues(d));
  }
}

}  // namespace
