// The quantity of a new line by its unit's mode, on each engine.
#include <gtest/gtest.h>

#include <functional>

#include "PruebaBalanza.h"

namespace {

// Equal to none of the quantities the table expects to be written (0.75, 1.25, 0.96, 1 and 0), so
// finding 7 afterwards proves the quantity was left alone.
const Monto kDada = Monto::desdeDiezmilesimas(70000);  // 7, what the caller passed

// One row: the unit's mode, the answers of the dialogs, and what must come back. A row with
// resultado false expects kDada, fijada false and the values of kRegistroDado, since a refusal may
// not leave a half-written line.
struct Caso {
  const char* nombre;
  qint32 modo;  // -1: the unit has no row
  // Runs on freshly reset dialogs, so it sets only the answers its row needs; the rest count as
  // dismissed.
  std::function<void(DialogosGuionados&)> guion;
  qint32 puerto;
  // Monto() means no label price. Any other amount stands for a scanned label and must keep the
  // scale from being read.
  Monto precioEtiqueta;
  bool resultado;
  Monto cantidad;
  // True when the mode itself set the quantity. Modes 0 and 3 succeed with it false and keep the
  // caller's 7.
  bool fijada;
  qint32 modoRegistro;
  Monto medida1;
  Monto medida2;
};

const auto nada = [](DialogosGuionados&) {};
// Mode 9 and the measures 5, 6 and 7 match no record the rows expect to be written, so a refused
// row shows whether the record was touched.
const DatosModoCantidad kRegistroDado = [] {
  DatosModoCantidad d;
  d.UtilizaBalanzaVenta = 9;
  d.ModoCantX1 = Monto(5);
  d.ModoCantY2 = Monto(6);
  d.ModoCantZ3 = Monto(7);
  return d;
}();

}  // namespace

class ModosCantidad : public PruebaBalanza {};

TEST_P(ModosCantidad, TablaDeModos) {
  // The label row scripts 999 g, so a wrong reading would show as 0.999 instead of the expected 0.
  // In the last area row 5 x 10 mm is 0.00005 square metres, which rounds to 0 and is refused like
  // a cancelled dialog.
  const Caso casos[] = {
      {"enteros", 0, nada, 1, Monto(), true, kDada, false, 0, Monto(), Monto()},
      {"sin fila es enteros", -1, nada, 1, Monto(), true, kDada, false, 0, Monto(), Monto()},
      {"balanza", 1, [](DialogosGuionados& d) { d.balanza = 750; }, 1, Monto(), true,
       Monto::desdeDiezmilesimas(7500), true, 1, Monto(), Monto()},
      {"balanza cancelada", 1, [](DialogosGuionados& d) { d.balanza = std::nullopt; }, 1, Monto(), false, kDada,
       false, 9, Monto(5), Monto(6)},
      {"sin balanza, gramos tecleados", 1, [](DialogosGuionados& d) { d.gramos = 1250; }, 0, Monto(), true,
       Monto::desdeDiezmilesimas(12500), true, 1, Monto(), Monto()},
      {"gramos cancelados", 1, [](DialogosGuionados& d) { d.gramos = std::nullopt; }, 0, Monto(), false, kDada, false,
       9, Monto(5), Monto(6)},
      {"gramos en cero", 1, [](DialogosGuionados& d) { d.gramos = 0; }, 0, Monto(), false, kDada, false, 9, Monto(5),
       Monto(6)},
      {"gramos negativos", 1, [](DialogosGuionados& d) { d.gramos = -40; }, 0, Monto(), false, kDada, false, 9,
       Monto(5), Monto(6)},
      {"etiqueta sin leer la balanza", 1, [](DialogosGuionados& d) { d.balanza = 999; }, 1,
       Monto::desdeDiezmilesimas(35000), true, Monto(), true, 1, Monto(), Monto()},
      {"una pieza", 2, nada, 1, Monto(), true, Monto(1), true, 2, Monto(), Monto()},
      {"decimales", 3, nada, 1, Monto(), true, kDada, false, 3, Monto(), Monto()},
      {"area", 4, [](DialogosGuionados& d) { d.area = std::pair{1200, 800}; }, 1, Monto(), true,
       Monto::desdeDiezmilesimas(9600), true, 4, Monto(1200), Monto(800)},
      {"area cancelada", 4, [](DialogosGuionados& d) { d.area = std::nullopt; }, 1, Monto(), false, kDada, false, 9,
       Monto(5), Monto(6)},
      {"area sin superficie", 4, [](DialogosGuionados& d) { d.area = std::pair{5, 10}; }, 1, Monto(), false, kDada,
       false, 9, Monto(5), Monto(6)},
      {"modo 5", 5, nada, 1, Monto(), false, kDada, false, 9, Monto(5), Monto(6)},
      {"modo 7", 7, nada, 1, Monto(), false, kDada, false, 9, Monto(5), Monto(6)},
  };
  // The rows share one database within the test, so each needs an item id of its own: M1, M2 and
  // so on.
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QString id = QStringLiteral("M%1").arg(++n);
    if (c.modo >= 0) {
      itemPesable(id, c.modo);
    } else {
      // The item alone, without a "DEF" row, must behave as mode 0.
      item(id);
    }
    // Clears the answers and counters of the row before. This has to come before the script, which
    // would otherwise be wiped.
    dialogos = DialogosGuionados{};
    c.guion(dialogos);
    Balanza b = balanza(c.puerto);
    Monto cantidad = kDada;
    bool fijada = false;
    DatosModoCantidad info = kRegistroDado;
    EXPECT_EQ(b.ObtenerCantidadSegunModo(id, QStringLiteral("DEF"), cantidad, fijada, c.precioEtiqueta, info),
              c.resultado);
    EXPECT_EQ(cantidad, c.cantidad) << cantidad.toString().toStdString();
    EXPECT_EQ(fijada, c.fijada);
    EXPECT_EQ(info.UtilizaBalanzaVenta, c.modoRegistro);
    EXPECT_EQ(info.ModoCantX1, c.medida1);
    EXPECT_EQ(info.ModoCantY2, c.medida2);
    // The third measure is 0 in every record written, and left as given otherwise.
    EXPECT_EQ(info.ModoCantZ3, c.resultado ? Monto() : Monto(7));
  }
}

TEST_P(ModosCantidad, LaEtiquetaNoAbreLaBalanzaYLaLecturaUsaElPuertoTope) {
  itemPesable(QStringLiteral("P1"), 1);
  Monto cantidad;
  bool fijada = false;
  DatosModoCantidad info;
  {
    Balanza b = balanza(1);
    ASSERT_TRUE(b.ObtenerCantidadSegunModo(QStringLiteral("P1"), QStringLiteral("DEF"), cantidad, fijada,
                                           Monto::desdeDiezmilesimas(35000), info));
    EXPECT_TRUE(dialogos.puertosLeidos.isEmpty());
    EXPECT_EQ(dialogos.preguntasGramos, 0);
  }
  // The dialogs are not reset here: the list of ports read is still empty after the label, so the
  // single entry expected below can only come from this second call.
  dialogos.balanza = 500;
  // Port 20 is above the highest one used, so the reading must go to COM16.
  Balanza alta = balanza(20);
  ASSERT_TRUE(alta.ObtenerCantidadSegunModo(QStringLiteral("P1"), QStringLiteral("DEF"), cantidad, fijada, Monto(),
                                            info));
  EXPECT_EQ(dialogos.puertosLeidos, QList<QString>{QStringLiteral("COM16")});
}

TEST_P(ModosCantidad, UnaUnidadQueNoPesaNoLeeNada) {
  itemPesable(QStringLiteral("U1"), 3);
  // An answer is ready on purpose: a mistaken reading would give 0.75 and leave its port in the
  // list.
  dialogos.balanza = 750;
  Balanza b = balanza();
  Monto cantidad = kDada;
  bool fijada = false;
  // Called directly, the weighing step refuses mode 3, although ObtenerCantidadSegunModo accepts
  // that mode and leaves the quantity to the caller.
  EXPECT_FALSE(b.CantidadPorPeso(QStringLiteral("U1"), QStringLiteral("DEF"), cantidad, fijada, Monto()));
  EXPECT_TRUE(dialogos.puertosLeidos.isEmpty());
  EXPECT_EQ(cantidad, kDada);
}

TEST_P(ModosCantidad, SinVentanasInstaladasNoHayCantidad) {
  // A batch run: nobody to ask, so a weighed or measured line gets no
  // quantity instead of a weight of 0.
  itemPesable(QStringLiteral("B1"), 1);
  itemPesable(QStringLiteral("B2"), 4);
  // The plain interface with its own default answers, not the fixture's scripted dialogs. It is
  // declared before the Balanza that gets its address, so it outlives it.
  IDialogosBalanza nadie;
  AjustesBalanza a;
  a.puerto = 1;
  Balanza b(db_, a, &nadie);
  for (const char* id : {"B1", "B2"}) {
    Monto cantidad = kDada;
    bool fijada = false;
    DatosModoCantidad info;
    EXPECT_FALSE(b.ObtenerCantidadSegunModo(QString::fromLatin1(id), QStringLiteral("DEF"), cantidad, fijada, Monto(),
                                            info))
        << id;
    EXPECT_EQ(cantidad, kDada);
  }
}

VELMORA_EN_CADA_MOTOR(ModosCantidad);

// Mode 5 allows decimals here even though ObtenerCantidadSegunModo refuses it; the two rules are
// separate.
TEST(ModosCantidadReglas, DecimalesPorModo) {
  const struct {
    qint32 modo;
    bool decimales;
  } casos[] = {{0, false}, {1, true}, {2, false}, {3, true}, {4, true}, {5, true}, {6, false}, {-1, false}};
  for (const auto& c : casos) EXPECT_EQ(Balanza::ModoCantidadPermiteDecimales(c.modo), c.decimales) << c.modo;
}

TEST(ModosCantidadReglas, AreaEnPuntoFijo) {
  // Square metres from millimetres, exact to four decimals with halves to
  // even: a double would make 0.96 of 1200 x 800 only approximately.
  const struct {
    qint32 ancho, alto;
    // Square millimetres divided by 100. 333 x 333 is 110889, so 1108.89 becomes 1109; 25 x 10
    // gives 2.5 and goes to the even 2, where rounding halves up would give 3. 100000 x 100000 is
    // 10000000000 square millimetres, more than 32 bits hold, so the product needs a wider type.
    qint64 diezmilesimas;
  } casos[] = {
      {1200, 800, 9600}, {1000, 1000, 10000}, {333, 333, 1109},  // 0.110889
      {150, 50, 75},     {15, 10, 2},         {25, 10, 2},       // 0.00015 and 0.00025 half to even
      {5, 10, 0},        {100000, 100000, 100000000},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(CantidadArea::Area(c.ancho, c.alto).diezmilesimas(), c.diezmilesimas) << c.ancho << "x" << c.alto;
  }
}

TEST(ModosCantidadReglas, KilosDeGramos) {
  // One gram is 0.001 kg, that is 10 ten-thousandths, so the conversion never has to round.
  EXPECT_EQ(Balanza::Kilos(750), Monto::desdeDiezmilesimas(7500));
  EXPECT_EQ(Balanza::Kilos(1), Monto::desdeDiezmilesimas(10));
  // The largest qint32 weight: times 10 it no longer fits in 32 bits, so the multiplication must
  // be done in 64.
  EXPECT_EQ(Balanza::Kilos(2147483647), Monto::desdeDiezmilesimas(21474836470));
}
