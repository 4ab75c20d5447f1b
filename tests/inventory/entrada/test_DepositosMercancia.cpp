// The warehouses a goods entry or exit may name, on each engine: open for
// the document's direction, the user's own when he has rights, and the
// check that lines from files and batches go through.
#include <gtest/gtest.h>

#include <QComboBox>

#include "FuenteRenglonFija.h"
#include "PruebaEntradaDB.h"
#include "mercancia/DepositosMercancia.h"
#include "mercancia/ui/PanelLineaMercancia.h"

namespace {

// Adds warehouses to the shop that differ in direction and inventory. LEJANO belongs to INV2, so
// it must not turn up for DEF. The only rights row here gives LUIS the warehouse DESPACHO, which
// is closed to entries; ANA has no row and so stands for a user without restrictions.
class DepositosEntrada : public PruebaEntradaDB {
 protected:
  void SetUp() override {
    PruebaEntradaDB::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // DEF is seeded. RECEPCION takes no exits, DESPACHO no entries.
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, DisponibleSalida) VALUES "
                       "('DEF', 'RECEPCION', 'Recepción', 0)"));
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, DisponibleEntrada) VALUES "
                       "('DEF', 'DESPACHO', 'Despacho', 0)"));
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('INV2', 'LEJANO', 'Lejos')"));
    sql(QStringLiteral("INSERT INTO UsuariosDepositos (idUsuario, Inv, idDeposito) VALUES ('LUIS', 'DEF', "
                       "'DESPACHO')"));
  }
};

// For LUIS on an entry the two filters leave nothing, because his one warehouse takes no entries,
// and the list then falls back to DEF alone instead of staying empty.
TEST_P(DepositosEntrada, CadaDireccionOfreceLosSuyosYElUsuarioLosPropios) {
  const struct {
    const char* caso;
    const char* usuario;
    bool entrada;
    QStringList esperado;
  } casos[] = {
      {"entries", "ANA", true, {"DEF", "RECEPCION"}},
      {"exits", "ANA", false, {"DEF", "DESPACHO"}},
      {"exits of a user with rights", "LUIS", false, {"DESPACHO"}},
      {"entries of that user: none open, DEF alone", "LUIS", true, {"DEF"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    DepositosMercancia d(db_, QString::fromLatin1(c.usuario), QStringLiteral("DEF"), c.entrada);
    EXPECT_TRUE(d.Llenar());
    EXPECT_EQ(d.Codigos(), c.esperado);
    // With this data DEF sorts first, so the first code and the preferred one are the same; the
    // test with D2 tells them apart.
    EXPECT_EQ(d.Seleccion(), c.esperado.first());
  }
}

TEST_P(DepositosEntrada, UnaLineaDeArchivoSoloNombraUnDepositoPermitido) {
  DepositosMercancia salida(db_, QStringLiteral("ANA"), QStringLiteral("DEF"), false);
  // The code is matched without regard to case, and the check works here without a prior call to
  // Llenar.
  EXPECT_TRUE(salida.Permitido(QStringLiteral("despacho")));
  EXPECT_FALSE(salida.Permitido(QStringLiteral("RECEPCION")));
  EXPECT_FALSE(salida.Permitido(QStringLiteral("LEJANO")));  // another inventory
  EXPECT_FALSE(salida.Permitido(QStringLiteral("NADA")));
}

TEST_P(DepositosEntrada, LaListaDelPanelSeLlenaParaLaDireccionDelDocumento) {
  FuenteRenglonMercanciaDB fuente(db_);
  clsRenglonESInventario coleccion(nullptr, std::make_shared<ConsultasMercanciaDB>(db_), QStringLiteral("DEF"));
  EstadoVentanaMercanciaFijo estado;
  estado.inventario = QStringLiteral("DEF");
  // The direction is set before the panel exists, because the list to be filled depends on it.
  estado.entrada = false;
  PanelLineaMercancia panel(coleccion, fuente, estado);
  ASSERT_TRUE(panel.LlenarDepositos(db_, QStringLiteral("LUIS")));
  ASSERT_EQ(panel.cmbDeposito()->count(), 1);
  EXPECT_EQ(panel.cmbDeposito()->currentText(), QStringLiteral("DESPACHO"));
  // Filling the list must also pass the chosen warehouse to the line entry; a right combo alone
  // would not show that.
  EXPECT_EQ(panel.Entrada().Deposito(), QStringLiteral("DESPACHO"));
}

TEST_P(DepositosEntrada, ElDocumentoEmpiezaEnElDepositoDEFComoLasDemasVentanas) {
  // D2 sorts before DEF; MARTA may use D2 and DESPACHO only.
  sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('DEF', 'D2', 'Depósito 2')"));
  // MARTA gets rights to DESPACHO too, so her exit list has two codes and the choice between them
  // means something.
  for (const char* d : {"D2", "DESPACHO"})
    sql(QStringLiteral("INSERT INTO UsuariosDepositos (idUsuario, Inv, idDeposito) VALUES ('MARTA', 'DEF', '%1')")
            .arg(QLatin1String(d)));
  // D2 now heads the lists, so choosing DEF proves a preference and not just the first place. For
  // MARTA the list is D2, DESPACHO, and without DEF in it the first one, D2, is chosen.
  const struct {
    const char* caso;
    const char* usuario;
    bool entrada;
    QStringList lista;
    const char* elegido;
  } casos[] = {
      {"entries", "ANA", true, {"D2", "DEF", "RECEPCION"}, "DEF"},
      {"exits", "ANA", false, {"D2", "DEF", "DESPACHO"}, "DEF"},
      // Without DEF among his own, the first of them; DEF is never added.
      {"exits of a user without DEF", "MARTA", false, {"D2", "DESPACHO"}, "D2"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    DepositosMercancia d(db_, QString::fromLatin1(c.usuario), QStringLiteral("DEF"), c.entrada);
    EXPECT_TRUE(d.Llenar());
    EXPECT_EQ(d.Codigos(), c.lista);
    EXPECT_EQ(d.Seleccion(), QString::fromLatin1(c.elegido));

    // The line strip of the window opens on it, and a line takes it.
    FuenteRenglonMercanciaDB fuente(db_);
    // No tax table is needed, since no item is loaded here.
    clsRenglonESInventario coleccion(nullptr, std::make_shared<ConsultasMercanciaDB>(db_), QStringLiteral("DEF"));
    EstadoVentanaMercanciaFijo estado;
    estado.inventario = QStringLiteral("DEF");
    estado.entrada = c.entrada;
    PanelLineaMercancia panel(coleccion, fuente, estado);
    ASSERT_TRUE(panel.LlenarDepositos(db_, QString::fromLatin1(c.usuario)));
    // The same expectation is checked on the combo and on the entry behind it, because a line
    // takes its warehouse from the entry.
    EXPECT_EQ(panel.cmbDeposito()->currentText(), QString::fromLatin1(c.elegido));
    EXPECT_EQ(panel.Entrada().Deposito(), QString::fromLatin1(c.elegido));
  }
}

// Cases written with TEST_P run only when the suite is instantiated, so this line has to stay with
// the fixture.
VELMORA_EN_CADA_MOTOR(DepositosEntrada);

}  // namespace
