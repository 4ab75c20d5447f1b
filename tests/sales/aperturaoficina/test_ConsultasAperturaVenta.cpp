// The review lists of the sales window run on each engine: what each mode
// lists of one branch's sales, the clean-up of draft marks before the
// sales on hold, and the prompts that stop a list.
#include <gtest/gtest.h>

#include <set>

#include "PruebaAperturaOficina.h"
#include "backoffice/AperturaVentaOficina.h"
#include "backoffice/ControlAperturaVenta.h"

namespace {

using Ids = std::multiset<int>;

class ListasApertura : public PruebaAperturaOficina {
 protected:
  void SetUp() override {
    PruebaAperturaOficina::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    control_ = std::make_unique<ControlAperturaVenta>(db_, QStringLiteral("DEF"), QStringLiteral("DEF"),
                                                      ControlAperturaVenta::Ventana::Venta,
                                                      [](qint32) { return true; });
  }
  // The rows a mode lists (its first column), none chosen.
  Ids Lista(qint32 modo, qint64 numero = 1, bool aceptar = true, const QString& cliente = {}) {
    AperturaVentaOficina::Dialogos d;
    d.pedirNumero = [numero, aceptar](const QString&, qint32, qint64& n) {
      n = numero;
      return aceptar;
    };
    d.buscarCliente = [cliente] { return cliente; };
    d.buscar = [this](const QString& sql, const QString& t, const QString&, qint32 limite) {
      titulo = t;
      ultimoLimite = limite;
      ++listas;
      QSqlQuery q(db());
      const QString texto = limite > 0 ? db_.Sintaxis().LimitarRegistrosSQL(limite, sql) : sql;
      EXPECT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
      filas.clear();
      while (q.next()) filas.insert(q.value(0).toInt());
      return QString();
    };
    filas.clear();
    AperturaVentaOficina a(db_, *control_, d, {});
    EXPECT_EQ(a.Elegir(modo, -1), 0);
    return filas;
  }
  std::unique_ptr<ControlAperturaVenta> control_;
  Ids filas;
  QString titulo;
  qint32 ultimoLimite = -1;
  int listas = 0;
};

TEST_P(ListasApertura, EachModeListsItsSalesOfTheSelectedBranchOnlyOnce) {
  const int espera = venta({.borrador = true, .realizada = false});
  const int porValidar = venta({.realizada = false});
  const int factura = venta({.cliente = "C2", .documentoCompra = "OC-1234"});
  const int dosFacturas = venta({});
  const int soloNotaCredito = venta({});
  const int sinDocumento = venta({.documentoCompra = "B2B-77"});
  const int anulada = venta({.anulado = true});
  const int devolucion = venta({.granTotal = "-50"});
  documento(factura, 0, 7);
  documento(dosFacturas, 0, 8);
  documento(dosFacturas, 0, 9, "B");
  documento(soloNotaCredito, 6, 3);
  documento(anulada, 0, 10);
  documento(devolucion, 6, 4);
  // None of these ever appears: another branch, another company, a
  // point-of-sale sale, a document by totals, each with an invoice.
  // The same number in other series, so the search by number meets them.
  const char* series[] = {"P", "Q", "R", "S", "T"};
  int serie = 0;
  for (const Venta& v : {Venta{.sede = "S2"}, Venta{.compania = "OTRA"}, Venta{.puntoDeVenta = true},
                         Venta{.esNota = true}, Venta{.sede = "S2", .borrador = true, .realizada = false}})
    documento(venta(v), 0, 7, series[serie++]);
  // A document row without a sale must not empty the list of sales
  // without an invoice.
  documento(0, 0, 99);

  const Ids realizadas{factura, dosFacturas, soloNotaCredito, sinDocumento, anulada, devolucion};
  struct Fila {
    const char* nombre;
    qint32 modo;
    qint64 numero;
    Ids esperado;
  } const filasEsperadas[] = {
      {"on hold", 0, 0, {espera}},
      {"waiting for validation", 1, 0, {porValidar}},
      {"all valid", 3, 0, realizadas},
      {"without invoice nor credit note", 4, 0, {sinDocumento}},
      {"annulled", 7, 0, {anulada}},
      {"returns", 8, 0, {devolucion}},
      {"invoices", 10, 0, {factura, dosFacturas, dosFacturas, anulada}},
      {"credit notes", 11, 0, {soloNotaCredito, devolucion}},
      {"delivery notes", 12, 0, {}},
      {"by purchase order containing 12", 17, 12, {factura}},
      {"with any purchase order", 17, 0, {factura, sinDocumento}},
      {"invoice number 7", 22, 7, {factura}},
      {"invoice number 9", 22, 9, {dosFacturas}},
      {"credit note number 3", 24, 3, {soloNotaCredito}},
      {"quote number 7", 20, 7, {}},
  };
  for (const Fila& f : filasEsperadas) {
    SCOPED_TRACE(f.nombre);
    EXPECT_EQ(Lista(f.modo, f.numero), f.esperado);
  }
  EXPECT_EQ(Lista(16, 0, true, QStringLiteral("C2")), Ids{factura});
  // A cancelled customer search lists every customer's sales.
  EXPECT_EQ(Lista(16, 0, true, QString()), realizadas);
}

TEST_P(ListasApertura, AnInvoiceNumberIssuedTwiceInTheBranchListsBothSalesOnceEach) {
  const int a = venta({});
  const int b = venta({});
  documento(a, 0, 5, "A");
  documento(b, 0, 5, "B");
  documento(a, 0, 5, "C");
  EXPECT_EQ(Lista(22, 5), (Ids{a, b}));
  EXPECT_EQ(ultimoLimite, 0);  // by number: no row limit
  EXPECT_EQ(Lista(22, 5000000000LL), Ids{});
}

TEST_P(ListasApertura, ACancelledNumberPromptListsNothing) {
  venta({.documentoCompra = "X1"});
  for (const qint32 modo : {17, 20, 21, 22, 23, 24}) {
    SCOPED_TRACE(modo);
    listas = 0;
    Lista(modo, 1, false);
    EXPECT_EQ(listas, 0);
  }
}

TEST_P(ListasApertura, OnHoldFirstClearsTheMarkOfFinishedSalesOfThisBranchOnly) {
  const int ambas = venta({.borrador = true, .realizada = true});
  const int otraSede = venta({.sede = "S2", .borrador = true, .realizada = true});
  const int otraCompania = venta({.compania = "OTRA", .borrador = true, .realizada = true});
  const int espera = venta({.borrador = true, .realizada = false});
  const qint64 antes = sello(ambas);
  EXPECT_EQ(Lista(0), Ids{espera});
  EXPECT_EQ(titulo, QStringLiteral("Abrir Ventas en Espera:"));
  EXPECT_EQ(ultimoLimite, 2500);
  EXPECT_EQ(valor(QStringLiteral("SELECT Borrador FROM Ventas WHERE idVenta = %1").arg(ambas)).toInt(), 0);
  // The corrected sale takes a new stamp: a window holding it sees it.
  EXPECT_EQ(sello(ambas), antes + 1);
  EXPECT_TRUE(Lista(3).count(ambas));
  for (const int ajena : {otraSede, otraCompania}) {
    EXPECT_EQ(valor(QStringLiteral("SELECT Borrador FROM Ventas WHERE idVenta = %1").arg(ajena)).toInt(), 1);
    EXPECT_EQ(sello(ajena), 0);
  }
  EXPECT_EQ(sello(espera), 0);
}

VELMORA_EN_CADA_MOTOR(ListasApertura);

}  // namespace
