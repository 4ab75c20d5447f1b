// What the quick transfer window reads and decides before a line is added:
// the quantity box's whole numbers, warehouse codes compared as the
// database does, and, on each engine, the item row a code may take, the
// units an item may be transferred in and the two warehouse lists.
#include <gtest/gtest.h>

#include "PruebaItems.h"
#include "clsDB.h"
#include "traslados/FuenteTrasladoRapido.h"

namespace {

TEST(CantidadTrasladoRapido, NumerosEnterosDeAlMenosUno) {
  const struct {
    const char* texto;
    bool numero;
    const char* cantidad;
  } casos[] = {
      {"3", true, "3"},       {"1", true, "1"},        {"0", true, "1"},     {"00", true, "1"},
      {"-4", true, "1"},
      {"", false, "1"},       {"abc", false, "1"},     {"1e3", false, "1"},  {" 12 ", true, "12"},
      {"99999999999", false, "1"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    Monto m(7);
    EXPECT_EQ(FuenteTrasladoRapido::CantidadTecleada(QString::fromUtf8(c.texto), m), c.numero);
    EXPECT_EQ(m, *Monto::leerInvariante(QString::fromLatin1(c.cantidad)));
  }
  // A quantity with decimals in the program's own writing rounds half to
  // even.
  const struct {
    const char* decimal;
    const char* cantidad;
  } redondeos[] = {{"2.5", "2"}, {"3.5", "4"}, {"0.4", "1"}, {"1.5", "2"}, {"7.49", "7"}};
  for (const auto& r : redondeos) {
    SCOPED_TRACE(r.decimal);
    Monto m;
    ASSERT_TRUE(FuenteTrasladoRapido::CantidadTecleada(
        Monto::leerInvariante(QString::fromLatin1(r.decimal))->aTextoLocal(), m));
    EXPECT_EQ(m, *Monto::leerInvariante(QString::fromLatin1(r.cantidad)));
  }
}

TEST(CantidadTrasladoRapido, DepositosSinDistinguirMayusculas) {
  const struct {
    const char* a;
    const char* b;
    bool mismo;
  } casos[] = {
      {"DEF", "DEF", true},   {"def", "DEF", true},       {"Tienda", "TIENDA", true},
      {"TIENDA", "TIENDA2", false}, {"DEF ", "DEF", true}, {"", "DEF", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.a) + "/" + c.b);
    EXPECT_EQ(FuenteTrasladoRapido::MismoDeposito(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.mismo);
  }
}

class FuenteRapido : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO CantidadesPatrones (idPatron, Titulo, Renglones, T01, T02) "
                       "VALUES ('TALLAS', 'Tallas', 2, 'S', 'M')"));
    item(QStringLiteral("A"));
    item(QStringLiteral("S"), 0, true);
    item(QStringLiteral("H"), 0, false, true);
    item(QStringLiteral("K"));
    item(QStringLiteral("T"));
    sql(QStringLiteral("UPDATE Items SET RequiereSerialesCompuesto = 1 WHERE idItem = 'K'"));
    sql(QStringLiteral("UPDATE Items SET idPatron = 'TALLAS' WHERE idItem = 'T'"));
    unidad(QStringLiteral("A"), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    unidad(QStringLiteral("A"), QStringLiteral("CAJA"), false, QStringLiteral("DEF"));
    unidad(QStringLiteral("A"), QStringLiteral("BULTO"), false, QStringLiteral("DEF"));
    unidad(QStringLiteral("S"), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    // A box of A is not to be transferred; the other inventory's units
    // play no part.
    sql(QStringLiteral("UPDATE ItemsUnidadesInv SET DisponibleTraslado = 0 WHERE idItem = 'A' AND idUnidad = 'CAJA'"));
    unidad(QStringLiteral("T"), QStringLiteral("UND"), true, QStringLiteral("INV2"));
    // DEF is seeded; TIENDA takes transfers both ways, SALIDA only sends,
    // LLEGADA only receives; EXTERNO belongs to an external database.
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('DEF', 'TIENDA', 'Tienda')"));
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, DisponibleTrasladoHasta) VALUES "
                       "('DEF', 'SALIDA', 'S', 0)"));
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, DisponibleTrasladoDesde) VALUES "
                       "('DEF', 'LLEGADA', 'L', 0)"));
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, Tipo) VALUES ('DEF', 'EXTERNO', 'E', 1)"));
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('INV2', 'OTRO', 'Otro')"));
  }
  FuenteTrasladoRapido fuente() { return FuenteTrasladoRapido(db_, QStringLiteral("DEF")); }
};

TEST_P(FuenteRapido, ArticulosQueUnRenglonPuedeTomar) {
  const struct {
    const char* codigo;
    FuenteTrasladoRapido::Lectura lectura;
    const char* patron;
    bool seriales;
  } casos[] = {
      {"A", FuenteTrasladoRapido::Lectura::Encontrado, "", false},
      {"a", FuenteTrasladoRapido::Lectura::Encontrado, "", false},
      {"S", FuenteTrasladoRapido::Lectura::Encontrado, "", true},
      {"T", FuenteTrasladoRapido::Lectura::Encontrado, "TALLAS", false},
      {"H", FuenteTrasladoRapido::Lectura::NoEncontrado, "", false},
      {"K", FuenteTrasladoRapido::Lectura::NoEncontrado, "", false},
      {"X' OR '1'='1", FuenteTrasladoRapido::Lectura::NoEncontrado, "", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    FuenteTrasladoRapido::Item i;
    ASSERT_EQ(fuente().LeerItem(QString::fromLatin1(c.codigo), i), c.lectura);
    if (c.lectura != FuenteTrasladoRapido::Lectura::Encontrado) continue;
    EXPECT_EQ(i.idItem.toUpper(), QString::fromLatin1(c.codigo).toUpper());
    EXPECT_EQ(i.Descripcion, QStringLiteral("ITEM ") + i.idItem);
    EXPECT_EQ(i.idPatron, QString::fromLatin1(c.patron));
    EXPECT_EQ(i.RequiereSeriales, c.seriales);
  }
}

TEST_P(FuenteRapido, UnidadesPermitidasParaTraslados) {
  const auto codigos = [&](const char* item) {
    QStringList l;
    for (const PresentacionDisponible& p : fuente().UnidadesTraslado(QString::fromLatin1(item))) l << p.idUnidad;
    return l;
  };
  EXPECT_EQ(codigos("A"), (QStringList{"UND", "BULTO"}));
  EXPECT_EQ(codigos("a"), (QStringList{"UND", "BULTO"}));
  EXPECT_EQ(codigos("S"), (QStringList{"UND"}));
  EXPECT_TRUE(codigos("T").isEmpty());
}

TEST_P(FuenteRapido, DepositosDesdeYHastaDeEsteInventario) {
  FuenteTrasladoRapido::Depositos d;
  ASSERT_TRUE(fuente().LeerDepositos(QStringLiteral("ANA"), d));
  EXPECT_EQ(d.desde, (QStringList{"DEF", "SALIDA", "TIENDA"}));
  // The external database's warehouse would take goods nobody here
  // receives: it is no target of this window.
  EXPECT_EQ(d.hasta, (QStringList{"DEF", "LLEGADA", "TIENDA"}));
  EXPECT_EQ(d.seleccionDesde, QStringLiteral("DEF"));
  EXPECT_EQ(d.seleccionHasta, QStringLiteral("DEF"));

  // A user with warehouse rights sees his own only; without DEF nothing is
  // preselected.
  sql(QStringLiteral("INSERT INTO UsuariosDepositos (idUsuario, Inv, idDeposito) VALUES ('LUIS', 'DEF', 'TIENDA')"));
  sql(QStringLiteral("INSERT INTO UsuariosDepositos (idUsuario, Inv, idDeposito) VALUES ('LUIS', 'DEF', 'SALIDA')"));
  sql(QStringLiteral("INSERT INTO UsuariosDepositos (idUsuario, Inv, idDeposito) VALUES ('LUIS', 'DEF', 'EXTERNO')"));
  FuenteTrasladoRapido::Depositos luis;
  ASSERT_TRUE(fuente().LeerDepositos(QStringLiteral("LUIS"), luis));
  EXPECT_EQ(luis.desde, (QStringList{"SALIDA", "TIENDA"}));
  EXPECT_EQ(luis.hasta, (QStringList{"TIENDA"}));
  EXPECT_TRUE(luis.seleccionDesde.isEmpty());
  EXPECT_TRUE(luis.seleccionHasta.isEmpty());
}

VELMORA_EN_CADA_MOTOR(FuenteRapido);

}  // namespace
