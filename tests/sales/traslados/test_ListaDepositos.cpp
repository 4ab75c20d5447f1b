// The warehouses a document window offers, on each engine: the user's own
// when he has rights, every warehouse of the inventory otherwise, the
// purpose and kind filters, "DEF" when nothing passes, and the system
// warehouses only on request.
#include <gtest/gtest.h>

#include "PruebaItems.h"
#include "clsDB.h"
#include "traslados/ListaDepositos.h"

namespace {

class Depositos : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // DEF is seeded. TIENDA takes no entries; TALLER is of kind 1; OTRO
    // belongs to the second inventory.
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, DisponibleEntrada) VALUES "
                       "('DEF', 'TIENDA', 'Tienda', 0)"));
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, Tipo) VALUES ('DEF', 'TALLER', 'T', 1)"));
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('INV2', 'OTRO', 'Otro')"));
  }
  QStringList llenar(const ListaDepositos::Filtro& f, const char* usuario = "ANA", QString inv = {},
                     QString* seleccion = nullptr, bool* hubo = nullptr) {
    ListaDepositos l(db_, QString::fromLatin1(usuario), QStringLiteral("DEF"));
    const bool h = l.Llenar(f, inv);
    EXPECT_EQ(inv.isEmpty(), false);
    if (seleccion) *seleccion = l.Seleccion();
    if (hubo) *hubo = h;
    return l.Codigos();
  }
};

TEST_P(Depositos, FiltrosYDerechosDelUsuario) {
  sql(QStringLiteral("INSERT INTO UsuariosDepositos (idUsuario, Inv, idDeposito) VALUES ('LUIS', 'DEF', 'TIENDA')"));
  ListaDepositos::Filtro todos;
  ListaDepositos::Filtro entrada;
  entrada.Entrada = true;
  ListaDepositos::Filtro tipoCero;
  tipoCero.TipoCero = tipoCero.TipoUno = true;
  ListaDepositos::Filtro tipoUno;
  tipoUno.TipoUno = true;
  const struct {
    const char* caso;
    ListaDepositos::Filtro filtro;
    const char* usuario;
    QStringList esperado;
  } casos[] = {
      {"a user without rights sees the inventory's", todos, "ANA", {"DEF", "TALLER", "TIENDA"}},
      {"a user with rights sees his own", todos, "LUIS", {"TIENDA"}},
      {"entries", entrada, "ANA", {"DEF", "TALLER"}},
      {"kind 0 wins over kind 1", tipoCero, "ANA", {"DEF", "TIENDA"}},
      {"kind 1", tipoUno, "ANA", {"TALLER"}},
      {"nothing passes: DEF alone", entrada, "LUIS", {"DEF"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    QString seleccion;
    EXPECT_EQ(llenar(c.filtro, c.usuario, {}, &seleccion), c.esperado);
    EXPECT_EQ(seleccion, c.esperado.first());
  }
}

TEST_P(Depositos, InventarioVacioDefSeleccionadoYSistema) {
  ListaDepositos l(db_, QStringLiteral("ANA"), QStringLiteral("DEF"));
  QString inv;
  ListaDepositos::Filtro f;
  f.TipoUno = f.SeleccionarDEF = true;
  ASSERT_TRUE(l.Llenar(f, inv));
  EXPECT_EQ(inv, QStringLiteral("DEF"));
  EXPECT_EQ(l.Codigos(), (QStringList{"TALLER", "DEF"}));
  EXPECT_EQ(l.Seleccion(), QStringLiteral("DEF"));

  // Another inventory, and its system warehouse made on request.
  QString otro = QStringLiteral("INV2");
  ListaDepositos::Filtro sistema;
  sistema.Sistema = true;
  ASSERT_TRUE(l.Llenar(sistema, otro));
  EXPECT_EQ(l.Codigos(), QStringList{QStringLiteral("BLOQUEO")});
  EXPECT_EQ(cuantos(QStringLiteral("Depositos WHERE Sistema = 1")), 1);
  // The ordinary list never shows it.
  ListaDepositos::Filtro todos;
  ASSERT_TRUE(l.Llenar(todos, otro));
  EXPECT_EQ(l.Codigos(), QStringList{QStringLiteral("OTRO")});
}

}  // namespace

VELMORA_EN_CADA_MOTOR(Depositos);
