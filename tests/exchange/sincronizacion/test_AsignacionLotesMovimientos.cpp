// Past movements stamped with upload lots, one lot a day with movements,
// on both engines: the first mode from January 1, the second restamping one
// closed lot from its earliest day, a failing day left whole, and only DEF
// may run it.
#include <QMap>
#include <QSqlDatabase>

#include <atomic>
#include <chrono>
#include <thread>

#include "EstacionMatable.h"
#include "PruebaTransferencias.h"
#include "intercambio/LoteTransporte.h"
#include "sincronizacion/AsignacionLotesMovimientos.h"

namespace {

const QDate kHoy(2026, 1, 5);

class LotesMovimientos : public PruebaTransferencias {
 protected:
  void SetUp() override {
    PruebaTransferencias::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    evento(1, "2025-12-31 23:59:59");
    evento(2, "2026-01-02 00:00:00");
    evento(3, "2026-01-02 23:59:59");
    evento(4, "2026-01-04 12:00:00");
    evento(5, "2026-01-06 08:00:00");
    jornada("J1", "DEF", "2026-01-04 18:00:00");
    // Another branch's day stays without a lot.
    jornada("J2", "S2", "2026-01-04 18:00:00");
  }
  void evento(int tipo, const char* fecha) {
    sql(QStringLiteral("INSERT INTO Eventos (Fecha, Tipo, idCompania) VALUES (?, ?, 'DEF')"),
        {QString::fromLatin1(fecha), tipo});
  }
  void jornada(const char* caja, const char* sede, const char* fecha) {
    sql(QStringLiteral("INSERT INTO JornadaCaja (idCaja, idCompania, idSedeCompania, FechaCierre) "
                       "VALUES (?, 'DEF', ?, ?)"),
        {QString::fromLatin1(caja), QString::fromLatin1(sede), QString::fromLatin1(fecha)});
  }
  AsignacionLotesMovimientos asignacion(ProgresoDePrueba& p) {
    AsignacionLotesMovimientos a(local_, p);
    a.Hoy = [] { return kHoy; };
    return a;
  }
  // The lot of each movement, "-" without one.
  QStringList lotes() {
    QStringList r;
    for (const QString& f : filas(QStringLiteral("SELECT Tipo, idLoteTransporte FROM Eventos ORDER BY Tipo")))
      r << QStringLiteral("E") + QString(f).replace(QStringLiteral("<null>"), QStringLiteral("-"));
    for (const QString& f : filas(QStringLiteral("SELECT idCaja, idLoteTransporte FROM JornadaCaja ORDER BY idCaja")))
      r << QString(f).replace(QStringLiteral("<null>"), QStringLiteral("-"));
    return r;
  }
  QStringList lotesAbiertos() {
    return filas(QStringLiteral("SELECT idLoteTransporte FROM LoteTransporteSubida WHERE Cerrado = 0 "
                                "AND idCompania = 'DEF' AND idSedeCompania = 'DEF'"));
  }
};

TEST_P(LotesMovimientos, CadaDiaConMovimientosEsUnLoteDesdeElPrimeroDeEnero) {
  ProgresoDePrueba p;
  p.opcion = 1;
  p.alPreguntar = [this] { EXPECT_EQ(local_.NivelTransaccion(), 0); };
  AsignacionLotesMovimientos a = asignacion(p);
  ASSERT_TRUE(a.AsignarLotesMovimientos()) << p.Texto().toStdString();
  EXPECT_EQ(p.opciones, (QStringList{"Todos los Movimientos sin Lote", "Movimientos de un lote es" "pecífico"}));
  // The days in the program's default short date (dd-mmm-yy here).
  EXPECT_EQ(p.lineas, (QStringList{"Procesar fecha 01-ene-26 ...OK", "Procesar fecha 02-ene-26 (2) ...OK",
                                   "Procesar fecha 03-ene-26 ...OK", "Procesar fecha 04-ene-26 (2) ...OK",
                                   "Procesar fecha 05-ene-26 ...OK"}));
  const QStringList l = lotes();
  ASSERT_EQ(l.size(), 7);
  // The lot opened on the empty first day takes the second day's rows.
  const QString primero = filas(QStringLiteral("SELECT MIN(idLoteTransporte) FROM LoteTransporteSubida")).value(0);
  EXPECT_EQ(l[0], QStringLiteral("E1|-"));
  EXPECT_EQ(l[1], QStringLiteral("E2|") + primero);
  EXPECT_EQ(l[2], QStringLiteral("E3|") + primero);
  const QString cuarto = l[3].section(u'|', 1);
  EXPECT_NE(cuarto, primero);
  EXPECT_NE(cuarto, QStringLiteral("-"));
  EXPECT_EQ(l[4], QStringLiteral("E5|-"));
  EXPECT_EQ(l[5], QStringLiteral("J1|") + cuarto);
  EXPECT_EQ(l[6], QStringLiteral("J2|-"));
  // Both lots closed; the next one is open and empty.
  EXPECT_EQ(filas(QStringLiteral("SELECT Cerrado FROM LoteTransporteSubida WHERE idLoteTransporte IN (") + primero +
                  u',' + cuarto + u')'),
            (QStringList{"1", "1"}));
  ASSERT_EQ(lotesAbiertos().size(), 1);
  EXPECT_NE(lotesAbiertos()[0], cuarto);
}

TEST_P(LotesMovimientos, UnLoteCerradoSeReestampaDesdeSuPrimerDia) {
  {
    ProgresoDePrueba p;
    p.opcion = 1;
    AsignacionLotesMovimientos a = asignacion(p);
    ASSERT_TRUE(a.AsignarLotesMovimientos());
  }
  const QString primero = lotes()[1].section(u'|', 1);
  const QString cuarto = lotes()[3].section(u'|', 1);
  ProgresoDePrueba p;
  p.opcion = 2;
  AsignacionLotesMovimientos a = asignacion(p);
  a.PedirNumeroEntero = [&](qint32& n) {
    n = primero.toInt();
    return true;
  };
  ASSERT_TRUE(a.AsignarLotesMovimientos()) << p.Texto().toStdString();
  EXPECT_EQ(p.lineas.first(), QStringLiteral("Procesar fecha 02-ene-26 (2) ...OK"));
  EXPECT_EQ(p.lineas.size(), 4);
  const QStringList l = lotes();
  EXPECT_NE(l[1].section(u'|', 1), primero);
  EXPECT_EQ(l[1].section(u'|', 1), l[2].section(u'|', 1));
  EXPECT_EQ(l[3], QStringLiteral("E4|") + cuarto);
}

TEST_P(LotesMovimientos, SinEleccionOLoteInvalidoNoSeHaceNada) {
  // Lots 501 to 504: open, processed, another branch's, another company's.
  sql(QStringLiteral("INSERT INTO LoteTransporteSubida (idLoteTransporte, idCompania, idSedeCompania, Cerrado, "
                     "Procesado) VALUES (501, 'DEF', 'DEF', 0, 0), (502, 'DEF', 'DEF', 1, 1), "
                     "(503, 'DEF', 'S2', 1, 0), (504, 'OTRA', 'DEF', 1, 0)"));
  sql(QStringLiteral("UPDATE Eventos SET idLoteTransporte = 501 WHERE Tipo = 2"));
  sql(QStringLiteral("UPDATE Eventos SET idLoteTransporte = 502 WHERE Tipo = 3"));
  sql(QStringLiteral("UPDATE Eventos SET idLoteTransporte = 503 WHERE Tipo = 4"));
  sql(QStringLiteral("UPDATE JornadaCaja SET idLoteTransporte = 504 WHERE idCaja = 'J1'"));
  const QStringList antes = lotes();
  struct Caso {
    const char* nombre;
    qint32 opcion;
    bool responde;
    qint32 numero;
    bool mensaje;
  };
  for (const Caso& c : {Caso{"sin opción", 0, false, 0, false}, Caso{"opción fuera de la lista", 3, true, 0, false},
                        Caso{"número cancelado", 2, false, 0, false}, Caso{"número cero", 2, true, 0, false},
                        Caso{"número negativo", 2, true, -4, false}, Caso{"lote que no existe", 2, true, 999, true},
                        Caso{"lote abierto", 2, true, 501, true}, Caso{"lote procesado", 2, true, 502, true},
                        Caso{"lote de otra sede", 2, true, 503, true}, Caso{"lote de otra compañía", 2, true, 504, true}}) {
    SCOPED_TRACE(c.nombre);
    ProgresoDePrueba p;
    p.opcion = c.opcion;
    AsignacionLotesMovimientos a = asignacion(p);
    a.PedirNumeroEntero = [c](qint32& n) {
      n = c.numero;
      return c.responde;
    };
    EXPECT_FALSE(a.AsignarLotesMovimientos());
    EXPECT_TRUE(p.lineas.isEmpty());
    EXPECT_EQ(p.preguntas, c.mensaje ? QStringList{"No se encontró información en el correspondiente lote"}
                                     : QStringList{});
    EXPECT_EQ(lotes(), antes);
  }
}

// A closed lot whose only movement is dated today is walked in one day:
// today's line, and the movement in the next lot.
TEST_P(LotesMovimientos, UnLoteDeHoySeRecorreEnUnDia) {
  sql(QStringLiteral("INSERT INTO LoteTransporteSubida (idLoteTransporte, idCompania, idSedeCompania, Cerrado, "
                     "Procesado) VALUES (600, 'DEF', 'DEF', 1, 0)"));
  evento(7, "2026-01-05 09:30:00");
  sql(QStringLiteral("UPDATE Eventos SET idLoteTransporte = 600 WHERE Tipo = 7"));
  ProgresoDePrueba p;
  p.opcion = 2;
  AsignacionLotesMovimientos a = asignacion(p);
  a.PedirNumeroEntero = [](qint32& n) {
    n = 600;
    return true;
  };
  ASSERT_TRUE(a.AsignarLotesMovimientos()) << p.Texto().toStdString();
  EXPECT_EQ(p.lineas, QStringList{QStringLiteral("Procesar fecha 05-ene-26 (1) ...OK")});
  const QString nuevo = filas(QStringLiteral("SELECT idLoteTransporte FROM Eventos WHERE Tipo = 7")).value(0);
  EXPECT_NE(nuevo, QStringLiteral("600"));
  EXPECT_EQ(filas(QStringLiteral("SELECT Cerrado FROM LoteTransporteSubida WHERE idLoteTransporte = ") + nuevo),
            QStringList{QStringLiteral("1")});
  // Nothing else moved.
  EXPECT_EQ(lotes().filter(QStringLiteral("|-")).size(), 7);
}

TEST_P(LotesMovimientos, UnDiaQueFallaQuedaEnteroSinLoteYLosAnterioresSeQuedan) {
  ProgresoDePrueba p;
  p.opcion = 1;
  AsignacionLotesMovimientos a = asignacion(p);
  // The events come after the cash days: the day's cash row was already
  // stamped when the day fails.
  a.AlEstampar = [](const QDate& dia, const QString& tabla) {
    return !(dia == QDate(2026, 1, 4) && tabla == QStringLiteral("Eventos"));
  };
  EXPECT_FALSE(a.AsignarLotesMovimientos());
  EXPECT_EQ(p.lineas.last(), QStringLiteral("Procesar fecha 04-ene-26"));
  const QStringList l = lotes();
  EXPECT_NE(l[1].section(u'|', 1), QStringLiteral("-"));
  EXPECT_EQ(l[3], QStringLiteral("E4|-"));
  EXPECT_EQ(l[5], QStringLiteral("J1|-"));
}

TEST_P(LotesMovimientos, SoloElUsuarioDEF) {
  UsuarioActual::establecer(QStringLiteral("ANA"));
  ProgresoDePrueba p;
  p.opcion = 1;
  AsignacionLotesMovimientos a = asignacion(p);
  EXPECT_FALSE(a.AsignarLotesMovimientos());
  EXPECT_TRUE(p.opciones.isEmpty());
  EXPECT_EQ(lotes().filter(QStringLiteral("|-")).size(), 7);
}

TEST_P(LotesMovimientos, UnPagoSeEstampaSoloConMovimientosDeEstaSede) {
  sql(QStringLiteral("INSERT INTO Clientes (idCliente) VALUES ('CL')"));
  for (const char* sede : {"DEF", "S2"}) {
    sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente, idCompania, idSedeCompania, Fecha) "
                       "VALUES ('CXCOBRAR', 'CL', 'DEF', ?, '2025-12-30 09:00:00')"),
        {QString::fromLatin1(sede)});
    sql(QStringLiteral("INSERT INTO PagosCuenta (Fecha, Monto) VALUES ('2026-01-03 11:00:00', 1)"));
    sql(QStringLiteral("INSERT INTO PagosCuenta_Detalle (idPagoCuenta, idMovimientoCuenta) SELECT "
                       "(SELECT MAX(idPagoCuenta) FROM PagosCuenta), (SELECT MAX(idMovimientoCuenta) FROM "
                       "MovimientoCuenta)"));
  }
  ProgresoDePrueba p;
  p.opcion = 1;
  AsignacionLotesMovimientos a = asignacion(p);
  ASSERT_TRUE(a.AsignarLotesMovimientos()) << p.Texto().toStdString();
  EXPECT_TRUE(p.lineas.contains(QStringLiteral("Procesar fecha 03-ene-26 (1) ...OK"))) << p.Texto().toStdString();
  const QStringList pagos = filas(QStringLiteral("SELECT idLoteTransporte FROM PagosCuenta ORDER BY idPagoCuenta"));
  ASSERT_EQ(pagos.size(), 2);
  EXPECT_NE(pagos[0], QStringLiteral("<null>"));
  EXPECT_EQ(pagos[1], QStringLiteral("<null>"));
}

// Two stations at once, each on a connection of its own with the station's
// login, each walking its own choice with its own hook.
struct Estacion {
  AsignacionLotesMovimientos::Eleccion eleccion;
  std::function<bool(const QDate&, const QString&)> alEstampar;
  bool abierta = false;
  bool ok = false;
  QString log;
};

void correrALaVez(const QString& origen, Estacion (&estaciones)[2]) {
  auto correr = [&](int n) {
    Estacion& x = estaciones[n];
    const QString nombre = QStringLiteral("lotes_estacion_%1").arg(n);
    {
      QSqlDatabase d = QSqlDatabase::cloneDatabase(origen, nombre);
      x.abierta = d.open();
      if (x.abierta) {
        clsDB db;
        db.Conexion(d);
        db.ErroresSinMostrar(true);
        ProgresoDePrueba p;
        AsignacionLotesMovimientos a(db, p);
        a.Compania = QStringLiteral("DEF");
        a.Sede = QStringLiteral("DEF");
        a.AlEstampar = x.alEstampar;
        x.ok = a.Recorrer(db, x.eleccion);
        x.log = p.Texto();
        db.Conexion(QSqlDatabase());
      }
      d.close();
    }
    QSqlDatabase::removeDatabase(nombre);
  };
  std::thread uno(correr, 0), dos(correr, 1);
  uno.join();
  dos.join();
}

class LotesDosEstaciones : public LotesMovimientos {
 protected:
  // The days ("2026-01-02") of the branch's movements each lot holds;
  // "<null>" collects the days left without a lot.
  QMap<QString, QSet<QString>> diasPorLote() {
    QMap<QString, QSet<QString>> r;
    for (const char* c : {"SELECT idLoteTransporte, Fecha FROM Eventos",
                          "SELECT idLoteTransporte, FechaCierre FROM JornadaCaja WHERE idSedeCompania = 'DEF'"})
      for (const QString& f : filas(QString::fromLatin1(c))) r[f.section(u'|', 0, 0)] << f.section(u'|', 1).left(10);
    return r;
  }
  // The lots a day's movements went to.
  QSet<QString> lotesDelDia(const QString& dia) {
    QSet<QString> l;
    const QMap<QString, QSet<QString>> d = diasPorLote();
    for (auto it = d.cbegin(); it != d.cend(); ++it)
      if (it->contains(dia)) l << it.key();
    return l;
  }
  // No lot holds two days, every day went whole to one lot (or to none),
  // the lots with movements are closed and the pair has one open lot.
  void comprobarLotes() {
    const QMap<QString, QSet<QString>> d = diasPorLote();
    for (auto it = d.cbegin(); it != d.cend(); ++it) {
      if (it.key() == QStringLiteral("<null>")) continue;
      EXPECT_EQ(it->size(), 1) << "lote " << it.key().toStdString() << ": "
                               << QStringList(it->values()).join(u',').toStdString();
      EXPECT_EQ(filas(QStringLiteral("SELECT Cerrado FROM LoteTransporteSubida WHERE idLoteTransporte = ") + it.key()),
                QStringList{QStringLiteral("1")})
          << "lote " << it.key().toStdString();
    }
    for (const char* dia : {"2026-01-02", "2026-01-04"})
      EXPECT_EQ(lotesDelDia(QString::fromLatin1(dia)).size(), 1) << dia;
    EXPECT_EQ(lotesAbiertos().size(), 1);
  }
};

// Both walk the same days, each statement giving the other room to step
// in: every movement of the walked days ends with a lot, the rows of one
// day share one lot, and both walks end well.
TEST_P(LotesDosEstaciones, LosMismosDiasALaVezNoPartenNingunDia) {
  for (int i = 0; i < 3; ++i) {
    evento(10 + i, "2026-01-02 10:00:00");
    evento(20 + i, "2026-01-04 10:00:00");
  }
  const auto ceder = [](const QDate&, const QString&) {
    std::this_thread::yield();
    return true;
  };
  Estacion e[2] = {{{0, QDate(2026, 1, 1), kHoy}, ceder}, {{0, QDate(2026, 1, 1), kHoy}, ceder}};
  correrALaVez(conexion_.connectionName(), e);
  for (const Estacion& x : e) {
    ASSERT_TRUE(x.abierta);
    EXPECT_TRUE(x.ok) << x.log.toStdString();
    EXPECT_FALSE(x.log.contains(QStringLiteral("ERROR"))) << x.log.toStdString();
  }
  comprobarLotes();
  EXPECT_FALSE(lotesDelDia(QStringLiteral("2026-01-02")).contains(QStringLiteral("<null>")));
  EXPECT_FALSE(lotesDelDia(QStringLiteral("2026-01-04")).contains(QStringLiteral("<null>")));
  // Days outside the walk and the other branch stay without a lot.
  const QStringList l = lotes();
  EXPECT_EQ(l[0], QStringLiteral("E1|-"));
  EXPECT_EQ(l[4], QStringLiteral("E5|-"));
  EXPECT_TRUE(l.contains(QStringLiteral("J2|-")));
}

// One station still on the 2nd while another, started at the 4th, stamps
// that day: the station ahead waits for the other's day to close its lot
// (or comes first), and the two days never share one lot.
TEST_P(LotesDosEstaciones, UnaEstacionAdelantadaNoCompartElLoteDeOtroDia) {
  for (int ronda = 0; ronda < 3; ++ronda) {
    SCOPED_TRACE(ronda);
    if (ronda > 0) {
      sql(QStringLiteral("UPDATE Eventos SET idLoteTransporte = NULL"));
      sql(QStringLiteral("UPDATE JornadaCaja SET idLoteTransporte = NULL"));
    }
    std::atomic<bool> adelantada{false};
    // The station behind holds its day open until the one ahead has
    // reached its own last table, or a while has passed.
    const auto detras = [&](const QDate& dia, const QString& tabla) {
      if (dia == QDate(2026, 1, 2) && tabla == QStringLiteral("Eventos"))
        for (int i = 0; i < 40 && !adelantada; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      return true;
    };
    const auto delante = [&](const QDate& dia, const QString& tabla) {
      if (dia == QDate(2026, 1, 4) && tabla == QStringLiteral("Eventos")) adelantada = true;
      return true;
    };
    Estacion e[2] = {{{0, QDate(2026, 1, 1), kHoy}, detras}, {{0, QDate(2026, 1, 4), kHoy}, delante}};
    correrALaVez(conexion_.connectionName(), e);
    for (const Estacion& x : e) {
      ASSERT_TRUE(x.abierta);
      EXPECT_TRUE(x.ok) << x.log.toStdString();
    }
    comprobarLotes();
    EXPECT_NE(lotesDelDia(QStringLiteral("2026-01-02")), lotesDelDia(QStringLiteral("2026-01-04")));
  }
}

// Postings stamp their rows with the open lot while a walk closes lots day
// by day: neither is refused or deadlocked for good, every posted row
// carries a lot, and the walked days keep one lot each.
TEST_P(LotesDosEstaciones, UnPosteoALaVezQueElRecorridoTomaSuLote) {
  constexpr int kPosteos = 30;
  for (int i = 0; i < kPosteos; ++i) evento(100 + i, "2026-02-01 10:00:00");
  const QString origen = conexion_.connectionName();
  Estacion recorrido[2] = {{{0, QDate(2026, 1, 1), kHoy},
                            [](const QDate&, const QString&) {
                              std::this_thread::yield();
                              return true;
                            }},
                           {}};
  std::atomic<int> posteados{0};
  std::thread posteo([&] {
    const QString nombre = QStringLiteral("lotes_posteo");
    {
      QSqlDatabase d = QSqlDatabase::cloneDatabase(origen, nombre);
      if (d.open()) {
        clsDB db;
        db.Conexion(d);
        db.ErroresSinMostrar(true);
        for (int i = 0; i < kPosteos; ++i) {
          if (LoteTransporte::MarcarLoteTabla(QStringLiteral("Eventos"), QStringLiteral("Tipo = %1").arg(100 + i), db,
                                              db.Sintaxis(), QStringLiteral("DEF"), QStringLiteral("DEF")))
            ++posteados;
          std::this_thread::yield();
        }
        db.Conexion(QSqlDatabase());
      }
      d.close();
    }
    QSqlDatabase::removeDatabase(nombre);
  });
  {
    QSqlDatabase d = QSqlDatabase::cloneDatabase(origen, QStringLiteral("lotes_recorrido"));
    recorrido[0].abierta = d.open();
    if (recorrido[0].abierta) {
      clsDB db;
      db.Conexion(d);
      db.ErroresSinMostrar(true);
      ProgresoDePrueba p;
      AsignacionLotesMovimientos a(db, p);
      a.Compania = QStringLiteral("DEF");
      a.Sede = QStringLiteral("DEF");
      a.AlEstampar = recorrido[0].alEstampar;
      recorrido[0].ok = a.Recorrer(db, recorrido[0].eleccion);
      recorrido[0].log = p.Texto();
      db.Conexion(QSqlDatabase());
    }
    d.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("lotes_recorrido"));
  posteo.join();
  ASSERT_TRUE(recorrido[0].abierta);
  EXPECT_TRUE(recorrido[0].ok) << recorrido[0].log.toStdString();
  EXPECT_EQ(posteados, kPosteos);
  EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM Eventos WHERE Tipo >= 100 AND idLoteTransporte IS NULL")),
            QStringList{QStringLiteral("0")});
  // The walked days each in a lot of their own, the postings' rows aside.
  sql(QStringLiteral("UPDATE Eventos SET idLoteTransporte = NULL WHERE Tipo >= 100"));
  comprobarLotes();
}

// A station killed at a day's boundary: when its day had taken the lot,
// before the day's first statement, right after the previous day's commit,
// and with part of the day stamped. Each day is left whole (in its own
// closed lot, or without one), the pair keeps one open lot, and a walk
// afterwards stamps the rest.
TEST_P(LotesDosEstaciones, UnaEstacionMatadaEnElCambioDeDiaDejaCadaDiaEnteroYSeRetoma) {
  struct Punto {
    const char* nombre;
    QDate dia;
    const char* tabla;
    bool segundoEstampado;
  };
  const QString origen = conexion_.connectionName();
  for (const Punto& k : {Punto{"al empezar un día con movimientos", QDate(2026, 1, 2), "IngresoMercancia", false},
                         Punto{"tras confirmar el día anterior", QDate(2026, 1, 3), "IngresoMercancia", true},
                         Punto{"con parte del día estampada", QDate(2026, 1, 4), "Eventos", true}}) {
    SCOPED_TRACE(k.nombre);
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB&, const std::function<void()>& detenerse) {
      QSqlDatabase d = QSqlDatabase::cloneDatabase(origen, QStringLiteral("lotes_matable"));
      if (!d.open()) return;
      clsDB db;
      db.Conexion(d);
      db.ErroresSinMostrar(true);
      ProgresoDePrueba p;
      AsignacionLotesMovimientos a(db, p);
      a.Compania = QStringLiteral("DEF");
      a.Sede = QStringLiteral("DEF");
      a.AlEstampar = [&](const QDate& dia, const QString& tabla) {
        if (dia == k.dia && tabla == QLatin1String(k.tabla)) detenerse();
        return true;
      };
      a.Recorrer(db, {0, QDate(2026, 1, 1), kHoy});
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    comprobarLotes();
    EXPECT_EQ(lotesDelDia(QStringLiteral("2026-01-02")).contains(QStringLiteral("<null>")), !k.segundoEstampado);
    EXPECT_TRUE(lotesDelDia(QStringLiteral("2026-01-04")).contains(QStringLiteral("<null>")));
  }
  ProgresoDePrueba p;
  p.opcion = 1;
  AsignacionLotesMovimientos a = asignacion(p);
  ASSERT_TRUE(a.AsignarLotesMovimientos()) << p.Texto().toStdString();
  EXPECT_TRUE(p.lineas.contains(QStringLiteral("Procesar fecha 04-ene-26 (2) ...OK"))) << p.Texto().toStdString();
  comprobarLotes();
  for (const char* dia : {"2026-01-02", "2026-01-04"})
    EXPECT_FALSE(lotesDelDia(QString::fromLatin1(dia)).contains(QStringLiteral("<null>"))) << dia;
  EXPECT_NE(lotesDelDia(QStringLiteral("2026-01-02")), lotesDelDia(QStringLiteral("2026-01-04")));
}

VELMORA_EN_CADA_MOTOR(LotesDosEstaciones);
VELMORA_EN_CADA_MOTOR(LotesMovimientos);

}  // namespace
