// Turning a sale's lines into their return, blanking them for a clone, a
// note's totals and the serial categories: in memory, against a plain tax
// engine (16 %, 8 %, 31 %) and a recording serial set.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

#include "MensajesGuionados.h"
#include "SerialesDePrueba.h"
#include "lineas/DatosAgregarLinea.h"
#include "lineas/ImpuestoLineasPorClase.h"
#include "lineas/LineaVenta.h"
#include "lineas/clsRenglonFactura.h"

namespace {

// For constants that are known to parse, as the result is dereferenced unchecked.
Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

// The discount is per unit, so a line of 3 at 10 with a discount of 1 has an amount of 30 and a
// discount of 3. The totals are worked out last because they depend on the fields before them; a
// test that changes quantity or price afterwards has to call CalcularTotales again.
LineaVenta Linea(const char* item, const char* cant, const char* precio, const char* descuento = "0") {
  LineaVenta l;
  l.idItem = QString::fromLatin1(item);
  l.idUnidad = QStringLiteral("UND");
  l.idDeposito = QStringLiteral("DEF");
  l.Cant = M(cant);
  l.PrecioUnitario = M(precio);
  l.DescuentoUnitario = M(descuento);
  l.CalcularTotales();
  return l;
}

class Devolucion : public ::testing::Test {
 protected:
  // Shared with the lines below, so a test can look straight into the tax rows that they write. It
  // is declared first because the initialiser of lineas uses it. A line is taxed at 0.16 unless it
  // says otherwise, and with ClaseI 1 at 0.08.
  std::shared_ptr<ImpuestoLineasPorClase> tasas =
      std::make_shared<ImpuestoLineasPorClase>(M("0.16"), M("0.08"), M("0.31"));
  clsRenglonFactura lineas{tasas};

  // Gives back the row number, which counts from 1, for use with Linea() and FilaRenglon().
  qint32 Agregar(const LineaVenta& l) {
    bool condensar = false;
    return lineas.AgregarLinea(l, condensar);
  }
  // The tax engine keeps a row for each line under the same number. The count is asserted first,
  // so the loop does not ask for rows that are not there.
  void EsperarFilasAlDia() {
    ASSERT_EQ(tasas->Filas(), lineas.Renglones());
    // A removed line's row is empty: it is no part of the document's taxes.
    for (qint32 i = 1; i <= lineas.Renglones(); ++i)
      EXPECT_EQ(tasas->FilaRenglon(i).impuesto, lineas.Linea(i).Quitado ? Monto() : lineas.Linea(i).Impuesto)
          << "renglón " << i;
  }
};

// One line of 3 x 10,00 less 1,00 each (beside a line of 5,00), changed by
// the case, then turned; the amount is before the discount.
struct CasoSigno {
  const char* nombre;
  // Null marks the removed line: it cannot be prepared beforehand, because removing needs the row
  // number that adding returns.
  std::function<void(LineaVenta&)> preparar;
  // Also the expected discount total, since the discount is 1 per unit: -3 units give -3.
  const char* cant;
  const char* importe;
  // Worked out after the discount, unlike the amount: (30 - 3) x 0.16 = 4.32.
  const char* impuesto;
  const char* importeExt;
  bool cuentaEnTotales;
};

// With the reduced class 27 x 0.08 = 2.16. The service gives (10 - 1) x 0.16 = 1.44 and the
// weighed line (12.5 - 1.25) x 0.16 = 1.8. A case that changes quantity or price recalculates,
// because the line arrives with totals for 3 units.
const CasoSigno kCasosSigno[] = {
    {"ordinario", [](LineaVenta&) {}, "-3", "-30", "-4.32", "0", true},
    {"clase reducida", [](LineaVenta& l) { l.ClaseI = 1; }, "-3", "-30", "-2.16", "0", true},
    {"exento", [](LineaVenta& l) { l.Exento = true; }, "-3", "-30", "0", "0", true},
    // A returned service goes back as a return, never as a second sale.
    {"servicio",
     [](LineaVenta& l) {
       l.EsServicio = true;
       l.IndiceServicio = 1;
       l.Cant = M("1");
       l.CalcularTotales();
     },
     "-1", "-10", "-1.44", "0", true},
    {"cantidad de balanza",
     [](LineaVenta& l) {
       l.CantidadAutomatica = true;
       l.Cant = M("1.25");
       l.CalcularTotales();
     },
     "-1.25", "-12.5", "-1.8", "0", true},
    {"moneda extranjera",
     [](LineaVenta& l) {
       // 2.5 at a factor of 4 is the same 10 in local money, so the local figures match the
       // ordinary case and only the foreign total, 3 x 2.5 = 7.5, is new.
       l.Ext_Moneda = QStringLiteral("USD");
       l.Ext_FactorCambio = M("4");
       l.Ext_PrecioUnitario = M("2.5");
       l.CalcularTotales();
     },
     "-3", "-30", "-4.32", "-7.5", true},
    {"solo lectura", [](LineaVenta& l) { l.SoloLectura = l.RenglonProtegido = true; }, "-3", "-30", "-4.32", "0",
     true},
    // A removed line was not sold: it stays as it is, out of every total.
    {"quitado", nullptr, "3", "30", "4.32", "0", false},
};

// Google Test finds this overload by argument type and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const CasoSigno& c, std::ostream* os) { *os << c.nombre; }

class SignosDevolucion : public Devolucion, public ::testing::WithParamInterface<CasoSigno> {};

TEST_P(SignosDevolucion, CadaRenglonVuelveConSignoContrario) {
  const CasoSigno& c = GetParam();
  LineaVenta l = Linea("A", "3", "10", "1");
  if (c.preparar) c.preparar(l);
  // A second live line, added first, so that the totals hold more than the line under test and its
  // row is not number 1.
  Agregar(Linea("OTRO", "1", "5"));
  const qint32 i = Agregar(l);
  if (!c.preparar) lineas.MarcarQuitado(i, "U", "E", {});
  // Taken after the removal, so that it counts what the sale really had just before it is turned.
  const Monto piezas = lineas.Piezas();

  QString motivo;
  // The empty deposit leaves each line's own. The third argument lets read-only lines be turned,
  // without which the read-only case would be refused.
  ASSERT_TRUE(lineas.InvertirRenglones(true, QString(), true, motivo)) << motivo.toStdString();
  const LineaVenta& r = lineas.Linea(i);
  EXPECT_EQ(r.Cant, M(c.cant));
  EXPECT_EQ(r.PrecioTotalNeto, M(c.importe));
  EXPECT_EQ(r.DescuentoTotalNeto, M(c.cant));
  EXPECT_EQ(r.Impuesto, M(c.impuesto));
  EXPECT_EQ(r.Ext_PrecioTotalNeto, M(c.importeExt));
  EXPECT_FALSE(r.SoloLectura);
  // Turning neither revives a removed line nor removes a live one.
  EXPECT_EQ(r.Quitado, !c.cuentaEnTotales);
  EsperarFilasAlDia();
  // The document is the sale's mirror: the other line and this one (when
  // live) negated, the pieces with them.
  const Monto esperado = M("-5") + (c.cuentaEnTotales ? M(c.importe) - M(c.cant) : Monto());
  // For the ordinary case -5 + (-30 + 3) = -32; with the line removed only the -5 remains.
  EXPECT_EQ(lineas.TotalImporte(true) - lineas.TotalDescuento(), esperado);
  // In the ordinary case 1 + 3 = 4 pieces become -4.
  EXPECT_EQ(lineas.Piezas(), -piezas);
}

INSTANTIATE_TEST_SUITE_P(Casos, SignosDevolucion, ::testing::ValuesIn(kCasosSigno),
                         [](const auto& p) {
                           // Google Test takes only letters, digits and underscores in these
                           // names, so the blanks are replaced. Case names must stay distinct
                           // after that.
                           std::string n = p.param.nombre;
                           // The cast below matters because isalnum is undefined for a negative
                           // char.
                           for (char& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

TEST_F(Devolucion, ElDepositoDeLaDevolucionSoloCuandoSeDa) {
  LineaVenta a = Linea("A", "1", "10");
  a.idDeposito = QStringLiteral("D1");
  LineaVenta b = Linea("B", "1", "10");
  b.idDeposito = QStringLiteral("D2");
  Agregar(a);
  Agregar(b);
  QString motivo;
  ASSERT_TRUE(lineas.InvertirRenglones(false, QString(), true, motivo));
  EXPECT_EQ(lineas.Linea(1).idDeposito, "D1");
  EXPECT_EQ(lineas.Linea(2).idDeposito, "D2");
  // This second turn starts from lines that are already returns, so it brings the quantity from -1
  // back to 1 while it moves both lines to the new deposit.
  ASSERT_TRUE(lineas.InvertirRenglones(false, QStringLiteral("DEV"), true, motivo));
  EXPECT_EQ(lineas.Linea(1).idDeposito, "DEV");
  EXPECT_EQ(lineas.Linea(2).idDeposito, "DEV");
  // Twice turned is the sale again.
  EXPECT_EQ(lineas.Linea(1).Cant, M("1"));
}

TEST_F(Devolucion, LasCeldasDelPatronVuelvenConElRenglon) {
  LineaVenta l = Linea("A", "3", "10");
  l.Patron.idPatron = QStringLiteral("TALLAS");
  // Equals the sum of the cells, 1 + 2. All three have to change sign together, or the line would
  // no longer agree with its own breakdown.
  l.Patron.Cantidad = 3;
  l.Patron.celda(1) = 1;
  l.Patron.celda(2) = 2;
  Agregar(l);
  QString motivo;
  ASSERT_TRUE(lineas.InvertirRenglones(false, QString(), true, motivo));
  EXPECT_EQ(lineas.Linea(1).Patron.Cantidad, -3);
  EXPECT_EQ(lineas.Linea(1).Patron.celda(1), -1);
  EXPECT_EQ(lineas.Linea(1).Patron.celda(2), -2);
}

TEST_F(Devolucion, LosSerialesSiguenALosRenglones) {
  auto s = std::make_shared<SerialesDePrueba>();
  lineas.SetSerialesRenglones(s);
  // Needs no serials, so it must not reach the serial set when the lines are turned.
  Agregar(Linea("A", "1", "10"));
  LineaVenta b = Linea("B", "2", "10");
  b.RequiereSeriales = true;
  Agregar(b);
  lineas.ResetearSerialesParaAgregar();
  EXPECT_FALSE(s->soloLectura);
  EXPECT_FALSE(s->modoEdicion);
  EXPECT_EQ(s->origen, 2);
  QString motivo;
  ASSERT_TRUE(lineas.InvertirRenglones(true, QStringLiteral("DEV"), true, motivo));
  ASSERT_EQ(s->ediciones.size(), 1u);
  EXPECT_EQ(s->ediciones[0].renglon, 2);
  EXPECT_EQ(s->ediciones[0].cantidad, -2);
  EXPECT_EQ(s->ediciones[0].deposito, "DEV");
  EXPECT_TRUE(s->ediciones[0].quitarNumeroMI);
}

// A refusal at any step leaves the sale as it was, tax rows included.
struct CasoRechazo {
  const char* nombre;
  bool instalarSeriales;
  // Passed on as the third argument of InvertirRenglones. When false, the read-only line in the
  // middle is enough to refuse the whole document.
  bool ignorarSoloLectura;
  const char* motivo;
};

const CasoRechazo kCasosRechazo[] = {
    {"renglon de solo lectura", true, false, "Este renglón no se puede modificar"},
    {"sin el registro de seriales", false, true, "El registro de seriales no está disponible en esta instalación."},
    {"los seriales rechazan", true, true, "Los seriales del renglón 3 no admiten la devolución."},
};

void PrintTo(const CasoRechazo& c, std::ostream* os) { *os << c.nombre; }

class RechazosDevolucion : public Devolucion, public ::testing::WithParamInterface<CasoRechazo> {};

TEST_P(RechazosDevolucion, NadaCambia) {
  const CasoRechazo& c = GetParam();
  auto s = std::make_shared<SerialesDePrueba>();
  if (c.instalarSeriales) lineas.SetSerialesRenglones(s);
  // The row that the serial double refuses. It is the last line, so that something has been turned
  // by the time the refusal comes.
  s->rechazar = 3;
  LineaVenta a = Linea("A", "1", "10");
  a.RequiereSeriales = true;
  Agregar(a);
  LineaVenta b = Linea("B", "1", "10");
  b.SoloLectura = true;
  const qint32 ib = Agregar(b);
  // Set once more on the stored line, so the case holds whether or not adding a line keeps the
  // flag.
  lineas.LineaEditable(ib).SoloLectura = true;
  LineaVenta d = Linea("D", "2", "10");
  d.RequiereSeriales = true;
  Agregar(d);
  // Both figures are taken before the attempt, to compare with what is left after the refusal.
  const Monto importe = lineas.TotalImporte(true);
  const Monto impuesto = tasas->FilaRenglon(3).impuesto;

  QString motivo;
  EXPECT_FALSE(lineas.InvertirRenglones(true, QStringLiteral("DEV"), c.ignorarSoloLectura, motivo));
  EXPECT_EQ(motivo, QString::fromUtf8(c.motivo));
  EXPECT_EQ(lineas.TotalImporte(true), importe);
  EXPECT_EQ(lineas.Linea(3).Cant, M("2"));
  EXPECT_EQ(lineas.Linea(3).idDeposito, "DEF");
  EXPECT_EQ(tasas->FilaRenglon(3).impuesto, impuesto);
  // Ignoring the flag while turning must not lose it when the turn fails.
  EXPECT_TRUE(lineas.Linea(ib).SoloLectura);
  // The serials moved before the refusal are put back.
  if (c.instalarSeriales && c.ignorarSoloLectura) {
    ASSERT_EQ(s->ediciones.size(), 3u);
    EXPECT_EQ(s->ediciones[2].renglon, 1);
    EXPECT_EQ(s->ediciones[2].cantidad, 1);
    EXPECT_EQ(s->ediciones[2].deposito, "DEF");
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, RechazosDevolucion, ::testing::ValuesIn(kCasosRechazo),
                         [](const auto& p) {
                           std::string n = p.param.nombre;
                           for (char& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

// A line turned into a return stays one when its quantity is edited: the
// units typed are the units given back, with or without their sign, and
// never more than the sale sold. A negative line typed into a sale takes
// the quantity typed, as any other.
TEST_F(Devolucion, UnaDevolucionEnParteSigueSiendoDevolucion) {
  // The typed quantity is unsigned in some cases; cant and importe are what the line must hold
  // afterwards. For a refused edit they are the values from before it, -3 and -30.
  const struct Caso {
    const char* nombre;
    bool devolucion;
    const char* tecleada;
    bool aceptada;
    const char* cant;
    const char* importe;
  } casos[] = {
      {"una de tres", true, "1", true, "-1", "-10"},
      {"con su signo", true, "-2", true, "-2", "-20"},
      {"las tres", true, "3", true, "-3", "-30"},
      {"mas de las vendidas", true, "4", false, "-3", "-30"},
      {"renglon negativo de una venta", false, "1", true, "1", "10"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // New for each case, so the message count below starts from zero.
    MensajesGuionados mensajes;
    // The case has its own lines, since an accepted edit changes them. The fixture's tax engine is
    // shared by them all.
    clsRenglonFactura r{tasas};
    bool condensar = false;
    // Both kinds reach -3 by different roads: a sale of 3 that is turned, or a line entered as -3.
    // The quantity alone cannot tell them apart, so this checks that being turned is remembered.
    r.AgregarLinea(Linea("A", c.devolucion ? "3" : "-3", "10"), condensar);
    QString motivo;
    if (c.devolucion) ASSERT_TRUE(r.InvertirRenglones(true, QString(), true, motivo)) << motivo.toStdString();
    // A copy, because the edit changes the stored line. The fields below are filled from it so
    // that the quantity is the only thing that differs.
    const LineaVenta antes = r.Linea(1);
    DatosAgregarLinea d;
    d.idItem = antes.idItem;
    d.Unidad = antes.idUnidad;
    d.idDeposito = antes.idDeposito;
    d.PrecioUnitario = antes.PrecioUnitario;
    d.ForzarClaseI = antes.ClaseI;
    d.Cant = M(c.tecleada);
    // For the return, 1 is read as one unit given back and becomes -1, and -2 stays -2. Typing 4
    // exceeds the 3 sold, so the edit is refused and the message names that limit.
    EXPECT_EQ(r.Editar(1, d, true), c.aceptada);
    EXPECT_EQ(r.Linea(1).Cant, M(c.cant));
    EXPECT_EQ(r.Linea(1).PrecioTotalNeto, M(c.importe));
    EXPECT_EQ(r.Piezas(), M(c.cant));
    if (c.aceptada) {
      EXPECT_TRUE(mensajes.preguntas().empty());
    } else {
      ASSERT_EQ(mensajes.preguntas().size(), 1u);
      EXPECT_EQ(mensajes.ultima().texto,
                QString::fromUtf8("No se pueden devolver más unidades de las vendidas en este renglón (3)."));
    }
  }
}

TEST_F(Devolucion, CantidadesPositivasParaApartar) {
  // With no lines there is nothing to object to, so the answer is true.
  EXPECT_TRUE(lineas.RenglonesPositivos());
  Agregar(Linea("A", "1", "10"));
  // Half a unit is above zero and still fails, while 1 passes, so the test is stricter than a
  // positive sign.
  const qint32 medio = Agregar(Linea("B", "0.5", "10"));
  EXPECT_FALSE(lineas.RenglonesPositivos());
  // Once removed, the line no longer counts and the answer turns true again, until the -1 below
  // spoils it.
  lineas.MarcarQuitado(medio, "U", "E", {});
  EXPECT_TRUE(lineas.RenglonesPositivos());
  Agregar(Linea("C", "-1", "10"));
  EXPECT_FALSE(lineas.RenglonesPositivos());
}

TEST_F(Devolucion, SerialesValidadosSegunElRegistro) {
  QString motivo;
  Agregar(Linea("A", "1", "10"));
  // No line needs serials, so validation passes although no set is installed. Showing them fails
  // instead, with a message that there is nothing to enter.
  EXPECT_TRUE(lineas.LoopSerialesValidados(motivo));
  EXPECT_FALSE(lineas.MostrarSeriales(motivo));
  EXPECT_EQ(motivo, QString::fromUtf8("No hay artículos que requieran la introducción de seriales."));

  LineaVenta s = Linea("S", "1", "10");
  s.RequiereSeriales = true;
  Agregar(s);
  // The first line that needs serials makes the missing set an obstacle, reported with the
  // interface's own text.
  EXPECT_FALSE(lineas.LoopSerialesValidados(motivo));
  EXPECT_EQ(motivo, IRenglonSeriales::MensajeNoDisponible());
  EXPECT_TRUE(lineas.RequiereSeriales());

  auto set = std::make_shared<SerialesDePrueba>();
  lineas.SetSerialesRenglones(set);
  // With a set installed the verdict is the set's, and the message changes to asking for the
  // serials to be validated.
  set->validos = false;
  EXPECT_FALSE(lineas.LoopSerialesValidados(motivo));
  EXPECT_EQ(motivo, QStringLiteral("Necesita validar primero los seriales antes de continuar"));
  set->validos = true;
  EXPECT_TRUE(lineas.LoopSerialesValidados(motivo));
  // Editing a stored sale without the right shows its serials read-only.
  set->soloLectura = false;
  // The flag was cleared just above, so finding it true afterwards shows that this call set it.
  lineas.MostrarSeriales(motivo);
  EXPECT_TRUE(set->soloLectura);
}

TEST_F(Devolucion, ElClonNoReviveRenglonesQuitados) {
  auto s = std::make_shared<SerialesDePrueba>();
  s->serial = {{1, "S1"}, {3, "S3"}};
  lineas.SetSerialesRenglones(s);
  // Filled with the marks of the stored sale, such as the inventory movement, the order numbers
  // and the instalment, so that blanking has something to clear.
  LineaVenta a = Linea("A", "2", "10");
  a.idMovimientoInventario = 41;
  a.idComanda = QStringLiteral("7");
  a.idComandaAnulacion = QStringLiteral("8");
  a.InfoCuota.idOrden = 5;
  a.InfoCuota.idCuota = 2;
  a.IndiceServicio = 1;
  Agregar(a);
  lineas.SetPermisoQuitarNuevaCuenta(false);
  const qint32 quitado = Agregar(Linea("Q", "1", "99"));
  lineas.MarcarQuitado(quitado, "U", "E", {});
  // An entry in the log of removed lines, so that the later check for none left has something to
  // disprove.
  RenglonQuitadoVenta log;
  lineas.AgregarRenglonQuitado(log);
  LineaVenta c = Linea("C", "1", "7");
  c.ClaseI = 1;
  Agregar(c);
  // Without this the check further down that the clone's lines are editable would prove nothing
  // about the blanking.
  ASSERT_TRUE(lineas.Linea(3).SoloLectura);

  lineas.BlanquearRenglonesParaClonar();
  lineas.BlanquearSerialesParaClonar();

  ASSERT_EQ(lineas.Renglones(), 2);
  EXPECT_EQ(lineas.Linea(1).idItem, "A");
  EXPECT_EQ(lineas.Linea(2).idItem, "C");
  EXPECT_FALSE(lineas.TieneRenglonesQuitados());
  // 2 x 10 + 1 x 7; the removed 99 is in neither the lines nor the total.
  EXPECT_EQ(lineas.TotalImporte(true), M("27"));
  EsperarFilasAlDia();
  // The reduced class came along with C from row 3.
  EXPECT_EQ(tasas->FilaRenglon(2).clase, 1);
  // The serial set was told once, for the old row 2.
  EXPECT_EQ(s->quitados, std::vector<qint32>{2});
  for (qint32 i = 1; i <= 2; ++i) {
    const LineaVenta& l = lineas.Linea(i);
    EXPECT_EQ(l.idMovimientoInventario, 0);
    EXPECT_TRUE(l.idComanda.isEmpty());
    EXPECT_TRUE(l.idComandaAnulacion.isEmpty());
    EXPECT_FALSE(l.SoloLectura);
    EXPECT_FALSE(l.RenglonProtegido);
    EXPECT_FALSE(l.Quitado);
    EXPECT_EQ(l.IndiceServicio, 0);
    EXPECT_EQ(l.InfoCuota.idOrden, 0);
    // An instalment is blank at -1, whereas its order is blank at 0.
    EXPECT_EQ(l.InfoCuota.idCuota, -1);
  }
  // Quantities and prices stay; the serials are asked again.
  EXPECT_EQ(lineas.Linea(1).Cant, M("2"));
  EXPECT_EQ(lineas.Linea(1).PrecioUnitario, M("10"));
  EXPECT_TRUE(s->Serial(1, 1).isEmpty());
  EXPECT_FALSE(s->soloLectura);
  EXPECT_FALSE(s->modoEdicion);
}

// A note: credit kinds store the amounts negated, the others as given.
struct CasoNota {
  qint32 tipo;
  // The factor applied to all the amounts of the note, 1 or -1.
  int signo;
};

void PrintTo(const CasoNota& c, std::ostream* os) { *os << "tipo " << c.tipo; }

class NotaPorTipo : public Devolucion, public ::testing::WithParamInterface<CasoNota> {};

// The line added beforehand shows that entering note mode empties the lines: from then on the
// totals come from the amounts given.
TEST_P(NotaPorTipo, SignoDeLosMontos) {
  TotalesNotaVenta t;
  t.Exento = M("10");
  t.BIGeneral = M("100");
  t.BIReducida = M("50");
  t.BIAdicional = M("1");
  // Agrees with the bases: 100 x 0.16 + 50 x 0.08 + 1 x 0.31 = 16 + 4 + 0.31.
  t.Impuesto = M("20.31");
  Agregar(Linea("A", "1", "10"));
  lineas.ActivarModoNota(GetParam().tipo, t);
  const Monto s(GetParam().signo);
  EXPECT_EQ(lineas.Renglones(), 0);
  EXPECT_EQ(lineas.TotalesNota().Exento, M("10") * s);
  EXPECT_EQ(lineas.TotalesNota().BIGeneral, M("100") * s);
  // 10 + 100 + 50 + 1 = 161, without the tax, which is checked on its own below.
  EXPECT_EQ(lineas.TotalImporte(true), M("161") * s);
  EXPECT_EQ(lineas.TotalImpuesto(), M("20.31") * s);
}

// Kinds 0 and 1 keep the sign, while 3, 6 and 8 are stored negated.
INSTANTIATE_TEST_SUITE_P(Tipos, NotaPorTipo,
                         ::testing::Values(CasoNota{0, 1}, CasoNota{1, 1}, CasoNota{3, -1}, CasoNota{6, -1},
                                           CasoNota{8, -1}),
                         [](const auto& p) { return "tipo" + std::to_string(p.param.tipo); });

TEST_F(Devolucion, CategoriaDelSerialEnRenglonesDeUnaUnidad) {
  auto s = std::make_shared<SerialesDePrueba>();
  lineas.SetSerialesRenglones(s);
  struct Caso {
    const char* cant;
    bool requiere;
    const char* serial;
    const char* esperada;
  } casos[] = {
      {"1", true, "S1", "GAR"},    // takes its serial's category
      {"-1", true, "S2", "GAR"},   // a return too
      {"2", true, "S3", "NORMAL"}, // several units keep theirs
      {"1", true, "S4", "NORMAL"}, // a serial without category
      {"1", false, "S5", "NORMAL"},
  };
  // S3 and S5 do have a category, so a line that stays NORMAL with them owes it to its two units
  // or to needing no serials. S4 is missing, which makes the fourth case the one without a
  // category.
  s->categoria = {{"S1", "GAR"}, {"S2", "GAR"}, {"S3", "GAR"}, {"S5", "GAR"}};
  qint32 i = 0;
  for (const Caso& c : casos) {
    LineaVenta l = Linea("A", c.cant, "10");
    l.RequiereSeriales = c.requiere;
    l.CategoriaRenglon = QStringLiteral("NORMAL");
    i = Agregar(l);
    // Stored under the row number just returned, because the categories are looked up by row and
    // then by serial.
    s->serial[i] = QString::fromLatin1(c.serial);
  }
  lineas.AcomodarCategoriasSerialParaValidar();
  // i holds the last row number, 5, after the loop above. Rows count from 1 and the array from 0,
  // hence k - 1.
  for (qint32 k = 1; k <= i; ++k)
    EXPECT_EQ(lineas.Linea(k).CategoriaRenglon, QString::fromLatin1(casos[k - 1].esperada)) << "renglón " << k;
}

}  // namespace
