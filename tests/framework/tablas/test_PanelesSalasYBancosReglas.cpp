// The rules behind the panels that need no database: seats, ambient
// types, the option list of a variant and the template paths.
#include <QVariant>

#include <gtest/gtest.h>

#include "numeros/Monto.h"
#include "tablas/ReglasAmbientes.h"
#include "tablas/ReglasAreasComanda.h"
#include "tablas/ReglasCuentasBancos.h"
#include "tablas/ReglasMesas.h"
#include "tablas/ReglasVariantesVenta.h"
#include "clsSQLSyntaxEngine.h"

namespace {

// A seat count is read from typed text, with surrounding blanks and a minus sign allowed. Blank
// text, words, a number followed by words and a value too big for qint32, such as 99999999999,
// give nullopt, which keeps them apart from a real 0.
TEST(ReglasSalasYBancos, PuestosDeUnaMesa) {
  // Builds amounts in ten-thousandths, so 25000 is 2.5. Halves go to the even neighbour: 2.5 gives
  // 2 and 3.5 gives 4, while 2.6 gives 3.
  const auto local = [](qint64 diezmilesimas) { return Monto::desdeDiezmilesimas(diezmilesimas).aTextoLocal(); };
  const struct {
    QString texto;
    std::optional<qint32> puestos;
  } casos[] = {{QStringLiteral("4"), 4},         {QStringLiteral(" 12 "), 12},   {QStringLiteral("-2"), -2},
               {QStringLiteral("0"), 0},         {local(25000), 2},              {local(35000), 4},
               {local(26000), 3},                {QStringLiteral(""), std::nullopt}, {QStringLiteral("abc"), std::nullopt},
               {QStringLiteral("4 puestos"), std::nullopt}, {QStringLiteral("99999999999"), std::nullopt}};
  for (const auto& c : casos) EXPECT_EQ(ReglasMesas::Puestos(c.texto), c.puestos) << c.texto.toStdString();
}

TEST(ReglasSalasYBancos, TipoDeAmbiente) {
  EXPECT_EQ(ReglasAmbientes::TiposAmbiente().size(), 6);
  EXPECT_EQ(ReglasAmbientes::TiposAmbiente().at(2), QStringLiteral("Conjunto de Mesas (Cuentas y Comanderas)"));
  // Valid positions run from 0 to 5, one for each of the six types. A null, negative or larger
  // value falls back to 0, and numeric text such as "3" is accepted.
  const struct {
    QVariant tipo;
    qint32 posicion;
  } casos[] = {{QVariant(), 0}, {QVariant(0), 0}, {QVariant(5), 5}, {QVariant(6), 0},
               {QVariant(7), 0}, {QVariant(-1), 0}, {QVariant(QStringLiteral("3")), 3}};
  for (const auto& c : casos) EXPECT_EQ(ReglasAmbientes::PosicionTipo(c.tipo), c.posicion) << c.tipo.toString().toStdString();
}

TEST(ReglasSalasYBancos, ElServicioSeGuardaComoFraccion) {
  for (auto d : {esSQL_SQLite, esSQL_MySQL}) {
    const clsSQLSyntaxEngine s(d);
    // 1000 ten-thousandths is 0.1, the ten percent kept as a fraction. The literal must read back
    // with a decimal point on both engines.
    EXPECT_EQ(Monto::leerInvariante(ReglasAmbientes::LiteralServicio(s, true)), Monto::desdeDiezmilesimas(1000));
    // An unreadable literal would give an empty optional, which differs from a zero Monto, so "no
    // service" has to be written as a real zero.
    EXPECT_EQ(Monto::leerInvariante(ReglasAmbientes::LiteralServicio(s, false)), Monto());
  }
}

TEST(ReglasSalasYBancos, MoverYQuitarOpciones) {
  const QStringList base{QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")};
  const struct {
    const char* nombre;
    int fila;
    // Any other value is the direction: -1 moves the option up, 1 moves it down.
    int paso;  // 0: remove
    const char* resultado;
    // The selection follows a moved option and stays put when the move would leave the list. After
    // a removal it goes to the row before, but not below 0 while options remain: removing row 2
    // selects 1, removing row 0 selects 0.
    int seleccion;
  } casos[] = {{"subir la segunda", 1, -1, "A,C,B", 0},  {"bajar la segunda", 1, 1, "C,B,A", 2},
               {"subir la primera", 0, -1, "C,A,B", 0},  {"bajar la ultima", 2, 1, "C,A,B", 2},
               {"quitar la primera", 0, 0, "A,B", 0},     {"quitar la ultima", 2, 0, "C,A", 1},
               {"quitar la del medio", 1, 0, "C,B", 0},   {"sin seleccion", -1, 0, "C,A,B", -1}};
  for (const auto& c : casos) {
    QStringList l = base;
    const int sel = c.paso == 0 ? ReglasVariantesVenta::Quitar(l, c.fila) : ReglasVariantesVenta::Mover(l, c.fila, c.paso);
    EXPECT_EQ(l.join(QLatin1Char(',')), QString::fromLatin1(c.resultado)) << c.nombre;
    EXPECT_EQ(sel, c.seleccion) << c.nombre;
  }
  // Removing the only option leaves no row to select, so the result is -1 instead of 0.
  QStringList una{QStringLiteral("X")};
  EXPECT_EQ(ReglasVariantesVenta::Quitar(una, 0), -1);
  EXPECT_TRUE(una.isEmpty());
}

TEST(ReglasSalasYBancos, BotonesDeLaListaDeOpciones) {
  // Up needs a row above and down a row below, so the middle of three allows both and a single
  // option can only be removed. Row 0 of an empty list allows nothing.
  const struct {
    int fila, cuenta;
    bool subir, bajar, quitar;
  } casos[] = {{-1, 3, false, false, false}, {0, 3, false, true, true}, {1, 3, true, true, true},
               {2, 3, true, false, true},    {0, 1, false, false, true}, {0, 0, false, false, false}};
  for (const auto& c : casos) {
    const auto b = ReglasVariantesVenta::EstadoBotones(c.fila, c.cuenta);
    EXPECT_EQ(b.subir, c.subir) << c.fila << "/" << c.cuenta;
    EXPECT_EQ(b.bajar, c.bajar) << c.fila << "/" << c.cuenta;
    EXPECT_EQ(b.quitar, c.quitar) << c.fila << "/" << c.cuenta;
  }
}

TEST(ReglasSalasYBancos, PlantillaEnRutaDeRed) {
  // Two leading slashes of either kind mark a network path. One slash, a drive letter or empty
  // text does not.
  const struct {
    const char* ruta;
    bool red;
  } casos[] = {{"\\\\SERVIDOR\\Compartida\\Comanda.txt", true}, {"//servidor/compartida/comanda.txt", true},
               {"/home/caja/comanda.txt", false},               {"C:\\Plantillas\\comanda.txt", false},
               {"", false}};
  for (const auto& c : casos) EXPECT_EQ(ReglasAreasComanda::EsRutaDeRed(QString::fromLatin1(c.ruta)), c.red) << c.ruta;
}

TEST(ReglasSalasYBancos, CuentaSinCompaniaNoSeEscribe) {
  const clsSQLSyntaxEngine s(esSQL_SQLite);
  DatosCuentaBanco d;
  d.Codigo = QStringLiteral("CTA");
  // With no company the function returns empty text instead of a statement, whichever value the
  // flag has.
  EXPECT_TRUE(ReglasCuentasBancos::TextoGuardar(s, d, true, QString(), QDate(2024, 1, 1)).isEmpty());
  // A company of blanks alone counts as none.
  EXPECT_TRUE(ReglasCuentasBancos::TextoGuardar(s, d, false, QStringLiteral("  "), QDate()).isEmpty());
  // The update of an account carries its company.
  EXPECT_TRUE(ReglasCuentasBancos::TextoGuardar(s, d, false, QStringLiteral("DEF"), QDate())
                  .endsWith(QStringLiteral(" WHERE idCB = 'CTA' AND idCompania = 'DEF'")));
}

}  // namespace
