// A list's parameters for some departments, on each engine: the
// departments still without a row, one set of parameters given to several
// at once or to none when one of them cannot take it, and how the card's
// grid shows a row.
#include <gtest/gtest.h>

#include "PruebaPrecios.h"
#include "precios/AlmacenDepartamentosLista.h"

namespace {

// Runs the department store against a real database: SetUp lays down the list AUTO and the
// departments ROPA and COMIDA, which join a DEF department the tests expect to be there already.
// The tests add one set of parameters to several departments, read it back and remove it, while
// filas() counts the rows of all lists to show what a refused call left behind. The grid texts are
// checked apart, from a struct filled in memory, without a database.
class AlmacenDepartamentosListaPrueba : public PruebaPrecios {
 protected:
  void SetUp() override {
    PruebaPrecios::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so without this
    // check the inserts below would still run.
    if (IsSkipped() || HasFatalFailure()) return;
    lista({.id = "AUTO", .automatico = true});
    for (const char* d : {"ROPA", "COMIDA"})
      sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion) VALUES ('%1', '%1')")
              .arg(QLatin1String(d)));
  }
  ParametrosDepartamentoLista parametros() {
    ParametrosDepartamentoLista p;
    p.PorcentajeUtilidad = M("0.3");
    p.ModoCalculo = 1;
    p.Redondear = false;
    p.RedondearA = M("5");
    p.SugerirDescuento = M("0.025");
    p.Automatico = true;
    p.IncluirImpuesto = true;  // never stored so
    return p;
  }
  int filas() { return entero("SELECT COUNT(*) FROM ListaDePreciosDepartamentos"); }
};

TEST_P(AlmacenDepartamentosListaPrueba, SeAgreganALosDepartamentosQueNoLosTienen) {
  AlmacenDepartamentosLista almacen(db_);
  EXPECT_EQ(almacen.DepartamentosSinFila(QStringLiteral("AUTO")), QStringList({"COMIDA", "DEF", "ROPA"}));
  ASSERT_TRUE(almacen.Agregar(QStringLiteral("AUTO"), {QStringLiteral("ROPA"), QStringLiteral("DEF")}, parametros()))
      << almacen.Error().toStdString();
  EXPECT_EQ(almacen.DepartamentosSinFila(QStringLiteral("AUTO")), QStringList({"COMIDA"}));
  EXPECT_EQ(almacen.DepartamentosSinFila(QStringLiteral("DEF")), QStringList({"COMIDA", "DEF", "ROPA"}))
      << "another list's rows are its own";

  const std::optional<QList<ParametrosDepartamentoLista>> leidas = almacen.Filas(QStringLiteral("AUTO"));
  ASSERT_TRUE(leidas);
  ASSERT_EQ(leidas->size(), 2);
  // Rows come back ordered by department, not in the order they were added: DEF is at 0 and ROPA
  // at 1.
  const ParametrosDepartamentoLista& ropa = leidas->at(1);
  EXPECT_EQ(ropa.idDepartamento, "ROPA");
  EXPECT_EQ(ropa.PorcentajeUtilidad, M("0.3"));
  EXPECT_EQ(ropa.ModoCalculo, 1);
  EXPECT_FALSE(ropa.IncluirImpuesto);
  EXPECT_FALSE(ropa.Redondear);
  EXPECT_EQ(ropa.RedondearA, M("5")) << "the step is kept with rounding off";
  EXPECT_EQ(ropa.SugerirDescuento, M("0.025"));
  EXPECT_TRUE(ropa.Automatico);
  EXPECT_FALSE(ropa.CalcularHuerfano);

  EXPECT_TRUE(almacen.Agregar(QStringLiteral("AUTO"), {}, parametros())) << "nothing chosen is no change";
  EXPECT_TRUE(almacen.Quitar(QStringLiteral("AUTO"), QStringLiteral("ROPA")));
  // ROPA is free again, while DEF keeps its row and stays out.
  EXPECT_EQ(almacen.DepartamentosSinFila(QStringLiteral("AUTO")), QStringList({"COMIDA", "ROPA"}));
}

TEST_P(AlmacenDepartamentosListaPrueba, UnaFilaQueNoEntraDejaTodasFuera) {
  AlmacenDepartamentosLista almacen(db_);
  ASSERT_TRUE(almacen.Agregar(QStringLiteral("AUTO"), {QStringLiteral("ROPA")}, parametros()));
  struct Caso {
    const char* nombre;
    QStringList departamentos;
  };
  // COMIDA could be stored in both cases and comes before the one that fails, so a store that kept
  // the rows added before the failure would leave 2 rows instead of 1.
  const Caso casos[] = {
      {"a row another station added meanwhile", {"COMIDA", "ROPA"}},
      {"a department deleted meanwhile", {"COMIDA", "NOEXISTE"}},
  };
  for (const Caso& c : casos) {
    EXPECT_FALSE(almacen.Agregar(QStringLiteral("AUTO"), c.departamentos, parametros())) << c.nombre;
    EXPECT_FALSE(almacen.Error().isEmpty()) << c.nombre;
    // The failed call has to close its own transaction, or the next case would run inside it.
    EXPECT_EQ(db_.NivelTransaccion(), 0) << c.nombre;
    EXPECT_EQ(filas(), 1) << c.nombre;
  }
}

TEST(TextosFilaDepartamento, ComoLosMuestraLaFicha) {
  struct Caso {
    const char* margen;
    qint32 modo;
    bool impuesto;
    const char* descuento;
    bool automatico;
    QStringList textos;
  };
  // The margin and discount are fractions shown as percentages, with a decimal comma and a
  // trailing space: 0.125 gives "12,5 ". Mode 1 shows PF, and the unknown mode 7 shows C just as 0
  // does.
  const Caso casos[] = {
      {"0.3", 0, false, "0", false, {"ROPA", "30 ", "C", "5", "", "0 ", ""}},
      {"0.125", 1, true, "0.05", true, {"ROPA", "12,5 ", "PF", "5", "Si", "5 ", "Si"}},
      {"0", 7, false, "0", false, {"ROPA", "0 ", "C", "5", "", "0 ", ""}},
  };
  for (const Caso& c : casos) {
    ParametrosDepartamentoLista p;
    p.idDepartamento = QStringLiteral("ROPA");
    p.PorcentajeUtilidad = M(c.margen);
    p.ModoCalculo = c.modo;
    p.IncluirImpuesto = c.impuesto;
    p.RedondearA = M("5");
    p.SugerirDescuento = M(c.descuento);
    p.Automatico = c.automatico;
    EXPECT_EQ(AlmacenDepartamentosLista::TextosFila(p), c.textos) << c.margen;
  }
}

// TEST_P bodies need this instantiation to run; the plain TEST above does not depend on it.
VELMORA_EN_CADA_MOTOR(AlmacenDepartamentosListaPrueba);

}  // namespace
