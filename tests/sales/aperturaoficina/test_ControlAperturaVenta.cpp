// The one open check of the office selling windows on each engine: every
// kind of stored sale against both windows, with and without the review
// right, reached by each path of the sales window; the restricted window;
// the reopen after a save.
#include <gtest/gtest.h>

#include <set>

#include "PruebaAperturaOficina.h"
#include "backoffice/AperturaVentaOficina.h"
#include "backoffice/ControlAperturaVenta.h"

namespace {

using R = ControlAperturaVenta::Resultado;
using V = ControlAperturaVenta::Ventana;

struct Caso {
  const char* nombre;
  PruebaAperturaOficina::Venta venta;
  R ventaSinRevisar;  // sales window without the review right
  R ventaConRevisar;  // sales window with it
  R documento;        // document-by-totals window
};

const Caso kCasos[] = {
    {"own on hold", {.borrador = true, .realizada = false}, R::Permitida, R::Permitida, R::OtraVentana},
    {"own waiting for validation", {.realizada = false}, R::SinPermiso, R::Permitida, R::OtraVentana},
    {"own validated", {}, R::SinPermiso, R::Permitida, R::OtraVentana},
    {"own point of sale", {.puntoDeVenta = true}, R::PuntoDeVenta, R::PuntoDeVenta, R::PuntoDeVenta},
    {"own point of sale on hold", {.borrador = true, .realizada = false, .puntoDeVenta = true}, R::PuntoDeVenta,
     R::PuntoDeVenta, R::PuntoDeVenta},
    {"own by totals", {.esNota = true}, R::OtraVentana, R::OtraVentana, R::Permitida},
    {"own by totals on credit", {.esNota = true, .origenCuenta = "VENTA"}, R::OtraVentana, R::OtraVentana,
     R::Permitida},
    {"own credit note by totals", {.esNota = true, .granTotal = "-100", .origenCuenta = "NCVENTA"}, R::OtraVentana,
     R::OtraVentana, R::Permitida},
    // A debit or credit note of the accounts that changes an invoice: its
    // document is issued in the sales window.
    {"own fiscal debit note of the accounts", {.esNota = true, .origenCuenta = "NDVENTA", .renglon = true},
     R::SinPermiso, R::Permitida, R::OtraVentana},
    {"own fiscal credit note of the accounts",
     {.esNota = true, .granTotal = "-100", .origenCuenta = "NCVENTA", .renglon = true}, R::SinPermiso, R::Permitida,
     R::OtraVentana},
    {"other branch on hold", {.sede = "S2", .borrador = true, .realizada = false}, R::FueraDeAlcance,
     R::FueraDeAlcance, R::FueraDeAlcance},
    {"other branch validated", {.sede = "S2"}, R::FueraDeAlcance, R::FueraDeAlcance, R::FueraDeAlcance},
    {"other branch by totals", {.sede = "S2", .esNota = true}, R::FueraDeAlcance, R::FueraDeAlcance,
     R::FueraDeAlcance},
    {"other company on hold", {.compania = "OTRA", .borrador = true, .realizada = false}, R::FueraDeAlcance,
     R::FueraDeAlcance, R::FueraDeAlcance},
    {"other company by totals", {.compania = "OTRA", .esNota = true}, R::FueraDeAlcance, R::FueraDeAlcance,
     R::FueraDeAlcance},
};

// The ways the sales window reaches a sale: a typed number (also " " plus a
// number, the navigation, the model's reopen), a scanned barcode, and the
// rows of its lists (F12 on hold, F5 without invoice, all, by customer, by
// purchase order, by document number).
struct Camino {
  const char* nombre;
  qint32 modo;
};
const Camino kCaminos[] = {{"number", -1}, {"barcode", 5},  {"F12", 0},   {"F5", 4},     {"all", 3},
                           {"customer", 16}, {"order", 17}, {"invoices", 10}, {"invoice number", 22}};

class ControlApertura : public PruebaAperturaOficina {
 protected:
  // The window's dialogs answering with sale `id` wherever a sale is chosen.
  AperturaVentaOficina::Dialogos Dialogos(qint32 id) {
    AperturaVentaOficina::Dialogos d;
    d.pedirNumero = [](const QString&, qint32, qint64& n) {
      n = 1;
      return true;
    };
    d.buscarCliente = [] { return QStringLiteral("C1"); };
    d.leerCodigoBarras = [id] { return qint64{id}; };
    d.buscar = [this, id](const QString&, const QString&, const QString&, qint32) {
      ++listas;
      return QString::number(id);
    };
    d.avisar = [this](const QString& texto, const QString&) { avisos.push_back(texto); };
    return d;
  }
  int listas = 0;
  std::vector<QString> avisos;
};

TEST_P(ControlApertura, EveryKindOfSaleAgainstBothWindowsAndTheReviewRight) {
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.nombre);
    const qint32 id = venta(c.venta);
    for (const bool revisar : {false, true}) {
      ControlAperturaVenta control(db_, QStringLiteral("DEF"), QStringLiteral("DEF"), V::Venta,
                                   [revisar](qint32 p) { return revisar && p == 408; });
      EXPECT_EQ(control.Verificar(id), revisar ? c.ventaConRevisar : c.ventaSinRevisar) << "review " << revisar;
    }
    // The document window needs no review right.
    ControlAperturaVenta documentos(db_, QStringLiteral("DEF"), QStringLiteral("DEF"), V::DocumentoPorTotales,
                                    [](qint32) { return false; });
    EXPECT_EQ(documentos.Verificar(id), c.documento);
  }
}

TEST_P(ControlApertura, EveryPathOfTheSalesWindowOpensOnlyWhatTheCheckAllows) {
  for (const Caso& c : kCasos) {
    const qint32 id = venta(c.venta);
    for (const bool revisar : {false, true}) {
      ControlAperturaVenta control(db_, QStringLiteral("DEF"), QStringLiteral("DEF"), V::Venta,
                                   [revisar](qint32 p) { return revisar && p == 408; });
      for (const Camino& k : kCaminos) {
        SCOPED_TRACE(std::string(c.nombre) + ", " + k.nombre + (revisar ? ", review" : ""));
        listas = 0;
        avisos.clear();
        AperturaVentaOficina apertura(db_, control, Dialogos(id), {});
        const qint32 abierta = apertura.Elegir(k.modo, id);
        const R esperado = revisar ? c.ventaConRevisar : c.ventaSinRevisar;
        // Without the review right no list of finished sales is offered
        // (F12's list of sales on hold is).
        const bool listaNegada = !revisar && k.modo != -1 && k.modo != 5 && k.modo != 0;
        if (listaNegada) {
          EXPECT_EQ(abierta, 0);
          EXPECT_EQ(listas, 0);
          EXPECT_EQ(apertura.UltimoResultado(), R::SinPermiso);
        } else {
          EXPECT_EQ(apertura.UltimoResultado(), esperado);
          EXPECT_EQ(abierta, esperado == R::Permitida ? id : 0);
        }
        // A refusal is always told, never silent.
        EXPECT_EQ(avisos.empty(), abierta != 0);
      }
    }
  }
}

TEST_P(ControlApertura, ABarcodeOfAnotherBranchGetsTheCountersWordsAndUnknownOnesToo) {
  const qint32 otra = venta({.sede = "S2"});
  ControlAperturaVenta control(db_, QStringLiteral("DEF"), QStringLiteral("DEF"), V::Venta, [](qint32) { return true; });
  for (const qint64 leido : {qint64{otra}, qint64{999999}, qint64{5000000000}}) {
    avisos.clear();
    auto d = Dialogos(0);
    d.leerCodigoBarras = [leido] { return leido; };
    AperturaVentaOficina apertura(db_, control, d, {});
    EXPECT_EQ(apertura.Elegir(5, -1), 0);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos.front(), AperturaVentaOficina::MensajeCodigoBarras());
  }
}

TEST_P(ControlApertura, TheRestrictedWindowOpensNothingButTheReopenAfterItsSave) {
  const qint32 propia = venta({});
  const qint32 otra = venta({.compania = "OTRA"});
  ControlAperturaVenta control(db_, QStringLiteral("DEF"), QStringLiteral("DEF"), V::Venta, [](qint32) { return true; });
  control.Restringir(true);
  for (const Camino& k : kCaminos) {
    SCOPED_TRACE(k.nombre);
    listas = 0;
    AperturaVentaOficina apertura(db_, control, Dialogos(propia), {});
    EXPECT_EQ(apertura.Elegir(k.modo, propia), 0);
    EXPECT_EQ(apertura.UltimoResultado(), R::Restringida);
    EXPECT_EQ(listas, 0);
  }
  AperturaVentaOficina apertura(db_, control, Dialogos(propia), {});
  EXPECT_EQ(apertura.Elegir(-1, propia, true), propia);
  // The reopen is of the window's own sale: it never reaches another one.
  EXPECT_EQ(apertura.Elegir(-1, otra, true), 0);
  EXPECT_EQ(apertura.UltimoResultado(), R::FueraDeAlcance);
}

TEST_P(ControlApertura, TheReopenAfterASavePassesWithoutTheReviewRight) {
  // The sale just validated is no longer on hold.
  const qint32 id = venta({});
  ControlAperturaVenta control(db_, QStringLiteral("DEF"), QStringLiteral("DEF"), V::Venta,
                               [](qint32) { return false; });
  AperturaVentaOficina apertura(db_, control, Dialogos(id), {});
  EXPECT_EQ(apertura.Elegir(-1, id), 0);
  EXPECT_EQ(apertura.Elegir(-1, id, true), id);
  EXPECT_EQ(control.Verificar(id + 100, true), R::NoEncontrada);
}

TEST_P(ControlApertura, ASaleThatIsNotThereOnlyBeepsUnlessItWasScanned) {
  ControlAperturaVenta control(db_, QStringLiteral("DEF"), QStringLiteral("DEF"), V::Venta, [](qint32) { return true; });
  for (const qint32 modo : {-1, 3, 5}) {
    SCOPED_TRACE(modo);
    avisos.clear();
    AperturaVentaOficina apertura(db_, control, Dialogos(424242), {});
    EXPECT_EQ(apertura.Elegir(modo, 424242), 0);
    EXPECT_EQ(apertura.UltimoResultado(), R::NoEncontrada);
    EXPECT_EQ(avisos.size(), modo == 5 ? 1u : 0u);
  }
}

TEST_P(ControlApertura, SeparatorsUnknownModesAndTheEmptyNumberOpenNothingSilently) {
  const qint32 id = venta({});
  ControlAperturaVenta control(db_, QStringLiteral("DEF"), QStringLiteral("DEF"), V::Venta, [](qint32) { return true; });
  AperturaVentaOficina apertura(db_, control, Dialogos(id), {});
  for (const qint32 modo : {2, 6, 9, 15, 18, 19, 25, 99, -2}) {
    SCOPED_TRACE(modo);
    EXPECT_EQ(apertura.Elegir(modo, id), 0);
  }
  EXPECT_EQ(apertura.Elegir(-1, -1), 0);
  EXPECT_EQ(listas, 0);
  EXPECT_TRUE(avisos.empty());
}

TEST_P(ControlApertura, AQuoteInTheCompanyCodeStaysACodeInTheListFilter) {
  sql("INSERT INTO Companias (idCompania, Descripcion) VALUES ('O''H', 'X')");
  sql("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) SELECT 'O''H', 'DEF', Inv FROM CompaniasSede "
      "WHERE idCompania = 'DEF' AND idCompaniaSede = 'DEF'");
  const qint32 id = venta({.compania = "O''H"});
  venta({});
  ControlAperturaVenta control(db_, QStringLiteral("O'H"), QStringLiteral("DEF"), V::Venta, [](qint32) { return true; });
  EXPECT_EQ(control.Verificar(id), R::Permitida);
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT V.idVenta FROM Ventas V") + control.FiltroLista(db_.Sintaxis())))
      << q.lastError().text().toStdString();
  std::set<int> ids;
  while (q.next()) ids.insert(q.value(0).toInt());
  EXPECT_EQ(ids, std::set<int>{id});
}

VELMORA_EN_CADA_MOTOR(ControlApertura);

}  // namespace
