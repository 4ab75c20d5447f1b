// The key two goods lines merge by: equal keys hash alike, and every
// member a line carries once tells two keys apart.
#include <gtest/gtest.h>

#include "numeros/TasaImpuesto.h"

#include <QHash>

#include "mercancia/ClaveLineaMercancia.h"
#include "mercancia/LineaMovimientoInventario.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// The reference line for both tests. Pattern, exemption, tax class and import record stay at their
// defaults, so each case below can change a single member and owe the result to it alone.
LineaMovimientoInventario linea() {
  LineaMovimientoInventario l;
  l.idItem = QStringLiteral("A");
  l.idUnidad = QStringLiteral("UND");
  l.idDeposito = QStringLiteral("PRINCIPAL");
  l.ItemCapaCodigo = QStringLiteral("L1");
  l.CostoUnitario = M("10");
  l.DescuentoUnitario = M("1");
  l.Cant = M("2");
  return l;
}

TEST(ClaveLineaMercancia, CadaCampoDeLaClaveSeparaLosRenglones) {
  struct Caso {
    const char* caso;
    // A plain function pointer suffices because the lambdas capture nothing; each one can alter
    // only the line passed to it.
    void (*cambio)(LineaMovimientoInventario&);
    // Whether the key must still equal the base key after the change.
    bool igual;
  };
  // The first five rows change nothing the key depends on, so such lines still merge; each later
  // row must split them. Comparison is exact: lot "l1" differs from "L1", and a discount of 1.0001
  // against 1 or a cost of 9.9999 against 10 is enough. A member added to the key needs a row of
  // its own here.
  const Caso casos[] = {
      {"the same line", [](LineaMovimientoInventario&) {}, true},
      {"another quantity", [](LineaMovimientoInventario& l) { l.Cant = M("7"); }, true},
      {"another description", [](LineaMovimientoInventario& l) { l.Descripcion = QStringLiteral("X"); }, true},
      {"another label choice", [](LineaMovimientoInventario& l) { l.ImprimirEtiqueta = 1; }, true},
      {"a spare member of the import record", [](LineaMovimientoInventario& l) { l.CostoImportacion.Reservado2 = 9; },
       true},
      {"lot", [](LineaMovimientoInventario& l) { l.ItemCapaCodigo = QStringLiteral("L2"); }, false},
      {"lot case", [](LineaMovimientoInventario& l) { l.ItemCapaCodigo = QStringLiteral("l1"); }, false},
      {"discount", [](LineaMovimientoInventario& l) { l.DescuentoUnitario = M("1.0001"); }, false},
      {"cost", [](LineaMovimientoInventario& l) { l.CostoUnitario = M("9.9999"); }, false},
      {"item", [](LineaMovimientoInventario& l) { l.idItem = QStringLiteral("B"); }, false},
      {"unit", [](LineaMovimientoInventario& l) { l.idUnidad = QStringLiteral("CJ"); }, false},
      {"warehouse", [](LineaMovimientoInventario& l) { l.idDeposito = QStringLiteral("B2"); }, false},
      {"pattern", [](LineaMovimientoInventario& l) { l.Patron.idPatron = QStringLiteral("TALLAS"); }, false},
      {"direction", [](LineaMovimientoInventario& l) { l.Entrada = false; }, false},
      {"exemption", [](LineaMovimientoInventario& l) { l.Exento = true; }, false},
      {"tax class", [](LineaMovimientoInventario& l) { l.ClaseI = 2; }, false},
      {"imported", [](LineaMovimientoInventario& l) { l.CostoImportacion.EsImportado = true; }, false},
      {"FOB", [](LineaMovimientoInventario& l) { l.CostoImportacion.Ext_CostoUnitarioFOB = M("3"); }, false},
      {"freight", [](LineaMovimientoInventario& l) { l.CostoImportacion.Ext_CostoUnitarioFlete = M("0.1"); }, false},
      {"insurance", [](LineaMovimientoInventario& l) { l.CostoImportacion.Ext_CostoUnitarioSeguro = M("0.1"); }, false},
      {"tariff", [](LineaMovimientoInventario& l) { l.CostoImportacion.Imp_MontoArancel = M("0.1"); }, false},
      {"tariff %", [](LineaMovimientoInventario& l) { l.CostoImportacion.Imp_PctArancel = *TasaImpuesto::leerInvariante(u"0.1"); }, false},
      {"customs factor", [](LineaMovimientoInventario& l) { l.CostoImportacion.Ext_FactorCambioDEF = *TasaImpuesto::leerInvariante(u"2"); }, false},
      {"currency", [](LineaMovimientoInventario& l) { l.CostoImportacion.Ext_Moneda = QStringLiteral("USD"); }, false},
  };
  const ClaveLineaMercancia base = ClaveLineaMercancia::De(linea());
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.caso);
    // Every case starts from a fresh line, so changes do not pile up from one row to the next.
    LineaMovimientoInventario l = linea();
    k.cambio(l);
    const ClaveLineaMercancia otra = ClaveLineaMercancia::De(l);
    EXPECT_EQ(otra == base, k.igual);
    if (k.igual) {
      // Hashes are compared only for equal keys, since different keys may share a hash without
      // breaking a QHash. Both sides use the same seed, 17, because the seed takes part in the
      // result.
      EXPECT_EQ(qHash(otra, 17), qHash(base, 17));
    }
  }
}

TEST(ClaveLineaMercancia, UnaTablaDeClavesHallaCadaRenglon) {
  QHash<ClaveLineaMercancia, int> tabla;
  // The remainder picks one of 20 items and the quotient one of 10 lots, which makes 200 distinct
  // pairs. Were two of them taken as equal, insert would overwrite the earlier value and the size
  // would fall below 200.
  for (int i = 0; i < 200; ++i) {
    LineaMovimientoInventario l = linea();
    l.idItem = QStringLiteral("I%1").arg(i % 20);
    l.ItemCapaCodigo = QStringLiteral("L%1").arg(i / 20);
    tabla.insert(ClaveLineaMercancia::De(l), i);
  }
  ASSERT_EQ(tabla.size(), 200);
  LineaMovimientoInventario l = linea();
  l.idItem = QStringLiteral("I7");
  l.ItemCapaCodigo = QStringLiteral("L3");
  // Item I7 with lot L3 was inserted at i = 3 * 20 + 7 = 67. The key is built again from a new
  // line, so the lookup relies on equal contents; a miss would give -1, which no entry holds.
  EXPECT_EQ(tabla.value(ClaveLineaMercancia::De(l), -1), 67);
}

}  // namespace
