// A patient's insurer authorisations on each engine: the lists by their
// switches, the assignment and the binding to an instalment (each exactly
// once, whichever station comes second), and the execution through a new
// service order, which goes with the binding when the binding is lost.
#include <atomic>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaLiquidacion.h"

namespace {

class ClavesAseguradoraPrueba : public PruebaLiquidacion {};
using R = ClavesAseguradora::Resultado;

std::vector<qint32> ids(const std::vector<FilaClaveAseguradora>& filas) {
  std::vector<qint32> r;
  for (const FilaClaveAseguradora& f : filas) r.push_back(f.idClave);
  return r;
}

// The query's switches: requested ones never come with an instalment, and
// every value is bound.
TEST(CadenaSQLClaves, LosInterruptoresArmanLaConsultaConValoresEnlazados) {
  const clsSQLSyntaxEngine s;
  const struct {
    bool asignado, sinCuota, conCuota;
    bool condicionNula, condicionNoNula, uneCuotas;
  } casos[] = {
      {false, false, false, false, false, false}, {false, true, true, false, false, false},
      {true, false, false, false, false, false},  {true, true, false, true, false, false},
      {true, false, true, false, true, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.asignado << c.sinCuota << c.conCuota);
    QVariantList p;
    const QString sql = ClavesAseguradora::CadenaSQLClaves(s, c.asignado, c.sinCuota, c.conCuota,
                                                           QStringLiteral("O'NEIL"), QStringLiteral("%1"), p);
    EXPECT_EQ(p, (QVariantList{c.asignado, QStringLiteral("O'NEIL"), QStringLiteral("%1")}));
    EXPECT_FALSE(sql.contains(QStringLiteral("O'NEIL")));
    EXPECT_EQ(sql.count(u'?'), 3);
    EXPECT_EQ(sql.contains(QStringLiteral("C.idCuota IS NULL")), c.condicionNula);
    EXPECT_EQ(sql.contains(QStringLiteral("C.idCuota IS NOT NULL")), c.condicionNoNula);
    EXPECT_EQ(sql.contains(QStringLiteral("OrdenServiciosDetalleCuotas ODC")), c.uneCuotas);
  }
}

TEST_P(ClavesAseguradoraPrueba, CadaListaTraeSoloLasDelPacienteEnSuEstado) {
  const qint32 renglon = ordenGuardada(linea("P1"));
  const qint32 pedida = autorizacion("A1", "P1", false);
  const qint32 asignada = autorizacion("A1", "P1", true, "50");
  const qint32 ejecutada = autorizacion("A2", "P1", true, "", "K9");
  autorizacion("A1", "P2", false);
  autorizacion("A1", "P2", true);
  sql(QStringLiteral("UPDATE AseguradorasClaves SET idCuota = %1, Monto = 100 WHERE idClave = %2")
          .arg(filaCuota(renglon, 0))
          .arg(ejecutada));
  ClavesAseguradora c(estacion_);
  const struct {
    ClavesAseguradora::Lista lista;
    std::vector<qint32> esperadas;
  } casos[] = {{ClavesAseguradora::Lista::SinAsignar, {pedida}},
               {ClavesAseguradora::Lista::Asignadas, {asignada}},
               {ClavesAseguradora::Lista::Ejecutadas, {ejecutada}}};
  for (const auto& k : casos) {
    std::vector<FilaClaveAseguradora> f;
    ASSERT_TRUE(c.Listar(k.lista, QStringLiteral("DEF"), QStringLiteral("P1"), f));
    EXPECT_EQ(ids(f), k.esperadas);
  }
  std::vector<FilaClaveAseguradora> f;
  ASSERT_TRUE(c.Listar(ClavesAseguradora::Lista::Asignadas, QStringLiteral("DEF"), QStringLiteral("P1"), f));
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].DescripcionBaremo, QStringLiteral("CONSULTA"));
  EXPECT_EQ(f[0].MontoClave, Monto(50));
  EXPECT_EQ(f[0].FechaCreacion, QDateTime(QDate(2026, 5, 4), QTime(9, 30)));
  ASSERT_TRUE(c.Listar(ClavesAseguradora::Lista::Ejecutadas, QStringLiteral("DEF"), QStringLiteral("P1"), f));
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].Clave, QStringLiteral("K9"));
  EXPECT_EQ(f[0].CodigoServicio, QStringLiteral("SV"));
  EXPECT_EQ(f[0].NumeroCuota, 0);
  EXPECT_EQ(f[0].CodigoVenta, 0);
  EXPECT_GT(f[0].NumeroServicio, 0);
}

// Two stations assign one authorisation: the second changes nothing.
TEST_P(ClavesAseguradoraPrueba, DosEstacionesAsignanUnaSolaVez) {
  const qint32 id = autorizacion("A1", "P1", false);
  clsDB otra;
  ASSERT_TRUE(otraEstacion(otra));
  EXPECT_EQ(ClavesAseguradora(estacion_).Asignar(id, QStringLiteral("ana"), QStringLiteral(" ab 12\t")), R::Hecho);
  EXPECT_EQ(ClavesAseguradora(otra).Asignar(id, QStringLiteral("luis"), QStringLiteral("ZZ")), R::YaAsignada);
  EXPECT_EQ(estado(id), QStringLiteral("1|ANA|AB12|NULL|NULL"));
  EXPECT_EQ(valor(QStringLiteral("SELECT CreadoPor FROM AseguradorasClaves WHERE idClave = %1").arg(id)).toString(),
            QStringLiteral("CREADOR"));
  EXPECT_FALSE(
      valor(QStringLiteral("SELECT AsignadoFecha FROM AseguradorasClaves WHERE idClave = %1").arg(id)).isNull());
  // Without a key typed the key stays empty.
  const qint32 sinClave = autorizacion("A1", "P1", false);
  EXPECT_EQ(ClavesAseguradora(otra).Asignar(sinClave, QStringLiteral("luis"), QStringLiteral("  ")), R::Hecho);
  EXPECT_EQ(estado(sinClave), QStringLiteral("1|LUIS|NULL|NULL|NULL"));
  EXPECT_EQ(ClavesAseguradora(otra).Asignar(99999, QStringLiteral("luis"), QString()), R::NoExiste);
}

// Bound to an instalment, an authorisation keeps its key and takes the
// instalment's amount, whatever was recorded when it was created.
TEST_P(ClavesAseguradoraPrueba, LaCuotaDaSuMontoYLaClaveSeConserva) {
  const qint32 renglon = ordenGuardada(linea("P1", 1, 250));
  const qint32 id = autorizacion("A1", "P1", true, "75", "K1");
  const Monto cuota = Monto::desdeVariant(valor(QStringLiteral("SELECT MontoCuota FROM OrdenServiciosDetalleCuotas "
                                                               "WHERE OrdenServiciosDetalleCuotas = %1")
                                                    .arg(filaCuota(renglon, 0))))
                          .value_or(Monto());
  ASSERT_GT(cuota, Monto());
  EXPECT_EQ(ClavesAseguradora(estacion_).AsignarACuota(id, renglon, 0, cuota), R::Hecho);
  const Monto diferencia = montoDe(id) - cuota;
  EXPECT_LT(diferencia < Monto() ? -diferencia : diferencia, *Monto::leerInvariante(u"0.01"));
  EXPECT_EQ(estado(id).section(u'|', 2, 2), QStringLiteral("K1"));
  EXPECT_EQ(estado(id).section(u'|', 4, 4).toInt(), filaCuota(renglon, 0));
}

// What the binding refuses, read inside its own transaction; nothing
// changes in any case.
TEST_P(ClavesAseguradoraPrueba, LaCuotaPagadaCubiertaOCambiadaSeRechaza) {
  const struct {
    const char* caso;
    const char* cambio;  // on the instalment row %1
    bool asignada;
    const char* monto;  // the amount the window shows
    R esperado;
  } casos[] = {
      {"facturada", "UPDATE OrdenServiciosDetalleCuotas SET idVenta = 77 WHERE OrdenServiciosDetalleCuotas = %1", true,
       "100", R::CuotaFacturada},
      {"abonada",
       "UPDATE OrdenServiciosDetalleCuotas SET idMovimientoCuenta = 5 WHERE OrdenServiciosDetalleCuotas = %1", true,
       "100", R::CuotaAbonada},
      {"cubierta", "", true, "100", R::CuotaCubierta},
      {"otro monto", "", true, "99.5", R::CuotaCambiada},
      {"sin asignar", "", false, "100", R::NoAsignada},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const qint32 renglon = ordenGuardada(linea("P1"));
    const qint32 fila = filaCuota(renglon, 0);
    if (*c.cambio) sql(QString::fromLatin1(c.cambio).arg(fila));
    if (QLatin1String(c.caso) == QLatin1String("cubierta")) {
      const qint32 otra = autorizacion("A2", "P1", true);
      sql(QStringLiteral("UPDATE AseguradorasClaves SET idCuota = %1 WHERE idClave = %2").arg(fila).arg(otra));
    }
    const qint32 id = autorizacion("A1", "P1", c.asignada, "30");
    const QString antes = estado(id);
    EXPECT_EQ(ClavesAseguradora(estacion_).AsignarACuota(id, renglon, 0,
                                                         *Monto::leerInvariante(QString::fromLatin1(c.monto))),
              c.esperado);
    EXPECT_EQ(estado(id), antes);
  }
  EXPECT_EQ(ClavesAseguradora(estacion_).AsignarACuota(autorizacion("A1", "P1", true), 999999, 0, Monto(100)),
            R::CuotaNoEncontrada);
}

// The table itself keeps one authorisation per instalment.
TEST_P(ClavesAseguradoraPrueba, LaLlaveUnicaNoDejaDosClavesEnUnaCuota) {
  const qint32 fila = filaCuota(ordenGuardada(linea("P1")), 0);
  const qint32 a = autorizacion("A1", "P1", true);
  const qint32 b = autorizacion("A2", "P1", true);
  sql(QStringLiteral("UPDATE AseguradorasClaves SET idCuota = %1 WHERE idClave = %2").arg(fila).arg(a));
  QSqlQuery q(db());
  EXPECT_FALSE(
      q.exec(QStringLiteral("UPDATE AseguradorasClaves SET idCuota = %1 WHERE idClave = %2").arg(fila).arg(b)));
  EXPECT_EQ(cuantos(QStringLiteral("AseguradorasClaves WHERE idCuota IS NOT NULL")), 1);
}

// Two stations bind one authorisation to two instalments, or two
// authorisations to one instalment: the second finds its work done.
TEST_P(ClavesAseguradoraPrueba, DosEstacionesVinculanUnaSolaVez) {
  const qint32 r1 = ordenGuardada(linea("P1"));
  const qint32 r2 = ordenGuardada(linea("P1"));
  const qint32 id = autorizacion("A1", "P1", true);
  clsDB otra;
  ASSERT_TRUE(otraEstacion(otra));
  EXPECT_EQ(ClavesAseguradora(estacion_).AsignarACuota(id, r1, 0, Monto(100)), R::Hecho);
  EXPECT_EQ(ClavesAseguradora(otra).AsignarACuota(id, r2, 0, Monto(100)), R::YaEjecutada);
  EXPECT_EQ(estado(id).section(u'|', 4, 4).toInt(), filaCuota(r1, 0));
  const qint32 segunda = autorizacion("A2", "P1", true);
  EXPECT_EQ(ClavesAseguradora(otra).AsignarACuota(segunda, r1, 0, Monto(100)), R::CuotaCubierta);
  EXPECT_EQ(estado(segunda).section(u'|', 4, 4), QStringLiteral("NULL"));
}

// Executed through a new service: the order is saved and its initial
// instalment takes the authorisation with the line's net amount.
TEST_P(ClavesAseguradoraPrueba, ElNuevoServicioTomaLaClaveConSuMontoNeto) {
  const qint32 id = autorizacion("A1", "P1", true, "500", "K7");
  auto c = preparada(estacion_, linea("P1", 2, 100, 10));
  ASSERT_EQ(ClavesAseguradora(estacion_).EjecutarConNuevoServicio(id, *c), R::Hecho);
  const typeLineaServicio l = c->DevolverLineaServicioT(1);
  ASSERT_GT(l.idOrdenServicioDetalle, 0);
  EXPECT_EQ(estado(id).section(u'|', 4, 4).toInt(), filaCuota(l.idOrdenServicioDetalle, 0));
  EXPECT_EQ(montoDe(id), Monto(180));
  EXPECT_EQ(estado(id).section(u'|', 2, 2), QStringLiteral("K7"));
  EXPECT_EQ(c->PrimerEncabezadoServicio().idOrden, l.idOrden);
}

// Two stations execute one authorisation, each with a new service: the
// second one's binding changes nothing and its order is rolled back with
// it: no order, no line, no instalment left of it.
TEST_P(ClavesAseguradoraPrueba, ElPerdedorNoDejaOrdenNiRenglon) {
  const qint32 id = autorizacion("A1", "P1", true);
  clsDB otra;
  ASSERT_TRUE(otraEstacion(otra));
  // Both read it assigned and free and asked everything.
  auto mia = preparada(estacion_, linea("P1"));
  auto suya = preparada(otra, linea("P1", 3));
  const QString vacio = ordenes();
  ASSERT_EQ(ClavesAseguradora(estacion_).EjecutarConNuevoServicio(id, *mia), R::Hecho);
  const QString ganada = ordenes();
  EXPECT_NE(ganada, vacio);
  EXPECT_EQ(ClavesAseguradora(otra).EjecutarConNuevoServicio(id, *suya), R::YaEjecutada);
  EXPECT_EQ(ordenes(), ganada);
  EXPECT_EQ(suya->DevolverLineaServicioT(1).idOrdenServicioDetalle, 0);
  EXPECT_EQ(montoDe(id), Monto(100));
  // A failure at the binding itself takes the order too.
  const qint32 otraClave = autorizacion("A2", "P1", true);
  ClavesAseguradora fallida(otra);
  fallida.antesDeVincular = [] { return false; };
  EXPECT_NE(fallida.EjecutarConNuevoServicio(otraClave, *suya), R::Hecho);
  EXPECT_EQ(ordenes(), ganada);
  EXPECT_EQ(estado(otraClave).section(u'|', 4, 4), QStringLiteral("NULL"));
  // A requested one is never executed.
  const qint32 pedida = autorizacion("A1", "P1", false);
  EXPECT_EQ(ClavesAseguradora(otra).EjecutarConNuevoServicio(pedida, *suya), R::NoAsignada);
  EXPECT_EQ(ordenes(), ganada);
}

// A station killed in the middle of the execution leaves neither the order
// nor the binding; a live one executes it afterwards.
TEST_P(ClavesAseguradoraPrueba, UnaEstacionMuertaNoDejaNada) {
  const qint32 id = autorizacion("A1", "P1", true);
  const QString antes = ordenes();
  const QString estadoAntes = estado(id);
  EstacionMatable estacion;
  ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB&, const std::function<void()>& detenerse) {
    QSqlDatabase q;
    QString nombre;
    if (!conectar(q, nombre)) return;
    clsDB db;
    db.Conexion(q);
    auto c = preparada(db, linea("P1"));
    ClavesAseguradora k(db);
    k.antesDeVincular = [&] {
      detenerse();
      return true;
    };
    k.EjecutarConNuevoServicio(id, *c);
  }));
  ASSERT_TRUE(estacion.MatarAlDetenerse());
  EXPECT_EQ(ordenes(), antes);
  EXPECT_EQ(estado(id), estadoAntes);
  auto c = preparada(estacion_, linea("P1"));
  EXPECT_EQ(ClavesAseguradora(estacion_).EjecutarConNuevoServicio(id, *c), R::Hecho);
}

// Two stations at the same moment: two authorisations on one instalment,
// or one authorisation executed by both with a new service each. Exactly
// one wins each time; the loser leaves no binding and no order.
TEST_P(ClavesAseguradoraPrueba, DosEstacionesALaVezGanaUna) {
  // Each station on a thread and a connection of its own, under the
  // stations' login.
  const auto aLaVez = [&](const std::function<void(int, clsDB&)>& trabajo) {
    EnHilosALaVez(2, [&](int i) {
      EnConexionPropia(
          [&](QSqlDatabase& c) {
            QString nombre;
            return conectar(c, nombre);
          },
          [&](clsDB& db) { trabajo(i, db); });
    });
  };
  for (int ronda = 0; ronda < 3; ++ronda) {
    SCOPED_TRACE(ronda);
    const qint32 r = ordenGuardada(linea("P1"));
    const qint32 claves[] = {autorizacion("A1", "P1", true), autorizacion("A2", "P1", true)};
    R vistos[2] = {R::Fallido, R::Fallido};
    aLaVez([&](int i, clsDB& db) {
      vistos[i] = ClavesAseguradora(db).AsignarACuota(claves[i], r, 0, Monto(100));
    });
    EXPECT_EQ((vistos[0] == R::Hecho) + (vistos[1] == R::Hecho), 1) << int(vistos[0]) << " " << int(vistos[1]);
    // The loser is told the instalment is covered.
    EXPECT_EQ((vistos[0] == R::CuotaCubierta) + (vistos[1] == R::CuotaCubierta), 1);
    EXPECT_EQ(cuantos(QStringLiteral("AseguradorasClaves WHERE idCuota = %1").arg(filaCuota(r, 0))), 1);
  }
  for (int ronda = 0; ronda < 3; ++ronda) {
    SCOPED_TRACE(ronda);
    const qint32 id = autorizacion("A1", "P1", true);
    const int antes = cuantos(QStringLiteral("OrdenServicios"));
    std::atomic<int> ganadas{0};
    aLaVez([&](int, clsDB& db) {
      auto c = preparada(db, linea("P1"));
      if (ClavesAseguradora(db).EjecutarConNuevoServicio(id, *c) == R::Hecho) ++ganadas;
    });
    EXPECT_EQ(ganadas.load(), 1);
    EXPECT_EQ(cuantos(QStringLiteral("OrdenServicios")), antes + 1);
    EXPECT_EQ(cuantos(QStringLiteral("AseguradorasClaves WHERE idClave = %1 AND idCuota IS NOT NULL").arg(id)), 1);
  }
}

VELMORA_EN_CADA_MOTOR(ClavesAseguradoraPrueba);

}  // namespace
