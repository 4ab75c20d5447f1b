// A posted transfer sent into an external database of the same engine, on
// each engine: the entry there and the mark here, with and without the
// prices; what is refused before anything is opened; a failure at each
// step leaving both sides so that sending again ends with one entry; two
// stations sending one transfer at once; a station killed between the two
// commits and the transfer sent again.
#include <QSqlQuery>

#include <array>
#include <atomic>
#include <chrono>
#include <thread>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaExportacion.h"
#include "traslados/DestinoExternoTraslado.h"
#include "traslados/PosteoTraslado.h"
#include "traslados/clsTrasladoMercancia.h"

namespace {

using Paso = ExportacionTraslado::Paso;
using Resultado = ExportacionTraslado::Resultado;

// Gives the shared shop a suite name of its own, used by the tests below and by the line at the
// end that runs them on each engine. In the tests db_ is the sending database and remota_ the one
// behind SUR.
class Exportacion : public PruebaExportacion {};

// The two flags are set independently, so a test can also ask for the pair in which deleting is
// requested but no prices are sent.
ExportacionTraslado::OpcionesPrecio precios(bool incluir, bool eliminar) {
  ExportacionTraslado::OpcionesPrecio p;
  p.IncluirPrecios = incluir;
  p.EliminarPrecios = eliminar;
  return p;
}

// The four cases share one shop, so the stock in RECEPCION grows by 2.5001 with each. For that
// reason every case measures against what it read before sending, not against a fixed figure.
TEST_P(Exportacion, LaEntradaLlegaUnaVezConOSinPrecios) {
  const struct {
    const char* caso;
    bool incluir, eliminar;
    const char* precioL1;  // A's price in L1 there, empty for none
    bool quedaL2;          // the price of their own stays
  } casos[] = {
      {"without prices", false, false, "", true},
      {"without prices, deleting asked", false, true, "", true},
      {"with prices", true, false, "12.5", true},
      {"with prices, deleting theirs", true, true, "12.5", false},
  };
  articuloRemotoConPrecio();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // A case that sends prices leaves list L1 there. It is cleared first, so that a price found
    // after the export can only have come from the case at hand.
    enRemota(QStringLiteral("DELETE FROM Precios WHERE idLista = 'L1'"));
    enRemota(QStringLiteral("DELETE FROM ListaDePrecios WHERE idLista = 'L1'"));
    // Restores the price in L2 if a case before this one deleted it, which keeps the cases
    // independent of their order.
    if (cuantosRemotos(QStringLiteral("Precios WHERE idLista = 'L2'")) == 0)
      enRemota(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio) VALUES "
                              "('INV2', 'L2', 'A', 'UND', 'DEF', 9)"));
    const QString antes = recibido();
    eventos_.limpiar();
    // Two lines for the same article and target, 2.5 and 0.0001. The total of 2.5001 is reached
    // only if both lines travel and the fourth decimal is kept.
    const qint32 id = traslado({{"EXTERNO", "2.5"}, {"EXTERNO", "0.0001"}});
    QString base;
    EXPECT_TRUE(ExportacionTraslado::PendienteDeExportar(db_, id, &base));
    EXPECT_EQ(base, "SUR");

    ExportacionTraslado e(db_);
    ASSERT_EQ(e.Exportar(id, precios(c.incluir, c.eliminar)), Resultado::Exportado) << e.Motivo().toStdString();
    EXPECT_EQ(e.DBExterna(), "SUR");
    EXPECT_EQ(entregado(id), 1);
    EXPECT_FALSE(ExportacionTraslado::PendienteDeExportar(db_, id));
    EXPECT_EQ(eventos_.lista(), QStringList{ok(id)});

    // One entry there, realised, named after the transfer, into RECEPCION.
    ASSERT_EQ(entradas(id), 1);
    // arg() replaces every %1 in the text, so the one id fills both the origin number and the
    // document name: transfer 7 must have left an entry called TR7.
    EXPECT_EQ(cuantosRemotos(QStringLiteral("IngresoMercancia WHERE idTrasladoOrigen = %1 AND MovimientoRealizado = 1 "
                                            "AND Documento = 'TR%1' AND Inv = 'INV2'")
                                 .arg(id)),
              1);
    // recibido() answers "-1" when there is no stock row, which has to count as zero here: in the
    // first case 0 + 2.5001, in the second 2.5001 + 2.5001.
    const Monto llegado = Mx(antes == "-1" ? "0" : antes.toLatin1().constData()) + Mx("2.5001");
    EXPECT_EQ(recibido(), llegado.toString());
    // A missing row and an empty precioL1 both convert to 0, so this comparison alone cannot tell
    // "no price" from a price of zero. The row count that follows does.
    EXPECT_EQ(valorRemoto(QStringLiteral("SELECT Precio FROM Precios WHERE idLista = 'L1' AND idItem = 'A'"))
                  .toString()
                  .toDouble(),
              QString::fromLatin1(c.precioL1).toDouble());
    EXPECT_EQ(cuantosRemotos(QStringLiteral("Precios WHERE idLista = 'L1'")), *c.precioL1 ? 1 : 0);
    EXPECT_EQ(cuantosRemotos(QStringLiteral("Precios WHERE idLista = 'L2'")), c.quedaL2 ? 1 : 0);

    // Sent again: delivered already, nothing opened or written.
    bool abierta = false;
    ExportacionTraslado::Opciones o;
    // Stands in for the real connection and only notes that it was asked for. It hands back no
    // database, so the second send has to end at the delivered mark, before this point.
    o.Abrir = [&](const QString&, std::unique_ptr<clsDB>&) { return abierta = true; };
    ExportacionTraslado otra(db_, o);
    EXPECT_EQ(otra.Exportar(id, precios(c.incluir, c.eliminar)), Resultado::YaEntregado);
    EXPECT_FALSE(abierta);
    EXPECT_EQ(entradas(id), 1);
    // Still the single event of the first send: finding the transfer delivered adds none.
    EXPECT_EQ(eventos_.lista(), QStringList{ok(id)});
  }
}

// Uses the real posting instead of traslado(), so the header and ledger rows that the export reads
// are the ones posting writes. This ties the hand-written rows of the other tests to what the
// program produces.
TEST_P(Exportacion, UnTrasladoValidadoHaciaLaOtraBaseLlegaAlla) {
  // Posted as the windows post it: the source goes down, the local record
  // of the other database's warehouse is left alone.
  PosteoTraslado::Opciones o;
  o.contexto.Inventario = o.contexto.Compania = o.contexto.Sede = QStringLiteral("DEF");
  o.contexto.Usuario = QStringLiteral("DEF");
  o.contexto.LoteAbierto = [](clsDB&, const QString&, const QString&) { return 0; };
  RegistroTraslado r;
  r.idUsuario = QStringLiteral("DEF");
  r.FechaCreacion = QDateTime(QDate(2026, 6, 1), QTime(9, 0));
  r.DBDestino = QStringLiteral("SUR");
  RenglonTraslado l;
  l.idItem = QStringLiteral("A");
  l.idUnidad = QStringLiteral("UND");
  l.idDepositoOrigen = QStringLiteral("DEF");
  l.idDepositoDestino = QStringLiteral("EXTERNO");
  l.Cant = Mx("2.5");
  PosteoTraslado p(db_, o);
  // The posting puts the new number in r.idTraslado, and everything below depends on it.
  ASSERT_TRUE(p.ValidarTraslado(r, {l})) << p.Motivo().toStdString();
  // Counts rows, not quantity: even a row with zero on hand for EXTERNO would be wrong, because
  // the goods are to be held in the other database.
  EXPECT_EQ(cuantos(QStringLiteral("Cantidades WHERE idDeposito = 'EXTERNO'")), 0);
  QString base;
  ASSERT_TRUE(ExportacionTraslado::PendienteDeExportar(db_, r.idTraslado, &base));
  EXPECT_EQ(base, "SUR");

  ExportacionTraslado e(db_);
  ASSERT_EQ(e.Exportar(r.idTraslado, precios(true, false)), Resultado::Exportado) << e.Motivo().toStdString();
  EXPECT_EQ(recibido(), Mx("2.5").toString());
  EXPECT_EQ(entradas(r.idTraslado), 1);
  EXPECT_EQ(entregado(r.idTraslado), 1);
  // The shop starts with 7 in DEF and 2.5 left, so 4.5 remain. The export must not take the
  // quantity out a second time.
  EXPECT_EQ(Monto::leerInvariante(valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE idDeposito = 'DEF' AND "
                                                       "idItem = 'A'"))
                                      .toString()),
            Mx("4.5"));
  EXPECT_EQ(cuantos(QStringLiteral("Cantidades WHERE idDeposito = 'EXTERNO'")), 0);
}

// The entry there is found by origin database and transfer number, and a number can come back with
// other contents. The export therefore has to compare the lines as well before it marks the
// transfer delivered on the strength of an existing entry.
TEST_P(Exportacion, UnNumeroRepetidoConOtrosRenglonesNoSeDaPorEntregado) {
  const qint32 id = traslado({{"EXTERNO", "3"}});
  ExportacionTraslado e(db_);
  ASSERT_EQ(e.Exportar(id, precios(false, false)), Resultado::Exportado) << e.Motivo().toStdString();
  // This database restored from an older copy gives the number again to
  // another transfer.
  const struct {
    const char* caso;
    const char* cambio;
  } casos[] = {
      {"another quantity", "UPDATE MovimientoInventario_A SET DiferenciaAjuste = 5 WHERE idTraslado = %1"},
      {"another lot", "UPDATE MovimientoInventario_A SET ItemCapaCodigo = 'L9' WHERE idTraslado = %1"},
      {"one more line", "INSERT INTO MovimientoInventario_A (Inv, Tipo, idItem, idDeposito, idDepositoAnterior, "
                        "idUnidad, ItemCapaCodigo, idTraslado, Cant, DiferenciaAjuste, Valido) VALUES ('DEF', 4, "
                        "'A', 'EXTERNO', 'DEF', 'UND', 'DEF', %1, 0, 3, 1)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Each case starts again from the single line of 3 that was really sent, so that only its own
    // change differs. Otherwise the quantity of 5 from the first case would still be there in the
    // second.
    sql(QStringLiteral("DELETE FROM MovimientoInventario_A WHERE idTraslado = %1").arg(id));
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Inv, Tipo, idItem, idDeposito, idDepositoAnterior, "
                       "idUnidad, ItemCapaCodigo, idTraslado, Cant, DiferenciaAjuste, Valido) VALUES ('DEF', 4, 'A', "
                       "'EXTERNO', 'DEF', 'UND', 'DEF', %1, 0, 3, 1)")
            .arg(id));
    // In the last case the added line equals the first one, so every line here has a match there.
    // Only the number of lines or the total, 6 against 3, shows the difference.
    sql(QString::fromLatin1(c.cambio).arg(id));
    // With the mark left at 1 the export would answer YaEntregado and never reach the comparison
    // of lines.
    sql(QStringLiteral("UPDATE TrasladoMercancia SET Entregado = 0 WHERE idTraslado = %1").arg(id));
    eventos_.limpiar();
    ExportacionTraslado otra(db_);
    EXPECT_EQ(otra.Exportar(id, precios(false, false)), Resultado::Fallido);
    EXPECT_TRUE(otra.Motivo().contains(QStringLiteral("con otros renglones"))) << otra.Motivo().toStdString();
    EXPECT_EQ(entregado(id), 0);
    EXPECT_EQ(entradas(id), 1);
    // The refusal leaves the other side as it was: the one entry and its 3 units, neither
    // corrected to the new lines nor added to.
    EXPECT_EQ(recibido(), Mx("3").toString());
    EXPECT_EQ(eventos_.lista(), QStringList{error(id)});
  }
}

// The destination runs on the engine this run is not using, so the SQL for each side has to suit
// that side's own engine and not the sender's.
TEST_P(Exportacion, HaciaUnaBaseDelOtroMotor) {
  const MotorPrueba otro = motor() == MotorPrueba::SQLite ? MotorPrueba::MariaDB : MotorPrueba::SQLite;
  if (otro == MotorPrueba::MariaDB && MariaDBDesactivada()) GTEST_SKIP() << "MariaDB turned off for this run";
  BaseDePruebas lejana(otro);
  ASSERT_TRUE(lejana.abrir()) << lejana.error().toStdString();
  ASSERT_TRUE(crearEsquemaDePrueba(lejana.db(), otro));
  ASSERT_TRUE(asegurarUnidadDePrueba(lejana.db(), QStringLiteral("UND")));
  // Only the inventory and the warehouse are made there, besides unit UND. Article A is not, so
  // the export has to bring it before its stock can be entered.
  for (const char* s : {"INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('INV3', 'Oeste')",
                        "INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('INV3', 'MUELLE', 'Muelle')"}) {
    QSqlQuery q(lejana.db());
    ASSERT_TRUE(q.exec(QString::fromLatin1(s))) << q.lastError().text().toStdString();
  }
  sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, Tipo, idDBExterna, DepositoExterno, "
                     "InvExterna) VALUES ('DEF', 'OESTE', 'Oeste', 1, 'OESTE', 'MUELLE', 'INV3')"));
  baseExterna(QStringLiteral("OESTE"), cadenaConexionDePrueba(otro, lejana.db()).texto());
  // The header must name OESTE, the database of the target warehouse. With the default SUR the
  // transfer would be refused for naming a different one.
  const qint32 id = traslado({{"OESTE", "1.25"}}, "OESTE");
  ExportacionTraslado::Opciones o;
  int avisos = 0;
  // Counts the progress calls. The test asks only that there be some, so the number of steps
  // reported may change freely.
  o.Progreso = [&](int, int, const QString&) { ++avisos; };
  ExportacionTraslado e(db_, o);
  ASSERT_EQ(e.Exportar(id, precios(true, false)), Resultado::Exportado) << e.Motivo().toStdString();
  EXPECT_EQ(e.DBExterna(), "OESTE");
  EXPECT_GT(avisos, 0);
  EXPECT_EQ(entregado(id), 1);
  // Queries lejana directly because recibido() and valorRemoto() read the database behind SUR,
  // which must end this test without an entry.
  QSqlQuery q(lejana.db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE Inv = 'INV3' AND idDeposito = 'MUELLE' AND "
                                    "idItem = 'A'")) &&
              q.next());
  EXPECT_EQ(Monto::leerInvariante(q.value(0).toString()), Mx("1.25"));
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM IngresoMercancia WHERE idTrasladoOrigen = %1").arg(id)) &&
              q.next());
  EXPECT_EQ(q.value(0).toInt(), 1);
  EXPECT_EQ(cuantosRemotos(QStringLiteral("IngresoMercancia")), 0);
}

// A transfer's lines are its kind 4 ledger rows. A kind 6 row with the same number must be passed
// over: read as a line, its warehouse DEF would put a local target beside the external one and its
// -2 would spoil the quantity.
TEST_P(Exportacion, SoloViajanLosRenglonesDelTraslado) {
  const qint32 id = traslado({{"EXTERNO", "2"}});
  // The source side's system adjustment, had it carried the number.
  sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Inv, Tipo, idItem, idDeposito, idUnidad, ItemCapaCodigo, "
                     "idTraslado, Cant, DiferenciaAjuste, Valido) VALUES ('DEF', 6, 'A', 'DEF', 'UND', 'DEF', %1, 5, "
                     "-2, 1)")
          .arg(id));
  ExportacionTraslado e(db_);
  ASSERT_EQ(e.Exportar(id, precios(false, false)), Resultado::Exportado) << e.Motivo().toStdString();
  EXPECT_EQ(recibido(), Mx("2").toString());
  // One kind 0 row there means the entry was posted with one line, so the adjustment did not
  // travel even as a line that leaves the stock unchanged.
  EXPECT_EQ(cuantosRemotos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 0")), 1);
}

// Refusals that can be decided from this database alone must come before the other one is opened,
// so that a transfer that cannot go costs no connection and leaves nothing there to undo.
TEST_P(Exportacion, LoQueNoSeEnviaSeRechazaAntesDeAbrirLaOtraBase) {
  const qint32 local = traslado({{"TIENDA", "1"}}, nullptr);
  const qint32 mezclado = traslado({{"EXTERNO", "1"}, {"TIENDA", "1"}});
  const qint32 dosBases = traslado({{"EXTERNO", "1"}, {"NORTE1", "1"}});
  const qint32 sinRealizar = traslado({{"EXTERNO", "1"}});
  // traslado() always writes a posted, valid transfer, so the unposted and annulled ones are made
  // by changing the header afterwards.
  sql(QStringLiteral("UPDATE TrasladoMercancia SET MovimientoRealizado = 0 WHERE idTraslado = %1").arg(sinRealizar));
  const qint32 anulado = traslado({{"EXTERNO", "1"}});
  sql(QStringLiteral("UPDATE TrasladoMercancia SET Anulado = 1 WHERE idTraslado = %1").arg(anulado));
  const qint32 otraBase = traslado({{"EXTERNO", "1"}}, "NORTE");
  const qint32 localConBase = traslado({{"TIENDA", "1"}}, "SUR");
  // pendiente is not the same as "would be accepted". A mixed transfer stays pending although
  // Exportar refuses it, while one that is unposted, annulled or unknown is not pending at all.
  const struct {
    const char* caso;
    qint32 id;
    Resultado resultado;
    const char* motivo;
    bool pendiente;
  } casos[] = {
      {"local targets", local, Resultado::NadaQueExportar, "", false},
      {"local and external", mezclado, Resultado::Fallido, "a la vez", true},
      {"two external databases", dosBases, Resultado::Fallido, "dos bases de datos externas", true},
      {"not posted", sinRealizar, Resultado::Fallido, "no ha sido validado", false},
      {"annulled", anulado, Resultado::Fallido, "anulado", false},
      {"header names another database", otraBase, Resultado::Fallido, "indica la base de datos externa NORTE", true},
      {"local lines, header names one", localConBase, Resultado::Fallido, "depósitos de este inventario", true},
      {"no such transfer", 999999, Resultado::Fallido, "No se encontró el traslado", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    eventos_.limpiar();
    int aperturas = 0;
    ExportacionTraslado::Opciones o;
    // Counts the attempts and also fails them, so a refusal that came too late would show in
    // aperturas even though the result was still Fallido.
    o.Abrir = [&](const QString&, std::unique_ptr<clsDB>&) {
      ++aperturas;
      return false;
    };
    ExportacionTraslado e(db_, o);
    EXPECT_EQ(e.Exportar(c.id, precios(true, false)), c.resultado);
    EXPECT_TRUE(e.Motivo().contains(QString::fromUtf8(c.motivo))) << e.Motivo().toStdString();
    EXPECT_EQ(aperturas, 0);
    EXPECT_EQ(ExportacionTraslado::PendienteDeExportar(db_, c.id), c.pendiente);
    // Each failure leaves one error event, even for a number that does not exist. Having nothing
    // to export is no failure and leaves none.
    EXPECT_EQ(eventos_.lista(), c.resultado == Resultado::Fallido ? QStringList{error(c.id)} : QStringList{});
    EXPECT_EQ(cuantos(QStringLiteral("TrasladoMercancia WHERE Entregado = 1")), 0);
  }
  EXPECT_EQ(cuantosRemotos(QStringLiteral("IngresoMercancia")), 0);
}

TEST_P(Exportacion, SinConexionOHaciaEstaMismaBaseNadaCambia) {
  const qint32 id = traslado({{"EXTERNO", "1"}});
  const struct {
    const char* caso;
    const char* sql;
    const char* motivo;
  } casos[] = {
      {"no row for the database", "DELETE FROM DBExterna", "No se pudo conectar con la base de datos externa SUR"},
      {"the database is this one", nullptr, "es esta misma base de datos"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("DELETE FROM DBExterna"));
    // A null sql marks the case in which SUR leads back to the sending database itself. Both cases
    // first empty DBExterna, so the new SUR row takes the place of the one the fixture made.
    if (c.sql == nullptr) baseExterna(QStringLiteral("SUR"), cadenaConexionDePrueba(motor(), db()).texto());
    eventos_.limpiar();
    ExportacionTraslado e(db_);
    EXPECT_EQ(e.Exportar(id, precios(true, false)), Resultado::Fallido);
    EXPECT_TRUE(e.Motivo().contains(QString::fromUtf8(c.motivo))) << e.Motivo().toStdString();
    EXPECT_EQ(eventos_.lista(), QStringList{error(id)});
    EXPECT_EQ(entregado(id), 0);
    // Looks in the sending database because, in the second case, that is where a mistaken entry
    // would have been written.
    EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia")), 0);
    EXPECT_TRUE(ExportacionTraslado::PendienteDeExportar(db_, id));
  }
  EXPECT_EQ(cuantosRemotos(QStringLiteral("IngresoMercancia")), 0);
}

// The export relies on committing there first and marking here afterwards. Inside a caller's
// transaction the mark would still hang on the caller, who could undo it after the other database
// had committed, so Exportar refuses to start.
TEST_P(Exportacion, DentroDeOtraTransaccionNoSeEnvia) {
  const qint32 id = traslado({{"EXTERNO", "1"}});
  ASSERT_TRUE(db_.vBeginTrans());
  ExportacionTraslado e(db_);
  EXPECT_EQ(e.Exportar(id, precios(true, false)), Resultado::Fallido);
  db_.vRollBackTrans();
  EXPECT_EQ(cuantosRemotos(QStringLiteral("IngresoMercancia")), 0);
  EXPECT_EQ(entregado(id), 0);
}

// The order of the commits decides what a failure leaves behind. Up to the remote commit nothing
// remains there; after it the entry remains and only the mark is missing. Sending again then finds
// that entry by its origin and just marks the transfer, so the goods are not entered twice.
TEST_P(Exportacion, UnaFallaEnCadaPasoSeRemediaEnviandoDeNuevo) {
  const struct {
    Paso paso;
    const char* nombre;
    int entradasTrasFalla;  // the entry there survives a failure after its commit
  } pasos[] = {
      {Paso::Conectar, "connect", 0},        {Paso::Buscar, "look up", 0},
      {Paso::Ingreso, "entry", 0},           {Paso::ConfirmarRemoto, "remote commit", 0},
      {Paso::Marcar, "claim", 1},            {Paso::ConfirmarLocal, "local commit", 1},
  };
  for (const auto& p : pasos) {
    SCOPED_TRACE(p.nombre);
    eventos_.limpiar();
    const QString antes = recibido();
    const qint32 id = traslado({{"EXTERNO", "3"}});
    ExportacionTraslado::Opciones o;
    // Despite its name, the hook returns true to let a step go on and false to make it fail. Here
    // it fails only the step under test.
    o.Fallar = [&](Paso paso) { return paso != p.paso; };
    ExportacionTraslado falla(db_, o);
    EXPECT_EQ(falla.Exportar(id, precios(true, false)), Resultado::Fallido);
    EXPECT_FALSE(falla.Motivo().isEmpty());
    EXPECT_EQ(entregado(id), 0);
    EXPECT_EQ(entradas(id), p.entradasTrasFalla);
    // Stock adds up over the cases, 3 for each. At "claim" it was 12 before: the failed send
    // leaves 15 because the entry is already committed, and sending again must leave it at 15, not
    // 18.
    EXPECT_EQ(recibido(), p.entradasTrasFalla ? (Mx(antes == "-1" ? "0" : antes.toLatin1().constData()) + Mx("3")).toString()
                                              : antes);
    EXPECT_EQ(eventos_.lista(), QStringList{error(id)});
    // A failed export has to close its own transaction. One left open would make the next Exportar
    // on db_ be refused as running inside another.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    EXPECT_TRUE(ExportacionTraslado::PendienteDeExportar(db_, id));

    ExportacionTraslado e(db_);
    ASSERT_EQ(e.Exportar(id, precios(true, false)), Resultado::Exportado) << e.Motivo().toStdString();
    EXPECT_EQ(entregado(id), 1);
    EXPECT_EQ(entradas(id), 1);
    EXPECT_EQ(recibido(), (Mx(antes == "-1" ? "0" : antes.toLatin1().constData()) + Mx("3")).toString());
    // The list is cleared once for each case, so it holds the failure and then the success, in
    // that order.
    EXPECT_EQ(eventos_.lista(), (QStringList{error(id), ok(id)}));
  }
}

// The header is checked at the start, but it can change while the other database is being written.
// The marking step must therefore check again that the transfer is still as it was read.
TEST_P(Exportacion, UnTrasladoAnuladoMientrasSeEnviaNoSeMarca) {
  const qint32 id = traslado({{"EXTERNO", "1"}});
  ExportacionTraslado::Opciones o;
  o.Fallar = [&](Paso p) {
    // Another station annuls it while the entry goes out.
    if (p == Paso::ConfirmarRemoto) {
      // The change is made through the other station's own connection, at the last step before the
      // remote commit: too late for the first checks, early enough for the mark to notice.
      EstacionEnHilo otra;
      otra.Lanzar(base(), [&](clsDB& db) {
        db.EjecutarSQL(QStringLiteral("UPDATE TrasladoMercancia SET Anulado = 1 WHERE idTraslado = %1").arg(id));
      });
    }
    return true;
  };
  ExportacionTraslado e(db_, o);
  EXPECT_EQ(e.Exportar(id, precios(true, false)), Resultado::Fallido);
  EXPECT_TRUE(e.Motivo().contains(QStringLiteral("cambió desde otra estación"))) << e.Motivo().toStdString();
  EXPECT_EQ(entregado(id), 0);
  // The entry was committed there before the mark was refused and is not taken back. The failure
  // event is what tells of it here.
  EXPECT_EQ(entradas(id), 1);
  EXPECT_EQ(eventos_.lista(), QStringList{error(id)});
}

TEST_P(Exportacion, DosEstacionesALaVezHacenUnaEntrada) {
  const qint32 id = traslado({{"EXTERNO", "4"}});
  // Each station writes only to its own position, so the arrays need no lock; they are read once
  // both stations have finished.
  std::array<Resultado, 2> r{};
  std::array<QString, 2> motivos;
  EstacionesALaVez(base(), 2, [&](int i, clsDB& db) {
    ExportacionTraslado e(db);
    r[static_cast<size_t>(i)] = e.Exportar(id, precios(true, false));
    motivos[static_cast<size_t>(i)] = e.Motivo();
  });
  // Exactly one station may report the export. What the other gets depends on timing: YaEntregado
  // if it looked after the mark, Fallido if it lost the race on the way.
  const int ganadores = (r[0] == Resultado::Exportado) + (r[1] == Resultado::Exportado);
  EXPECT_EQ(ganadores, 1) << motivos[0].toStdString() << " / " << motivos[1].toStdString();
  for (size_t i = 0; i < 2; ++i)
    EXPECT_TRUE(r[i] == Resultado::Exportado || r[i] == Resultado::YaEntregado || r[i] == Resultado::Fallido);
  EXPECT_EQ(entradas(id), 1);
  EXPECT_EQ(recibido(), Mx("4").toString());
  // Counted by the transfer alone: an entry made under another identity
  // of this database is one too many.
  EXPECT_EQ(cuantosRemotos(QStringLiteral("IngresoMercancia WHERE idTrasladoOrigen = %1").arg(id)), 1);
  EXPECT_EQ(cuantos(QStringLiteral("InstanciaDB")), 1);
  EXPECT_EQ(entregado(id), 1);
  // Only the success event is counted, because the losing station may have added an error event of
  // its own.
  EXPECT_EQ(eventos_.lista().count(ok(id)), 1);
  // A station told of a failure finds the transfer delivered.
  ExportacionTraslado otra(db_);
  EXPECT_EQ(otra.Exportar(id, precios(true, false)), Resultado::YaEntregado);
  EXPECT_EQ(entradas(id), 1);
}

// A database that has never exported has no identity yet: two stations
// sending at once both find none. Another station holds the lock the
// identity is written under until both have looked, so that they meet
// there; the two must end with one identity, one entry there of any origin
// and the goods once.
TEST_P(Exportacion, DosEstacionesSinIdentidadTodaviaHacenUnaEntrada) {
  // The race exists only while no identity is stored. With a row already there both stations would
  // simply read it and the test would prove nothing.
  ASSERT_EQ(cuantos(QStringLiteral("InstanciaDB")), 0);
  const qint32 id = traslado({{"EXTERNO", "4"}});
  // The lock station sets bloqueoFallo before bloqueada, so once the wait below ends the failure
  // flag has its final value.
  std::atomic<bool> bloqueada{false}, bloqueoFallo{false};
  EstacionEnHilo bloqueo;
  const bool sqlite = motor() == MotorPrueba::SQLite;
  bloqueo.Lanzar(base(), [&](clsDB& estacion) {
    QSqlDatabase c = estacion.Conexion();
    QSqlQuery q(c);
    // Either way the others can still read that there is no identity but cannot write one. In
    // SQLite, BEGIN IMMEDIATE takes the write lock at once; in MariaDB, the locking read of the
    // empty table holds back inserts into it.
    const bool tomada =
        sqlite ? q.exec(QStringLiteral("BEGIN IMMEDIATE"))
               : c.transaction() && q.exec(QStringLiteral("SELECT InstanciaDB FROM InstanciaDB FOR UPDATE"));
    if (!tomada) bloqueoFallo = true;
    bloqueada = true;
    // The lock is held for a time, not until a signal: 600 ms for both stations to start, look for
    // the identity and come to wait at the write.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    // The SQLite transaction was begun with a plain statement, not through transaction(), so it is
    // ended with a plain statement too.
    if (sqlite)
      q.exec(QStringLiteral("ROLLBACK"));
    else
      c.rollback();
  });
  while (!bloqueada.load()) std::this_thread::yield();
  // Checked before the stations start: without the lock they might never meet, and a pass would
  // mean nothing.
  ASSERT_FALSE(bloqueoFallo.load());
  std::array<Resultado, 2> r{};
  std::array<QString, 2> motivos;
  EstacionesALaVez(base(), 2, [&](int i, clsDB& db) {
    ExportacionTraslado e(db);
    r[static_cast<size_t>(i)] = e.Exportar(id, precios(true, false));
    motivos[static_cast<size_t>(i)] = e.Motivo();
  });
  bloqueo.Esperar();
  EXPECT_EQ(cuantos(QStringLiteral("InstanciaDB")), 1);
  EXPECT_EQ((r[0] == Resultado::Exportado) + (r[1] == Resultado::Exportado), 1)
      << motivos[0].toStdString() << " / " << motivos[1].toStdString();
  // Counted without the origin on purpose. The unique key covers origin and number together, so
  // two stations with different identities could each enter the same transfer, and entradas(),
  // which looks for one identity, would still say 1.
  EXPECT_EQ(cuantosRemotos(QStringLiteral("IngresoMercancia WHERE idTrasladoOrigen = %1").arg(id)), 1);
  EXPECT_EQ(entradas(id), 1);
  EXPECT_EQ(recibido(), Mx("4").toString());
  EXPECT_EQ(entregado(id), 1);
}

// Unlike a reported failure, a killed station runs no clean-up of its own. What was not committed
// has to be undone by the engine, and the next send must work from what the two databases hold.
TEST_P(Exportacion, UnaEstacionMatadaEntreLosCommitsSoloDejaMarcarAlReintentar) {
  const struct {
    Paso paso;
    const char* nombre;
    int entradasTrasMatar;
  } pasos[] = {
      {Paso::Ingreso, "entry posted, not committed there", 0},
      {Paso::Marcar, "committed there, claim not begun", 1},
      {Paso::ConfirmarLocal, "claimed, local commit pending", 1},
  };
  for (const auto& p : pasos) {
    SCOPED_TRACE(p.nombre);
    const QString antes = recibido();
    const qint32 id = traslado({{"EXTERNO", "2"}});
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      ExportacionTraslado::Opciones o;
      // Stops the station at the chosen step, where it waits to be killed. The hook returns true
      // for the other steps, so nothing fails before that.
      o.Fallar = [&](Paso paso) {
        if (paso == p.paso) detenerse();
        return true;
      };
      ExportacionTraslado(db, o).Exportar(id, precios(true, false));
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    // Worked out before sending again because the figure is the same for both checks. At "claim
    // not begun" there were 2 before: 4 after the kill, and still 4 after the retry.
    const Monto despues = Mx(antes == "-1" ? "0" : antes.toLatin1().constData()) + Mx("2");
    EXPECT_EQ(entradas(id), p.entradasTrasMatar);
    EXPECT_EQ(recibido(), p.entradasTrasMatar ? despues.toString() : antes);
    // Holds for the last step too: the mark had been written but not committed, so it is lost with
    // the station and the transfer stays pending.
    EXPECT_EQ(entregado(id), 0);
    EXPECT_TRUE(ExportacionTraslado::PendienteDeExportar(db_, id));

    eventos_.limpiar();
    ExportacionTraslado e(db_);
    ASSERT_EQ(e.Exportar(id, precios(true, false)), Resultado::Exportado) << e.Motivo().toStdString();
    EXPECT_EQ(entradas(id), 1);
    EXPECT_EQ(recibido(), despues.toString());
    EXPECT_EQ(entregado(id), 1);
    EXPECT_EQ(eventos_.lista(), QStringList{ok(id)});
  }
}

// Before this test saves anything, prices are included and none are deleted. The boxes are kept in
// the database, so every station that reads them sees the same choice.
TEST_P(Exportacion, LasCasillasDePrecioSeRecuerdanEnLaBase) {
  ExportacionTraslado::CasillasPrecio c = ExportacionTraslado::LeerVariablesPrecio(db_);
  EXPECT_TRUE(c.IncluirPrecios);
  EXPECT_FALSE(c.EliminarPrecios);
  const struct {
    bool incluir, eliminar;
    bool eliminaAlExportar;
  } casos[] = {{false, true, false}, {true, true, true}, {true, false, false}, {false, false, false}};
  for (const auto& k : casos) {
    SCOPED_TRACE(testing::Message() << k.incluir << k.eliminar);
    ExportacionTraslado::CasillasPrecio g{k.incluir, k.eliminar};
    ASSERT_TRUE(ExportacionTraslado::GuardarVariablesPrecio(db_, g));
    c = ExportacionTraslado::LeerVariablesPrecio(db_);
    EXPECT_EQ(c.IncluirPrecios, k.incluir);
    EXPECT_EQ(c.EliminarPrecios, k.eliminar);
    // The delete box is stored as it was ticked, even when prices are not included, so that it
    // comes back the same in the window.
    EXPECT_EQ(valor(QStringLiteral("SELECT ValorLargo FROM Valores WHERE idVariable = 'OPTE_PREC2'")).toInt(),
              k.eliminar ? 1 : 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT Tipo FROM Valores WHERE idVariable = 'OPTE_PREC'")).toInt(), 1);
    // What is stored and what is done differ here: deleting takes effect only together with
    // including. The pair false, true is saved and read back as ticked, yet gives an export that
    // deletes nothing.
    EXPECT_EQ(ExportacionTraslado::PreciosDeCasillas(c).EliminarPrecios, k.eliminaAlExportar);
  }
  // A value other than 1 reads as clear.
  sql(QStringLiteral("UPDATE Valores SET ValorLargo = 7 WHERE idVariable IN ('OPTE_PREC', 'OPTE_PREC2')"));
  c = ExportacionTraslado::LeerVariablesPrecio(db_);
  EXPECT_FALSE(c.IncluirPrecios);
  EXPECT_FALSE(c.EliminarPrecios);
}

TEST_P(Exportacion, ElDestinoSaleDeLosRenglonesDelTrasladoEnSuOrden) {
  // The first target is in lower case, so the match with the warehouse record must ignore case on
  // this path as well.
  const qint32 externo = traslado({{"externo", "1"}, {"EXTERNO", "2"}});
  const qint32 local = traslado({{"TIENDA", "1"}, {"DEF", "1"}}, nullptr);
  const qint32 mezclado = traslado({{"TIENDA", "1"}, {"EXTERNO", "1"}});
  const struct {
    qint32 id;
    bool aceptado;
    const char* base;
    qint32 renglon;
  } casos[] = {{externo, true, "SUR", 0}, {local, true, "", 0}, {mezclado, false, "", 2}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.id);
    const DestinoExternoTraslado::Resultado r =
        DestinoExternoTraslado::DBExternaDeTraslado(db_, QStringLiteral("DEF"), c.id);
    EXPECT_EQ(r.Aceptado, c.aceptado) << r.Motivo.toStdString();
    EXPECT_EQ(r.DBExterna, c.base);
    EXPECT_EQ(r.Renglon, c.renglon);
  }
  // Read for the inventory given: the same codes elsewhere are not ours.
  EXPECT_EQ(DestinoExternoTraslado::DBExternaDeTraslado(db_, QStringLiteral("INV2"), externo).DBExterna, "");
}

// The same rule applied to the collection being edited, before there is a stored transfer to read.
TEST_P(Exportacion, LaColeccionTomaLaBaseDeSusRenglones) {
  const struct {
    const char* caso;
    QStringList destinos;
    bool aceptado;
    const char* base;
    qint32 renglon;
  } casos[] = {
      {"inside this database", {"TIENDA", "TIENDA"}, true, "", 0},
      {"all into SUR", {"EXTERNO", "externo"}, true, "SUR", 0},
      {"a local line after an external one", {"EXTERNO", "TIENDA"}, false, "", 2},
      {"two external databases", {"EXTERNO", "EXTERNO", "NORTE1"}, false, "", 3},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    clsTrasladoMercancia t;
    // Starts with a database left from earlier. Detection must replace it in every case, with an
    // empty code when the lines are local or refused, so that no old destination survives.
    t.SetDBExterna(QStringLiteral("ANTES"));
    for (const QString& d : c.destinos) {
      LineaTraslado l;
      l.idItem = QStringLiteral("A");
      l.idUnidad = QStringLiteral("UND");
      l.idDepositoAnterior = QStringLiteral("DEF");
      l.idDeposito = d;
      l.Cant = Mx("1");
      bool borrar = false;
      ASSERT_GT(t.Agregar(l, borrar, false), 0) << t.Motivo().toStdString();
    }
    QString motivo;
    EXPECT_EQ(t.DetectarDBExterna(db_, QStringLiteral("DEF"), &motivo), c.aceptado);
    EXPECT_EQ(t.DBExterna(), c.base);
    EXPECT_EQ(motivo.isEmpty(), c.aceptado);
    // The refused line is left in the collection, counted from 1, so that a window can point at
    // it: EXTERNO, EXTERNO, NORTE1 gives 3.
    if (!c.aceptado) EXPECT_EQ(t.ErrorRenglonCantidad, c.renglon);
  }
}

VELMORA_EN_CADA_MOTOR(Exportacion);

}  // namespace
