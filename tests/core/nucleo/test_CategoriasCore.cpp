// The transaction and line category pickers and the department's say, on
// each engine.
#include "MensajesGuionados.h"
#include "PruebaCore.h"

namespace {

class Categorias : public PruebaCore {
 protected:
  void SetUp() override {
    PruebaCore::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Core::UltimaCategoriaTransaccion(QString());
    Core::UltimaCategoriaRenglon(QString());
    const QString columnas = QStringLiteral(
        " (idCategoria VARCHAR(10) NOT NULL PRIMARY KEY, Descripcion VARCHAR(40), "
        "AplicaIngresoMercancia BOOLEAN, AplicaEgresoMercancia BOOLEAN, AplicaVentasPorOficina BOOLEAN, "
        "AplicaPuntoDeVenta BOOLEAN, Activo BOOLEAN)");
    // Columns: ingreso, egreso, oficina, punto, activo.
    const QString filas = QStringLiteral(
        " VALUES ('C1', 'Uno', 1, 0, 1, 1, 1), ('C2', 'Dos', 1, 1, 0, 1, 1), ('C3', 'Tres', 0, 1, 1, 1, 1), "
        "('C4', 'Cuatro', 1, 1, 1, 1, 0), ('C5', 'Cinco', 1, 0, 0, 0, 1)");
    ejecutar({QStringLiteral("CREATE TABLE CategoriasTransacciones") + columnas,
              QStringLiteral("CREATE TABLE CategoriasRenglones") + columnas,
              QStringLiteral("INSERT INTO CategoriasTransacciones") + filas,
              QStringLiteral("INSERT INTO CategoriasRenglones") + filas,
              QStringLiteral("CREATE TABLE Departamentos (idDepartamento VARCHAR(10) NOT NULL PRIMARY KEY, "
                             "SolicitarCategoriaTransaccion BOOLEAN, ObligarCategoriaTransaccion BOOLEAN)"),
              QStringLiteral("CREATE TABLE Items (idItem VARCHAR(20) NOT NULL PRIMARY KEY, idDepartamento VARCHAR(10))"),
              QStringLiteral("INSERT INTO Departamentos VALUES ('PIDE', 1, 0), ('OBLIGA', 0, 1), ('AMBOS', 1, 1), "
                             "('NADA', 0, 0), ('NULOS', NULL, NULL)"),
              QStringLiteral("INSERT INTO Items VALUES ('A-PIDE', 'PIDE'), ('A-OBLIGA', 'OBLIGA'), "
                             "('A-AMBOS', 'AMBOS'), ('A-NADA', 'NADA'), ('A''NULOS', 'NULOS')")});
  }
  MensajesGuionados mensajes;
};

TEST_P(Categorias, UnFiltroFalsoTambienRestringe) {
  VentanasGuionadas ventanas;
  ventanas.elegir(1);
  Core::FiltrosCategoria f;
  f.ingresoMercancia = false;
  QString categoria;
  ASSERT_TRUE(Core::SeleccionarCategoriaTransaccion(categoria, f));
  ASSERT_EQ(ventanas.listas.size(), 1u);
  // Active categories that apply to goods entry, whatever the value given.
  EXPECT_EQ(ventanas.listas[0].textos,
            QStringList({QStringLiteral("Uno"), QStringLiteral("Dos"), QStringLiteral("Cinco")}));
  EXPECT_EQ(ventanas.listas[0].prompt, QString::fromUtf8("Favor elija una categoría para esta transacción"));
  EXPECT_TRUE(ventanas.listas[0].permitirCancelar);
  EXPECT_EQ(categoria, QStringLiteral("C2"));

  // Two filters; the last choice comes preselected.
  Core::FiltrosCategoria dos;
  dos.egresoMercancia = true;
  dos.puntoDeVenta = false;
  ventanas.elegir(-1);
  ASSERT_TRUE(Core::SeleccionarCategoriaTransaccion(categoria, dos));
  EXPECT_EQ(ventanas.listas[1].textos, QStringList({QStringLiteral("Dos"), QStringLiteral("Tres")}));
  EXPECT_EQ(ventanas.listas[1].preseleccion, 0);
  EXPECT_EQ(Core::UltimaCategoriaTransaccion(), QStringLiteral("C2"));
}

TEST_P(Categorias, SinFiltrosTodasLasActivasYCancelarNoTocaLaCategoria) {
  VentanasGuionadas ventanas;
  ventanas.elegir(VentanasGuionadas::kCancelar);
  QString categoria = QStringLiteral("C9");
  EXPECT_FALSE(Core::SeleccionarCategoriaTransaccion(categoria));
  ASSERT_EQ(ventanas.listas.size(), 1u);
  EXPECT_EQ(ventanas.listas[0].textos.size(), 4);
  EXPECT_EQ(categoria, QStringLiteral("C9"));
  EXPECT_TRUE(Core::UltimaCategoriaTransaccion().isEmpty());

  // A single category that applies is taken without a window.
  Core::FiltrosCategoria oficinaYPunto{std::nullopt, false, true, true};
  EXPECT_TRUE(Core::SeleccionarCategoriaTransaccion(categoria, oficinaYPunto));
  EXPECT_EQ(categoria, QStringLiteral("C3"));
  EXPECT_EQ(ventanas.listas.size(), 1u);
}

TEST_P(Categorias, ElDepartamentoDelItemDice) {
  const struct {
    const char* item;
    bool pide, obliga;
  } casos[] = {{"A-PIDE", true, false}, {"A-OBLIGA", false, true}, {"A-AMBOS", true, true},
               {"A-NADA", false, false}, {"A'NULOS", false, false}, {"NOEXISTE", false, false}};
  for (const auto& c : casos) {
    bool obliga = !c.obliga;
    EXPECT_EQ(Core::DepartamentoPideCategoria(QString::fromLatin1(c.item), obliga), c.pide) << c.item;
    EXPECT_EQ(obliga, c.obliga) << c.item;
  }
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(Categorias, ElRenglonPideSegunDepartamentoYCategoriaActual) {
  const struct {
    const char* item;
    const char* actual;
    bool pregunta;
    bool cancelable;
  } casos[] = {{"A-NADA", "", false, false},   {"A-PIDE", "", true, true},  {"A-PIDE", "C3", true, true},
               // required: a line without a category is asked even if the department does not ask
               {"A-OBLIGA", "", true, false},  {"A-OBLIGA", "C3", false, false},
               {"A-AMBOS", "C3", true, false}, {"NOEXISTE", "", false, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.item) + " / " + c.actual);
    VentanasGuionadas ventanas;
    ventanas.elegir(0);
    Core::UltimaCategoriaRenglon(QStringLiteral("C5"));
    QString categoria = QString::fromLatin1(c.actual);
    EXPECT_EQ(Core::SeleccionarCategoriaRenglon(QString::fromLatin1(c.item), categoria), c.pregunta);
    if (!c.pregunta) {
      EXPECT_TRUE(ventanas.listas.empty());
      EXPECT_EQ(categoria, QString::fromLatin1(c.actual));
      EXPECT_EQ(Core::UltimaCategoriaRenglon(), QStringLiteral("C5"));
      continue;
    }
    ASSERT_EQ(ventanas.listas.size(), 1u);
    EXPECT_EQ(ventanas.listas[0].prompt, QStringLiteral("Seleccione una categoría para este renglón:"));
    EXPECT_EQ(ventanas.listas[0].permitirCancelar, c.cancelable);
    // The line's own category is offered first; without one, the last chosen.
    EXPECT_EQ(ventanas.listas[0].preseleccion, *c.actual ? 2 : 3);
    EXPECT_EQ(categoria, QStringLiteral("C1"));
    EXPECT_EQ(Core::UltimaCategoriaRenglon(), QStringLiteral("C1"));
  }
}

TEST_P(Categorias, CancelarElRenglonConservaSuCategoria) {
  VentanasGuionadas ventanas;
  ventanas.elegir(VentanasGuionadas::kCancelar);
  QString categoria = QStringLiteral("C2");
  EXPECT_FALSE(Core::SeleccionarCategoriaRenglon(QStringLiteral("A-PIDE"), categoria));
  EXPECT_EQ(categoria, QStringLiteral("C2"));

  // Nothing to offer: the line keeps its category.
  ejecutar({QStringLiteral("DELETE FROM CategoriasRenglones")});
  EXPECT_TRUE(Core::SeleccionarCategoriaRenglon(QStringLiteral("A-PIDE"), categoria));
  EXPECT_EQ(categoria, QStringLiteral("C2"));
}

VELMORA_EN_CADA_MOTOR(Categorias);

}  // namespace
