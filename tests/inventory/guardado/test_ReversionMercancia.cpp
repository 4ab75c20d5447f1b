// Reversing posted goods documents on each engine: the stock goes back
// exactly, the ledger keeps both documents, the reversed one shows
// annulled; the reversal records no purchase, no batch, no import; a
// failure at any step, a second try, or a second station leaves everything
// as it was; a station killed mid-reversal leaves all or nothing.
#include <gtest/gtest.h>

#include <barrier>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaGuardado.h"
#include "mercancia/LecturaEncabezadoMercancia.h"

namespace {

// Sets up reversals for the tests that need no question asked. Tests about the confirmation build
// their own ReversionMercancia, because this helper passes no callback to Reversar.
class ReversionMercanciaPrueba : public PruebaGuardado {
 protected:
  // antesDe is called with the name of a posting step before it runs; returning false makes that
  // step fail. Tests use it to break or to stop a reversal at a chosen point. Left empty, the
  // posting runs undisturbed.
  ReversionMercancia::Resultado reversar(clsDB& db, bool entrada, qint32 id,
                                         std::function<bool(const QString&)> antesDe = {}) {
    // The reversal holds a pointer to this posting, so it is declared first and outlives r.
    PosteoEntradaSalida posteo(entornoPosteo(std::move(antesDe)));
    ReversionMercancia r(db, entornoReversion(&posteo));
    return r.Reversar(entrada, id);
  }
};

// Stock of A goes from 5 to 7.5 and back to 5, and B from 0 to 4 and back to 0. The rest checks
// that the two documents and their ledger rows stay consistent with that.
TEST_P(ReversionMercanciaPrueba, ReversarUnaEntradaDevuelveLaExistenciaExacta) {
  const qint32 id = guardar(true, {linea("A", "2.5", true, "7.3333"), linea("B", "4", true)});
  ASSERT_GT(id, 0);
  // The entry came from a scanner batch, in import mode, for a purchase.
  sql(QStringLiteral("UPDATE IngresoMercancia SET idIngresoProductos = 3, CotizarEn = 1 WHERE idIngreso = %1").arg(id));
  // Marks the entry's ledger rows as imported, so that finding EsImportado = 0 on the reversal's
  // rows further down proves the mark was not copied.
  sql(QStringLiteral("UPDATE MovimientoInventario_A SET EsImportado = 1 WHERE idIngreso = %1").arg(id));
  ASSERT_EQ(stock("A"), 7.5);
  QStringList preguntas;
  PosteoEntradaSalida posteo(entornoPosteo());
  ReversionMercancia rev(db_, entornoReversion(&posteo));
  // Records the text and agrees. Comparing the list with a single entry afterwards also proves
  // that the question is asked just once.
  const ReversionMercancia::Resultado r = rev.Reversar(true, id, [&](const QString& p) {
    preguntas << p;
    return true;
  });
  ASSERT_TRUE(r.ok) << r.mensaje.toStdString();
  EXPECT_EQ(r.mensaje, QStringLiteral("Reverso realizado con éxito"));
  EXPECT_EQ(preguntas, QStringList{QStringLiteral("¿Seguro desea anular esta transacción realizada?")});
  EXPECT_EQ(stock("A"), 5);
  EXPECT_EQ(stock("B"), 0);
  // The reversing exit carries the same quantities and costs, to the
  // last decimal the entry stored.
  for (const char* c : {"Cant", "PrecioUnitario", "PrecioTotalNeto"}) {
    SCOPED_TRACE(c);
    const QString col = QString::fromLatin1(c);
    // Exit rows are found by idEgreso with Tipo 1 and entry rows by idIngreso with Tipo 0. Both
    // values are compared as Monto, so a difference in the last stored decimal is not lost in a
    // double.
    EXPECT_EQ(Monto::desdeVariant(valor(QStringLiteral("SELECT %1 FROM MovimientoInventario_A WHERE Tipo = 1 AND "
                                                       "idEgreso = %2 AND idItem = 'A'")
                                            .arg(col)
                                            .arg(r.idReverso))),
              Monto::desdeVariant(valor(QStringLiteral("SELECT %1 FROM MovimientoInventario_A WHERE Tipo = 0 AND "
                                                       "idIngreso = %2 AND idItem = 'A'")
                                            .arg(col)
                                            .arg(id))));
  }
  // 2.5 x 7.3333 is 18.33325, stored with four decimals as 18.3332. Rounding the half up would
  // give 18.3333, so the reversal has to agree with the entry on this last digit.
  EXPECT_EQ(Monto::desdeVariant(valor(QStringLiteral("SELECT PrecioTotalNeto FROM MovimientoInventario_A WHERE Tipo = "
                                                     "1 AND idEgreso = %1 AND idItem = 'A'")
                                          .arg(r.idReverso))),
            Mp("18.3332"));
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 1 AND idEgreso = %1 AND Valido = 1 AND "
                                   "EsImportado = 0")
                        .arg(r.idReverso)),
            2);
  // The entry's own rows remain valid. The stock is undone by the two opposite rows of the exit,
  // not by invalidating the first ones.
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 0 AND idIngreso = %1 AND Valido = 1").arg(id)),
            2);
  EncabezadoMercanciaLeido e;
  QString error;
  ASSERT_TRUE(LecturaEncabezadoMercancia::Leer(db_, true, id, e, error));
  EXPECT_TRUE(e.DocumentoAnulado);
  // The annulled entry points to the exit that reversed it, which is how one is found from the
  // other.
  EXPECT_EQ(e.idMovimientoAnulado, r.idReverso);
  ASSERT_TRUE(LecturaEncabezadoMercancia::Leer(db_, false, r.idReverso, e, error));
  EXPECT_TRUE(e.DocumentoRealizado);
  EXPECT_FALSE(e.DocumentoAnulado);
  // The entry was given batch 3 and import mode above; its reversal must carry neither, though it
  // keeps the document number and the supplier.
  EXPECT_EQ(e.idIngresoProductos, 0);
  EXPECT_FALSE(e.Importado);
  EXPECT_EQ(e.Documento, QStringLiteral("F-100"));
  EXPECT_EQ(e.idProveedor, QStringLiteral("P01"));
}

// The opposite direction: the exit takes A from 5 to 2 and its reversal is an entry, so here
// idReverso is an id of IngresoMercancia.
TEST_P(ReversionMercanciaPrueba, ReversarUnaSalidaNoRegistraCompra) {
  const qint32 id = guardar(false, {linea("A", "3", false)});
  ASSERT_GT(id, 0);
  ASSERT_EQ(stock("A"), 2);
  const ReversionMercancia::Resultado r = reversar(db_, false, id);
  ASSERT_TRUE(r.ok) << r.mensaje.toStdString();
  EXPECT_EQ(stock("A"), 5);
  EXPECT_EQ(valor(QStringLiteral("SELECT TipoEntrada FROM IngresoMercancia WHERE idIngreso = %1").arg(r.idReverso))
                .toInt(),
            1);
  // Goods come in through this entry, but nothing was bought, so neither a purchase nor a link to
  // one may appear.
  EXPECT_EQ(cuantos(QStringLiteral("Compras")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("ComprasInventario")), 0);
}

TEST_P(ReversionMercanciaPrueba, LasCeldasDeTallaVuelvenConElReverso) {
  DatosLineaMercancia t = linea("T", "3", false);
  t.idPatron = QStringLiteral("TALLAS");
  // The 3 units are split as 2 in cell 0 and 1 in cell 2. The cells go from 3,2,1 to 1,2,0 and
  // must return to 3,2,1; a reversal that moved only the total would leave them wrong.
  t.Patron[0] = 2;
  t.Patron[2] = 1;
  const qint32 id = guardar(false, {t});
  ASSERT_GT(id, 0);
  ASSERT_EQ(celdasT(), QStringLiteral("1,2,0"));
  const ReversionMercancia::Resultado r = reversar(db_, false, id);
  ASSERT_TRUE(r.ok) << r.mensaje.toStdString();
  EXPECT_EQ(celdasT(), QStringLiteral("3,2,1"));
}

// Each refusal is checked by its message and by comparing a picture of the data before and after.
// The same entry serves several rows and is finally reversed for real, so the order of the steps
// matters.
TEST_P(ReversionMercanciaPrueba, LoQueNoSePuedeReversarSeRechazaSinTocarNada) {
  const qint32 id = guardar(true, {linea("A", "1", true)});
  ASSERT_GT(id, 0);
  sql(QStringLiteral("INSERT INTO IngresoMercancia (idProveedor, Inv, MovimientoRealizado, Borrador) VALUES "
                     "('P01', 'DEF', 0, 1)"));
  const qint32 borrador = valor(QStringLiteral("SELECT MAX(idIngreso) FROM IngresoMercancia")).toInt();
  struct Caso {
    const char* caso;
    qint32 id;
    // Puts the rights or the data in the state that the row needs, just before the attempt.
    std::function<void()> antes;
    const char* mensaje;
  };
  // The rows build on each other: the transfer row leaves idTrasladoOrigen set, and the next one
  // has to clear it before archiving the lines, or it would be refused for the transfer again.
  const Caso casos[] = {
      {"no right", id, [&] { permisos_.remove(PermisosMercancia::kAnularEntrada); },
       "No tiene permiso para anular este documento."},
      {"a purchase order", borrador, [] {}, "El documento no ha sido validado: no hay nada que anular."},
      {"missing", 9999, [] {}, "El documento 9999 no existe."},
      {"from a transfer", id,
       [&] { sql(QStringLiteral("UPDATE IngresoMercancia SET idTrasladoOrigen = 4 WHERE idIngreso = %1").arg(id)); },
       "El documento viene de un traslado: se anula con el traslado."},
      {"archived lines", id,
       [&] {
         sql(QStringLiteral("UPDATE IngresoMercancia SET idTrasladoOrigen = NULL, RenglonesArchivados = 1 WHERE "
                            "idIngreso = %1")
                 .arg(id));
       },
       "Los renglones del documento están archivados: no se puede anular."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    // Gives back the right that the first row removes, so that the later rows are refused for
    // their own reason.
    permisos_ = {PermisosMercancia::kAnularEntrada};
    c.antes();
    // Taken after the row's setup, so that the comparison covers only what the reversal itself
    // writes.
    const QString antes = foto();
    const ReversionMercancia::Resultado r = reversar(db_, true, c.id);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.mensaje, QString::fromUtf8(c.mensaje));
    EXPECT_EQ(foto(), antes);
  }
  // Undoes the last obstacle, which makes the entry reversible; the first call below must succeed
  // for the second to find it annulled.
  sql(QStringLiteral("UPDATE IngresoMercancia SET RenglonesArchivados = 0 WHERE idIngreso = %1").arg(id));
  ASSERT_TRUE(reversar(db_, true, id).ok);
  const QString antes = foto();
  const ReversionMercancia::Resultado otra = reversar(db_, true, id);
  EXPECT_FALSE(otra.ok);
  EXPECT_EQ(otra.mensaje, QStringLiteral("El documento ya está anulado."));
  EXPECT_EQ(foto(), antes);
  // A user who says no.
  const qint32 otro = guardar(true, {linea("A", "1", true)});
  const QString antesNo = foto();
  PosteoEntradaSalida posteo(entornoPosteo());
  ReversionMercancia rev(db_, entornoReversion(&posteo));
  // Saying no sets cancelado as well as leaving ok false, so a caller can tell it from a refusal.
  const ReversionMercancia::Resultado no = rev.Reversar(true, otro, [](const QString&) { return false; });
  EXPECT_TRUE(no.cancelado);
  EXPECT_FALSE(no.ok);
  EXPECT_EQ(foto(), antesNo);
}

// Goes through the step list of the posting itself, so a step added there is tried here without
// changing the test.
TEST_P(ReversionMercanciaPrueba, UnFalloEnCualquierPasoDejaElDocumentoSinAnular) {
  const qint32 id = guardar(true, {linea("A", "2", true), linea("B", "1", true)});
  ASSERT_GT(id, 0);
  const QString antes = foto();
  for (const QString& paso : PosteoEntradaSalida::Pasos()) {
    SCOPED_TRACE(paso.toStdString());
    // Lets the steps before the chosen one run and fails that one, so whatever they wrote has to
    // be rolled back.
    const ReversionMercancia::Resultado r = reversar(db_, true, id, [&](const QString& p) { return p != paso; });
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.mensaje.isEmpty());
    // An unchanged picture is also what allows the next pass to use the same document.
    EXPECT_EQ(foto(), antes);
  }
  // Stock sold meanwhile: the exit that reverses cannot take it.
  sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 0 WHERE idItem = 'B'"));
  // The exit needs 1 of B and there is none. A has enough stock, so this also checks that its line
  // is not taken out alone.
  const QString vendido = foto();
  const ReversionMercancia::Resultado r = reversar(db_, true, id);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(foto(), vendido);
}

TEST_P(ReversionMercanciaPrueba, DosEstacionesReversanElMismoDocumentoYUnaSolaLoLogra) {
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    SCOPED_TRACE(vuelta);
    const qint32 id = guardar(true, {linea("A", "2", true)});
    ASSERT_GT(id, 0);
    const double antes = stock("A");
    // Holds both stations at the confirmation question until the two have arrived. Each has then
    // got past the earlier checks with the document not yet annulled, so the conflict has to be
    // caught later, when writing. If one were refused before its question, the other would wait
    // here forever.
    std::barrier juntos(2);
    ReversionMercancia::Resultado r[2];
    // Each station has its own connection, posting and reversal, and writes only its own slot of
    // r, so the threads share nothing but the database and the barrier.
    EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
      PosteoEntradaSalida posteo(entornoPosteo());
      ReversionMercancia rev(otra, entornoReversion(&posteo));
      r[i] = rev.Reversar(true, id, [&](const QString&) {
        juntos.arrive_and_wait();
        return true;
      });
    });
    EXPECT_EQ(int(r[0].ok) + int(r[1].ok), 1) << r[0].mensaje.toStdString() << " / " << r[1].mensaje.toStdString();
    // The loser must be told of a concurrency conflict, not of some other failure such as lack of
    // stock.
    const ReversionMercancia::Resultado& perdedor = r[0].ok ? r[1] : r[0];
    EXPECT_TRUE(perdedor.mensaje.startsWith(QStringLiteral("Conflicto de concurrencia"))) << perdedor.mensaje.toStdString();
    // antes already includes the entry's 2 units, so one reversal brings A from 7 to 5. A second
    // one getting through would take 2 more.
    EXPECT_EQ(stock("A"), antes - 2);
    // Earlier rounds leave their exits behind, so the count grows by one per round; an exit left
    // by the loser would show up as an extra one.
    EXPECT_EQ(cuantos(QStringLiteral("EgresoMercancia")), vuelta + 1);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 1")), vuelta + 1);
  }
}

TEST_P(ReversionMercanciaPrueba, UnaEstacionMuertaAMitadDelReversoNoDejaNadaAMedias) {
  const qint32 id = guardar(true, {linea("A", "2", true), linea("B", "3", true)});
  ASSERT_GT(id, 0);
  const QString antes = foto();
  // The station is killed at four points, the last just before the commit, when the work is
  // written but not yet permanent. The same document serves for the four passes because each must
  // leave it intact.
  for (const char* paso : {"existencia", "renglones", "estado", "commit"}) {
    SCOPED_TRACE(paso);
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      reversar(db, true, id, [&](const QString& p) {
        if (p == QString::fromLatin1(paso)) detenerse();
        return true;
      });
    }));
    // The station has to have reached the chosen step; killed earlier, it would leave the data
    // unchanged without proving anything.
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    EXPECT_EQ(foto(), antes);
  }
  // The document is still there to reverse, once.
  ASSERT_TRUE(reversar(db_, true, id).ok);
  // A had 5 before the entry added 2. Ending at 5 means one reversal counted and none of the four
  // interrupted ones did.
  EXPECT_EQ(stock("A"), 5);
  EXPECT_EQ(stock("B"), 0);
}

TEST_P(ReversionMercanciaPrueba, ElReversoDeUnaEntradaDeCompraDevuelveElDineroSinOtraCompra) {
  sql(QStringLiteral("INSERT INTO Compras (idProveedor, Documento) VALUES ('P01', 'FC-9')"));
  const qint32 compra = valor(QStringLiteral("SELECT MAX(idCompra) FROM Compras")).toInt();
  clsRenglonESInventario lineas;
  agregar(lineas, linea("A", "2", true, "50"));
  PosteoEntradaSalida posteo(entornoPosteo());
  // Saves through GuardadoMercancia directly because the test has to set the purchase and the
  // charges on the document before it is stored.
  GuardadoMercancia g(db_, entornoGuardado(&posteo));
  DocumentoMercanciaEnVentana v = ventana(true);
  v.idCompraOrigen = compra;
  // The charge and the discount differ, 7 and 3, so a reversal that swapped the two columns would
  // be noticed.
  v.CargosImponibles = Mp("7");
  v.OtroDescuento = Mp("3");
  const ResultadoGuardadoMercancia guardado = g.Guardar(v, lineas, false, false, OrigenGuardadoMercancia::Ventana);
  ASSERT_TRUE(guardado.ok()) << guardado.mensaje.toStdString();
  const ReversionMercancia::Resultado r = reversar(db_, true, guardado.id);
  ASSERT_TRUE(r.ok) << r.mensaje.toStdString();
  // The exit is compared with what the entry stored rather than with fixed figures, so the check
  // holds whatever the tax rates give.
  for (const char* c : {"SubTotal", "Impuestos", "GranTotal", "CargosImponibles", "OtroDescuento"}) {
    SCOPED_TRACE(c);
    EXPECT_EQ(Monto::desdeVariant(valor(QStringLiteral("SELECT %1 FROM EgresoMercancia WHERE idEgreso = %2")
                                            .arg(QString::fromLatin1(c))
                                            .arg(r.idReverso))),
              Monto::desdeVariant(valor(QStringLiteral("SELECT %1 FROM IngresoMercancia WHERE idIngreso = %2")
                                            .arg(QString::fromLatin1(c))
                                            .arg(guardado.id))));
  }
  // Only the entry is the purchase's.
  EXPECT_EQ(cuantos(QStringLiteral("ComprasInventario")), 1);
  // The one purchase is the row inserted at the start; the reversal must not add its own.
  EXPECT_EQ(cuantos(QStringLiteral("Compras")), 1);
  EXPECT_EQ(stock("A"), 5);
}

VELMORA_EN_CADA_MOTOR(ReversionMercanciaPrueba);

}  // namespace
