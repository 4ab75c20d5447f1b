// Opposite lines of a goods document in memory: the raw materials of its
// composite lines, a reversal turning every line around, and what a new
// document leaves of them.
#include <gtest/gtest.h>

#include "DocumentoEntradaSalida.h"
#include "MensajesGuionados.h"
#include "OpuestosFijos.h"

namespace {

// Renders a line as "item direction quantity warehouse cost lot", for example "MP1 sale 1.5 MP 6
// L7", so a case can list its expected rows as plain text. Line numbers start at 1, hence the
// inclusive bound. Changing the field order here means changing the expected rows below.
QStringList lineasDe(const clsRenglonESInventario& c) {
  QStringList r;
  for (qint32 i = 1; i <= c.Renglones(); ++i) {
    const LineaMovimientoInventario& l = c.Linea(i);
    r << QStringLiteral("%1 %2 %3 %4 %5 %6")
             .arg(l.idItem, l.Entrada ? QStringLiteral("entra") : QStringLiteral("sale"), l.Cant.toString(),
                  l.idDeposito, l.CostoTotal.toString(), l.ItemCapaCodigo);
  }
  return r;
}

// A kit of two raw materials (0.5 and 2 a unit) and an ordinary part.
void kit(OpuestosDePrueba& p) {
  // PARTE is the component with the flag set to false. None of the expected rows below names it,
  // so a kit's ordinary parts must not produce opposite lines.
  p.consultas->componentes.insert(QStringLiteral("KIT"), {componente("MP1", "0.5", true), componente("MP2", "2", true),
                                                          componente("PARTE", "1", false)});
  // Costs are per unit: 4 for MP1 in lot L7 and 1.25 for MP2 in lot DEF. PARTE also gets a lot
  // row, so its absence from the results comes from its flag and not from a missing cost.
  p.opuestos->capa("MP1", "UND", "4", "L7");
  p.opuestos->capa("MP2", "UND", "1.25", "DEF");
  p.opuestos->capa("PARTE", "UND", "9", "DEF");
}

// For 3 kits, MP1 needs 3 x 0.5 = 1.5 at 4, costing 6, and MP2 needs 3 x 2 = 6 at 1.25, costing
// 7.5. For 0.3333 kits, MP1 gives 0.16665, rounded to the even 0.1666, and the cost 0.6664 is
// taken from that rounded quantity. MP2 gives 0.6666, whose cost 0.83325 rounds to 0.8332.
TEST(RenglonesOpuestos, LasMateriasPrimasVanEnSentidoContrario) {
  const struct Caso {
    const char* caso;
    bool entrada;
    const char* cant;
    const char* depositoMP;
    bool sinLoteMP2;
    QStringList esperado;
  } casos[] = {
      {"an entry takes its raw materials out of the raw-material warehouse", true, "3", "MP", false,
       {"MP1 sale 1.5 MP 6 L7", "MP2 sale 6 MP 7.5 DEF"}},
      {"without a raw-material warehouse they use the line's", true, "3", "", false,
       {"MP1 sale 1.5 PRINCIPAL 6 L7", "MP2 sale 6 PRINCIPAL 7.5 DEF"}},
      {"an exit puts them back", false, "3", "MP", false, {"MP1 entra 1.5 MP 6 L7", "MP2 entra 6 MP 7.5 DEF"}},
      {"a component without a lot row adds nothing, the others still do", true, "3", "MP", true,
       {"MP1 sale 1.5 MP 6 L7"}},
      {"fractions round half to even on the fourth decimal", true, "0.3333", "MP", false,
       {"MP1 sale 0.1666 MP 0.6664 L7", "MP2 sale 0.6666 MP 0.8332 DEF"}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.caso);
    OpuestosDePrueba p;
    kit(p);
    p.opuestos->depositoMP = QString::fromLatin1(k.depositoMP);
    // Lot rows are keyed "item/unit", so this takes away the only row MP2 has.
    if (k.sinLoteMP2) p.opuestos->capas.remove(QStringLiteral("MP2/UND"));
    DatosLineaMercancia d = lineaDe("KIT", k.cant);
    d.Entrada = k.entrada;
    ASSERT_EQ(p.agregar(d), 1);
    // SUELTO has no components registered. It stands beside the kit to show that a plain line
    // contributes no opposite line.
    ASSERT_EQ(p.agregar(lineaDe("SUELTO", "1")), 2);
    EXPECT_FALSE(p.c.TieneRenglonOpuesto());
    // The argument is the direction of the document itself, not that of the opposite lines, which
    // come out reversed.
    p.c.PrepararRenglonesOpuestos(k.entrada);
    ASSERT_TRUE(p.c.RenglonesOpuestos);
    EXPECT_EQ(lineasDe(*p.c.RenglonesOpuestos), k.esperado);
    EXPECT_TRUE(p.c.TieneRenglonOpuesto());
    // The document's own lines are untouched.
    EXPECT_EQ(p.c.Renglones(), 2);
  }
}

TEST(RenglonesOpuestos, SinCompuestosNoHayOpuestosYPrepararDosVecesNoDuplica) {
  OpuestosDePrueba p;
  kit(p);
  p.agregar(lineaDe("SUELTO", "2"));
  p.c.PrepararRenglonesOpuestos(true);
  ASSERT_TRUE(p.c.RenglonesOpuestos);
  // With no kit the companion collection exists but is empty, so a non-null pointer does not mean
  // there is something to move. TieneRenglonOpuesto is the question to ask.
  EXPECT_EQ(p.c.RenglonesOpuestos->Renglones(), 0);
  EXPECT_FALSE(p.c.TieneRenglonOpuesto());

  p.agregar(lineaDe("KIT", "1"));
  p.c.PrepararRenglonesOpuestos(true);
  // The second call must rebuild the companion instead of appending to it: one kit gives MP1 and
  // MP2, so 2 lines and not 4.
  p.c.PrepararRenglonesOpuestos(true);
  EXPECT_EQ(p.c.RenglonesOpuestos->Renglones(), 2);
  // Removing the kit leaves nothing to move the other way.
  p.c.EliminarItem(2);
  p.c.PrepararRenglonesOpuestos(true);
  EXPECT_FALSE(p.c.TieneRenglonOpuesto());
}

TEST(RenglonesOpuestos, ElDocumentoLlevaLosOpuestosEnSuSentido) {
  OpuestosDePrueba p;
  kit(p);
  p.opuestos->depositoMP = QStringLiteral("MP");
  p.agregar(lineaDe("KIT", "2"));
  DocumentoEntradaSalida encabezado;
  encabezado.EsEntrada = true;
  // No preparation comes before this call, so DocumentoConOpuestos has to bring in the opposite
  // lines itself. They follow the document's own: the kit at index 0, MP1 at 1 with 2 x 0.5 = 1
  // unit, and MP2 at 2. This list counts from 0, unlike Linea.
  const DocumentoEntradaSalida d = p.c.DocumentoConOpuestos(encabezado);
  ASSERT_EQ(d.Renglones.size(), 3);
  EXPECT_TRUE(d.Renglones[0].EsEntrada);
  EXPECT_EQ(d.Renglones[1].idItem, QStringLiteral("MP1"));
  EXPECT_FALSE(d.Renglones[1].EsEntrada);
  EXPECT_EQ(d.Renglones[1].Cantidad, M("1"));
  EXPECT_EQ(d.Renglones[1].ItemCapaCodigo, QStringLiteral("L7"));
  EXPECT_EQ(d.Renglones[2].idDeposito, QStringLiteral("MP"));
  EXPECT_FALSE(d.Renglones[2].EsEntrada);
}

TEST(RenglonesOpuestos, InvertirVoltea) {
  const struct Caso {
    const char* caso;
    QList<bool> entradas;
    int veces;
    QList<bool> esperado;
    qint32 origen;
  } casos[] = {
      {"an empty collection changes nothing, not even the serial origin", {}, 1, {}, 7},
      {"two entry lines become exits, origin 1", {true, true}, 1, {false, false}, 1},
      {"twice gives the entries back, origin 0", {true, true}, 2, {true, true}, 0},
      {"an exit document becomes an entry, origin 0", {false}, 1, {true}, 0},
      {"lines of both directions each turn, origin from line 1", {false, true}, 1, {true, false}, 0},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.caso);
    OpuestosDePrueba p;
    // 7 is neither of the values a reversal sets, so finding it afterwards proves that the empty
    // collection left the origin alone.
    p.seriales->SetOrigenFormulario(7);
    for (bool e : k.entradas) {
      DatosLineaMercancia d = lineaDe("A", "1");
      d.Entrada = e;
      p.agregar(d);
    }
    for (int i = 0; i < k.veces; ++i) p.c.Invertir();
    QList<bool> r;
    for (qint32 i = 1; i <= p.c.Renglones(); ++i) r << p.c.Linea(i).Entrada;
    EXPECT_EQ(r, k.esperado);
    EXPECT_EQ(p.seriales->OrigenFormulario(), k.origen);
  }
}

// A reversal is neither an import nor a web order's document, and its
// serials leave the count cycle they were read in.
TEST(RenglonesOpuestos, InvertirQuitaImportacionPedidoYCiclo) {
  OpuestosDePrueba p;
  // Import mode is set before the line is added because the line takes its import flag on being
  // added, as the assertion below confirms.
  p.c.SetModoImportado(true);
  DatosLineaMercancia d = lineaDe("A", "2", "5");
  d.vwebMI = 44;
  d.vwebCantidad = 2;
  p.agregar(d);
  ASSERT_TRUE(p.c.Linea(1).CostoImportacion.EsImportado);
  // Kept from before the reversal: dropping the import flag must not change the unit cost.
  const Monto costo = p.c.Linea(1).CostoUnitario;
  p.c.IngresoVWEB = 9;
  p.c.PedidoVWEB = QStringLiteral("P-9");
  p.c.RestringidoVWEB = true;
  ASSERT_TRUE(p.seriales->AgregarRenglon(QStringLiteral("A"), 1, QString(), 2, QStringLiteral("PRINCIPAL"),
                                         QStringLiteral("S1"), false));
  p.c.Invertir();
  const LineaMovimientoInventario& l = p.c.Linea(1);
  EXPECT_FALSE(l.Entrada);
  EXPECT_FALSE(l.CostoImportacion.EsImportado);
  EXPECT_EQ(l.CostoUnitario, costo);
  EXPECT_EQ(l.vwebidMovimientoInventario, 0);
  EXPECT_FALSE(p.c.ModoImportado());
  EXPECT_EQ(p.c.IngresoVWEB, 0);
  EXPECT_TRUE(p.c.PedidoVWEB.isEmpty());
  EXPECT_FALSE(p.c.RestringidoVWEB);
  DocumentoEntradaSalida encabezado;
  encabezado.EsEntrada = false;
  // The posting document is built separately from the lines, so the import flag is checked again
  // in its header and in its first line.
  const DocumentoEntradaSalida doc = p.c.DocumentoParaPosteo(encabezado);
  EXPECT_FALSE(doc.CostoImportacion.EsImportado);
  EXPECT_FALSE(doc.Renglones[0].EsImportado);
  // The serials stay with the line.
  EXPECT_EQ(p.seriales->RenglonSerial(1)->Seriales, QStringList{QStringLiteral("S1")});
}

// A new document starts with nothing of the last one's opposite lines or
// serials, an exchange's fixed companion included.
TEST(RenglonesOpuestos, LimpiarSueltaOpuestosYSeriales) {
  OpuestosDePrueba p;
  kit(p);
  p.agregar(lineaDe("KIT", "1"));
  p.c.PrepararRenglonesOpuestos(true);
  p.seriales->AgregarRenglon(QStringLiteral("KIT"), 1, QString(), 1, QString(), QString(), false);
  ASSERT_TRUE(p.c.TieneRenglonOpuesto());
  p.c.Limpiar();
  // Clearing drops the companion altogether, while preparing a document without kits leaves an
  // empty one.
  EXPECT_FALSE(p.c.RenglonesOpuestos);
  EXPECT_FALSE(p.c.OpuestosFijos());
  EXPECT_EQ(p.seriales->NumeroRenglones(), 0);
}

TEST(RenglonesOpuestos, ArmarDesdeCapaTomaElLoteMasReciente) {
  OpuestosDePrueba p;
  p.opuestos->capa("B", "CJ", "2.5", "L9");
  // The flags are set on the stored row, and the built line must carry them over along with the
  // lot and the cost, 3 x 2.5 = 7.5.
  p.opuestos->capas[QStringLiteral("B/CJ")].Exento = true;
  p.opuestos->capas[QStringLiteral("B/CJ")].ClaseI = 1;
  p.opuestos->capas[QStringLiteral("B/CJ")].RequiereSeriales = true;
  const LineaMovimientoInventario l =
      p.c.ArmarRenglonDesdeCapa(QStringLiteral("B"), QStringLiteral("CJ"), M("3"), false);
  EXPECT_EQ(l.idItem, QStringLiteral("B"));
  EXPECT_EQ(l.idUnidad, QStringLiteral("CJ"));
  EXPECT_EQ(l.idDeposito, QStringLiteral("DEF"));
  EXPECT_EQ(l.CostoTotal, M("7.5"));
  EXPECT_EQ(l.ItemCapaCodigo, QStringLiteral("L9"));
  EXPECT_TRUE(l.Exento);
  EXPECT_TRUE(l.RequiereSeriales);
  EXPECT_EQ(l.ClaseI, 1);
  EXPECT_FALSE(l.Entrada);
  // B has a row for CJ but none for UND. A missing row is reported by an empty idItem, so a caller
  // must test that before using the line.
  EXPECT_TRUE(p.c.ArmarRenglonDesdeCapa(QStringLiteral("B"), QStringLiteral("UND"), M("3"), false).idItem.isEmpty());
}

}  // namespace
