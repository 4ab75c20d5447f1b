// Goods receipts turned into purchases in bulk, on each engine: which
// receipts wait, what each purchase carries, the right it needs, a failure
// in the middle of a run, two stations converting one receipt and a
// station killed at each step.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaEnlacesCompra.h"
#include "compras/ConversionEntradasCompras.h"
#include "compras/ImpuestosEntradaCompra.h"

namespace {

// Runs the bulk conversion over the receipts the base fixture inserts. `motor` gives a fresh
// converter with the fixture's posting options, `pendientes` lists what still waits, and `foto` is
// taken before and after a refused or interrupted run to show that nothing was left behind.
class Conversion : public PruebaEnlacesCompra {
 protected:
  ConversionEntradasCompras motor() { return ConversionEntradasCompras(db_, posteo()); }
  static QString ids(const QList<qint32>& l) {
    QStringList t;
    for (qint32 i : l) t << QString::number(i);
    return t.join(QLatin1Char(' '));
  }
  // Keeps the order in which the converter returns the receipts, so comparing the string checks
  // the order as well as the contents.
  QString pendientes() {
    auto c = motor();
    QList<ConversionEntradasCompras::Pendiente> l;
    EXPECT_TRUE(c.CargarPendientes(l)) << c.Motivo().toStdString();
    QList<qint32> n;
    for (const auto& p : l) n << p.idIngreso;
    return ids(n);
  }
  // Everything a conversion writes, and the receipts' versions.
  QString foto() {
    QString t;
    // The sum of `RWVS` shows a receipt whose version moved although no row was added, which the
    // counts alone would miss. The last count shows inventory rows that lost their validity.
    for (const char* s : {"SELECT COUNT(*) FROM Compras", "SELECT COUNT(*) FROM ComprasInventario",
                          "SELECT COUNT(*) FROM Compras_Impuestos", "SELECT COUNT(*) FROM MovimientoCuenta",
                          "SELECT COUNT(*) FROM MovimientoCuenta_Impuestos", "SELECT SUM(RWVS) FROM IngresoMercancia",
                          "SELECT COUNT(*) FROM MovimientoInventario_A WHERE Valido = 1"})
      t += valor(QString::fromLatin1(s)).toString() + QLatin1Char('|');
    return t;
  }
};

TEST_P(Conversion, EsperanLasPosteadasVigentesSinCompraDeLaCompaniaYSede) {
  const qint32 a = documento({.documento = "F-1"});
  documento({.posteado = false});
  documento({.anulado = true});
  documento({.sede = "S2"});
  documento({.compania = "C2"});
  const qint32 b = documento({.proveedor = "P02"});
  // Receipts and exits are numbered in separate tables, so the same number can belong to one of
  // each. A link of type 1 therefore must not take the receipt with that id off the list, while a
  // link of type 0 does.
  const qint32 tomada = documento({}), comoSalida = documento({});
  enlace(compra(), tomada, 0);
  enlace(compra(), comoSalida, 1);
  EXPECT_EQ(pendientes(), QStringLiteral("%1 %2 %3").arg(a).arg(b).arg(comoSalida));
  auto c = motor();
  QList<ConversionEntradasCompras::Pendiente> l;
  ASSERT_TRUE(c.CargarPendientes(l));
  EXPECT_EQ(l[0].proveedor, QStringLiteral("PROVEEDOR UNO"));
  EXPECT_EQ(l[0].documento, QStringLiteral("F-1"));
  EXPECT_EQ(l[0].control, QStringLiteral("CTL-1"));
  // The amount is the grand total with tax, 100 + 16.
  EXPECT_EQ(l[0].monto, Monto(116));
  // The day the receipt was created, not the 18 May of the supplier's document.
  EXPECT_EQ(l[0].fecha, QDate(2026, 5, 20));
}

TEST_P(Conversion, CadaEntradaSeVuelveUnaCompraEnlazadaADeudaDelProveedor) {
  const qint32 a = documento({.documento = "F-1", .pedido = "PED-1"});
  const qint32 b = documento({.proveedor = "P02", .documento = "F-2", .subTotal = 100, .impuestos = 16});
  // SubTotal 100 + taxable charges 5 + other charges 2 - discount 10, as
  // the receipt taxed them: 16 % of the 90 left of its lines and of the 5
  // charged.
  sql(QStringLiteral("UPDATE IngresoMercancia SET CargosImponibles = 5, CargosNoImponibles = 2, OtroDescuento = 10, "
                     "Impuestos = 15.2, GranTotal = 112.2 WHERE idIngreso = %1").arg(b));
  auto c = motor();
  const auto r = c.Convertir({a, b});
  EXPECT_EQ(ids(r.convertidas), QStringLiteral("%1 %2").arg(a).arg(b)) << r.motivos.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(r.fallidas.isEmpty());
  EXPECT_TRUE(ConversionEntradasCompras::TextoResultado(r).startsWith(QStringLiteral("Proceso finalizado con éxito")));
  EXPECT_EQ(pendientes(), QString());
  // receipt, purchase's tax, its tax row's base and exempt amount, what is
  // owed
  const struct {
    // For the second receipt the base is 100 - 10 + 5 = 95, its tax 95 × 0.16 = 15.2, the exempt
    // part the 2 of other charges, and the debt 95 + 2 + 15.2 = 112.2.
    qint32 id;
    const char* impuesto;
    const char* base;
    const char* exento;
    const char* debe;
  } casos[] = {{a, "16", "100", "0", "116"}, {b, "15.2", "95", "2", "112.2"}};
  for (const auto& k : casos) {
    const qint32 id = k.id;
    SCOPED_TRACE(id);
    const qint32 idCompra =
        valor(QStringLiteral("SELECT idCompra FROM ComprasInventario WHERE Tipo = 0 AND idMovimiento = %1").arg(id)).toInt();
    ASSERT_GT(idCompra, 0);
    // The receipt is recorded twice, as a row in `ComprasInventario` and in the purchase's own
    // `idEntrada`; both must name it.
    EXPECT_EQ(entradaSalida(idCompra), QStringLiteral("%1,-").arg(id));
    const auto col = [&](const char* c) {
      return valor(QStringLiteral("SELECT %1 FROM Compras WHERE idCompra = %2").arg(QLatin1String(c)).arg(idCompra));
    };
    // The expected text has two spaces before the receipt's number.
    EXPECT_EQ(col("Descripcion").toString(), QStringLiteral("ENTRADA ARTICULOS  %1").arg(id));
    EXPECT_EQ(col("idCompania").toString(), QStringLiteral("C1"));
    EXPECT_EQ(col("idSedeCompania").toString(), QStringLiteral("S1"));
    EXPECT_EQ(col("RealizadoPor").toString(), QStringLiteral("COMPRAS"));
    EXPECT_EQ(col("Fiscal").toInt(), 1);
    EXPECT_EQ(col("CreditoFiscal").toInt(), 1);
    EXPECT_EQ(col("CreditoFiscalDeducible").toInt(), 0);
    EXPECT_EQ(col("TipoDocumento").toInt(), 0);
    // Compared as amounts, so the number of decimals an engine returns does not matter.
    EXPECT_EQ(Monto::desdeVariant(col("Impuesto")), Monto::leerInvariante(QString::fromLatin1(k.impuesto)));
    // This is the receipt's validation time, one hour after its creation at 08:00, and not the
    // session's clock of 1 June.
    EXPECT_EQ(col("FechaCreacion").toDateTime(), QDateTime(QDate(2026, 5, 20), QTime(9, 0)));
    // Taken over from the receipt's `Vence`.
    EXPECT_EQ(col("Vencimiento").toDateTime().date(), QDate(2026, 6, 17));
    EXPECT_EQ(cuantos(QStringLiteral("Compras_Impuestos WHERE idCompra = %1 AND idImpuesto = 'IVA_16.0' AND "
                                     "BaseImponible = %2 AND Impuesto = %3 AND Exento = %4")
                          .arg(idCompra)
                          .arg(QLatin1String(k.base), QLatin1String(k.impuesto), QLatin1String(k.exento))),
              1);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta WHERE idCuenta = 'CXPAGAR' AND idOrigenMovimientoCuenta = "
                                     "'COMPRA' AND CodigoOrigen = %1 AND Debe = %2")
                          .arg(idCompra)
                          .arg(QLatin1String(k.debe))),
              1);
  }
  const qint32 deB =
      valor(QStringLiteral("SELECT idCompra FROM ComprasInventario WHERE idMovimiento = %1").arg(b)).toInt();
  // The purchase's subtotal takes in charges and discount: 100 + 5 + 2 - 10 = 97, which with 15.2
  // of tax gives the 112.2 owed.
  EXPECT_EQ(valor(QStringLiteral("SELECT SubTotal FROM Compras WHERE idCompra = %1").arg(deB)).toDouble(), 97);
  EXPECT_EQ(valor(QStringLiteral("SELECT NumeroPedido FROM Compras WHERE Documento = 'F-1'")).toString(),
            QStringLiteral("PED-1"));
  // The receipts' own ledger rows keep their validity.
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Valido = 1")), 2);
  EXPECT_EQ(pagosEnEfectivo_, 0);
}

TEST_P(Conversion, SinElPermisoDeCreditoNoSeConvierteNadaNiSePagaDeCaja) {
  const qint32 a = documento({.documento = "F-1"});
  permisos_ = {613};  // the box only
  auto c = motor();
  EXPECT_FALSE(c.PuedeConvertir());
  EXPECT_EQ(c.Motivo(), ConversionEntradasCompras::TextoSinPermiso());
  const QString antes = foto();
  // Called although `PuedeConvertir` already said no, because the run itself has to refuse as well
  // and report the receipt among the failed ones.
  const auto r = c.Convertir({a});
  EXPECT_EQ(ids(r.fallidas), QString::number(a));
  EXPECT_FALSE(ConversionEntradasCompras::TextoResultado(r).contains(QStringLiteral("con éxito")));
  EXPECT_EQ(foto(), antes);
  // Holding the cash right alone must not turn the conversion into a payment from the box.
  EXPECT_EQ(pagosEnEfectivo_, 0);
  EXPECT_EQ(pendientes(), QString::number(a));
}

TEST_P(Conversion, UnFalloAMitadDejaEsaEntradaEnteraYLasDemasHechas) {
  const qint32 a = documento({.documento = "F-1"});
  const qint32 b = documento({.documento = "F-2"});
  const qint32 x = documento({.documento = "F-3"});
  // This receipt belongs to another branch, and the 999 passed below matches no receipt; both must
  // be refused without stopping the run.
  const qint32 fuera = documento({.sede = "S2", .documento = "F-4"});
  PosteoCompra::Opciones o = posteo();
  // The second receipt's payable fails after its purchase, link and taxes
  // were written.
  int pagos = 0;
  // The counter moves just at the payment step, since `&&` stops earlier for the others. The first
  // receipt pays with 1, the second gets 2 and fails, and the third goes on with 3.
  o.fallar = [&](PosteoCompra::Paso p) { return !(p == PosteoCompra::Paso::Pago && ++pagos == 2); };
  ConversionEntradasCompras c(db_, o);
  const qint32 rwvsB = valor(QStringLiteral("SELECT RWVS FROM IngresoMercancia WHERE idIngreso = %1").arg(b)).toInt();
  std::vector<qint32> avance;
  const auto r = c.Convertir({a, b, x, fuera, 999}, [&](qint32 n) { avance.push_back(n); });
  EXPECT_EQ(ids(r.convertidas), QStringLiteral("%1 %2").arg(a).arg(x));
  EXPECT_EQ(ids(r.fallidas), QStringLiteral("%1 %2 999").arg(b).arg(fuera));
  // Progress counts receipts handled, failed ones included, so it reaches 5 although two were
  // converted.
  EXPECT_EQ(avance, (std::vector<qint32>{1, 2, 3, 4, 5}));
  const QString texto = ConversionEntradasCompras::TextoResultado(r);
  EXPECT_FALSE(texto.contains(QStringLiteral("con éxito")));
  EXPECT_TRUE(texto.contains(QStringLiteral("Entradas convertidas: 2.")));
  EXPECT_TRUE(texto.contains(QStringLiteral("Entradas no convertidas: 3.")));
  EXPECT_EQ(r.motivos.size(), 3);
  // Reasons come in the order of the failures, each opening with its receipt's id; the second
  // receipt failed first.
  EXPECT_TRUE(r.motivos[0].startsWith(QString::number(b) + QStringLiteral(": ")));
  // The failed one is as it was: no purchase, link, tax row or payable.
  EXPECT_EQ(cuantos(QStringLiteral("Compras WHERE Documento = 'F-2'")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("ComprasInventario WHERE idMovimiento = %1").arg(b)), 0);
  // The two purchases are those of the first and third receipts; the tax rows and payables below
  // must match them one for one.
  EXPECT_EQ(cuantos(QStringLiteral("Compras")), 2);
  EXPECT_EQ(cuantos(QStringLiteral("Compras_Impuestos")), 2);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta")), 2);
  // An unchanged version shows that taking the receipt was rolled back together with the purchase.
  EXPECT_EQ(valor(QStringLiteral("SELECT RWVS FROM IngresoMercancia WHERE idIngreso = %1").arg(b)).toInt(), rwvsB);
  EXPECT_EQ(pendientes(), QString::number(b));
  // Run again, it converts.
  ConversionEntradasCompras otra = motor();
  // Uses a converter without the injected failure, so success shows that the failed attempt left
  // nothing that blocks the receipt.
  EXPECT_EQ(ids(otra.Convertir({b}).convertidas), QString::number(b));
}

// A receipt whose lines, charges and discount do not make its own tax or
// total, or whose discount cannot be taken as it took it, is refused
// without writing anything.
TEST_P(Conversion, LosImpuestosDeRenglonesQueNoCuadranConElTotalSeRechazan) {
  // With lines of 100 and 16, a tax of 17 disagrees with the rate even though 117 adds up; a total
  // of 117 disagrees with 116; and charges of 3 would need 119. In the last case the discount of
  // 10 falls on lines at 16 % and 8 %, with no single tax to lower.
  const struct {
    const char* caso;
    const char* cambio;  // of the receipt's header
    bool otraTasa;       // a second line, of a reduced rate
    QString (*texto)(qint32);
  } casos[] = {
      {"another tax", "Impuestos = 17, GranTotal = 117", false, &ImpuestosEntradaCompra::TextoImpuestosDescuadrados},
      {"another total", "GranTotal = 117", false, &ImpuestosEntradaCompra::TextoTotalDescuadrado},
      {"charges left out of its total", "CargosNoImponibles = 3", false,
       &ImpuestosEntradaCompra::TextoTotalDescuadrado},
      {"a discount over two rates", "OtroDescuento = 10", true,
       &ImpuestosEntradaCompra::TextoDescuentoSinImpuestoUnico},
  };
  sql(QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES "
                     "('IVA_8.0', 'IVA', 0.08, 'ALICUOTA REDUCIDA', 1, 1)"));
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    const qint32 a = documento({.documento = "F-1"});
    if (k.otraTasa) {
      // The header has to agree with both lines before the discount is added, or another check
      // could refuse it first: 100 + 50 = 150, 16 + 4 = 20 and 170 in all.
      sql(QStringLiteral("UPDATE IngresoMercancia SET SubTotal = 150, Impuestos = 20, GranTotal = 170 WHERE "
                         "idIngreso = %1")
              .arg(a));
      renglon(a, false, 50, 4);
      // `renglon` sets no tax class, so the second line is moved here to class 1, the 8 % tax
      // inserted above. Its tax of 4 tells it from the first line, which has 16.
      sql(QStringLiteral("UPDATE MovimientoInventario_A SET ClaseI = 1 WHERE idIngreso = %1 AND Impuesto = 4").arg(a));
    }
    sql(QStringLiteral("UPDATE IngresoMercancia SET %1 WHERE idIngreso = %2").arg(QLatin1String(k.cambio)).arg(a));
    const QString antes = foto();
    auto c = motor();
    qint32 idCompra = 0;
    EXPECT_FALSE(c.ConvertirEntrada(a, idCompra));
    EXPECT_EQ(c.Motivo(), k.texto(a));
    EXPECT_EQ(foto(), antes);
    EXPECT_EQ(pendientes(), QString::number(a));
    // Clears the receipt so that the next case finds its own as the one pending.
    for (const char* t : {"MovimientoInventario_A", "IngresoMercancia"})
      sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
  }
}

TEST_P(Conversion, UnNumeroMasLargoQueElDeUnaCompraSeRechazaSinCortarlo) {
  // One character over the limit of 30. It is tried first as the document number and then as the
  // order number, since either can be too long.
  const QString largo = QStringLiteral("F").repeated(31);
  const qint32 a = documento({.documento = "F-1"});
  sql(QStringLiteral("UPDATE IngresoMercancia SET Documento = '%1' WHERE idIngreso = %2").arg(largo).arg(a));
  const qint32 b = documento({.documento = "F-2"});
  sql(QStringLiteral("UPDATE IngresoMercancia SET NumeroPedido = '%1' WHERE idIngreso = %2").arg(largo).arg(b));
  auto c = motor();
  for (qint32 id : {a, b}) {
    qint32 idCompra = 0;
    EXPECT_FALSE(c.ConvertirEntrada(id, idCompra));
    // The reason quotes the number whole, so the user can recognise it.
    EXPECT_EQ(c.Motivo(), ConversionEntradasCompras::TextoNumeroLargo(id, largo));
  }
  EXPECT_EQ(cuantos(QStringLiteral("Compras")), 0);
  // Thirty characters fit.
  sql(QStringLiteral("UPDATE IngresoMercancia SET Documento = '%1' WHERE idIngreso = %2").arg(largo.left(30)).arg(a));
  qint32 idCompra = 0;
  EXPECT_TRUE(c.ConvertirEntrada(a, idCompra)) << c.Motivo().toStdString();
  // The refused attempts wrote no purchase, so this is the one row and the query needs no filter.
  EXPECT_EQ(valor(QStringLiteral("SELECT Documento FROM Compras")).toString(), largo.left(30));
}

TEST_P(Conversion, UnaEntradaExentaYOtraMixtaLlevanSusBases) {
  // Created without its usual line, which would have taxed the whole 150. The two lines below
  // split it into 100 taxed with 16 and 50 exempt.
  const qint32 a = documento({.documento = "F-1", .subTotal = 150, .impuestos = 16}, false, false);
  renglon(a, false, 100, 16);
  renglon(a, false, 50, 0, true);
  auto c = motor();
  qint32 idCompra = 0;
  ASSERT_TRUE(c.ConvertirEntrada(a, idCompra)) << c.Motivo().toStdString();
  // The subtotal keeps the exempt 50, and the tax is added to the whole: 150 + 16 = 166. The
  // exempt part is told apart in the tax row alone.
  EXPECT_EQ(valor(QStringLiteral("SELECT SubTotal FROM Compras WHERE idCompra = %1").arg(idCompra)).toDouble(), 150);
  EXPECT_EQ(valor(QStringLiteral("SELECT Total FROM Compras WHERE idCompra = %1").arg(idCompra)).toDouble(), 166);
  EXPECT_EQ(valor(QStringLiteral("SELECT Exento FROM Compras_Impuestos WHERE idCompra = %1").arg(idCompra)).toDouble(),
            50);
  EXPECT_EQ(valor(QStringLiteral("SELECT Debe FROM MovimientoCuenta")).toDouble(), 166);
}

TEST_P(Conversion, ElIVARetenidoQuedaFueraDeLaDeudaDelProveedor) {
  sql(QStringLiteral("INSERT INTO EsquemaRetencionesImpuestos (idEsquema, Descripcion) VALUES ('R75', 'SETENTA Y "
                     "CINCO')"));
  // `Porcentaje` is a fraction, so 0.75 withholds 75 % of the tax, not of the purchase.
  sql(QStringLiteral("INSERT INTO EsquemaRetencionesImpuestos_Detalle (idEsquema, idImpuesto, Porcentaje) VALUES "
                     "('R75', 'IVA_16.0', 0.75)"));
  // The scheme hangs from the supplier, so the receipt has to be one of P02 for anything to be
  // withheld.
  sql(QStringLiteral("UPDATE Proveedores SET EsquemaRetencion = 'R75' WHERE idProveedor = 'P02'"));
  const qint32 a = documento({.proveedor = "P02", .documento = "F-1"});
  auto c = motor();
  qint32 idCompra = 0;
  ASSERT_TRUE(c.ConvertirEntrada(a, idCompra)) << c.Motivo().toStdString();
  // Owed: 116 less 12 withheld (75 % of 16).
  EXPECT_EQ(valor(QStringLiteral("SELECT Debe FROM MovimientoCuenta WHERE CodigoOrigen = %1").arg(idCompra)).toDouble(),
            104);
  EXPECT_EQ(valor(QStringLiteral("SELECT MontoRetencion FROM Compras_Impuestos WHERE idCompra = %1").arg(idCompra))
                .toDouble(),
            12);
}

TEST_P(Conversion, DosEstacionesConvirtiendoLaMismaEntradaHacenUnaSolaCompra) {
  const qint32 a = documento({.documento = "F-1"});
  std::atomic<bool> empezo{false};
  // Starts as true so that a second station that never ran its conversion would fail the test
  // instead of passing as refused.
  bool otraOk = true;
  EstacionEnHilo otra;
  ConversionEntradasCompras c = motor();
  // The hook runs just before the first station confirms, while its work is still uncommitted.
  // Starting the second station there makes both want the same receipt at once.
  c.fallar = [&](const char* paso) {
    if (QString::fromLatin1(paso) == QStringLiteral("confirmar")) {
      otra.Lanzar(base(), [&](clsDB& odb) {
        ConversionEntradasCompras oc(odb, posteo());
        qint32 id = 0;
        empezo = true;
        otraOk = oc.ConvertirEntrada(a, id);
      });
      while (!empezo.load()) std::this_thread::yield();
      // The flag says only that the second thread is about to convert; the pause gives it time to
      // reach the receipt before the first one commits. If it arrives later it finds the receipt
      // converted, and must be refused all the same.
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    return true;
  };
  qint32 idCompra = 0;
  const bool ok = c.ConvertirEntrada(a, idCompra);
  // The second thread uses this test's locals by reference, so it has to end before `otraOk` is
  // read or the test returns.
  otra.Esperar();
  EXPECT_TRUE(ok) << c.Motivo().toStdString();
  EXPECT_FALSE(otraOk);
  EXPECT_EQ(cuantos(QStringLiteral("Compras")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("ComprasInventario")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta")), 1);
}

// A station killed (kill -9) at each step of a receipt's conversion leaves
// the receipt pending and nothing written; killed after its commit, the
// whole purchase is there.
TEST_P(Conversion, UnaEstacionMuertaEnCadaPasoDejaTodoONada) {
  using P = PosteoCompra::Paso;
  // `paso` names a step of the converter's own hook and `posteo` one of the posting's. A case with
  // neither set runs through to the end and stops after the conversion has returned success.
  const struct {
    const char* caso;
    const char* paso;           // of the conversion's own
    std::optional<P> posteo;    // of the posting's
    bool hecha;
  } casos[] = {{"taking the receipt", "entrada", std::nullopt, false},
               {"the purchase row", nullptr, P::Encabezado, false},
               {"the link", nullptr, P::Enlace, false},
               {"the taxes", nullptr, P::Impuestos, false},
               {"the payable", nullptr, P::Pago, false},
               {"the commit", "confirmar", std::nullopt, false},
               {"after the commit", nullptr, std::nullopt, true}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    const qint32 a = documento({.documento = "F-1"});
    const QString antes = foto();
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& odb, const std::function<void()>& detenerse) {
      PosteoCompra::Opciones o = posteo();
      o.fallar = [&](P p) {
        // Returning true lets the steps before the chosen one go ahead, so the kill finds their
        // rows written but not committed.
        if (k.posteo && p == *k.posteo) detenerse();
        return true;
      };
      ConversionEntradasCompras c(odb, o);
      c.fallar = [&](const char* p) {
        if (k.paso && QString::fromLatin1(p) == QString::fromLatin1(k.paso)) detenerse();
        return true;
      };
      qint32 id = 0;
      // Reached by the last case: the conversion has already committed when the station stops to
      // be killed.
      if (c.ConvertirEntrada(a, id)) detenerse();
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    if (k.hecha) {
      EXPECT_EQ(pendientes(), QString());
      EXPECT_EQ(cuantos(QStringLiteral("Compras")), 1);
      EXPECT_EQ(cuantos(QStringLiteral("ComprasInventario")), 1);
      EXPECT_EQ(cuantos(QStringLiteral("Compras_Impuestos")), 1);
      EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta")), 1);
    } else {
      // The snapshot also covers the receipts' versions, so a station killed right after taking
      // the receipt must leave no trace of it.
      EXPECT_EQ(foto(), antes);
      EXPECT_EQ(pendientes(), QString::number(a));
    }
    // Emptied after every case, because the counts of 1 and the single pending receipt hold just
    // for tables that start empty. Dependent rows go before the rows they refer to.
    for (const char* t : {"MovimientoCuenta_Impuestos", "MovimientoCuenta", "ComprasInventario", "Compras_Impuestos",
                          "Compras", "MovimientoInventario_A", "IngresoMercancia"})
      sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
  }
}

}  // namespace

// Parameterised tests need an instantiation to run at all; this one supplies the engines for the
// tests of `Conversion`.
VELMORA_EN_CADA_MOTOR(Conversion);
