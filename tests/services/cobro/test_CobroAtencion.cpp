// The check-out's writing: the appointment a visit leaves (at least 15
// minutes long, closed; the one it came from kept and closed), a charge
// that writes only the payment references and never reopens a settled
// visit, two stations settling and charging the same visit, and a station
// killed at each step leaving the attention, the appointment and its
// closing all stored or none.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaCobro.h"

namespace {

using R = CobroAtencion::Resultado;

TEST(FinCitaAtencion, NuncaMenosDeQuinceMinutos) {
  const QDateTime inicio = QDateTime::fromString(QStringLiteral("2026-12-31 10:00:00"), Qt::ISODate);
  struct Caso {
    const char* fin;
    const char* esperado;
  } casos[] = {
      {"2026-12-31T10:05:00", "2026-12-31T10:15:00"},  // 5 minutes: made 15
      {"2026-12-31T10:00:00", "2026-12-31T10:15:00"},  // no time at all
      {"2026-12-31T10:14:59", "2026-12-31T10:15:00"},  // 14 whole minutes
      {"2026-12-31T10:15:00", "2026-12-31T10:15:00"},  // exactly 15: kept
      {"2026-12-31T10:40:00", "2026-12-31T10:40:00"},  // 40 minutes: kept
      {"2026-12-31T09:50:00", "2026-12-31T10:15:00"},  // end before start
      {"", "2026-12-31T10:15:00"},                     // no end yet
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fin);
    const QDateTime fin = *c.fin ? QDateTime::fromString(QLatin1String(c.fin), Qt::ISODate) : QDateTime();
    EXPECT_EQ(CobroAtencion::FinCita(inicio, fin), QDateTime::fromString(QLatin1String(c.esperado), Qt::ISODate));
  }
  // Minute boundaries count, as a date difference in minutes does.
  const QDateTime i2 = QDateTime::fromString(QStringLiteral("2026-12-31T10:00:50"), Qt::ISODate);
  const QDateTime f2 = QDateTime::fromString(QStringLiteral("2026-12-31T10:15:10"), Qt::ISODate);
  EXPECT_EQ(CobroAtencion::FinCita(i2, f2), f2);
}

class Cobro : public PruebaCobro {};

// A visit without appointment leaves one, finished, from its start to at
// least 15 minutes later; a 40-minute visit keeps its end. The attention
// keeps its own times.
TEST_P(Cobro, SinCitaDejaUnaCitaFiniquitadaDeAlMenosQuinceMinutos) {
  struct Caso {
    const char* fin;
    const char* finCita;
  } casos[] = {{"2026-12-31 10:05:00", "2026-12-31 10:15"}, {"2026-12-31 10:40:00", "2026-12-31 10:40"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fin);
    const qint32 id = porFiniquitar(c.fin);
    auto co = cobro(db_);
    qint32 cita = 0;
    ASSERT_EQ(co.Finiquitar(id, {0, 7, 0}, &cita), R::Hecho);
    ASSERT_GT(cita, 0);
    EXPECT_EQ(fila(id, "Finiquitado, CumplioCitaOriginal, idCita, idMovimientoCuenta, idServicio"),
              QStringLiteral("1|0|%1|7|NULL").arg(cita));
    EXPECT_EQ(hora(QStringLiteral("SELECT FechaHoraPorFacturar FROM AtencionClientePaciente WHERE idAtencion = %1")
                       .arg(id)),
              QString::fromLatin1(c.fin).left(16));
    const QString w = QStringLiteral(" FROM tlvCitas WHERE idCita = %1").arg(cita);
    EXPECT_EQ(hora(QStringLiteral("SELECT FechaInicio") + w), QStringLiteral("2026-12-31 10:00"));
    EXPECT_EQ(hora(QStringLiteral("SELECT FechaOriginalInicio") + w), QStringLiteral("2026-12-31 10:00"));
    EXPECT_EQ(hora(QStringLiteral("SELECT FechaFin") + w), QLatin1String(c.finCita));
    EXPECT_EQ(hora(QStringLiteral("SELECT FechaOriginalFin") + w), QLatin1String(c.finCita));
    EXPECT_NE(hora(QStringLiteral("SELECT FechaCreacion") + w), QStringLiteral("NULL"));
    EXPECT_EQ(filas(QStringLiteral("SELECT idCompania, idSedeCompania, idCliente, idPaciente, idActividad, "
                                   "CitaConfirmada, CitaFiniquitada, CitaReprogramada, CitaNoAsistio, EsDiario, Notas") +
                    w),
              QStringList{QStringLiteral("DEF|PRINCIPAL|CLI1|PAC1|CONS|0|1|0|0|1|Creada por Velmora")});
  }
}

// A visit from an appointment keeps it, marks it kept and closes it; its
// missing end time becomes the server's clock; no appointment is added.
TEST_P(Cobro, ConCitaLaCierraYMarcaQueCumplio) {
  const qint32 cita = citaAbierta();
  const qint32 id = porFiniquitar(nullptr, cita);
  const qint32 antes = cuantas("tlvCitas");
  qint32 cerrada = 0;
  ASSERT_EQ(cobro(db_).Finiquitar(id, {}, &cerrada), R::Hecho);
  EXPECT_EQ(cerrada, cita);
  EXPECT_EQ(cuantas("tlvCitas"), antes);
  EXPECT_EQ(fila(id, "Finiquitado, CumplioCitaOriginal, idCita"), QStringLiteral("1|1|%1").arg(cita));
  EXPECT_NE(hora(QStringLiteral("SELECT FechaHoraPorFacturar FROM AtencionClientePaciente WHERE idAtencion = %1")
                     .arg(id)),
            QStringLiteral("NULL"));
  EXPECT_EQ(filas(QStringLiteral("SELECT CitaFiniquitada, CitaNoAsistio, EsDiario FROM tlvCitas WHERE idCita = %1")
                      .arg(cita)),
            QStringList{QStringLiteral("1|0|1")});
}

// A charge writes the references above 0 and nothing else: an open visit
// stays open, a settled one stays settled; a second settle finds it done.
TEST_P(Cobro, UnCobroSoloEscribeElPagoYNuncaReabre) {
  const qint32 abierta = porFiniquitar("2026-12-31 10:20:00");
  auto co = cobro(db_);
  EXPECT_EQ(co.RegistrarPago(abierta, {0, 0, 12}), R::Hecho);
  EXPECT_EQ(fila(abierta, "Finiquitado, idVenta, idMovimientoCuenta, idServicio, Posicion"),
            QStringLiteral("0|NULL|NULL|12|2"));
  EXPECT_EQ(co.RegistrarPago(abierta, {0, 5, 0}), R::Hecho);
  EXPECT_EQ(fila(abierta, "idMovimientoCuenta, idServicio"), QStringLiteral("5|12"));

  ASSERT_EQ(co.Finiquitar(abierta, {}), R::Hecho);
  const QString antes = huella();
  EXPECT_EQ(co.Finiquitar(abierta, {}), R::YaFiniquitada);
  EXPECT_EQ(huella(), antes);
  EXPECT_EQ(co.RegistrarPago(abierta, {0, 9, 0}), R::Hecho);
  EXPECT_EQ(fila(abierta, "Finiquitado, idMovimientoCuenta"), QStringLiteral("1|9"));
  EXPECT_EQ(co.RegistrarPago(999999, {0, 9, 0}), R::NoEncontrada);
  EXPECT_EQ(co.Finiquitar(999999, {}), R::NoEncontrada);
}

// One station settles while another, which read the visit open, charges
// it: the charge lands and the visit stays settled with one appointment.
TEST_P(Cobro, DosEstacionesFiniquitanYCobranLaMismaVisita) {
  const qint32 id = porFiniquitar("2026-12-31 10:20:00");
  DatosAtencion visto;
  ASSERT_TRUE(AtencionesClientes::CargarAtencion(otra_, id, visto));
  ASSERT_EQ(cobro(db_).Finiquitar(id, {}), R::Hecho);
  auto segunda = cobro(otra_);
  EXPECT_EQ(segunda.RegistrarPago(id, {0, 0, 44}), R::Hecho);
  EXPECT_EQ(segunda.Finiquitar(id, {0, 0, 44}), R::YaFiniquitada);
  EXPECT_EQ(fila(id, "Finiquitado, idServicio"), QStringLiteral("1|44"));
  EXPECT_EQ(cuantas("tlvCitas"), 1);

  // At the same moment on two threads: one settles, the other finds it
  // done; one appointment; a charge racing a settle never reopens.
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    SCOPED_TRACE(vuelta);
    const qint32 otra = porFiniquitar("2026-12-31 10:30:00");
    const qint32 citas = cuantas("tlvCitas");
    R resultados[3] = {R::Error, R::Error, R::Error};
    std::atomic<int> listas{0};
    EnHilosALaVez(3, [&](int i) {
      EnConexionPropia([&](QSqlDatabase& q) { return conectar(q); },
                       [&](clsDB& db) {
                         auto c = cobro(db);
                         ++listas;
                         while (listas.load() < 3) std::this_thread::yield();
                         resultados[i] = i < 2 ? c.Finiquitar(otra, {}) : c.RegistrarPago(otra, {0, 3, 0});
                       });
    });
    EXPECT_EQ((resultados[0] == R::Hecho) + (resultados[1] == R::Hecho), 1);
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(resultados[i] == R::Hecho || resultados[i] == R::YaFiniquitada);
    EXPECT_EQ(resultados[2], R::Hecho);
    EXPECT_EQ(fila(otra, "Finiquitado, idMovimientoCuenta"), QStringLiteral("1|3"));
    EXPECT_EQ(cuantas("tlvCitas"), citas + 1);
  }
}

// A failure at any step of a check-out keeps nothing of it.
TEST_P(Cobro, UnFalloEnCualquierPasoNoGuardaNada) {
  const qint32 cita = citaAbierta();
  const qint32 conCita = porFiniquitar("2026-12-31 10:20:00", cita);
  const qint32 sinCita = porFiniquitar("2026-12-31 10:20:00");
  for (const char* paso : CobroAtencion::kPasosFiniquito) {
    for (const qint32 id : {conCita, sinCita}) {
      if (id == conCita && QLatin1String(paso) == QLatin1String("cita")) continue;
      SCOPED_TRACE(std::string(paso) + (id == conCita ? " con cita" : " sin cita"));
      const QString antes = huella();
      auto co = cobro(db_);
      co.Fallar = [&](const char* p) { return QLatin1String(p) != QLatin1String(paso); };
      EXPECT_EQ(co.Finiquitar(id, {0, 8, 0}), R::Error);
      EXPECT_EQ(huella(), antes);
    }
  }
}

// A station killed (kill -9) at each step of a check-out leaves the
// attention, its appointment and the closing all stored or none.
TEST_P(Cobro, UnaEstacionMuertaAMitadDelFiniquitoDejaTodoONada) {
  std::vector<const char*> pasos(std::begin(CobroAtencion::kPasosFiniquito), std::end(CobroAtencion::kPasosFiniquito));
  pasos.push_back(nullptr);  // after the commit
  for (const char* paso : pasos) {
    SCOPED_TRACE(paso ? paso : "after the commit");
    const qint32 id = porFiniquitar("2026-12-31 10:05:00");
    const QString antes = huella();
    const qint32 citas = cuantas("tlvCitas");
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB&, const std::function<void()>& detenerse) {
      QSqlDatabase q;
      if (!conectar(q)) return;
      clsDB db;
      db.Conexion(q);
      auto co = cobro(db);
      if (paso)
        co.Fallar = [&](const char* p) {
          if (QLatin1String(p) == QLatin1String(paso)) detenerse();
          return true;
        };
      if (co.Finiquitar(id, {0, 6, 0}) == R::Hecho && !paso) detenerse();
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    if (paso) {
      EXPECT_EQ(huella(), antes);
      continue;
    }
    EXPECT_EQ(cuantas("tlvCitas"), citas + 1);
    const qint32 cita = valor(QStringLiteral("SELECT MAX(idCita) FROM tlvCitas")).toInt();
    EXPECT_EQ(fila(id, "Finiquitado, idMovimientoCuenta, idCita"), QStringLiteral("1|6|%1").arg(cita));
    EXPECT_EQ(filas(QStringLiteral("SELECT CitaFiniquitada, EsDiario FROM tlvCitas WHERE idCita = %1").arg(cita)),
              QStringList{QStringLiteral("1|1")});
  }
}

VELMORA_EN_CADA_MOTOR(Cobro);

}  // namespace
