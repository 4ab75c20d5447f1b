// The goods documents linked to a purchase, on each engine: what the list
// and the candidates show across companies, branches and kinds, attaching
// and removing (the purchase's receipt and exit after each), a failure at
// each write, and two stations starting purchases from one receipt.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "DocumentoEntradaSalida.h"
#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaEnlacesCompra.h"
#include "PruebaTiendaMercancia.h"
#include "compras/ClasificacionCompra.h"
#include "entradas/PosteoEntradaSalida.h"
#include "compras/EnlacesCompraInventario.h"
#include "compras/ImpuestosEntradaCompra.h"
#include "compras/RegistroCompra.h"

namespace {

// Drives the purchase-to-goods-document link engine against a real database and checks the rows
// left in the link table and in the purchase itself. This fixture builds engines from the session
// it holds, and two further fixtures derive from it: one saves whole purchases from a receipt, the
// other posts new goods documents for a saved purchase. Tests create purchases and documents, call
// the engine, then compare enlaces (document:kind, with 0 a receipt and 1 an exit) and
// entradaSalida (receipt,exit, with - for none). A test that changes sesion_ builds a new engine
// afterwards.
class Enlaces : public PruebaEnlacesCompra {
 protected:
  // The hook fallar gets the name of each step about to run; returning true lets the step go on
  // and false makes it fail. The esServidorWeb lambda reads servidorWeb_ through this when it is
  // called, so an engine must not outlive the fixture.
  EnlacesCompraInventario motor(std::function<bool(const char*)> fallar = {}) {
    EnlacesCompraInventario::Opciones o;
    o.sesion = sesion_;
    o.esServidorWeb = [this] { return servidorWeb_; };
    o.fallar = std::move(fallar);
    return EnlacesCompraInventario(db_, o);
  }
  // Keeps the order of the list, so comparing the text checks the sorting as well as the contents.
  // An empty list gives an empty text.
  static QString ids(const QList<EnlacesCompraInventario::Documento>& l) {
    QStringList t;
    for (const auto& d : l) t << QString::number(d.id);
    return t.join(QLatin1Char(' '));
  }
  bool servidorWeb_ = false;
};

// A link shows in the list when it belongs to the purchase asked for, has the kind asked for, and
// the purchase is of the session's company and branch. Each link below would break the expected
// list if one of those conditions were dropped.
TEST_P(Enlaces, LaListaMuestraLosDocumentosDeSuClaseYDeSuCompania) {
  const qint32 r1 = documento({.documento = "F-1", .pedido = "77"});
  const qint32 r2 = documento({.documento = "F-2"});
  const qint32 s1 = documento({.documento = "D-1"}, true);
  const qint32 factura = compra(), nota = compra("P01", "C1", "S1", -50), otra = compra();
  enlace(factura, r1, 0);
  enlace(factura, r2, 0);
  enlace(factura, s1, 1);  // an exit linked by mistake: not a receipt
  enlace(nota, s1, 1);
  // r1 now hangs from two purchases. The list of factura must still show it once, so the links
  // have to be filtered by purchase and not just by document.
  enlace(otra, r1, 0);
  auto e = motor();
  QList<EnlacesCompraInventario::Documento> l;
  ASSERT_TRUE(e.LlenarListaMovimientosAnexos(factura, false, l)) << e.Motivo().toStdString();
  EXPECT_EQ(ids(l), QStringLiteral("%1 %2").arg(r1).arg(r2));
  EXPECT_EQ(l[0].documento, QStringLiteral("F-1"));
  EXPECT_EQ(l[0].pedido, QStringLiteral("77"));
  EXPECT_EQ(l[0].monto, Monto(116));
  EXPECT_EQ(l[0].fecha, QDateTime(QDate(2026, 5, 20), QTime(9, 0)));
  // The second argument picks the kind: true asks for exits, as for a credit note, and false for
  // receipts.
  ASSERT_TRUE(e.LlenarListaMovimientosAnexos(nota, true, l));
  EXPECT_EQ(ids(l), QString::number(s1));
  // The same purchase seen from another branch or company shows nothing.
  for (const char* sede : {"S2"}) {
    sesion_.idSedeCompania = QString::fromLatin1(sede);
    auto fuera = motor();
    ASSERT_TRUE(fuera.LlenarListaMovimientosAnexos(factura, false, l));
    EXPECT_TRUE(l.isEmpty());
  }
  // The branch goes back to S1 so that the company is the one thing that differs from the session
  // that saw the documents.
  sesion_.idCompania = QStringLiteral("C2");
  sesion_.idSedeCompania = QStringLiteral("S1");
  auto otraCompania = motor();
  ASSERT_TRUE(otraCompania.LlenarListaMovimientosAnexos(factura, false, l));
  EXPECT_TRUE(l.isEmpty());
}

// One receipt is fully eligible, then each of the next six breaks a single condition: not posted,
// annulled, taken by a web point, another supplier, another branch, another company. If the engine
// lost one of these filters, that receipt would turn up in the "every candidate" row.
TEST_P(Enlaces, LosCandidatosSonLosPosteadosVigentesDelProveedorCompaniaYSede) {
  const qint32 si = documento({.documento = "45", .pedido = "9"});
  documento({.documento = "46", .posteado = false});
  documento({.documento = "47", .anulado = true});
  documento({.documento = "48", .puntoWeb = "TIENDA"});
  documento({.proveedor = "P02", .documento = "49"});
  documento({.sede = "S2", .documento = "50"});
  documento({.compania = "C2", .documento = "51"});
  const qint32 ciento = documento({.documento = "145", .pedido = "1045"});
  const qint32 guion = documento({.documento = "A-45"});
  // 450 contains 45 but does not end in it, so it tells a match on the ending from a match
  // anywhere. Its id is not kept; the table below writes it as guion + 1, which relies on ids
  // being handed out one after another.
  documento({.documento = "450", .pedido = "450"});
  const qint32 factura = compra(), otra = compra();
  enlace(otra, ciento, 0);  // linked elsewhere: still offered
  // An exit with the same number as the first receipt: it must stay out of the receipt searches
  // and be the one result for the credit note.
  const qint32 salida = documento({.documento = "45"}, true);
  auto e = motor();
  using B = EnlacesCompraInventario::Busqueda;
  // Searching 45 by document finds 45, 145 and A-45. Searching 45 by order finds just the receipt
  // whose order is 1045, since the first one has order 9 and the last has 450.
  const struct {
    const char* caso;
    bool nota;
    B busqueda;
    qint32 numero;
    QString esperados;
  } casos[] = {
      {"every candidate", false, B::ListadoCompleto, 0, QStringLiteral("%1 %2 %3 %4").arg(si).arg(ciento).arg(guion).arg(guion + 1)},
      {"documents ending in 45", false, B::PorDocumento, 45, QStringLiteral("%1 %2 %3").arg(si).arg(ciento).arg(guion)},
      {"a document number of 0 refines nothing", false, B::PorDocumento, 0,
       QStringLiteral("%1 %2 %3 %4").arg(si).arg(ciento).arg(guion).arg(guion + 1)},
      {"orders ending in 45", false, B::PorPedido, 45, QString::number(ciento)},
      {"no choice: nothing", false, B::Ninguna, 0, QString()},
      {"a credit note: the exits", true, B::ListadoCompleto, 0, QString::number(salida)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    QList<EnlacesCompraInventario::Documento> l;
    // The purchase passed is the invoice in each row, even the credit note one, so it is the nota
    // flag that chooses between receipts and exits.
    ASSERT_TRUE(e.CandidatosAnexar(factura, c.nota, c.busqueda, c.numero, l)) << e.Motivo().toStdString();
    EXPECT_EQ(ids(l), c.esperados);
  }
  // The web-exchange server sees them newest first.
  sql(QStringLiteral("UPDATE IngresoMercancia SET FechaCreacion = '2026-05-01 08:00:00' WHERE idIngreso = %1").arg(ciento));
  // By id, ciento would come second of the three matches. With its date moved back to 1 May it has
  // to come last once the order is newest first, so checking the last position is enough to tell
  // the two orders apart.
  servidorWeb_ = true;
  auto servidor = motor();
  QList<EnlacesCompraInventario::Documento> l;
  ASSERT_TRUE(servidor.CandidatosAnexar(factura, false, B::PorDocumento, 45, l));
  EXPECT_EQ(ids(l).split(QLatin1Char(' ')).last(), QString::number(ciento));
  // A purchase of another branch has no candidates here.
  const qint32 deS2 = compra("P01", "C1", "S2");
  ASSERT_TRUE(e.CandidatosAnexar(deS2, false, B::ListadoCompleto, 0, l));
  EXPECT_TRUE(l.isEmpty());
}

// Attaching writes two things that must agree: the link row, and the purchase's own receipt or
// exit column, which points to the document attached last.
TEST_P(Enlaces, AnexarEnlazaYHaceDelDocumentoElUltimo) {
  const qint32 r1 = documento({}), r2 = documento({});
  const qint32 s1 = documento({}, true);
  const qint32 factura = compra(), nota = compra("P01", "C1", "S1", -50);
  // A leftover exit number is planted on the invoice. Attaching a receipt must clear it, because
  // the invoice has no link of kind 1; hence the - expected after the comma.
  sql(QStringLiteral("UPDATE Compras SET idSalida = 3 WHERE idCompra = %1").arg(factura));
  auto e = motor();
  ASSERT_TRUE(e.AnexarExistente(factura, false, r2)) << e.Motivo().toStdString();
  EXPECT_EQ(entradaSalida(factura), QStringLiteral("%1,-").arg(r2));
  // r1 has the lower id but is attached second, and the purchase must now point to it. The latest
  // is therefore the one just attached, not the one with the highest number.
  ASSERT_TRUE(e.AnexarExistente(factura, false, r1));
  EXPECT_EQ(entradaSalida(factura), QStringLiteral("%1,-").arg(r1));
  EXPECT_EQ(enlaces(factura), QStringLiteral("%1:0 %2:0").arg(r1).arg(r2));
  ASSERT_TRUE(e.AnexarExistente(nota, true, s1));
  EXPECT_EQ(entradaSalida(nota), QStringLiteral("-,%1").arg(s1));
  EXPECT_EQ(enlaces(nota), QStringLiteral("%1:1").arg(s1));
}

// Attaching checks the document again instead of trusting that the caller took it from the
// candidate list. Each refusal gives the same text, so the engine does not say which condition
// failed.
TEST_P(Enlaces, AnexarLoQueNoEsCandidatoSeRechazaSinTocarNada) {
  const qint32 bueno = documento({});
  const qint32 anulado = documento({.anulado = true});
  const qint32 ajeno = documento({.proveedor = "P02"});
  const qint32 otraSede = documento({.sede = "S2"});
  const qint32 factura = compra();
  auto e = motor();
  // This first attachment must succeed: it makes the "same receipt twice" row a true duplicate and
  // gives the final checks a state that the refusals could spoil.
  ASSERT_TRUE(e.AnexarExistente(factura, false, bueno));
  const struct {
    const char* caso;
    qint32 compra;
    qint32 documento;
  } casos[] = {{"the same receipt twice", factura, bueno},
               {"an annulled receipt", factura, anulado},
               {"another supplier's", factura, ajeno},
               {"another branch's", factura, otraSede},
               {"a receipt that does not exist", factura, 999},
               {"a purchase of another branch", compra("P01", "C1", "S2"), bueno}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_FALSE(e.AnexarExistente(c.compra, false, c.documento));
    EXPECT_EQ(e.Motivo(), EnlacesCompraInventario::TextoNoSePuedeAgregar());
    // A refusal must close the transaction it opened. One left open would enclose the work of the
    // next row on this same connection.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
  EXPECT_EQ(enlaces(factura), QStringLiteral("%1:0").arg(bueno));
  EXPECT_EQ(entradaSalida(factura), QStringLiteral("%1,-").arg(bueno));
  // Counts the whole table, so it also proves that nothing was linked to the purchase of S2, which
  // the checks on factura would not see.
  EXPECT_EQ(cuantos(QStringLiteral("ComprasInventario")), 1);
}

// After removing a link the engine works out both columns of the purchase from the links that
// remain, each kind on its own. With receipts 5 and 9, removing 9 gives 5,- and removing 5 gives
// 9,-.
TEST_P(Enlaces, QuitarDejaElUltimoQueQuedaDeCadaClaseONada) {
  const qint32 factura = compra();
  // The last two rows use number 7 as both a receipt and an exit. Receipts and exits are numbered
  // apart, so a removal has to match the kind too, or it would take both links.
  const struct {
    const char* caso;
    std::vector<std::pair<qint32, int>> antes;  // (document, kind)
    bool nota;
    qint32 quitar;
    QString enlacesDespues;
    QString entradaSalidaDespues;
  } casos[] = {
      {"one of two receipts: the other stays the latest", {{5, 0}, {9, 0}}, false, 9, "5:0", "5,-"},
      {"the older of two: the newer stays", {{5, 0}, {9, 0}}, false, 5, "9:0", "9,-"},
      {"the only receipt: none", {{5, 0}}, false, 5, "", "-,-"},
      {"an exit of the same number leaves the receipt", {{7, 0}, {7, 1}}, true, 7, "7:0", "7,-"},
      {"a receipt of the same number leaves the exit", {{7, 0}, {7, 1}}, false, 7, "7:1", "-,7"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("DELETE FROM ComprasInventario"));
    // These numbers have no goods document behind them here; removal must work from the link rows
    // alone.
    for (const auto& [id, tipo] : c.antes) enlace(factura, id, tipo);
    // Both columns start at 1, a number that none of the rows links. Whatever the row expects, a
    // dash included, must then have been written by the removal and cannot be left over.
    sql(QStringLiteral("UPDATE Compras SET idEntrada = 1, idSalida = 1 WHERE idCompra = %1").arg(factura));
    auto e = motor();
    ASSERT_TRUE(e.QuitarEnlace(factura, c.nota, c.quitar)) << e.Motivo().toStdString();
    EXPECT_EQ(enlaces(factura), c.enlacesDespues);
    EXPECT_EQ(entradaSalida(factura), c.entradaSalidaDespues);
  }
}

// A link that is no longer there counts as a conflict with another station, not as a removal
// already done, so the caller learns that its list is out of date.
TEST_P(Enlaces, QuitarLoQueYaNoEstaEsUnConflictoYNoCambiaNada) {
  const qint32 factura = compra();
  enlace(factura, 5, 0);
  sql(QStringLiteral("UPDATE Compras SET idEntrada = 5 WHERE idCompra = %1").arg(factura));
  auto e = motor();
  // Document 6 was never linked to this purchase. The call must fail without touching the link of
  // document 5.
  EXPECT_FALSE(e.QuitarEnlace(factura, false, 6));
  EXPECT_EQ(e.Motivo(), EnlacesCompraInventario::TextoConflicto());
  EXPECT_FALSE(e.QuitarEnlace(factura, true, 5));  // the receipt is no exit
  // From another branch the purchase is not there to change.
  sesion_.idSedeCompania = QStringLiteral("S2");
  auto fuera = motor();
  EXPECT_FALSE(fuera.QuitarEnlace(factura, false, 5));
  EXPECT_EQ(enlaces(factura), QStringLiteral("5:0"));
  EXPECT_EQ(entradaSalida(factura), QStringLiteral("5,-"));
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

// Attaching and removing both pass through the three named steps: writing the link, updating the
// purchase, and committing. Whichever fails, the link and the purchase's columns must go back
// together, since a change to one alone would leave them in disagreement.
TEST_P(Enlaces, UnFalloEnCadaPasoDejaLosEnlacesComoEstaban) {
  for (const char* p : {"enlace", "compra", "confirmar"}) {
    SCOPED_TRACE(p);
    sql(QStringLiteral("DELETE FROM ComprasInventario"));
    sql(QStringLiteral("DELETE FROM Compras"));
    const qint32 factura = compra();
    const qint32 r = documento({});
    enlace(factura, 5, 0);
    sql(QStringLiteral("UPDATE Compras SET idEntrada = 5 WHERE idCompra = %1").arg(factura));
    // Returns false for the step under test and true for the others, so the steps before it really
    // run and there is something to undo.
    auto e = motor([&](const char* paso) { return QString::fromLatin1(paso) != QString::fromLatin1(p); });
    EXPECT_FALSE(e.AnexarExistente(factura, false, r));
    // Runs on the same engine and connection right after the failed attachment, so it also needs
    // that failure to have left them usable.
    EXPECT_FALSE(e.QuitarEnlace(factura, false, 5));
    EXPECT_EQ(enlaces(factura), QStringLiteral("5:0"));
    EXPECT_EQ(entradaSalida(factura), QStringLiteral("5,-"));
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

// Starting a purchase is stricter than attaching: a receipt already linked as a receipt to some
// purchase is not free, while the candidate list for attaching still offers it.
TEST_P(Enlaces, SoloLasEntradasPosteadasVigentesYLibresInicianUnaCompra) {
  const qint32 libre = documento({.documento = "F-9", .pedido = "P-9"});
  documento({.posteado = false});
  documento({.anulado = true});
  documento({.sede = "S2"});
  documento({.compania = "C2"});
  documento({.proveedor = "P02"});
  const qint32 tomada = documento({});
  const qint32 comoSalida = documento({});
  enlace(compra(), tomada, 0);
  enlace(compra(), comoSalida, 1);  // linked as an exit only: still free as a receipt
  auto e = motor();
  QList<EnlacesCompraInventario::Documento> l;
  ASSERT_TRUE(e.EntradasLibres(QStringLiteral("P01"), l)) << e.Motivo().toStdString();
  EXPECT_EQ(ids(l), QStringLiteral("%1 %2").arg(libre).arg(comoSalida));
  EnlacesCompraInventario::EntradaLibre d;
  // Reads the data used to fill in a new purchase, together with the receipt's version (rwvs),
  // which the save hands back later.
  ASSERT_TRUE(e.LeerEntradaLibre(libre, d));
  EXPECT_EQ(d.idProveedor, QStringLiteral("P01"));
  EXPECT_EQ(d.documento, QStringLiteral("F-9"));
  EXPECT_EQ(d.pedido, QStringLiteral("P-9"));
  EXPECT_EQ(d.control, QStringLiteral("CTL-1"));
  EXPECT_EQ(d.fechaDoc.date(), QDate(2026, 5, 18));
  EXPECT_EQ(d.diasVence, 30);
  // Reading checks again that the receipt is free, so one taken after the list was shown is
  // refused here with its own text.
  EXPECT_FALSE(e.LeerEntradaLibre(tomada, d));
  EXPECT_EQ(e.Motivo(), EnlacesCompraInventario::TextoEntradaTomada());
}

// Adds the step from a free receipt to a purchase ready to save, for the tests that run the whole
// posting.
class EnlacesPosteo : public Enlaces {
 protected:
  // Copies the supplier, the document and the receipt id; the date and the subtotal of 100 are
  // fixed. The purchase id is left unset, as it is the save that assigns it.
  RegistroCompra desde(const EnlacesCompraInventario::EntradaLibre& e) {
    RegistroCompra c;
    c.idProveedor = e.idProveedor;
    c.FechaCreacion = c.FechaFactura = QDateTime(QDate(2026, 6, 1), QTime(9, 0));
    c.Documento = e.documento;
    c.SubTotal = Monto(100);
    c.CreditoFiscal = true;
    c.idEntrada = e.idIngreso;
    return c;
  }
};

// Follows the order the save needs: read the free receipt, load its tax rates, then save with the
// version that was read. Purchase, link and account movement must all appear, and the receipt must
// stop being free.
TEST_P(EnlacesPosteo, UnaCompraDesdeUnaEntradaLaTomaYLaEnlaza) {
  const qint32 r = documento({.documento = "F-1"});
  auto e = motor();
  EnlacesCompraInventario::EntradaLibre d;
  ASSERT_TRUE(e.LeerEntradaLibre(r, d));
  ImpuestosEntradaCompra tasas;
  ASSERT_TRUE(tasas.Cargar(db_, r, QStringLiteral("P01"))) << tasas.Motivo().toStdString();
  // The payment mode is asked before anything is begun.
  int preguntas = 0;
  PosteoCompra::Opciones o = posteo();
  o.preguntarModo = [&] {
    ++preguntas;
    // Checked inside the callback, since that is the one moment when an open transaction would
    // show. Asking within one would hold its locks for as long as the user takes to answer.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    return PosteoCompra::CuentasPorPagar;
  };
  RegistroCompra c = desde(d);
  qint32 modo = 0, mov = 0;
  ASSERT_TRUE(e.GuardarCompraDesdeEntrada(o, c, &tasas, true, true, d.rwvs, modo, mov)) << e.Motivo().toStdString();
  EXPECT_EQ(preguntas, 1);
  EXPECT_EQ(modo, PosteoCompra::CuentasPorPagar);
  EXPECT_EQ(enlaces(c.idCompra), QStringLiteral("%1:0").arg(r));
  EXPECT_EQ(entradaSalida(c.idCompra), QStringLiteral("%1,-").arg(r));
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta WHERE idCuenta = 'CXPAGAR'")), 1);
  // Taken: neither offered nor taken again.
  QList<EnlacesCompraInventario::Documento> l;
  ASSERT_TRUE(e.EntradasLibres(QStringLiteral("P01"), l));
  EXPECT_TRUE(l.isEmpty());
  // A second purchase built from the same stale reading, as another window might still hold it.
  // Its document number is changed so that the receipt is what the two have in common.
  RegistroCompra otra = desde(d);
  otra.Documento = QStringLiteral("F-2");
  // Passes the version read plus one, so a receipt whose version rose by one with the first save
  // would still match. The refusal must come from the receipt being taken, which the text checked
  // next confirms.
  EXPECT_FALSE(e.GuardarCompraDesdeEntrada(o, otra, &tasas, true, false, d.rwvs + 1, modo, mov));
  EXPECT_EQ(e.Motivo(), EnlacesCompraInventario::TextoEntradaTomada());
  EXPECT_EQ(cuantos(QStringLiteral("Compras")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta")), 1);
}

// The version read with the receipt guards the save: if it no longer matches the row, the purchase
// was filled in from old data and nothing may be written.
TEST_P(EnlacesPosteo, UnaEntradaCambiadaDesdeQueSeLeyoNoSeToma) {
  const qint32 r = documento({.documento = "F-1"});
  auto e = motor();
  EnlacesCompraInventario::EntradaLibre d;
  ASSERT_TRUE(e.LeerEntradaLibre(r, d));
  // Stands for an edit by another station between the reading and the save. The receipt is still
  // free, so the version is the only sign that it changed.
  sql(QStringLiteral("UPDATE IngresoMercancia SET RWVS = RWVS + 1 WHERE idIngreso = %1").arg(r));
  ImpuestosEntradaCompra tasas;
  ASSERT_TRUE(tasas.Cargar(db_, r, QStringLiteral("P01")));
  RegistroCompra c = desde(d);
  qint32 modo = 0, mov = 0;
  EXPECT_FALSE(e.GuardarCompraDesdeEntrada(posteo(), c, &tasas, true, false, d.rwvs, modo, mov));
  // The caller's record must not keep an id after a failed save, or it would look like a purchase
  // that exists.
  EXPECT_EQ(c.idCompra, 0);
  EXPECT_EQ(cuantos(QStringLiteral("Compras")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("ComprasInventario")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta")), 0);
}

// Both stations read the receipt free; this one takes it and, before its
// commit, lets the other try: the other waits, then finds it taken and
// writes nothing.
TEST_P(EnlacesPosteo, DosEstacionesConLaMismaEntradaGuardanUnaSolaCompra) {
  const qint32 r = documento({.documento = "F-1"});
  auto e0 = motor();
  EnlacesCompraInventario::EntradaLibre d;
  ASSERT_TRUE(e0.LeerEntradaLibre(r, d));
  // Set by the other thread just before its save, so this one does not go on to its wait before
  // the other has got that far.
  std::atomic<bool> empezo{false};
  bool otraOk = true;
  QString otraMotivo;
  EstacionEnHilo otra;
  auto e = motor([&](const char* paso) {
    // At this step the first station has written its rows but not committed them, which is when
    // the second is most likely to be misled by still seeing the receipt as free.
    if (QString::fromLatin1(paso) == QStringLiteral("confirmar")) {
      // The second station works on its own connection, odb, with its own engine and rates.
      // Sharing db_ would put both saves in one session, and neither would wait for the other.
      otra.Lanzar(base(), [&](clsDB& odb) {
        EnlacesCompraInventario::Opciones oo;
        oo.sesion = sesion_;
        EnlacesCompraInventario oe(odb, oo);
        ImpuestosEntradaCompra t;
        t.Cargar(odb, r, QStringLiteral("P01"));
        RegistroCompra c = desde(d);
        c.Documento = QStringLiteral("F-OTRA");
        qint32 modo = 0, mov = 0;
        empezo = true;
        otraOk = oe.GuardarCompraDesdeEntrada(posteo(), c, &t, true, false, d.rwvs, modo, mov);
        otraMotivo = oe.Motivo();
      });
      while (!empezo.load()) std::this_thread::yield();
      // Gives the other station time to run into this one's uncommitted rows. The hook must not
      // wait for it to finish: the other waits for this commit, which cannot happen until the hook
      // returns, and both would hang.
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    return true;
  });
  ImpuestosEntradaCompra tasas;
  ASSERT_TRUE(tasas.Cargar(db_, r, QStringLiteral("P01")));
  RegistroCompra c = desde(d);
  qint32 modo = 0, mov = 0;
  const bool ok = e.GuardarCompraDesdeEntrada(posteo(), c, &tasas, true, false, d.rwvs, modo, mov);
  // otraOk and otraMotivo are plain variables written by the other thread, so they may be read
  // only after this wait.
  otra.Esperar();
  EXPECT_TRUE(ok) << e.Motivo().toStdString();
  EXPECT_FALSE(otraOk);
  EXPECT_FALSE(otraMotivo.isEmpty());
  EXPECT_EQ(cuantos(QStringLiteral("Compras")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("ComprasInventario")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta")), 1);
}

// The goods document the purchase window's "Agregar Nueva" opens for a
// saved purchase (a goods entry for an invoice, a goods exit for a credit
// note) keeps the purchase's number with it (and so is of kind 0); its
// posting links it to the purchase, makes it the purchase's latest entry
// or exit, and the purchase is then classified as goods. A posting that
// fails after the link, or whose link is refused, leaves neither the
// document nor the link; two stations posting one each for the same
// purchase at once both link theirs.
class EnlacesDocumentoNuevo : public Enlaces {
 protected:
  // One direction of the goods document, so the same test body runs for exits and for entries.
  // Stock starts at 5 and a document moves 2, which gives 3 after an exit and 7 after an entry.
  struct Sentido {
    const char* caso;
    bool entrada;
    const char* tabla;
    int tipo;       // of the link
    double despues;  // A on hand after one document
    // idEntrada,idSalida of the purchase that points to the document
    QString apuntado(qint32 id) const {
      // Builds the text that entradaSalida returns: for id 12, an entry gives 12,- and an exit
      // gives -,12.
      return entrada ? QStringLiteral("%1,-").arg(id) : QStringLiteral("-,%1").arg(id);
    }
  };
  static constexpr Sentido kSentidos[] = {{"the credit note's goods exit", false, "EgresoMercancia", 1, 3},
                                          {"the invoice's goods entry", true, "IngresoMercancia", 0, 7}};

  void SetUp() override {
    Enlaces::SetUp();
    // A return inside the base SetUp does not stop this one, so a skipped or failed start has to
    // be checked here before using the database.
    if (IsSkipped() || HasFatalFailure()) return;
    // Lends a pointer to a member of this fixture. TearDown must set it back to null, or the
    // service would point to a destroyed object once the test ends.
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    sql(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion) VALUES ('ALMACEN', 'Almacén')"));
    unidad(QStringLiteral("A"), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("A"), QStringLiteral("UND"),
               QStringLiteral("5"));
  }
  void TearDown() override {
    PrestarServicio<ServiciosSeguridad>(nullptr);
    Enlaces::TearDown();
  }
  // Empties what the documents of a case wrote, for the next one.
  void limpiar() {
    // The purchase itself is kept, because the tests create it once and use it for both
    // directions; its columns are cleared further down instead.
    for (const char* t : {"ComprasInventario", "MovimientoInventario_A", "EgresoMercancia", "IngresoMercancia"})
      sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    sql(QStringLiteral("UPDATE Compras SET idEntrada = NULL, idSalida = NULL, TipoHechoEconomicoCompra = NULL, "
                       "SubTipoHechoEconomicoCompra = NULL"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 5"));
  }
  // Posts the document of 2 A for purchase idCompra; its id, 0 when refused.
  qint32 documento(const Sentido& s, qint32 idCompra, std::function<bool(const QString&)> antesDe = {}) {
    // Within this fixture the name documento hides the documento({...}) helper that the other
    // tests use to insert a goods document directly. This one runs the real posting.
    return documentoEn(db_, s, idCompra, std::move(antesDe));
  }
  // Takes the connection as an argument so that threads and killable stations can post through
  // their own. It returns the id that the posting stored in d, or 0 with the reason kept in
  // motivo_.
  qint32 documentoEn(clsDB& db, const Sentido& s, qint32 idCompra, std::function<bool(const QString&)> antesDe) {
    PosteoEntradaSalida::Entorno e;
    e.Contexto.Inventario = QStringLiteral("DEF");
    e.Contexto.Compania = sesion_.idCompania;
    e.Contexto.Sede = sesion_.idSedeCompania;
    e.Contexto.Usuario = QStringLiteral("ALMACEN");
    e.Estacion = QStringLiteral("WS1");
    e.Ahora = [] { return QDateTime(QDate(2026, 6, 1), QTime(10, 0)); };
    // Called with the name of each step; returning false makes the posting fail there, as with
    // fallar in the link engine.
    e.AntesDe = std::move(antesDe);
    DocumentoEntradaSalida d;
    d.EsEntrada = s.entrada;
    d.TipoEntrada = 0;
    // This is what ties the document to the purchase; 0 means that it belongs to none.
    d.idCompra = idCompra;
    d.idProveedor = QStringLiteral("P01");
    d.Documento = QStringLiteral("NC-1");
    RenglonEntradaSalida r;
    r.idItem = QStringLiteral("A");
    r.Descripcion = QStringLiteral("ITEM A");
    r.Cantidad = Monto(2);
    r.idDeposito = QStringLiteral("PRINCIPAL");
    r.idUnidad = QStringLiteral("UND");
    r.EsEntrada = s.entrada;
    r.PrecioUnitario = Monto(10);
    r.Total = Monto(20);
    d.Renglones << r;
    QString numero, error;
    if (!PosteoEntradaSalida(e).ValidarEntradaSalidaInventario(d, nullptr, db, numero, error)) {
      // Two stations may be refused at the same time, each on its own thread, and both would write
      // motivo_.
      std::lock_guard<std::mutex> g(m_);
      motivo_ = error;
      return 0;
    }
    return d.idDocumento;
  }
  double stock() {
    return valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE idItem = 'A' AND idDeposito = 'PRINCIPAL'"))
        .toDouble();
  }
  SeguridadAnotada seguridad_;
  std::mutex m_;
  QString motivo_;
};

// One posting must move the stock, write the link and point the purchase to the document. The same
// purchase serves both directions, so limpiar has to run first in each round.
TEST_P(EnlacesDocumentoNuevo, ElDocumentoDeUnaCompraQuedaEnlazadoAlValidarseYLaCompraClasificada) {
  const qint32 compraId = compra();
  for (const Sentido& s : kSentidos) {
    SCOPED_TRACE(s.caso);
    limpiar();
    const qint32 id = documento(s, compraId);
    ASSERT_GT(id, 0) << motivo_.toStdString();
    EXPECT_EQ(stock(), s.despues);
    EXPECT_EQ(enlaces(compraId), QStringLiteral("%1:%2").arg(id).arg(s.tipo));
    EXPECT_EQ(entradaSalida(compraId), s.apuntado(id));
    // The purchase window's list shows it under the purchase.
    QList<EnlacesCompraInventario::Documento> l;
    ASSERT_TRUE(motor().LlenarListaMovimientosAnexos(compraId, !s.entrada, l));
    EXPECT_EQ(ids(l), QString::number(id));
    // What the window runs once the goods card closes classifies the
    // purchase as goods.
    ClasificacionCompra::Leida leida;
    QString motivo;
    // limpiar set the purchase's type to null, so the goods type read back afterwards must have
    // been written by this call.
    ASSERT_EQ(ClasificacionCompra(db_, sesion_).Automatica(compraId, true, ClasificacionCompra::Deducible::PorEnlaces, &leida,
                                                                  motivo),
              ClasificacionCompra::Resultado::Escrita)
        << motivo.toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT TipoHechoEconomicoCompra FROM Compras WHERE idCompra = %1").arg(compraId))
                  .toString(),
              QLatin1String(ClasificacionCompra::kTipoMercancia));
    // An exit of no purchase links nothing (an entry of none registers a
    // purchase of its own).
    if (s.entrada) continue;
    // After an exit with no purchase there must still be one link, and the purchase must still
    // point to the earlier document.
    const qint32 suelto = documento(s, 0);
    ASSERT_GT(suelto, 0) << motivo_.toStdString();
    EXPECT_EQ(cuantos(QStringLiteral("ComprasInventario")), 1);
    EXPECT_EQ(entradaSalida(compraId), s.apuntado(id));
  }
}

// The document, its stock movement and its link share one transaction, so all of them stay or none
// do. This is tried with a failing step, with a refused link and with a killed station.
TEST_P(EnlacesDocumentoNuevo, UnDocumentoQueNoSeCompletaNoDejaNiElEnlace) {
  const qint32 compraId = compra();
  for (const Sentido& s : kSentidos) {
    SCOPED_TRACE(s.caso);
    limpiar();
    // The second row names no step to fail, so the refusal has to come from linking to a purchase
    // id that was never created.
    const struct {
      const char* caso;
      qint32 compra;
      const char* falla;  // the step that fails; none: the link is refused
    } casos[] = {{"a step after the link", compraId, "revertido"},
                 {"the purchase is not there", compraId + 100, nullptr}};
    for (const auto& c : casos) {
      SCOPED_TRACE(c.caso);
      const QString paso = c.falla ? QString::fromLatin1(c.falla) : QString();
      EXPECT_EQ(documento(s, c.compra, [&](const QString& p) { return p != paso; }), 0);
      EXPECT_FALSE(motivo_.isEmpty());
      EXPECT_EQ(cuantos(QLatin1String(s.tabla)), 0);
      EXPECT_EQ(cuantos(QStringLiteral("ComprasInventario")), 0);
      EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 0);
      EXPECT_EQ(entradaSalida(compraId), QStringLiteral("-,-"));
      EXPECT_EQ(stock(), 5);
    }
    // A station killed (kill -9) once the link is written, before the
    // commit.
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      documentoEn(db, s, compraId, [&](const QString& p) {
        // Halts the station at a step that comes after the link is written and before the commit,
        // so the kill always lands while the rows are pending and does not depend on timing.
        if (p == QLatin1String("revertido")) detenerse();
        return true;
      });
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    // Nobody is left to undo the work of the killed station; the database must discard its
    // uncommitted rows when the connection is lost.
    EXPECT_EQ(cuantos(QLatin1String(s.tabla)), 0);
    EXPECT_EQ(cuantos(QStringLiteral("ComprasInventario")), 0);
    EXPECT_EQ(entradaSalida(compraId), QStringLiteral("-,-"));
    EXPECT_EQ(stock(), 5);
    // The next station's document is linked once.
    const qint32 id = documento(s, compraId);
    ASSERT_GT(id, 0) << motivo_.toStdString();
    EXPECT_EQ(enlaces(compraId), QStringLiteral("%1:%2").arg(id).arg(s.tipo));
    EXPECT_EQ(entradaSalida(compraId), s.apuntado(id));
  }
}

// Unlike two purchases fighting over one receipt, two documents for one purchase do not exclude
// each other: both must be saved, and neither link may overwrite the other.
TEST_P(EnlacesDocumentoNuevo, DosEstacionesConDocumentosDeLaMismaCompraEnlazanAmbos) {
  const qint32 compraId = compra();
  for (const Sentido& s : kSentidos) {
    SCOPED_TRACE(s.caso);
    limpiar();
    qint32 ids[2] = {0, 0};
    // A meeting point: each thread adds one and waits until both have arrived, so the two postings
    // start together instead of one after the other.
    std::atomic<int> listas{0};
    {
      // The inner block matters: ids is read right after it, so the test relies on both threads
      // having finished once these two objects go out of scope.
      EstacionEnHilo una, otra;
      for (int i = 0; i < 2; ++i)
        (i == 0 ? una : otra).Lanzar(base(), [&, i](clsDB& db) {
          ++listas;
          while (listas.load() < 2) std::this_thread::yield();
          // i is captured by value because the loop changes it, and each thread writes its own
          // element of ids, so no lock is needed.
          ids[i] = documentoEn(db, s, compraId, {});
        });
    }
    ASSERT_GT(ids[0], 0) << motivo_.toStdString();
    ASSERT_GT(ids[1], 0) << motivo_.toStdString();
    EXPECT_EQ(cuantos(QStringLiteral("ComprasInventario")), 2);
    // Two exits leave 5 + 2 * (3 - 5) = 1 and two entries leave 5 + 2 * (7 - 5) = 9. If one
    // station overwrote the other's stock, the result would be 3 or 7.
    EXPECT_EQ(stock(), 5 + 2 * (s.despues - 5));
    // The purchase points to one of the two, whichever committed last.
    const QString apunta = entradaSalida(compraId);
    EXPECT_TRUE(apunta == s.apuntado(ids[0]) || apunta == s.apuntado(ids[1])) << apunta.toStdString();
  }
}

}  // namespace

// A parameterized suite runs only once it is instantiated, and a derived fixture is a suite of its
// own that does not repeat its parent's tests. A new fixture here needs its own line.
VELMORA_EN_CADA_MOTOR(Enlaces);
VELMORA_EN_CADA_MOTOR(EnlacesPosteo);
VELMORA_EN_CADA_MOTOR(EnlacesDocumentoNuevo);
