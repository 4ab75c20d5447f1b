// What the office sales window writes to a stored sale on each engine: the
// unit cost of a line (its rights, the row stamp, the event, one
// transaction, a failure at each step, two stations at once), the display
// mode, and the pages of codes its code boxes offer.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <chrono>
#include <thread>

#include "EsquemaDePrueba.h"
#include "EstacionEnHilo.h"
#include "ui/SeguridadOficinaPrueba.h"
#include "ServicioPrestado.h"
#include "backoffice/ConsultaPrefijoCodigos.h"
#include "backoffice/CorreccionCostoVenta.h"
#include "backoffice/ModoDivisaVenta.h"
#include "lineas/LineaVenta.h"

namespace {

// Runs the cost correction, the display-mode change and the code lookup against a real schema on
// each engine, then reads the tables back to see what stayed. The fixture builds a sale of two
// lines whose costs add up to its stored totals, and lends a scripted security service that grants
// rights and can refuse events. A correction is given the row stamp the caller read, so tests take
// the stamp first and pass it on, fresh or stale. Tests that need an uncommitted correction open
// an outer transaction around the call.
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

using R = CorreccionCostoVenta::Resultado;

class CorreccionesVentaOficina : public PruebaConEsquema {
 public:
  // Lent to the service registry in SetUp and withdrawn in TearDown. Tests set which rights it
  // grants and whether events fail, and read back which rights were asked for.
  SeguridadOficinaPrueba seguridad;
  int venta = 0;
  // A second sale without lines, used to pair a valid sale and stamp with a line that is not its
  // own.
  int otraVenta = 0;
  LineaVenta linea;  // the first line of `venta`, as the window read it

  // An ASSERT leaves only this helper, not the calling test, so after a failed statement the test
  // goes on with the failure recorded.
  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // A failed query and an empty result both give an invalid QVariant, which toInt turns into 0. A
  // count of 0 read this way does not prove by itself that the query ran.
  QVariant valor(const QString& texto) {
    QSqlQuery q(db());
    if (!q.exec(texto) || !q.next()) return {};
    return q.value(0);
  }
  // When no amount can be made of the value, the result is the minimum amount instead of zero, so
  // it is not mistaken for a real cost of 0.
  Monto monto(const QString& texto) { return Monto::desdeVariant(valor(texto)).value_or(Monto::minimo()); }
  // The new id is read back as the highest one, which holds only while no other connection is
  // inserting sales.
  int nuevaVenta() {
    sql(
        QStringLiteral("INSERT INTO Ventas (idCliente, idUsuario, idCompania, idSedeCompania) VALUES ('DEF', 'DEF', "
                       "'DEF', 'DEF')"));
    return valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
  }
  // Stores a line with its derived costs at a CAP share of one half. For quantity 2 at cost 5 that
  // is a net total of 10, a unit CAP of 2.5 and a net CAP of 5.
  int renglon(int idVenta, const char* item, const char* cant, const char* costo) {
    sql(QStringLiteral(
            "INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, CostoUnitario, CostoTotalNeto, "
            "CostoCAPUnitario, CostoCAPNeto, PorcentajeCAP) VALUES (2, '%1', %2, %3, %4, %5, %6, %7, 0.5)")
            .arg(QString::fromLatin1(item))
            .arg(idVenta)
            .arg(M(cant).toString(), M(costo).toString(), (M(costo) * M(cant)).toString(),
                 (M(costo) * M("0.5")).toString(), (M(costo) * M("0.5") * M(cant)).toString()));
    return valor(QStringLiteral("SELECT MAX(idMovimientoInventario) FROM MovimientoInventario_A")).toInt();
  }
  qint64 sello(int idVenta) {
    return valor(QStringLiteral("SELECT RWVS FROM Ventas WHERE idVenta = %1").arg(idVenta)).toLongLong();
  }

  // What a correction may touch.
  struct Guardado {
    // The first three amounts come from the row of `linea`, the last two from the sale `venta`.
    Monto costo, total, capNeto, costoVenta, capVenta;
    qint64 sello = 0;
    int eventos = 0;
    // Compares every field, so one check on two snapshots covers line, sale, stamp and event count
    // together.
    bool operator==(const Guardado&) const = default;
  };
  // Reads through the fixture's own connection. The event count takes in COSTV events of all
  // sales, so an event filed under the wrong sale would show too.
  Guardado guardado() {
    Guardado g;
    const QString fila = QStringLiteral(" FROM MovimientoInventario_A WHERE idMovimientoInventario = %1")
                             .arg(linea.idMovimientoInventario);
    g.costo = monto(QStringLiteral("SELECT CostoUnitario") + fila);
    g.total = monto(QStringLiteral("SELECT CostoTotalNeto") + fila);
    g.capNeto = monto(QStringLiteral("SELECT CostoCAPNeto") + fila);
    g.costoVenta = monto(QStringLiteral("SELECT CostoActual FROM Ventas WHERE idVenta = %1").arg(venta));
    g.capVenta = monto(QStringLiteral("SELECT CostoCAP FROM Ventas WHERE idVenta = %1").arg(venta));
    g.sello = sello(venta);
    g.eventos = valor(QStringLiteral("SELECT COUNT(*) FROM Eventos WHERE NombreCorto = 'COSTV'")).toInt();
    return g;
  }

  // The rights callback looks the service up each time it is called, so the service must still be
  // lent when Corregir runs.
  CorreccionCostoVenta correccion(clsDB& db) {
    return CorreccionCostoVenta(db, [&db](qint32 permiso, QString& autorizadoPor) {
      const auto s = Servicio<ServiciosSeguridad>();
      return s->VerificarPermiso(permiso, QStringLiteral("ANA"), QString(), true, true, &autorizadoPor);
    });
  }

  void SetUp() override {
    PruebaConEsquema::SetUp();
    // The base set-up can skip or fail without leaving this function, and the inserts below need a
    // working schema.
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&seguridad);
    for (const char* i : {"P1", "P2"}) sql(QStringLiteral("INSERT INTO Items (idItem) VALUES ('%1')").arg(i));
    venta = nuevaVenta();
    otraVenta = nuevaVenta();
    linea.idMovimientoInventario = renglon(venta, "P1", "2", "5");
    renglon(venta, "P2", "1", "3");
    // The totals match the two lines: 2 x 5 + 1 x 3 = 13, and half of that is 6.5. The stamp
    // starts at a known value above zero, so one less is still a plausible old stamp.
    sql(QStringLiteral("UPDATE Ventas SET CostoActual = 13, CostoCAP = 6.5, RWVS = 7 WHERE idVenta = %1").arg(venta));
    // The in-memory line must mirror the stored row, since it stands for what the window had read.
    linea.idItem = QStringLiteral("P1");
    linea.Cant = M("2");
    linea.CostoUnitario = M("5");
    linea.PorcentajeCAP = M("0.5");
    seguridad.concedidos = {CorreccionCostoVenta::kPermisoSubir, CorreccionCostoVenta::kPermisoBajar};
  }
  void TearDown() override {
    // The service is a member of this fixture, so it is withdrawn before the fixture is destroyed.
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PruebaConEsquema::TearDown();
  }

  // A trigger that makes the update of the sale's cost totals fail (the
  // stamp's update of the same row passes).
  void romperTotales() {
    // The comparison is true only when both costs are non-null, which SetUp ensures for the sale.
    // A change of the line from 5 to 7 moves the total from 13 to 17 and fires it.
    if (motor() == MotorPrueba::MariaDB)
      sql(QStringLiteral("CREATE TRIGGER romper_totales BEFORE UPDATE ON Ventas FOR EACH ROW BEGIN IF "
                         "NEW.CostoActual <> OLD.CostoActual THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'roto'; "
                         "END IF; END"));
    else
      sql(QStringLiteral("CREATE TRIGGER romper_totales BEFORE UPDATE ON Ventas WHEN NEW.CostoActual <> "
                         "OLD.CostoActual BEGIN SELECT RAISE(ABORT, 'roto'); END"));
  }
  // A trigger that makes the update of the sale's lines fail.
  void romperRenglones() {
    // No condition here: updating any line row fails, whatever column changes.
    if (motor() == MotorPrueba::MariaDB)
      sql(
          QStringLiteral("CREATE TRIGGER romper BEFORE UPDATE ON MovimientoInventario_A FOR EACH ROW SIGNAL SQLSTATE "
                         "'45000' SET MESSAGE_TEXT = 'roto'"));
    else
      sql(
          QStringLiteral("CREATE TRIGGER romper BEFORE UPDATE ON MovimientoInventario_A BEGIN SELECT RAISE(ABORT, "
                         "'roto'); END"));
  }
};

TEST_P(CorreccionesVentaOficina, TheCostMovesWithTheStampAndTheEventInOneTransaction) {
  struct Caso {
    const char* nombre;
    const char* nuevo;
    qint32 permiso;
    const char* costoVenta;
  };
  // Raising asks for right 551 and lowering for 552. The sale total is 2 x 7 + 3 = 17, then 2 x 4
  // + 3 = 11.
  const Caso casos[] = {{"sube", "7", 551, "17"}, {"baja", "4", 552, "11"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Only the line goes back to cost 5; the sale keeps the 17 of the first case. The second case
    // therefore expects 11 only if the total is summed from the lines: applying the difference of
    // -2 to 17 would give 15.
    sql(QStringLiteral("UPDATE MovimientoInventario_A SET CostoUnitario = 5, CostoTotalNeto = 10, CostoCAPNeto = 5 "
                       "WHERE idMovimientoInventario = %1")
            .arg(linea.idMovimientoInventario));
    // Taken after the reset, so it carries the stamp the previous case left, which the next
    // correction must present.
    const Guardado antes = guardado();
    seguridad.preguntados.clear();
    CorreccionCostoVenta::Costos costos;
    qint64 nuevoSello = 0;
    QString error;
    ASSERT_EQ(correccion(db_).Corregir(venta, antes.sello, linea, M(c.nuevo), costos, nuevoSello, &error), R::Guardado)
        << error.toStdString();
    const Guardado g = guardado();
    EXPECT_EQ(g.costo, M(c.nuevo));
    EXPECT_EQ(g.total, M(c.nuevo) * M("2"));
    // Equals the new unit cost because quantity 2 times a share of 0.5 is 1.
    EXPECT_EQ(g.capNeto, M(c.nuevo));
    EXPECT_EQ(g.costoVenta, M(c.costoVenta));
    EXPECT_GT(g.sello, antes.sello);
    EXPECT_EQ(nuevoSello, g.sello);
    EXPECT_EQ(g.eventos, antes.eventos + 1);
    EXPECT_EQ(costos.TotalNeto, M(c.nuevo) * M("2"));
    // Exactly one right is asked for, the one for the direction of the change.
    EXPECT_EQ(seguridad.preguntados, std::vector<qint32>{c.permiso});
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    // Newest first, because the second case finds the event of the first still there.
    const QString evento =
        valor(QStringLiteral("SELECT Descripcion FROM Eventos WHERE NombreCorto = 'COSTV' ORDER BY idEvento DESC"))
            .toString();
    EXPECT_TRUE(evento.contains(QStringLiteral("Venta %1").arg(venta))) << evento.toStdString();
    EXPECT_TRUE(
        evento.contains(QStringLiteral("CostoUnitario: anterior 5, nuevo %1").arg(QString::fromLatin1(c.nuevo))))
        << evento.toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT CodigoRegistroNumerico FROM Eventos WHERE NombreCorto = 'COSTV'")).toInt(),
              venta);
  }
  EXPECT_EQ(seguridad.eventosEnTransaccion, 2);
}

// No right, a stale stamp, a failing statement or a refused event: nothing
// of the sale changes and the window is told which.
TEST_P(CorreccionesVentaOficina, EachRefusalOrFailureLeavesTheSaleAsItWas) {
  struct Caso {
    const char* nombre;
    std::function<void(CorreccionesVentaOficina&)> preparar;
    qint64 desfaseSello;
    // Any value other than 0 selects `otraVenta`; the number itself is never used as an id.
    int idVenta;  // 0: the sale itself
    R esperado;
  };
  const Caso casos[] = {
      {"sin derecho a subir", [](CorreccionesVentaOficina& p) { p.seguridad.concedidos = {552}; }, 0, 0, R::SinPermiso},
      {"sello viejo", [](CorreccionesVentaOficina&) {}, -1, 0, R::Conflicto},
      {"renglon de otra venta", [](CorreccionesVentaOficina&) {}, 0, -1, R::Fallido},
      {"falla la segunda sentencia", [](CorreccionesVentaOficina& p) { p.romperRenglones(); }, 0, 0, R::Fallido},
      {"falla el total de la venta", [](CorreccionesVentaOficina& p) { p.romperTotales(); }, 0, 0, R::Fallido},
      {"evento rechazado", [](CorreccionesVentaOficina& p) { p.seguridad.fallarEvento = true; }, 0, 0, R::Fallido},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Runs before the snapshot, so the comparison below measures only what Corregir did.
    c.preparar(*this);
    const Guardado antes = guardado();
    const int id = c.idVenta == 0 ? venta : otraVenta;
    // The other sale is given its own current stamp, so the refusal comes from the line not
    // belonging to it and not from a stale stamp.
    const qint64 s = c.idVenta == 0 ? antes.sello + c.desfaseSello : sello(otraVenta);
    const qint64 otroSello = sello(otraVenta);
    CorreccionCostoVenta::Costos costos;
    qint64 nuevoSello = -1;
    QString error;
    EXPECT_EQ(correccion(db_).Corregir(id, s, linea, M("7"), costos, nuevoSello, &error), c.esperado);
    EXPECT_EQ(guardado(), antes);
    EXPECT_EQ(sello(otraVenta), otroSello);
    // The output keeps its starting value on every refusal, so a caller's stamp is not
    // overwritten.
    EXPECT_EQ(nuevoSello, -1);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    if (c.esperado == R::Conflicto) {
      EXPECT_EQ(error, QStringLiteral("Conflicto de concurrencia"));
    }
    if (c.esperado == R::Fallido) {
      EXPECT_FALSE(error.isEmpty());
    }
    // Rights, event flag and triggers are restored so that each case fails for its own reason
    // only. IF EXISTS is needed because most cases create no trigger.
    seguridad.concedidos = {551, 552};
    seguridad.fallarEvento = false;
    sql(QStringLiteral("DROP TRIGGER IF EXISTS romper"));
    sql(QStringLiteral("DROP TRIGGER IF EXISTS romper_totales"));
  }
  // The same cost, or a negative one, asks nothing.
  seguridad.preguntados.clear();
  CorreccionCostoVenta::Costos costos;
  qint64 nuevoSello = 0;
  EXPECT_EQ(correccion(db_).Corregir(venta, sello(venta), linea, M("5"), costos, nuevoSello), R::NadaHecho);
  EXPECT_EQ(correccion(db_).Corregir(venta, sello(venta), linea, M("-1"), costos, nuevoSello), R::NadaHecho);
  EXPECT_TRUE(seguridad.preguntados.empty());
}

// A station that dies before its commit leaves nothing of the correction.
TEST_P(CorreccionesVentaOficina, AStationKilledBeforeCommitLeavesNothing) {
  const Guardado antes = guardado();
  // The process goes: its connection closes with the transaction open.
  EnConexionPropia(base(), [&](clsDB& otra) {
    // With this outer transaction open, Guardado does not yet mean committed; nothing here commits
    // before the connection closes.
    ASSERT_TRUE(otra.vBeginTrans());
    CorreccionCostoVenta::Costos costos;
    qint64 nuevoSello = 0;
    ASSERT_EQ(correccion(otra).Corregir(venta, antes.sello, linea, M("7"), costos, nuevoSello), R::Guardado);
  });
  EXPECT_EQ(guardado(), antes);
}

// Two stations read the sale at one stamp and correct it at once: the
// second waits for the first and then finds the sale changed; the first's
// cost stays.
TEST_P(CorreccionesVentaOficina, TwoStationsAtOnceOnlyOneCorrectionLands) {
  const qint64 leido = sello(venta);
  // The outer transaction keeps the first correction uncommitted after Corregir returns, which is
  // what makes the second station wait.
  ASSERT_TRUE(db_.vBeginTrans());
  CorreccionCostoVenta::Costos costos;
  qint64 nuevoSello = 0;
  ASSERT_EQ(correccion(db_).Corregir(venta, leido, linea, M("7"), costos, nuevoSello), R::Guardado);
  std::atomic<bool> empezo{false};
  // Starts as the outcome the test rejects, so a station that never ran cannot pass for a
  // conflict.
  R resultadoB = R::Guardado;
  QString errorB;
  EstacionEnHilo b;
  b.Lanzar(base(), [&](clsDB& otra) {
    empezo = true;
    CorreccionCostoVenta::Costos c;
    qint64 s = 0;
    resultadoB = correccion(otra).Corregir(venta, leido, linea, M("9"), c, s, &errorB);
  });
  while (!empezo.load()) std::this_thread::yield();
  // The flag only shows that the thread has begun, so the pause gives it time to reach the held
  // row. If it is slower than that, it still finds the changed stamp and reports the conflict.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(db_.vCommitTrans(false));
  // Must come before the results are read: the thread writes them through references to these
  // locals.
  b.Esperar();
  EXPECT_EQ(resultadoB, R::Conflicto) << errorB.toStdString();
  const Guardado g = guardado();
  EXPECT_EQ(g.costo, M("7"));
  EXPECT_EQ(g.sello, nuevoSello);
  EXPECT_EQ(g.eventos, 1);
}

// The display mode is a correction of the stored sale: over the stamp read,
// with its event in the same transaction; without the event nothing stays.
TEST_P(CorreccionesVentaOficina, TheDisplayModeIsWrittenOnlyOverTheStampReadWithItsEvent) {
  const auto modo = [this] {
    return valor(QStringLiteral("SELECT ModoMostrarDivisa FROM Ventas WHERE idVenta = %1").arg(venta)).toInt();
  };
  const auto eventos = [this] {
    return valor(QStringLiteral("SELECT COUNT(*) FROM Eventos WHERE NombreCorto = 'CMDV'")).toInt();
  };
  qint64 nuevo = 0;
  QString error;
  // The event cannot be written: the mode and the stamp stay.
  const qint64 s = sello(venta);
  seguridad.fallarEvento = true;
  // The arguments after the sale are the stamp read, the old mode and the new mode.
  EXPECT_EQ(ModoDivisaVenta::Guardar(db_, venta, s, 0, 1, nuevo, &error), ModoDivisaVenta::Resultado::Fallido);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(modo(), 0);
  EXPECT_EQ(sello(venta), s);
  EXPECT_EQ(eventos(), 0);
  seguridad.fallarEvento = false;
  // Written with its event, inside the transaction, naming the sale, the
  // field, the old and the new mode.
  EXPECT_EQ(ModoDivisaVenta::Guardar(db_, venta, s, 0, 1, nuevo), ModoDivisaVenta::Resultado::Guardado);
  EXPECT_GT(nuevo, s);
  EXPECT_EQ(nuevo, sello(venta));
  EXPECT_EQ(modo(), 1);
  EXPECT_EQ(eventos(), 1);
  // Still 1 after two calls, because the refused event is not counted.
  EXPECT_EQ(seguridad.eventosEnTransaccion, 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT CodigoRegistroNumerico FROM Eventos WHERE NombreCorto = 'CMDV'")).toInt(), venta);
  const QString texto = valor(QStringLiteral("SELECT Descripcion FROM Eventos WHERE NombreCorto = 'CMDV'")).toString();
  EXPECT_TRUE(texto.contains(QStringLiteral("ModoMostrarDivisa: 0 -> 1"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QString::number(venta))) << texto.toStdString();
  // Another station's stamp is stale now.
  EXPECT_EQ(ModoDivisaVenta::Guardar(db_, venta, s, 1, 0, nuevo, &error), ModoDivisaVenta::Resultado::Conflicto);
  EXPECT_EQ(error, QStringLiteral("Conflicto de concurrencia"));
  EXPECT_EQ(modo(), 1);
  EXPECT_EQ(eventos(), 1);
  // Only mode 1 goes to 0; 0 and values outside the pair, such as 2 or -1, go to 1.
  for (auto [actual, siguiente] : {std::pair{0, 1}, {1, 0}, {2, 1}, {-1, 1}})
    EXPECT_EQ(ModoDivisaVenta::Siguiente(actual), siguiente) << actual;
}

TEST_P(CorreccionesVentaOficina, CodeBoxesGetOnePageOfCodesStartingWithTheText) {
  // Two codes hold an apostrophe, so both the insert and the lookup must quote the text properly.
  for (const char* c : {"AB1", "AB2", "AB3", "ABC", "AC1", "O'B", "O'C"})
    sql(QStringLiteral("INSERT INTO Items (idItem, Activo) VALUES (%1, 1)")
            .arg(db_.Sintaxis().Strg(QString::fromLatin1(c))));
  sql(QStringLiteral("UPDATE Items SET Activo = 0 WHERE idItem = 'AB3'"));
  // Pages of two codes, restricted to active items.
  ConsultaPrefijoCodigos activos(db_, QStringLiteral("Items"), QStringLiteral("idItem"),
                                 QStringLiteral("Activo = ") + db_.Sintaxis().sTrue(), 2);
  struct Caso {
    const char* prefijo;
    const char* desde;
    QStringList esperados;
  };
  // AB3 is inactive, so the page after AB2 holds just ABC; the starting code itself is left out. A
  // prefix that looks like SQL is matched as plain text and finds nothing.
  const Caso casos[] = {
      {"AB", "", {"AB1", "AB2"}}, {"AB", "AB2", {"ABC"}}, {"O'", "", {"O'B", "O'C"}},
      {"O' OR 1=1 --", "", {}},   {"ZZ", "", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.prefijo);
    QStringList codigos;
    ASSERT_TRUE(activos.Pagina(QString::fromLatin1(c.prefijo), codigos, QString::fromLatin1(c.desde)));
    EXPECT_EQ(codigos, c.esperados);
  }
  // The end of the range is the prefix with its last character moved up by one: AB1 to ABC sort
  // before AC, and AC1 sorts after it.
  EXPECT_EQ(ConsultaPrefijoCodigos::FinDeRango(QStringLiteral("AB")), QStringLiteral("AC"));
}

VELMORA_EN_CADA_MOTOR(CorreccionesVentaOficina);

}  // namespace
