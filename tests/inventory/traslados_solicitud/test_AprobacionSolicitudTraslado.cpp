// The approval of a transfer request on each engine: the entry order of
// the destination point and the request's mark in one transaction, the
// refusals before it writes, a failure at each step inside it, two
// stations approving one request at once and a station killed mid-way.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaSolicitudTraslado.h"
#include "traslados/PosteoTraslado.h"
#include "traslados/SolicitudTraslado.h"
#include "traslados/SolicitudesTraslado.h"

namespace {

using Paso = AprobacionSolicitudTraslado::Paso;
using Resultado = AprobacionSolicitudTraslado::Resultado;

// Adds nothing to the shared fixture; it gives the suite its own name. gtest builds a new fixture
// object for each test, so each one starts with picks_ at zero and with solicitud_, the pending
// DEF request that SetUp inserts.
class AprobacionSolicitud : public PruebaSolicitudTraslado {};

TEST_P(AprobacionSolicitud, CreaUnaOrdenDelPuntoYMarcaLaSolicitud) {
  // Read before the approval because only the difference matters: the approval must raise the
  // counter by exactly one.
  const qint32 rwvs = valor(QStringLiteral("SELECT RWVS FROM TrasladoMercancia WHERE idTraslado = %1").arg(solicitud_))
                          .toInt();
  AprobacionSolicitudTraslado a(db_, opciones());
  ASSERT_EQ(a.AprobarSolicitud(solicitud_, QStringLiteral("P2")), Resultado::Aprobada) << a.Motivo().toStdString();
  // No transaction may stay open on db_, since the second approval below runs on the same
  // connection.
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  EXPECT_EQ(picks_, 1);
  EXPECT_TRUE(marcada(solicitud_));
  EXPECT_EQ(valor(QStringLiteral("SELECT RWVS FROM TrasladoMercancia WHERE idTraslado = %1").arg(solicitud_)).toInt(),
            rwvs + 1);
  ASSERT_EQ(ordenes(solicitud_), 1);
  // PosteoPorLlamada fixes the posting's clock at 14 March 2026, which gives the prefix 260314;
  // 001 is the first order of that day.
  EXPECT_EQ(a.NumeroPedido(), QStringLiteral("260314001"));
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT idIngreso, Inv, idCompania, idSedeCompania, NumeroPedido, Documento, "
                                    "vwebPuntoDestino FROM IngresoMercancia WHERE idTrasladoOrigen = %1")
                         .arg(solicitud_)));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), a.idIngreso());
  // The posting's context says DEF for inventory, company and branch alike. INV2 and S2 can
  // therefore come only from the destination point P2, so the approval must set them on the order
  // itself.
  EXPECT_EQ(q.value(1).toString(), QStringLiteral("INV2"));
  EXPECT_EQ(q.value(2).toString(), QStringLiteral("DEF"));
  EXPECT_EQ(q.value(3).toString(), QStringLiteral("S2"));
  EXPECT_EQ(q.value(4).toString(), a.NumeroPedido());
  // The document text ties the order back to its request: request 7 gives TR7.
  EXPECT_EQ(q.value(5).toString(), QStringLiteral("TR%1").arg(solicitud_));
  EXPECT_EQ(q.value(6).toString(), QStringLiteral("P2"));
  // One line per ledger row of the request, exact, into the receiving
  // warehouse; an order moves no stock.
  QSqlQuery l(db());
  ASSERT_TRUE(l.exec(QStringLiteral("SELECT idItem, Cant, idDeposito, Inv FROM MovimientoInventario_A WHERE idIngreso "
                                    "= %1 AND Tipo = 0 ORDER BY idItem")
                         .arg(a.idIngreso())));
  // Quantities in ten-thousandths: 2.5 is 25000 and 1.0001 is 10001. B's last digit would be lost
  // by any rounding to fewer than four decimals on the way from the request to the order.
  const std::pair<const char*, qint64> esperadas[] = {{"A", 25000}, {"B", 10001}};
  for (const auto& [articulo, diezmilesimas] : esperadas) {
    SCOPED_TRACE(articulo);
    ASSERT_TRUE(l.next());
    EXPECT_EQ(l.value(0).toString(), QString::fromLatin1(articulo));
    // Compared as amounts and not as text, so an engine that returns 2.5000 for 2.5 passes too.
    EXPECT_EQ(*Monto::leerInvariante(l.value(1).toString()), Monto::desdeDiezmilesimas(diezmilesimas));
    EXPECT_EQ(l.value(2).toString(), QStringLiteral("RECIBE"));
    EXPECT_EQ(l.value(3).toString(), QStringLiteral("INV2"));
  }
  EXPECT_FALSE(l.next());
  // Rows with a zero quantity are tolerated, only a balance is not. DEF is checked as well: the
  // fixture writes the request's ledger rows by SQL without touching Cantidades, so a balance
  // there could only come from the approval.
  EXPECT_EQ(cuantos(QStringLiteral("Cantidades WHERE Inv = 'INV2' AND Cantidad <> 0")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("Cantidades WHERE Inv = 'DEF' AND Cantidad <> 0")), 0);

  // Again: refused by the check, nothing more is made.
  const QString despues = foto();
  // A new object, so the refusal must come from what the database holds and not from anything the
  // first object remembers.
  AprobacionSolicitudTraslado otra(db_, opciones());
  EXPECT_EQ(otra.AprobarSolicitud(solicitud_, QStringLiteral("P2")), Resultado::YaAprobada);
  EXPECT_EQ(otra.Motivo(), AprobacionSolicitudTraslado::TextoYaCreada());
  EXPECT_EQ(foto(), despues);
  // Still the one pick of the first approval: an approved request is refused before the warehouse
  // is asked for.
  EXPECT_EQ(picks_, 1);
}

// The other tests insert their request by SQL. This one takes it through the program's own path
// (destination warehouses, check, header, posting, list of pending requests) and then approves it,
// so a mismatch between what the posting writes and what the approval reads shows here.
TEST_P(AprobacionSolicitud, UnaSolicitudPosteadaLlegaAlPuntoConSusCantidades) {
  // A has 5 and gives 2.5; B has exactly the 1.0001 requested, so the posting must also accept a
  // line that empties the warehouse.
  existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("A"), QStringLiteral("UND"),
             QStringLiteral("5"));
  existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("B"), QStringLiteral("UND"),
             QStringLiteral("1.0001"));
  QStringList destinos;
  ASSERT_TRUE(SolicitudTraslado::DepositosDestino(db_, QStringLiteral("ALMACEN"), QStringLiteral("DEF"), destinos));
  // Of DEF's two warehouses only the one with Sistema = 1 is offered as a destination; PRINCIPAL
  // is not.
  ASSERT_EQ(destinos, QStringList{QStringLiteral("BLOQUEO")});
  const auto linea = [&](const char* item, qint64 diezmilesimas) {
    RenglonTraslado r;
    r.idItem = QString::fromLatin1(item);
    r.idUnidad = QStringLiteral("UND");
    r.idDepositoOrigen = QStringLiteral("PRINCIPAL");
    r.idDepositoDestino = destinos.first();
    r.Cant = Monto::desdeDiezmilesimas(diezmilesimas);
    return r;
  };
  const std::vector<RenglonTraslado> lineas{linea("A", 25000), linea("B", 10001)};
  RegistroTraslado e;
  e.idUsuario = QStringLiteral("ALMACEN");
  e.FechaCreacion = QDateTime(QDate(2026, 3, 13), QTime(9, 0));
  // Blanks at both ends, lower case and an accent, on purpose: the list below must show REPOSICIÓN
  // TIENDA, trimmed and with the accented letter in upper case too.
  e.Observaciones = QStringLiteral(" reposición tienda ");
  QString mensaje;
  ASSERT_TRUE(SolicitudTraslado::Comprobar(db_, e.idUsuario, QStringLiteral("DEF"), e.Observaciones, lineas, mensaje))
      << mensaje.toStdString();
  SolicitudTraslado::PrepararEncabezado(e);
  PosteoTraslado::Opciones po;
  po.contexto.Inventario = po.contexto.Compania = po.contexto.Sede = QStringLiteral("DEF");
  po.contexto.Usuario = QStringLiteral("ALMACEN");
  po.contexto.LoteAbierto = [](clsDB&, const QString&, const QString&) { return 0; };
  po.ahora = [] { return QDateTime(QDate(2026, 3, 13), QTime(9, 0)); };
  PosteoTraslado posteo(db_, po);
  // The posting writes the new request's id back into e; the search, the approval and the final
  // check all use it.
  ASSERT_TRUE(posteo.ValidarTraslado(e, lineas)) << posteo.Motivo().toStdString();
  ASSERT_GT(e.idTraslado, 0);

  // It waits in the list of every inventory.
  QList<SolicitudesTraslado::Fila> filas;
  ASSERT_TRUE(SolicitudesTraslado::Buscar(db_, {}, filas, mensaje)) << mensaje.toStdString();
  ASSERT_FALSE(filas.isEmpty());
  // solicitud_, dated 10 March, is pending as well, so this also requires the newer request of 13
  // March to come first.
  EXPECT_EQ(filas.first().id, e.idTraslado);
  EXPECT_EQ(filas.first().celdas.value(7), QStringLiteral("REPOSICIÓN TIENDA"));

  AprobacionSolicitudTraslado a(db_, opciones());
  ASSERT_EQ(a.AprobarSolicitud(e.idTraslado, QStringLiteral("P2")), Resultado::Aprobada) << a.Motivo().toStdString();
  QSqlQuery l(db());
  ASSERT_TRUE(l.exec(QStringLiteral("SELECT idItem, Cant FROM MovimientoInventario_A WHERE idIngreso = %1 AND Tipo = 0 "
                                    "ORDER BY idItem")
                         .arg(a.idIngreso())));
  // lineas is in item order, A then B, the same as the query's ORDER BY, so both can be walked in
  // step.
  for (const RenglonTraslado& r : lineas) {
    SCOPED_TRACE(r.idItem.toStdString());
    ASSERT_TRUE(l.next());
    EXPECT_EQ(l.value(0).toString(), r.idItem);
    EXPECT_EQ(*Monto::leerInvariante(l.value(1).toString()), r.Cant);
  }
  EXPECT_FALSE(l.next());
  // The goods wait blocked at the requesting point.
  EXPECT_EQ(*Monto::leerInvariante(
                valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE Inv = 'DEF' AND idDeposito = 'BLOQUEO' AND "
                                     "idItem = 'A'"))
                    .toString()),
            Monto::desdeDiezmilesimas(25000));
  ASSERT_TRUE(SolicitudesTraslado::Buscar(db_, {}, filas, mensaje));
  // Looked up by id, not by an empty list, because solicitud_ was never approved and may still be
  // listed.
  for (const auto& f : filas) EXPECT_NE(f.id, e.idTraslado);
}

// Runs a table of refusals against one snapshot. Each case must give its result and reason, ask
// for the warehouse only where the table says so, and leave the rows in foto() as they were.
TEST_P(AprobacionSolicitud, LasNegativasAntesDeEmpezarNoEscribenNada) {
  // The arguments after the inventory are Diferido, MovimientoRealizado and Anulado. Each of these
  // requests departs from an approvable one in a single value, so each case meets just the refusal
  // it is meant for.
  const qint32 normal = solicitud(QStringLiteral("DEF"), false);
  const qint32 anulada = solicitud(QStringLiteral("DEF"), true, true, true);
  const qint32 sinValidar = solicitud(QStringLiteral("DEF"), true, false);
  const qint32 deInv2 = solicitud(QStringLiteral("INV2"));
  const qint32 aprobada = solicitud();
  // Only the mark is set and no entry order exists, so the YaAprobada case proves that the mark
  // alone decides.
  sql(QStringLiteral("UPDATE TrasladoMercancia SET OrdenDeEntradaCreada = 1 WHERE idTraslado = %1").arg(aprobada));
  struct Caso {
    const char* nombre;
    qint32 id;
    const char* punto;
    bool cancelarPick;
    const char* usuario;
    Resultado resultado;
    const char* motivo;
    bool pide;  // the warehouse was asked for
  };
  // P2 is a good destination for solicitud_ but not for deInv2, which shows that the inventories
  // are compared from the request's own and not from the station's. The point with quotes in its
  // name must be looked up as plain text and match no point. P4 does reach the pick, since its
  // lack of a receiving warehouse shows only when the query returns no row.
  const Caso casos[] = {
      {"sin punto", solicitud_, "", false, "ALMACEN", Resultado::Rechazada, "Favor seleccione un punto destino", false},
      {"punto en blanco", solicitud_, "  ", false, "ALMACEN", Resultado::Rechazada, "Favor seleccione un punto destino", false},
      {"no existe", 99999, "P2", false, "ALMACEN", Resultado::Rechazada, "No se encontró la solicitud de traslado 99999", false},
      {"no es solicitud", normal, "P2", false, "ALMACEN", Resultado::Rechazada, "no es una solicitud de traslado", false},
      {"anulada", anulada, "P2", false, "ALMACEN", Resultado::Rechazada, "está anulada", false},
      {"sin validar", sinValidar, "P2", false, "ALMACEN", Resultado::Rechazada, "no ha sido validada", false},
      {"ya aprobada", aprobada, "P2", false, "ALMACEN", Resultado::YaAprobada, "previamente creada", false},
      {"punto sin sede", solicitud_, "P3", false, "ALMACEN", Resultado::Rechazada, "no posee un inventario válido", false},
      {"punto desconocido", solicitud_, "X' OR '1'='1", false, "ALMACEN", Resultado::Rechazada, "no posee un inventario válido",
       false},
      {"mismo inventario", solicitud_, "P1", false, "ALMACEN", Resultado::Rechazada, "es el mismo que el del punto origen", false},
      {"mismo inventario, el de la solicitud", deInv2, "P2", false, "ALMACEN", Resultado::Rechazada,
       "es el mismo que el del punto origen", false},
      {"sin depósito que reciba", solicitud_, "P4", false, "ALMACEN", Resultado::Rechazada,
       "No se encontraron depósitos disponibles en el punto destino P4", true},
      {"elección cancelada", solicitud_, "P2", true, "ALMACEN", Resultado::Cancelada, "", true},
      {"sin el permiso", solicitud_, "P2", false, "CAJERO", Resultado::Rechazada, "No tiene permiso", false},
  };
  // Written as user/right, the key SeguridadDePrueba builds; ALMACEN is not listed and keeps every
  // right.
  seguridad_.sinPermiso << QStringLiteral("CAJERO/26176");
  // Taken after the requests above are inserted. One snapshot serves all the cases because none of
  // them may write.
  const QString antes = foto();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    picks_ = 0;
    // This hook is called at the steps inside the transaction, so reaching it at all is the
    // failure. It returns true to let the approval go on, and the checks below then report what it
    // wrote.
    AprobacionSolicitudTraslado::Opciones o = opciones([](Paso) {
      ADD_FAILURE() << "a refusal must not reach the transaction";
      return true;
    });
    o.usuario = QString::fromLatin1(c.usuario);
    // Returning false means the user cancelled. That differs from P4, where primerDeposito returns
    // true with an empty warehouse, and the result is a refusal with a reason.
    if (c.cancelarPick) o.elegirDeposito = [this](const QString&, QString&) { return ++picks_, false; };
    AprobacionSolicitudTraslado a(db_, o);
    EXPECT_EQ(a.AprobarSolicitud(c.id, QString::fromUtf8(c.punto)), c.resultado);
    EXPECT_TRUE(a.Motivo().contains(QString::fromUtf8(c.motivo))) << a.Motivo().toStdString();
    // Any text contains the empty one, so the check above proves nothing for the cancelled case;
    // its reason must be empty.
    if (!*c.motivo) {
      EXPECT_TRUE(a.Motivo().isEmpty());
    }
    EXPECT_EQ(picks_, c.pide ? 1 : 0);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    EXPECT_EQ(foto(), antes);
  }
}

// A trial approval first records the names of the posting's steps, then each of them, and each
// step of the approval itself, is made to fail in turn on the same request. Steps added to the
// posting later are covered without changing this test.
TEST_P(AprobacionSolicitud, UnFalloEnCadaPasoNoDejaNadaYLaSolicitudSigue) {
  // The posting's steps an order for a point goes through.
  QStringList pasosPosteo;
  {
    const qint32 prueba = solicitud();
    // Appends the step's name and, through the comma, returns true so that the posting goes on.
    posteo_.AntesDe([&](const QString& p) { return pasosPosteo << p, true; });
    AprobacionSolicitudTraslado a(db_, opciones());
    ASSERT_EQ(a.AprobarSolicitud(prueba, QStringLiteral("P2")), Resultado::Aprobada) << a.Motivo().toStdString();
    // The hook refers to the local list and must not keep recording in later approvals.
    posteo_.AntesDe({});
  }
  // Without recorded steps the loop would cover only the approval's own three and still pass.
  ASSERT_FALSE(pasosPosteo.isEmpty());
  // Taken after the trial, whose committed order and mark belong to the state each failure must
  // return to.
  const QString antes = foto();
  struct Caso {
    QString nombre;
    // Set for a failure in one of the approval's own steps; nullopt when the posting is the one to
    // fail, at the step named in delPosteo.
    std::optional<Paso> propio;
    QString delPosteo;
  };
  std::vector<Caso> casos{{QStringLiteral("reclamo"), Paso::Reclamo, {}},
                          {QStringLiteral("orden"), Paso::Orden, {}},
                          {QStringLiteral("confirmar"), Paso::Confirmar, {}}};
  for (const QString& p : pasosPosteo) casos.push_back({QStringLiteral("posteo ") + p, std::nullopt, p});
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre.toStdString());
    posteo_.AntesDe([&](const QString& p) { return p != c.delPosteo; });
    // Returns false, which means fail, only at this case's own step; with nullopt each step
    // passes.
    AprobacionSolicitudTraslado a(db_, opciones([&](Paso p) { return !c.propio || p != *c.propio; }));
    EXPECT_EQ(a.AprobarSolicitud(solicitud_, QStringLiteral("P2")), Resultado::Rechazada);
    EXPECT_FALSE(a.Motivo().isEmpty());
    // At Confirmar the order was already written inside the transaction, yet the object must not
    // report a number or id that was rolled back.
    EXPECT_TRUE(a.NumeroPedido().isEmpty());
    EXPECT_EQ(a.idIngreso(), 0);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    EXPECT_EQ(foto(), antes);
  }
  // The last hook refers to the loop's case, which no longer exists, so it has to go before the
  // next approval.
  posteo_.AntesDe({});
  // Still pending: it is approved once the failure is gone.
  AprobacionSolicitudTraslado a(db_, opciones());
  EXPECT_EQ(a.AprobarSolicitud(solicitud_, QStringLiteral("P2")), Resultado::Aprobada) << a.Motivo().toStdString();
  EXPECT_EQ(ordenes(solicitud_), 1);
  EXPECT_TRUE(marcada(solicitud_));
}

TEST_P(AprobacionSolicitud, DosEstacionesALaVezHacenUnaSolaOrden) {
  // Both have read the request as pending before either commits: only the
  // claim can keep the second from making a second order.
  std::mutex m;
  std::condition_variable cv;
  // Both flags are guarded by m. The atomics below keep whether each wait ended by its flag or by
  // the 60 second limit, so a run in which the stations never overlapped fails instead of passing
  // by luck.
  bool primeraReclamo = false;
  bool segundaLeyo = false;
  // Both start as refused, so a station that never finishes cannot count as an approval.
  Resultado resultados[2] = {Resultado::Rechazada, Resultado::Rechazada};
  QString motivos[2];
  std::atomic<bool> espero{false};
  std::atomic<bool> empezo{false};
  EstacionesALaVez(base(), 2, [&](int i, clsDB& db) {
    AprobacionSolicitudTraslado::Opciones o;
    o.usuario = QStringLiteral("ALMACEN");
    // The pick comes after the check for an approved request, so being asked for a warehouse
    // proves that the second station read the request as pending. The fixture's opciones() is not
    // used here because it works on db_ and counts in picks_, which the threads would share
    // without a lock.
    o.elegirDeposito = [&, i, dbp = &db](const QString& consulta, QString& deposito) {
      if (i == 1) {
        const std::lock_guard<std::mutex> l(m);
        segundaLeyo = true;
        cv.notify_all();
      }
      return primerDeposito(*dbp, consulta, deposito);
    };
    if (i == 0) {
      // The first holds its claim until the second has passed its check.
      o.fallar = [&](Paso p) {
        // Orden is reached with the claim made but not committed. The second station's check must
        // therefore be able to read the request while this transaction is open, on both engines.
        if (p != Paso::Orden) return true;
        std::unique_lock<std::mutex> l(m);
        primeraReclamo = true;
        cv.notify_all();
        espero = cv.wait_for(l, std::chrono::seconds(60), [&] { return segundaLeyo; });
        return true;
      };
    } else {
      // The second starts once the first holds the claim.
      std::unique_lock<std::mutex> l(m);
      empezo = cv.wait_for(l, std::chrono::seconds(60), [&] { return primeraReclamo; });
    }
    AprobacionSolicitudTraslado a(db, o);
    resultados[i] = a.AprobarSolicitud(solicitud_, QStringLiteral("P2"));
    motivos[i] = a.Motivo();
  });
  EXPECT_TRUE(empezo.load()) << "the first station never claimed the request";
  EXPECT_TRUE(espero.load()) << "the second station never passed its check";
  int aprobadas = 0;
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    if (resultados[i] == Resultado::Aprobada) {
      ++aprobadas;
      continue;
    }
    // The loser passed its check and fails at the claim, but must report the same result and text
    // as a request found approved from the start.
    EXPECT_EQ(resultados[i], Resultado::YaAprobada) << motivos[i].toStdString();
    EXPECT_EQ(motivos[i], AprobacionSolicitudTraslado::TextoYaCreada());
  }
  EXPECT_EQ(aprobadas, 1);
  // The winner is not left to chance, as the first station already held the claim.
  EXPECT_EQ(resultados[0], Resultado::Aprobada) << motivos[0].toStdString();
  EXPECT_EQ(ordenes(solicitud_), 1);
  // Counts the whole table, so an order that lost its link to the request would show too.
  EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia")), 1);
  EXPECT_TRUE(marcada(solicitud_));
}

TEST_P(AprobacionSolicitud, DosSolicitudesALaVezTomanNumerosDistintos) {
  // The second approval starts while the first holds its order uncommitted.
  // On MariaDB it reads the day's order numbers before the first commits,
  // waits on the first's rows, then runs into the number taken and must
  // try again; on SQLite it waits for the first at its BEGIN.
  const bool mariadb = motor() == MotorPrueba::MariaDB;
  const qint32 ids[2] = {solicitud_, solicitud()};
  std::mutex m;
  std::condition_variable cv;
  bool primeraLista = false;
  // SQLite has no probe to set this, so there it starts as true; on MariaDB only the probe can set
  // it.
  std::atomic<bool> espero{!mariadb};
  Resultado resultados[2] = {Resultado::Rechazada, Resultado::Rechazada};
  QString pedidos[2], motivos[2];
  EstacionesALaVez(base(), 2, [&](int i, clsDB& db) {
    AprobacionSolicitudTraslado::Opciones o;
    o.usuario = QStringLiteral("ALMACEN");
    o.elegirDeposito = [dbp = &db](const QString& consulta, QString& deposito) {
      return primerDeposito(*dbp, consulta, deposito);
    };
    if (i == 0) {
      o.fallar = [&](Paso p) {
        if (p != Paso::Confirmar) return true;
        {
          // m is released before the probe starts, since the second station needs it to wake up.
          // Otherwise the probe would look for a wait that cannot begin.
          const std::lock_guard<std::mutex> l(m);
          primeraLista = true;
          cv.notify_all();
        }
        // The first commits once the second has stood in a statement for a
        // second (waiting on the first's rows), well before the server
        // would give up its wait.
        if (mariadb)
          EnConexionPropia(base(), [&](clsDB& sonda) {
            // Up to 1500 polls with 20 ms between them, about 30 seconds. If no wait is seen the
            // first commits anyway, and the check on espero after both have ended reports it.
            for (int k = 0; k < 1500 && !espero; ++k) {
              QSqlQuery q(sonda.Conexion());
              // Counts connections to this test's database that have been in a statement for at
              // least a second, leaving out the probe's own. The first station sits in this
              // callback with no statement running, so it is not counted.
              if (q.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE COMMAND IN "
                                        "('Query', 'Execute') AND ID <> CONNECTION_ID() AND DB = DATABASE() AND "
                                        "INFO IS NOT NULL AND TIME >= 1")) &&
                  q.next() && q.value(0).toInt() > 0)
                espero = true;
              else
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
          });
        return true;
      };
    } else {
      std::unique_lock<std::mutex> l(m);
      cv.wait_for(l, std::chrono::seconds(60), [&] { return primeraLista; });
    }
    AprobacionSolicitudTraslado a(db, o);
    resultados[i] = a.AprobarSolicitud(ids[i], QStringLiteral("P2"));
    pedidos[i] = a.NumeroPedido();
    motivos[i] = a.Motivo();
  });
  EXPECT_TRUE(espero.load()) << "the second station never waited on the first";
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    // The second station calls AprobarSolicitud once, so any new attempt after the number
    // collision must happen inside that call.
    EXPECT_EQ(resultados[i], Resultado::Aprobada) << motivos[i].toStdString();
    EXPECT_EQ(ordenes(ids[i]), 1);
    EXPECT_TRUE(marcada(ids[i]));
  }
  // The numbers follow the order of the commits: the first station takes 001 and the second must
  // end with 002, without a gap from its failed try.
  EXPECT_EQ(pedidos[0], QStringLiteral("260314001"));
  EXPECT_EQ(pedidos[1], QStringLiteral("260314002"));
}

// For each stopping point a station is halted inside its open transaction and killed there. The
// rows must then equal the snapshot, and the same request must be approvable from this connection.
TEST_P(AprobacionSolicitud, UnaEstacionMuertaAMitadNoDejaNadaYSeApruebaDespues) {
  // Orden stops with the claim made, Confirmar with the order written too, and renglones inside
  // the posting. A case sets either propio or delPosteo, never both.
  const struct {
    const char* nombre;
    std::optional<Paso> propio;
    const char* delPosteo;
  } casos[] = {
      {"tras el reclamo", Paso::Orden, nullptr},
      {"con la orden escrita", Paso::Confirmar, nullptr},
      {"dentro del posteo", std::nullopt, "renglones"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new request for each case, as the previous one ends the loop approved. The snapshot comes
    // after it, so that it holds the request still pending.
    const qint32 id = solicitud();
    const QString antes = foto();
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      if (c.delPosteo)
        posteo_.AntesDe([&](const QString& p) {
          if (p == QLatin1String(c.delPosteo)) detenerse();
          return true;
        });
      AprobacionSolicitudTraslado::Opciones o;
      o.usuario = QStringLiteral("ALMACEN");
      o.elegirDeposito = [&db](const QString& consulta, QString& deposito) {
        return primerDeposito(db, consulta, deposito);
      };
      o.fallar = [&](Paso p) {
        if (c.propio && p == *c.propio) detenerse();
        return true;
      };
      AprobacionSolicitudTraslado(db, o).AprobarSolicitud(id, QStringLiteral("P2"));
    }));
    // Kills the station once it has stopped at the chosen step, so the transaction is cut at a
    // known place and not at a random moment.
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    // The snapshot includes RWVS and the mark, so a claim that outlived its station would show
    // here.
    EXPECT_EQ(foto(), antes);
    EXPECT_FALSE(marcada(id));
    AprobacionSolicitudTraslado a(db_, opciones());
    // Also shows that the dead station left no lock on the request that would block another.
    EXPECT_EQ(a.AprobarSolicitud(id, QStringLiteral("P2")), Resultado::Aprobada) << a.Motivo().toStdString();
    EXPECT_EQ(ordenes(id), 1);
  }
}

}  // namespace

// gtest runs a TEST_P body only for the parameters its suite is instantiated with. This line
// covers the whole suite, so a test added above needs no registration of its own.
VELMORA_EN_CADA_MOTOR(AprobacionSolicitud);
