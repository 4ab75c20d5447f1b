// On-hand rows, item units and lots on both engines: the rows a posting
// needs are made once and only for what keeps stock, a row or barcode
// already there is never replaced, and a cost update changes only the lot
// and unit it names.
#include <gtest/gtest.h>

#include "numeros/TasaImpuesto.h"

#include "PruebaItems.h"
#include "ServicioPrestado.h"
#include "ServiciosBusquedaFichas.h"
#include "clsRecordset.h"
#include "stock/CapasInventario.h"
#include "stock/ExistenciasInventario.h"
#include "stock/ServiciosInventarioCatalogo.h"
#include "stock/UnidadesInventario.h"
#include "typeCostoImportacion.h"

namespace {

// The pick list, answering with what it would list: its only element.
class PedirElementoUnico : public ServiciosBusquedaFichas {
 public:
  explicit PedirElementoUnico(clsDB& db) : db_(db) {}
  // The request is stored before anything can fail, so a test can inspect it even when the choice
  // is refused. True means the fill query gave exactly one row. With no rows codigo is left as it
  // came. With two or more it already holds the first row's key although the answer is false, so a
  // caller must go by the result and not by codigo.
  bool FormPedirElemento(const PeticionElemento& p, QString& codigo) override {
    peticion = p;
    clsRecordset rs;
    if (!db_.AbrirRs(rs, p.sqlLlenar) || rs.Eof()) return false;
    codigo = rs.Texto(p.campoClave);
    rs.MoveNext();
    return rs.Eof();
  }
  // Holds the last request only; each call overwrites it, so assertions on it must come before the
  // next request.
  PeticionElemento peticion;

 private:
  // A reference, not a connection of its own: the query runs on the test's connection and sees its
  // rows, and that connection must outlive this object.
  clsDB& db_;
};

// The helpers build a new object over the same db_ at every call, so what one step passes to the
// next is found in the tables and not in an object kept between calls.
class ExistenciasPrueba : public PruebaItems {
 protected:
  ExistenciasInventario e() { return ExistenciasInventario(db_); }
  CapasInventario capas() { return CapasInventario(db_); }
  // A Null column reads as an empty string here. Where Null and empty must be told apart, the
  // tests call valor(...).isNull() instead.
  QString texto(const QString& sql) { return valor(sql).toString(); }
};

// The cases share one database and run in order, each seeing the rows left by those before it. The
// first two are identical on purpose: the first makes the row and the second must find it, with
// the count still 1.
TEST_P(ExistenciasPrueba, RegistroDeExistenciaSegunElTipoDeItem) {
  item(QStringLiteral("ART"));
  unidad(QStringLiteral("ART"), QStringLiteral("UND"), true);
  unidad(QStringLiteral("ART"), QStringLiteral("CAJA"), false);
  item(QStringLiteral("SINU"));
  item(QStringLiteral("COMP"), 1);
  item(QStringLiteral("SERV"), 2);
  // The only row seeded before the cases. It sits in a warehouse of its own, so the counts for D1
  // start from nothing, and its 7.5 is the one quantity in the table that isn't 0, which shows a
  // found row being read and not reset.
  existencia(QStringLiteral("DEF"), QStringLiteral("D2"), QStringLiteral("ART"), QStringLiteral("CAJA"),
             QStringLiteral("7.5"), QStringLiteral("L1"));
  const struct {
    const char* item;
    const char* deposito;
    const char* unidad;     // given
    const char* capa;       // given
    bool resultado;
    // An unknown item reports 0, the same type as an ordinary article, so the type alone doesn't
    // tell whether the item exists; the result does.
    qint32 tipo;
    const char* unidadFinal;  // handed back
    const char* cantidad;
    // Counts rows of every unit and lot together. For ART in D1 it goes 1, 1, 2: the CAJA row from
    // the first case, the same row found again, then the UND row added by the case that gives no
    // unit.
    int filasDespues;  // rows of that item and warehouse afterwards
    int principal;     // EsUnidadPrincipal of the row, -1 with none
  } casos[] = {
      // Missing: made with 0 and the flag of its unit, then found.
      {"ART", "D1", "CAJA", "DEF", true, 0, "CAJA", "0", 1, 0},
      {"ART", "D1", "CAJA", "DEF", true, 0, "CAJA", "0", 1, 0},
      // No unit: the principal one; no lot: "DEF".
      {"ART", "D1", "", "", true, 0, "UND", "0", 2, 1},
      // A row there keeps its quantity.
      {"ART", "D2", "CAJA", "L1", true, 0, "CAJA", "7.5", 1, 0},
      // An item without units works on "DEF".
      {"SINU", "D1", "", "", true, 0, "DEF", "0", 1, 0},
      // Composite: nothing to keep; service or unknown item: no stock.
      {"COMP", "D1", "", "", true, 1, "DEF", "0", 0, -1},
      {"SERV", "D1", "DEF", "", false, 2, "DEF", "0", 0, -1},
      {"NADA", "D1", "DEF", "", false, 0, "DEF", "0", 0, -1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.item) + "/" + c.deposito + "/" + c.unidad);
    // Type -5 and quantity 99 are values no case expects, so an output the call fails to write is
    // noticed. This matters most for SERV and NADA, where the call returns false but must still
    // set the type and bring the quantity to 0.
    qint32 tipo = -5;
    QString u = QString::fromLatin1(c.unidad);
    Monto cantidad = Monto::leerInvariante(QStringLiteral("99")).value_or(Monto());
    EXPECT_EQ(e().RegistroExistenciaOK(QString::fromLatin1(c.item), QString::fromLatin1(c.deposito), tipo, u,
                                       QStringLiteral("DEF"), QString::fromLatin1(c.capa), cantidad),
              c.resultado);
    EXPECT_EQ(tipo, c.tipo);
    EXPECT_EQ(u, QString::fromLatin1(c.unidadFinal));
    EXPECT_EQ(cantidad.diezmilesimas(), Monto::leerInvariante(QString::fromLatin1(c.cantidad)).value_or(Monto()).diezmilesimas());
    EXPECT_EQ(cuantos(QStringLiteral("Cantidades WHERE idItem = '%1' AND idDeposito = '%2'").arg(c.item, c.deposito)),
              c.filasDespues);
    // The row is looked up by the unit handed back, not the one given, and by "DEF" when the lot
    // was empty, because those are the keys it is stored under. The case with neither unit nor lot
    // thus reads UND/DEF and expects 1. Cases marked -1 have no row to look up and skip this.
    if (c.principal >= 0)
      EXPECT_EQ(valor(QStringLiteral("SELECT EsUnidadPrincipal FROM Cantidades WHERE idItem = '%1' AND idDeposito = "
                                     "'%2' AND idUnidad = '%3' AND ItemCapaCodigo = '%4'")
                          .arg(c.item, c.deposito, c.unidadFinal, *c.capa ? c.capa : "DEF"))
                    .toInt(),
                c.principal);
  }
  // The new rows start as not sent and with no earlier quantity.
  EXPECT_EQ(cuantos("Cantidades WHERE idItem = 'ART' AND idDeposito = 'D1' AND EnviadoVWEB = 0 AND "
                    "CantidadAnterior = 0"),
            2);
  // Without a connection nothing is read or made.
  clsDB sinConexion;
  // Outputs the call needs in order to be made; only its result is checked below.
  qint32 tipo = 0;
  QString u = QStringLiteral("UND");
  Monto cantidad;
  EXPECT_FALSE(ExistenciasInventario(sinConexion)
                   .RegistroExistenciaOK(QStringLiteral("ART"), QStringLiteral("D9"), tipo, u, QStringLiteral("DEF"),
                                         QString(), cantidad));
}

// Covers the read-only counterpart of RegistroExistenciaOK: a missing row is answered with 0 and
// stays missing, where the other method would make it.
TEST_P(ExistenciasPrueba, ExistenciaDeUnaUnidadYLoteSinCrearFilas) {
  item(QStringLiteral("ART"));
  unidad(QStringLiteral("ART"), QStringLiteral("UND"), true);
  unidad(QStringLiteral("ART"), QStringLiteral("CAJA"), false);
  // Each later row differs from the first in a single key column (lot, unit or inventory), and the
  // quantities are chosen so that ignoring a column shows. Asking for UND/DEF in DEF must give
  // 7.5; adding the other lot would give 5.5, and adding the other inventory 47.5.
  sql(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cantidad) VALUES "
                     "('DEF', 'D1', 'ART', 'UND', 'DEF', 7.5), ('DEF', 'D1', 'ART', 'UND', 'L1', -2), "
                     "('DEF', 'D1', 'ART', 'CAJA', 'DEF', 3), ('INV2', 'D1', 'ART', 'UND', 'DEF', 40)"));
  // Taken after seeding and compared again once the cases are done. The D2 and PAQ cases ask for
  // rows that don't exist, so they are the ones that would raise it.
  const int filas = cuantos("Cantidades");
  const struct {
    const char* unidad;
    const char* deposito;
    const char* capa;
    const char* inv;
    const char* cantidad;
  } casos[] = {
      {"UND", "D1", "", "DEF", "7.5"},     // an empty lot is "DEF"
      {"UND", "D1", "L1", "DEF", "-2"},    // a lot in debt reads as it is
      {"CAJA", "D1", "DEF", "DEF", "3"},   // each unit its own row
      {"UND", "D1", "DEF", "INV2", "40"},  // each inventory its own row
      {"UND", "D2", "DEF", "DEF", "0"},    // no row
      {"PAQ", "D1", "DEF", "DEF", "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.unidad) + "/" + c.deposito + "/" + c.capa + "/" + c.inv);
    // The expected value is dereferenced without a check, so every quantity in the table must be
    // text that leerInvariante can parse.
    EXPECT_EQ(e().ExistenciaUnidadCapa(QStringLiteral("ART"), QString::fromLatin1(c.unidad),
                                       QString::fromLatin1(c.deposito), QString::fromLatin1(c.capa),
                                       QString::fromLatin1(c.inv)),
              *Monto::leerInvariante(QString::fromLatin1(c.cantidad)));
  }
  // A look-up never makes a row.
  EXPECT_EQ(cuantos("Cantidades"), filas);
  // A connection that was never opened answers zero, the same as a missing row. A caller can't
  // tell the two apart from this method, unlike RegistroExistenciaOK, which returns false.
  clsDB sinConexion;
  EXPECT_TRUE(ExistenciasInventario(sinConexion)
                  .ExistenciaUnidadCapa(QStringLiteral("ART"), QStringLiteral("UND"), QStringLiteral("D1"), QString(),
                                        QStringLiteral("DEF"))
                  .esCero());
}

TEST_P(ExistenciasPrueba, TipoUnidadPrincipalEInventariable) {
  item(QStringLiteral("ART"));
  unidad(QStringLiteral("ART"), QStringLiteral("UND"), true);
  unidad(QStringLiteral("ART"), QStringLiteral("CAJA"), false);
  item(QStringLiteral("NOINV"));
  item(QStringLiteral("COMP"), 1);
  item(QStringLiteral("SERV"), 2);
  // The flag is cleared for an article, a composite and a service. The composite is still expected
  // to count as inventoriable, so for type 1 the flag doesn't decide; for the plain article NOINV
  // it does.
  sql(QStringLiteral("UPDATE Items SET Inventariar = 0 WHERE idItem IN ('NOINV', 'COMP', 'SERV')"));
  const struct {
    const char* item;
    qint32 tipo;
    bool inventariable;
  } casos[] = {{"ART", 0, true}, {"NOINV", 0, false}, {"COMP", 1, true}, {"SERV", 2, false}, {"NADA", 0, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(e().LeerTipoItem(QString::fromLatin1(c.item)), c.tipo);
    EXPECT_EQ(e().EsItemInventariable(QString::fromLatin1(c.item)), c.inventariable);
  }
  EXPECT_TRUE(e().EsUnidadPrincipalItem(QStringLiteral("ART"), QStringLiteral("UND")));
  EXPECT_FALSE(e().EsUnidadPrincipalItem(QStringLiteral("ART"), QStringLiteral("CAJA")));
  // The item has no DEF unit at all, and the answer is a plain false.
  EXPECT_FALSE(e().EsUnidadPrincipalItem(QStringLiteral("ART"), QStringLiteral("DEF")));
}

// Two tables are involved: ItemsUnidades holds the item's units, ItemsUnidadesInv repeats them for
// each inventory. The cases build on each other, so their order matters: UND becomes the item's
// first unit, DOC its second, and the last case asks for DOC again.
TEST_P(ExistenciasPrueba, AsegurarUnidadConSuFilaDelInventario) {
  item(QStringLiteral("A"));
  ASSERT_TRUE(asegurarUnidadDePrueba(db(), QStringLiteral("UND")));
  ASSERT_TRUE(asegurarUnidadDePrueba(db(), QStringLiteral("DOC")));
  const struct {
    const char* unidad;
    qint32 multiplicador;
    // The multiplier after the call, which takes it by reference. A 0 comes back as 1 and 12 stays
    // 12. In the last case 1 stays 1 although the stored row says 12, so the value handed back
    // isn't a reading of the stored multiplier.
    qint32 devuelto;
    // The first unit an item gets becomes its principal one (UND, 1); a later unit does not (DOC,
    // 0).
    int principal;
    const char* descomponer;  // "" for Null
    int descomponerVenta;
  } casos[] = {
      {"UND", 0, 1, 1, "", 0},
      {"DOC", 12, 12, 0, "DEF", 1},
      // Both rows there: nothing changes, the multiplier is not applied.
      {"DOC", 1, 1, 0, "DEF", 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.unidad);
    // A copy, since the call may change it and the table of cases is const.
    qint32 m = c.multiplicador;
    ASSERT_TRUE(UnidadesInventario(db_).AsegurarUnidadItem(QStringLiteral("A"), QString::fromLatin1(c.unidad),
                                                           QStringLiteral("INV2"), m));
    EXPECT_EQ(m, c.devuelto);
    const QString donde = QStringLiteral(" FROM ItemsUnidades WHERE idItem = 'A' AND idUnidad = '%1'").arg(c.unidad);
    EXPECT_EQ(valor(QStringLiteral("SELECT EsPrincipal") + donde).toInt(), c.principal);
    EXPECT_EQ(texto(QStringLiteral("SELECT Descomponer") + donde), QString::fromLatin1(c.descomponer));
    EXPECT_EQ(valor(QStringLiteral("SELECT DescomponerVenta") + donde).toInt(), c.descomponerVenta);
    EXPECT_EQ(cuantos(QStringLiteral("ItemsUnidadesInv WHERE Inv = 'INV2' AND idItem = 'A' AND idUnidad = '%1'")
                          .arg(c.unidad)),
              1);
  }
  EXPECT_EQ(valor(QStringLiteral("SELECT Multiplicador FROM ItemsUnidades WHERE idItem = 'A' AND idUnidad = 'DOC'"))
                .toDouble(),
            12.0);
  // A unit row there without its inventory row gets only the latter.
  qint32 m = 1;
  ASSERT_TRUE(UnidadesInventario(db_).AsegurarUnidadItem(QStringLiteral("A"), QStringLiteral("DOC"),
                                                         QStringLiteral("DEF"), m));
  // The item's own units are still UND and DOC. The cases above only made inventory rows in INV2,
  // so the single row in DEF is the one this last call added.
  EXPECT_EQ(cuantos("ItemsUnidades WHERE idItem = 'A'"), 2);
  EXPECT_EQ(cuantos("ItemsUnidadesInv WHERE Inv = 'DEF' AND idItem = 'A'"), 1);
}

// Follows two lots of one item in INV2, UND/DEF and CAJA/L1. The steps depend on each other: later
// counts rely on exactly these two lots having been made.
TEST_P(ExistenciasPrueba, CapaCompletadaConSuBarcodeUnaSolaVez) {
  item(QStringLiteral("0001"));
  unidad(QStringLiteral("0001"), QStringLiteral("UND"), true);
  unidad(QStringLiteral("0001"), QStringLiteral("CAJA"), false);
  // A template for any lot of the item: %1 is the unit and %2 the lot. arg() returns a new string,
  // so the template can be filled in again and again.
  const QString barcode = QStringLiteral("SELECT CapaBarcode FROM ItemsUnidadesInvCapas WHERE Inv = 'INV2' AND "
                                         "idItem = '0001' AND idUnidad = '%1' AND ItemCapaCodigo = '%2'");
  // Empty lot and unit: "DEF" handed back, the principal unit, every unit's
  // row of the inventory.
  QString capa;
  // The last argument forces a barcode onto a lot that is already there without one. The lot code
  // is passed by reference, which is how an empty one comes back as "DEF".
  ASSERT_TRUE(capas().CompletarCapa(QStringLiteral("0001"), QStringLiteral("INV2"), QString(), capa, false));
  EXPECT_EQ(capa, "DEF");
  EXPECT_EQ(cuantos("ItemsUnidadesInv WHERE Inv = 'INV2' AND idItem = '0001'"), 2);
  // Just made: it gets its barcode even without forcing.
  EXPECT_EQ(texto(barcode.arg("UND", "DEF")), "C64BC8FE72");
  // A barcode given is kept, even when asked again with forcing.
  sql(QStringLiteral("UPDATE ItemsUnidadesInvCapas SET CapaBarcode = 'IMPRESO' WHERE idItem = '0001'"));
  capa = QStringLiteral("DEF");
  ASSERT_TRUE(capas().CompletarCapa(QStringLiteral("0001"), QStringLiteral("INV2"), QStringLiteral("UND"), capa));
  EXPECT_EQ(texto(barcode.arg("UND", "DEF")), "IMPRESO");
  EXPECT_EQ(cuantos("ItemsUnidadesInvCapas WHERE idItem = '0001'"), 1);
  // A row there without a barcode gets one only when forced.
  sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo) VALUES ('INV2', "
                     "'0001', 'CAJA', 'L1')"));
  capa = QStringLiteral("L1");
  ASSERT_TRUE(capas().CompletarCapa(QStringLiteral("0001"), QStringLiteral("INV2"), QStringLiteral("CAJA"), capa, false));
  // Checked with isNull() because texto() would show Null and an empty barcode alike.
  EXPECT_TRUE(valor(barcode.arg("CAJA", "L1")).isNull());
  ASSERT_TRUE(capas().CompletarCapa(QStringLiteral("0001"), QStringLiteral("INV2"), QStringLiteral("CAJA"), capa, true));
  EXPECT_FALSE(texto(barcode.arg("CAJA", "L1")).isEmpty());
  // Found by its barcode; a unit the item lacks gets no lot.
  bool leido = false;
  // The result says whether the lot exists, while leido reports on the reading itself. It is
  // expected true for the lot found in INV2 and also for the one absent from DEF, so false
  // together with leido true means there is no such lot.
  EXPECT_TRUE(capas().ExisteCapa(QStringLiteral("0001"), QStringLiteral("CAJA"), QStringLiteral("INV2"),
                                 QStringLiteral("L1"), leido));
  EXPECT_TRUE(leido);
  EXPECT_FALSE(capas().ExisteCapa(QStringLiteral("0001"), QStringLiteral("CAJA"), QStringLiteral("DEF"),
                                  QStringLiteral("L1"), leido));
  EXPECT_TRUE(leido);
  // Still "L1" from the calls above; cleared so that the refused unit is asked for with no lot
  // given.
  capa.clear();
  EXPECT_FALSE(capas().CompletarCapa(QStringLiteral("0001"), QStringLiteral("INV2"), QStringLiteral("PAQ"), capa));
  EXPECT_EQ(cuantos("ItemsUnidadesInvCapas WHERE idUnidad = 'PAQ'"), 0);
  // Both views list the lot with the import columns the cost readers take.
  EXPECT_EQ(cuantos("VistaItemsUnidadesCapas WHERE Inv = 'INV2' AND idItem = '0001' AND CostoActual_Ext IS NULL "
                    "AND Imp_Comisiones = 0 AND Imp_PctArancel = 0 AND Ext_CostoUnitarioFOB = 0"),
            2);
  // One row for each of UND and CAJA, both made in INV2 by the first CompletarCapa. Figures nobody
  // has set must read as 0: a Null wouldn't satisfy "= 0", and its row would drop out of the
  // count.
  EXPECT_EQ(cuantos("VistaItemsUnidades WHERE Inv = 'INV2' AND idItem = '0001' AND CostoActual = 0 AND "
                    "Ext_ModoCalculoFlete = 0 AND PesoEnGramos = 0"),
            2);
}

// A cost update can reach three rows: the lot, the unit in ItemsUnidades, and the unit's row of
// the inventory. The steps run on the same lot and each starts from the costs the one before left,
// so their order can't be changed freely.
TEST_P(ExistenciasPrueba, CostoDeLaCapaConSusCifrasDeImportacion) {
  item(QStringLiteral("A"));
  unidad(QStringLiteral("A"), QStringLiteral("UND"), true);
  unidad(QStringLiteral("A"), QStringLiteral("CAJA"), false);
  QString capa = QStringLiteral("L1");
  // The lot must be made first: ActualizarCosto doesn't create it, as the L2 call below shows.
  ASSERT_TRUE(capas().CompletarCapa(QStringLiteral("A"), QStringLiteral("DEF"), QStringLiteral("UND"), capa));
  typeCostoImportacion imp;
  const auto monto = [](const char* t) { return Monto::leerInvariante(QString::fromLatin1(t)).value_or(Monto()); };
  // Marks the figures as an import. Only then do the percentage and the weight reach the unit's
  // row; the record called nacional below leaves them alone.
  imp.EsImportado = true;
  imp.Ext_Moneda = QStringLiteral("USD");
  // Kept different from the FOB cost of 10 so the checks can tell them apart: 12.5 is what must
  // appear as Ext_CostoUnitarioCIF in the lot and as CostoActual_Ext in the view.
  imp.Ext_CostoUnitario = monto("12.5");
  imp.Ext_CostoUnitarioFOB = monto("10");
  imp.Ext_CostoModalidad = 2;
  imp.Ext_FactorCambioDEF = *TasaImpuesto::leerInvariante(u"36.25");
  // The foreign cost at the exchange rate given: 12.5 x 36.25 = 453.125. It is supplied here
  // ready-made and expected unchanged in the lot.
  imp.Imp_ValorAduana = monto("453.125");
  imp.Imp_PctArancel = *TasaImpuesto::leerInvariante(u"0.15");
  imp.Ext_ModoCalculoFlete = 1;
  imp.PesoEnGramos = monto("250");
  // Not zero on purpose, so that reading 0 from the lot afterwards proves it wasn't copied there.
  imp.Imp_Comisiones = monto("8");
  // imp is captured by reference, so a change made to it later is seen by the next call; the step
  // that clears the currency relies on this. The last argument decides whether the unit's
  // inventory row is updated as well.
  const auto actualizar = [&](const char* u, const char* c, const char* costo, bool iui) {
    return capas().ActualizarCosto(QStringLiteral("A"), QString::fromLatin1(u), QStringLiteral("DEF"),
                                   QString::fromLatin1(c), monto(costo), imp, iui);
  };
  // Names neither inventory nor unit, which is enough while L1 is made only once for this item.
  const QString lote = QStringLiteral(" FROM ItemsUnidadesInvCapas WHERE idItem = 'A' AND ItemCapaCodigo = 'L1'");
  const QString iui = QStringLiteral(" FROM ItemsUnidadesInv WHERE Inv = 'DEF' AND idItem = 'A' AND idUnidad = 'UND'");
  // A lot without a row: nothing changes anywhere.
  EXPECT_FALSE(actualizar("UND", "L2", "5", true));
  // The import percentage in imp is 0.15, so 0 here shows that a missing lot stops the update
  // before the unit is written, or that nothing written is kept.
  EXPECT_EQ(valor(QStringLiteral("SELECT Imp_PctArancel FROM ItemsUnidades WHERE idItem = 'A' AND idUnidad = "
                                 "'UND'")).toDouble(), 0.0);
  // Without the unit's inventory row: the lot and the unit only.
  ASSERT_TRUE(actualizar("UND", "L1", "100", false));
  EXPECT_EQ(valor(QStringLiteral("SELECT CostoActual") + lote).toDouble(), 100.0);
  // The lot now costs 100, but the inventory row wasn't asked for and keeps its 0.
  EXPECT_EQ(valor(QStringLiteral("SELECT CostoActual") + iui).toDouble(), 0.0);
  EXPECT_EQ(texto(QStringLiteral("SELECT CostoMoneda") + lote), "USD");
  EXPECT_EQ(valor(QStringLiteral("SELECT CostoTasaDeCambio") + lote).toDouble(), 36.25);
  EXPECT_EQ(valor(QStringLiteral("SELECT Ext_CostoUnitarioCIF") + lote).toDouble(), 12.5);
  EXPECT_EQ(valor(QStringLiteral("SELECT Ext_CostoModalidad") + lote).toInt(), 2);
  EXPECT_EQ(valor(QStringLiteral("SELECT Imp_ValorAduana") + lote).toDouble(), 453.125);
  // Commissions are not the lot's.
  EXPECT_EQ(valor(QStringLiteral("SELECT Imp_Comisiones") + lote).toDouble(), 0.0);
  EXPECT_EQ(valor(QStringLiteral("SELECT PesoEnGramos FROM ItemsUnidades WHERE idItem = 'A' AND idUnidad = 'UND'"))
                .toDouble(),
            250.0);
  // The item's other unit must not receive the settings meant for UND.
  EXPECT_EQ(valor(QStringLiteral("SELECT Imp_PctArancel FROM ItemsUnidades WHERE idItem = 'A' AND idUnidad = "
                                 "'CAJA'")).toDouble(), 0.0);
  // With the inventory row; the same cost twice leaves previous = current.
  ASSERT_TRUE(actualizar("UND", "L1", "120", true));
  // Each update moves the current cost to the previous one, even when the cost is the same. The
  // lot goes from 100 to 120 with 100 as previous, then to 120 with 120; the inventory row goes
  // from 0 to 120, then likewise.
  ASSERT_TRUE(actualizar("UND", "L1", "120", true));
  EXPECT_EQ(valor(QStringLiteral("SELECT CostoAnterior") + lote).toDouble(), 120.0);
  EXPECT_EQ(valor(QStringLiteral("SELECT CostoActual") + iui).toDouble(), 120.0);
  EXPECT_EQ(valor(QStringLiteral("SELECT CostoAnterior") + iui).toDouble(), 120.0);
  // A national record moves the costs but leaves the unit's import
  // settings and weight as they are.
  typeCostoImportacion nacional;
  ASSERT_TRUE(capas().ActualizarCosto(QStringLiteral("A"), QStringLiteral("UND"), QStringLiteral("DEF"),
                                      QStringLiteral("L1"), monto("130"), nacional, true));
  EXPECT_EQ(valor(QStringLiteral("SELECT CostoActual") + iui).toDouble(), 130.0);
  EXPECT_EQ(valor(QStringLiteral("SELECT PesoEnGramos FROM ItemsUnidades WHERE idItem = 'A' AND idUnidad = 'UND'"))
                .toDouble(),
            250.0);
  // Compared with a tolerance because 0.15 has no exact binary form. The other figures checked
  // here, such as 12.5, 36.25 and 453.125, are exact in a double and can be compared directly.
  EXPECT_NEAR(valor(QStringLiteral("SELECT Imp_PctArancel FROM ItemsUnidades WHERE idItem = 'A' AND idUnidad = 'UND'"))
                  .toDouble(),
              0.15, 1e-9);
  // An empty currency is stored as none.
  imp.Ext_Moneda.clear();
  ASSERT_TRUE(actualizar("UND", "L1", "120", true));
  EXPECT_TRUE(valor(QStringLiteral("SELECT CostoMoneda") + lote).isNull());
  // The lot view offers the landed foreign cost under the name readers use.
  EXPECT_EQ(valor(QStringLiteral("SELECT CostoActual_Ext FROM VistaItemsUnidadesCapas WHERE Inv = 'DEF' AND idItem = "
                                 "'A' AND ItemCapaCodigo = 'L1'")).toDouble(),
            12.5);
}

// The same operations through the application's service object, which receives the connection and
// its syntax in every call. The calls form a chain: the last one updates the "DEF" lot that the
// second has made.
TEST_P(ExistenciasPrueba, ServiciosDeLaAplicacionEnLaConexionDada) {
  item(QStringLiteral("A"));
  unidad(QStringLiteral("A"), QStringLiteral("UND"), true);
  ServiciosInventarioCatalogo servicios;
  qint32 tipo = -1;
  QString u;
  Monto cantidad;
  ASSERT_TRUE(servicios.RegistroExistenciaOK(QStringLiteral("A"), QStringLiteral("D1"), tipo, u,
                                             QStringLiteral("DEF"), QString(), cantidad, db_, db_.Sintaxis()));
  EXPECT_EQ(u, "UND");
  EXPECT_EQ(cuantos("Cantidades WHERE idItem = 'A' AND idDeposito = 'D1' AND ItemCapaCodigo = 'DEF'"), 1);
  // An empty lot means "DEF" here too, but it is passed as a temporary, so the caller isn't told
  // the code that was used.
  ASSERT_TRUE(servicios.CompletarInfoItemInvCapa(QStringLiteral("A"), QStringLiteral("DEF"), QStringLiteral("UND"),
                                                 QString(), true, db_, db_.Sintaxis()));
  EXPECT_EQ(cuantos("ItemsUnidadesInvCapas WHERE idItem = 'A' AND ItemCapaCodigo = 'DEF' AND CapaBarcode IS NOT "
                    "NULL"),
            1);
  typeCostoImportacion imp;
  // With a default import record and the inventory row asked for, the cost of 7 must arrive in
  // ItemsUnidadesInv.
  EXPECT_TRUE(servicios.ActualizarCostoItemUnidadCapa(QStringLiteral("A"), QStringLiteral("UND"),
                                                      QStringLiteral("DEF"), QStringLiteral("DEF"),
                                                      Monto::desdeEntero(7), imp, true, db_, db_.Sintaxis()));
  EXPECT_EQ(valor(QStringLiteral("SELECT CostoActual FROM ItemsUnidadesInv WHERE Inv = 'DEF' AND idItem = 'A'"))
                .toDouble(),
            7.0);
}

TEST_P(ExistenciasPrueba, ListaDeCapasYEleccion) {
  item(QStringLiteral("A"));
  unidad(QStringLiteral("A"), QStringLiteral("UND"), true);
  unidad(QStringLiteral("A"), QStringLiteral("CAJA"), false, QStringLiteral("DEF"));
  // Without lots: "DEF" is made (with every unit's row there) and listed.
  QString inv = QStringLiteral("INV2");
  QStringList lista;
  ASSERT_TRUE(capas().LeerCapas(QStringLiteral("A"), QStringLiteral("UND"), inv, lista));
  EXPECT_EQ(lista, QStringList{QStringLiteral("DEF")});
  // Only UND was asked for, yet CAJA also gets its row in the inventory.
  EXPECT_EQ(cuantos("ItemsUnidadesInv WHERE Inv = 'INV2' AND idItem = 'A'"), 2);
  // Newest first, a lot without date last; another inventory's lot apart.
  for (const char* l : {"L1", "L2", "L3"}) {
    QString capa = QString::fromLatin1(l);
    ASSERT_TRUE(capas().CompletarCapa(QStringLiteral("A"), QStringLiteral("DEF"), QStringLiteral("CAJA"), capa));
  }
  // L3 gets the later date, L1 the earlier one and L2 none. The expected order L3, L1, L2 is thus
  // neither the order of creation nor that of the codes, so only sorting by date can produce it.
  sql(QStringLiteral("UPDATE ItemsUnidadesInvCapas SET CapaFecha = '2026-01-05 00:00:00' WHERE ItemCapaCodigo = 'L1'"));
  sql(QStringLiteral("UPDATE ItemsUnidadesInvCapas SET CapaFecha = '2026-02-01 00:00:00' WHERE ItemCapaCodigo = 'L3'"));
  inv = QStringLiteral("DEF");
  ASSERT_TRUE(capas().LeerCapas(QStringLiteral("A"), QStringLiteral("CAJA"), inv, lista));
  // lista still held "DEF" from the first reading; three entries and no more mean that LeerCapas
  // replaces the list and doesn't append to it.
  EXPECT_EQ(lista, (QStringList{QStringLiteral("L3"), QStringLiteral("L1"), QStringLiteral("L2")}));
  // The pick list over that item unit and inventory: with one lot, that one.
  PedirElementoUnico pedir(db_);
  // Lends the address of a local object, so it has to be withdrawn before the test ends. The
  // checks from here to Retirar are EXPECT and not ASSERT: a failed ASSERT would return early and
  // leave the registration behind.
  PrestarServicio<ServiciosBusquedaFichas>(&pedir);
  ServiciosInventarioCatalogo servicios;
  EXPECT_EQ(servicios.SolicitarCapa(QStringLiteral("A"), QStringLiteral("INV2"), QStringLiteral("UND"), db_,
                                    db_.Sintaxis()),
            "DEF");
  EXPECT_EQ(pedir.peticion.campoClave, "ItemCapaCodigo");
  EXPECT_EQ(pedir.peticion.titulo, "Lote/Capa");
  EXPECT_TRUE(pedir.peticion.obligarEleccion);
  // CAJA has three lots in DEF, so the pick list refuses after having copied the first code. The
  // empty result shows that SolicitarCapa goes by the refusal and doesn't pass that code on.
  EXPECT_EQ(servicios.SolicitarCapa(QStringLiteral("A"), QStringLiteral("DEF"), QStringLiteral("CAJA"), db_,
                                    db_.Sintaxis()),
            "");
  // A quote in a code stays inside its literal.
  EXPECT_EQ(servicios.SolicitarCapa(QStringLiteral("A' OR '1' = '1"), QStringLiteral("DEF"), QStringLiteral("CAJA"),
                                    db_, db_.Sintaxis()),
            "");
  RegistroServicios::Retirar<ServiciosBusquedaFichas>();
}

// The TEST_P bodies run only once the fixture is instantiated with its engines; a new TEST_P on
// this fixture is covered by this same line.
VELMORA_EN_CADA_MOTOR(ExistenciasPrueba);

}  // namespace
