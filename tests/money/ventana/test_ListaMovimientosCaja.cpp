// What the register window lists, on each engine: one register since its
// latest closing, or every register's unstamped movements; annulled rows,
// other companies and stamped shifts never counted; the totals and the
// balance of the rows read; the shifts still waiting for the banks.
#include <gtest/gtest.h>

#include <vector>

#include "FixtureVentanaCaja.h"
#include "ventana/ListaMovimientosCaja.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

class Lista : public PruebaVentanaCaja {
 protected:
  std::vector<qint32> ids(const ListaMovimientosCaja::Lista& l) {
    std::vector<qint32> v;
    for (const auto& f : l.filas) v.push_back(f.idMovimiento);
    return v;
  }
};

TEST_P(Lista, UnaCajaDesdeSuUltimoCierreSinAnuladosNiOtrasCompanias) {
  mov({.monto = "999"});  // before the closing
  mov({.operacion = "CIERRE", .monto = "50", .jornada = 0});
  const qint32 a = mov({.monto = "100.25"});
  mov({.operacion = "PAGOCTA", .monto = "-7", .anulado = true});
  mov({.caja = "C2", .monto = "40"});
  mov({.monto = "30", .compania = "OTRA"});
  const qint32 b = mov({.operacion = "BCODEP", .monto = "-20.5"});
  const auto l = ListaMovimientosCaja(db_, sesion_).Leer(ListaMovimientosCaja::Alcance::UnaCaja, "C1");
  ASSERT_TRUE(l);
  EXPECT_EQ(ids(*l), (std::vector<qint32>{b, a}));
  EXPECT_EQ(l->Ingresos, M("100.25"));
  EXPECT_EQ(l->Egresos, M("20.5"));
  EXPECT_EQ(l->Saldo(), M("79.75"));
  EXPECT_EQ(l->filas[0].Egreso, M("20.5"));
  EXPECT_EQ(l->filas[0].Ingreso, Monto());
  EXPECT_EQ(l->filas[0].Concepto, QStringLiteral("DEPOSITO BANCARIO"));
  EXPECT_EQ(l->filas[0].Medio, QStringLiteral("N/A"));
}

// The totals read without the rows are those of the list, exact to the
// ten-thousandth however often an amount repeats and however it is stored.
TEST_P(Lista, LosTotalesSinFilasSonLosDeLaLista) {
  mov({.monto = "999"});  // before the closing
  mov({.operacion = "CIERRE", .monto = "50", .jornada = 0});
  for (int k = 0; k < 30; ++k) mov({.monto = "0.1"});
  mov({.monto = "'0.1000'"});
  mov({.monto = "12345678.9999"});
  for (int k = 0; k < 3; ++k) mov({.operacion = "PAGOCTA", .monto = "-0.0001"});
  mov({.operacion = "BCODEP", .monto = "-20.5"});
  mov({.monto = "7", .anulado = true});
  mov({.caja = "C2", .monto = "40"});
  mov({.monto = "30", .compania = "OTRA"});
  ListaMovimientosCaja lista(db_, sesion_);
  const auto l = lista.Leer(ListaMovimientosCaja::Alcance::UnaCaja, "C1");
  const auto t = lista.LeerTotales(ListaMovimientosCaja::Alcance::UnaCaja, "C1");
  ASSERT_TRUE(l);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Ingresos, M("12345682.0999"));
  EXPECT_EQ(t->Egresos, M("20.5003"));
  EXPECT_EQ(t->Ingresos, l->Ingresos);
  EXPECT_EQ(t->Egresos, l->Egresos);
  EXPECT_EQ(t->Saldo(), l->Saldo());
  const auto todas = lista.LeerTotales(ListaMovimientosCaja::Alcance::Todas, QString());
  ASSERT_TRUE(todas);
  EXPECT_EQ(todas->Ingresos, lista.Leer(ListaMovimientosCaja::Alcance::Todas, QString())->Ingresos);
}

TEST_P(Lista, UnaCajaNuncaCerradaListaTodoLoSuyo) {
  const qint32 a = mov({.monto = "10"});
  const qint32 b = mov({.operacion = "PAGOCTA", .monto = "-25"});
  const auto l = ListaMovimientosCaja(db_, sesion_).Leer(ListaMovimientosCaja::Alcance::UnaCaja, "C1");
  ASSERT_TRUE(l);
  EXPECT_EQ(ids(*l), (std::vector<qint32>{b, a}));
  // More out than in: the balance goes negative.
  EXPECT_EQ(l->Saldo(), M("-15"));
}

TEST_P(Lista, TodasLasCajasSonLosMovimientosSinJornada) {
  const qint32 j = jornada("C1", false);
  mov({.monto = "500", .jornada = j});
  const qint32 a = mov({.monto = "10"});
  const qint32 b = mov({.caja = "C2", .monto = "20"});
  mov({.caja = "C2", .monto = "5", .anulado = true});
  const auto l = ListaMovimientosCaja(db_, sesion_).Leer(ListaMovimientosCaja::Alcance::Todas, QString());
  ASSERT_TRUE(l);
  EXPECT_EQ(ids(*l), (std::vector<qint32>{b, a}));
  EXPECT_EQ(l->Ingresos, M("30"));
}

// A sale that issued a document is named by it, whole, as the paper the
// customer holds reads (an invoice, or the credit note of a return: its
// series prefix and number, a Dominican NCF), never by the sale's own
// number, which collides with the invoice numbers; a sale with no document
// yet keeps its own number. Two documents of one number in two series are
// two names.
TEST_P(Lista, UnaVentaConDocumentoSeNombraPorSuNumero) {
  sql("INSERT INTO Items (idItem, Descripcion) VALUES ('T1', 'TORNILLO')");
  // Sales 1 to 3 exist before these so that no number equals its sale's.
  for (int i = 0; i < 3; ++i) sql("INSERT INTO Ventas (idCliente, Anulado, GranTotal) VALUES ('DEF', 0, 1)");
  struct Caso {
    const char* pais;
    int tipo;  // -1: no document
    int numero;
    const char* prefijo;  // nullptr: none
    bool anulada;
    const char* concepto;
  };
  const Caso casos[] = {
      {"VE", 0, 1, nullptr, false, "FAC 00001: TORNILLO"},
      {"VE", 6, 1, nullptr, false, "NC 00001: TORNILLO"},
      {"VE", 0, 2, nullptr, true, "FAC 00002: *** A N U L A D A: Monto: 00124"},
      {"VE", -1, 0, nullptr, false, "VTA/DEV %1: TORNILLO"},
      {"VE", 0, 3, "A-", false, "FAC A-00003: TORNILLO"},
      {"DO", 0, 1, "B01", false, "FAC B0100000001: TORNILLO"},
      {"DO", 0, 1, "B02", false, "FAC B0200000001: TORNILLO"},
      {"DO", 6, 1, "B04", false, "NC B0400000001: TORNILLO"},
      {"MX", 0, 4, "F", false, "FAC F00004: TORNILLO"},
      {"CO", 0, 1, "SETT", false, "FAC SETT00001: TORNILLO"},
      {"PA", 0, 5, nullptr, false, "FAC 00005: TORNILLO"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.pais) + " " + c.concepto);
    sql(QStringLiteral("UPDATE Companias SET idPais = '%1' WHERE idCompania = 'DEF'").arg(QLatin1String(c.pais)));
    sql(QStringLiteral("INSERT INTO Ventas (idCliente, Anulado, GranTotal) VALUES ('DEF', %1, 123.6)")
            .arg(c.anulada ? 1 : 0));
    const qint32 venta = valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idItem, idVenta) VALUES ('T1', %1)").arg(venta));
    if (c.tipo >= 0)
      sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero, Serie, idCompania, "
                         "idSedeCompania) VALUES (%1, %2, %3, %4, %5, 'DEF', 'DEF')")
              .arg(venta)
              .arg(c.tipo)
              .arg(c.numero)
              .arg(c.prefijo ? QStringLiteral("'%1'").arg(QLatin1String(c.prefijo)) : QStringLiteral("NULL"),
                   c.prefijo ? QStringLiteral("'%1'").arg(QLatin1String(c.prefijo)) : QStringLiteral("'DEF'")));
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idCompania, idSedeCompania, Monto, "
                       "idVenta) VALUES ('C1', NULL, 'DEF', 'DEF', 10, %1)")
            .arg(venta));
    const auto l = ListaMovimientosCaja(db_, sesion_).Leer(ListaMovimientosCaja::Alcance::UnaCaja, "C1");
    ASSERT_TRUE(l);
    ASSERT_FALSE(l->filas.empty());
    EXPECT_EQ(l->filas[0].Concepto, QString::fromLatin1(c.concepto).arg(venta, 5, 10, QLatin1Char('0')));
  }
}

TEST_P(Lista, JornadasPendientesDeBancosYOtrasCajas) {
  const qint32 p1 = jornada("C1", true);
  jornada("C1", false);
  const qint32 p2 = jornada("C2", true);
  ListaMovimientosCaja lista(db_, sesion_);
  const auto todas = lista.JornadasPendientes(QString());
  ASSERT_TRUE(todas);
  ASSERT_EQ(todas->size(), 2u);
  EXPECT_EQ((*todas)[0].idJornada, p1);
  EXPECT_EQ((*todas)[1].idJornada, p2);
  EXPECT_EQ((*todas)[0].MontoCierre, M("150"));
  const auto c2 = lista.JornadasPendientes(QStringLiteral("C2"));
  ASSERT_TRUE(c2);
  ASSERT_EQ(c2->size(), 1u);
  EXPECT_EQ((*c2)[0].idCaja, QStringLiteral("C2"));
  const auto otras = lista.OtrasCajas(QStringLiteral("C1"));
  ASSERT_TRUE(otras);
  // The default register of workstations without one is a register too.
  EXPECT_EQ(*otras, (QStringList{QStringLiteral("C2"), QStringLiteral("DEF")}));
}

// A sale's payment shows the sale and its first line, an annulled sale its
// total, a sale without lines the plain caption; the customer is the sale's.
TEST_P(Lista, ElConceptoDeUnPagoDeVentaEsLaVentaYSuPrimeraLinea) {
  sql("INSERT INTO Items (idItem, Descripcion) VALUES ('T1', 'TORNILLO')");
  sql("INSERT INTO Items (idItem, Descripcion) VALUES ('T2', 'TUERCA')");
  struct Caso {
    bool anulada;
    bool conLineas;
    const char* concepto;
  };
  const Caso casos[] = {
      {false, true, "VTA/DEV %1: TORNILLO"},
      {true, true, "VTA/DEV %1: *** A N U L A D A: Monto: 00124"},
      {false, false, "VTA, DEVOL."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.concepto);
    sql(QStringLiteral("INSERT INTO Ventas (idCliente, Anulado, GranTotal) VALUES ('DEF', %1, 123.6)")
            .arg(c.anulada ? 1 : 0));
    const qint32 venta = valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
    if (c.conLineas)
      for (const char* item : {"T1", "T2"})
        sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idItem, idVenta) VALUES ('%1', %2)")
                .arg(QLatin1String(item))
                .arg(venta));
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idCompania, idSedeCompania, Monto, "
                       "idVenta) VALUES ('C1', NULL, 'DEF', 'DEF', 10, %1)")
            .arg(venta));
    const auto l = ListaMovimientosCaja(db_, sesion_).Leer(ListaMovimientosCaja::Alcance::UnaCaja, "C1");
    ASSERT_TRUE(l);
    ASSERT_FALSE(l->filas.empty());
    EXPECT_EQ(l->filas[0].Concepto, QString::fromLatin1(c.concepto).arg(venta, 5, 10, QLatin1Char('0')));
    EXPECT_EQ(l->filas[0].Cliente, QStringLiteral("DEF"));
  }
}

// The one filter of the lists, counts and reports: what it takes and how it
// describes it, for each way of asking.
TEST_P(Lista, ElFiltroDescribeLoQueToma) {
  const qint32 j = jornada("C1", false);
  const qint32 estampado = mov({.monto = "500", .jornada = j});
  mov({.operacion = "CIERRE", .monto = "0", .jornada = j});
  const qint32 nuevo = mov({.monto = "10"});
  const qint32 otra = mov({.caja = "C2", .monto = "20"});
  mov({.monto = "7", .anulado = true});
  using P = ListaMovimientosCaja::PedidoFiltro;
  using A = ListaMovimientosCaja::Alcance;
  struct Caso {
    const char* nombre;
    P pedido;
    std::vector<qint32> ids;
    QString descripcion;
  };
  const QString desdeCierre = QStringLiteral(", Mostrando todos los movimientos a partir del último cierre.");
  P extra{.idCaja = QStringLiteral("C1"),
          .condicionExtra = QStringLiteral("m.Monto >= ?"),
          .valoresExtra = {100},
          .descripcionExtra = QStringLiteral("grandes")};
  const Caso casos[] = {
      {"esta caja", P{.idCaja = QStringLiteral("C1")}, {nuevo}, QStringLiteral("Esta caja (C1)") + desdeCierre},
      {"otra caja",
       P{.idCaja = QStringLiteral("C2"), .cajaEstacion = false},
       {otra},
       QStringLiteral("Caja: C2") + desdeCierre},
      {"todas", P{.alcance = A::Todas}, {otra, nuevo}, QStringLiteral("Todas las cajas.")},
      // The extra condition replaces the bound of the closing.
      {"extra", extra, {estampado}, QStringLiteral("Esta caja (C1), grandes.")},
      {"jornada", P{.idCaja = QStringLiteral("C2"), .idJornada = j}, {estampado + 1, estampado}, QString()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto l = ListaMovimientosCaja(db_, sesion_).Leer(c.pedido);
    ASSERT_TRUE(l);
    EXPECT_EQ(ids(*l), c.ids);
    if (c.pedido.idJornada > 0)
      EXPECT_TRUE(l->descripcion.startsWith(QStringLiteral("Jornada del "))) << l->descripcion.toStdString();
    else
      EXPECT_EQ(l->descripcion, c.descripcion);
  }
  ListaMovimientosCaja::PedidoFiltro conAnd{.idCaja = QStringLiteral("C1"), .conAnd = true};
  EXPECT_TRUE(
      ListaMovimientosCaja(db_, sesion_).ConstruirFiltro(conAnd).condicion.startsWith(QStringLiteral(" AND (")));
}

VELMORA_EN_CADA_MOTOR(Lista);

}  // namespace
