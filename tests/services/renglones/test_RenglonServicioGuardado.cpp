// A service line as a kept sale stores it: every field comes back as it
// went, amounts to the last of their four decimals; a text that is not
// such a line (another kind of value, an amount that does not read, a
// later version) is refused whole.
#include <gtest/gtest.h>

#include "PruebaRenglones.h"
#include "renglones/RenglonServicioGuardado.h"

namespace {

// The result of the read is dereferenced unchecked, so pass only literals that read as an amount,
// with a point for the decimals: "1.5" will do, while "1,5" is among the texts refused below.
Monto m(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// The using declaration makes the fixture's line builder public here, so that a free function can
// call it without being a test of that fixture.
struct Lineas : PruebaRenglones {
  using PruebaRenglones::reparacion;
};

// The fixture repair with every field it leaves at its default given a
// value, and texts and amounts that test the writing.
RenglonServicioGuardado::Guardado completo() {
  RenglonServicioGuardado::Guardado g;
  g.idCliente = QStringLiteral("CLÍNICA-Ñ");
  typeLineaServicio& l = g.Linea;
  l = Lineas::reparacion();
  // Quotes, a line break and an accented letter: the first two have to be escaped inside a JSON
  // string and undone on reading.
  l.Descripcion = QStringLiteral("Consulta \"general\"\r\nsegunda línea");
  l.Cant = m("1.5");
  l.ModoCantidad.UtilizaBalanzaVenta = DatosModoCantidad::kModoArea;
  l.ModoCantidad.ModoCantX1 = m("1200");
  l.ModoCantidad.ModoCantY2 = m("800.5");
  l.ModoCantidad.ModoCantZ3 = m("0.0001");
  l.Exento = true;
  l.PrecioUnitario = m("58.1234");
  // The smallest step of four decimals, and negative: writing three decimals would turn it into
  // zero, and losing the sign would also break the comparison.
  l.DescuentoUnitario = m("-0.0001");
  l.MontoExento = m("87.18");
  l.idOrdenServicioDetalle = 7;
  // 1.5 x 58.1234 = 87.1851, which uses all four decimals, while the exempt amount above stays at
  // 87.18; a mix-up of the two fields would show.
  l.CAL_Importe = m("87.1851");
  l.CostoLab = m("3.3333");
  typeInsumoServicio& s = l.Insumos[0];
  s.idSalida = 3;
  s.TieneSalida = true;
  s.id = 11;
  s.idPagoInsumo = 4;
  // A supply with nothing filled in must come back as an element too. It is appended after the
  // last use of s, since growing the vector may leave that reference dangling.
  l.Insumos.push_back(typeInsumoServicio{});
  typeFinanciamientoServicio& f = l.Financiamiento;
  f.Exento = true;
  f.ClaseI = 2;
  f.MontoTotal = m("87.1851");
  f.MontoCuotaFija = m("47.1851");
  // The 250 milliseconds are there because a date written only to the second would come back as
  // 09:30:15.000.
  f.FechaInicial = QDateTime(QDate(2026, 5, 4), QTime(9, 30, 15, 250));
  f.TieneCuotasPagadas = true;
  // Position 0 is the initial payment, so this is the first instalment after it; the fixture's
  // plan needs at least two entries.
  typeCuotaServicio& c = f.Cuotas[1];
  c.idVenta = 9;
  c.idMovimientoCuenta = 10;
  c.idClave = 12;
  c.Clave = QStringLiteral("CLAVE-1");
  c.AdelantoPagadoConTDC = true;
  c.CostoDeducibleTDC = m("1.2");
  c.idFila = 13;
  l.ClaseI = 1;
  l.SoloLectura = true;
  l.idPaciente = QStringLiteral("PACIENTE 1");
  l.idOrden = 5;
  typeLineaInstalacion& i = l.Instalacion.LineasInstalacion[0];
  i.idLista = QStringLiteral("DEF");
  i.ClaseI = 1;
  i.Exento = true;
  i.PrecioEstablecidoManual = true;
  l.CambioItems.CambioDepositoEntra = QStringLiteral("DE");
  l.CambioItems.CambioDepositoSale = QStringLiteral("DS");
  return g;
}

TEST(RenglonServicioGuardado, TodoVuelveComoSeGuardo) {
  // The second value is a line left wholly at its defaults, so empty texts, zeros and empty lists
  // make the same trip.
  for (const RenglonServicioGuardado::Guardado& g : {completo(), RenglonServicioGuardado::Guardado{}}) {
    const auto leido = RenglonServicioGuardado::Leer(RenglonServicioGuardado::Texto(g));
    // Stops the test here, because the checks below dereference the result.
    ASSERT_TRUE(leido.has_value());
    EXPECT_EQ(leido->idCliente, g.idCliente);
    EXPECT_TRUE(leido->Linea == g.Linea);
    EXPECT_EQ(leido->Linea.Financiamiento.Cuotas.size(), g.Linea.Financiamiento.Cuotas.size());
    // Compares the written form as well as the value, so 58.1234 has to keep its four decimals.
    EXPECT_EQ(leido->Linea.PrecioUnitario.toStringFijo(), g.Linea.PrecioUnitario.toStringFijo());
  }
}

TEST(RenglonServicioGuardado, LoQueNoEsUnRenglonSeRechaza) {
  // Half of this text is the last case: the cut loses the closing brace of the outer object, so it
  // no longer parses.
  const QString bueno = RenglonServicioGuardado::Texto(completo());
  const struct {
    const char* caso;
    QString texto;
  } casos[] = {
      {"empty", QString()},
      {"not JSON", QStringLiteral("{\"Version\": 1,")},
      {"an array", QStringLiteral("[1, 2]")},
      {"no version", QStringLiteral("{\"idItem\": \"X\"}")},
      {"a later version", QStringLiteral("{\"Version\": 2}")},
      {"an unknown kind of line", QStringLiteral("{\"Version\": 1, \"Tipo\": 9}")},
      {"an amount as a number", QStringLiteral("{\"Version\": 1, \"Cant\": 1.5}")},
      {"an amount that does not read", QStringLiteral("{\"Version\": 1, \"PrecioUnitario\": \"1,5\"}")},
      {"a flag as text", QStringLiteral("{\"Version\": 1, \"Exento\": \"1\"}")},
      {"a broken number", QStringLiteral("{\"Version\": 1, \"idOrden\": 1.5}")},
      {"staff as text", QStringLiteral("{\"Version\": 1, \"Servidores\": \"DRA01\"}")},
      {"a supply that is no object", QStringLiteral("{\"Version\": 1, \"Insumos\": [1]}")},
      {"instalments that are no list",
       QStringLiteral("{\"Version\": 1, \"Financiamiento\": {\"Cuotas\": {}}}")},
      {"a date that does not read",
       QStringLiteral("{\"Version\": 1, \"Financiamiento\": {\"FechaInicial\": \"mañana\"}}")},
      {"a good line cut short", bueno.left(bueno.size() / 2)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // A refusal is an empty result, never a partly filled line; a failed check lets the remaining
    // cases run.
    EXPECT_FALSE(RenglonServicioGuardado::Leer(c.texto).has_value());
  }
}

}  // namespace
