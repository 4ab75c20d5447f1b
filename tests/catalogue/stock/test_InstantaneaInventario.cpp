// The daily stock snapshot on both engines, with two inventories in one
// database: each inventory keeps its own snapshot of the day and its own
// monthly mark, the purge takes old daily snapshots of every inventory with
// their quantities, two stations starting at once write one snapshot, and a
// failure while the quantities are written leaves no header.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include <atomic>
#include <thread>

#include "EstacionEnHilo.h"
#include "PruebaCantidades.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "ServiciosNube.h"
#include "ServiciosSeguridad.h"
#include "ServiciosSincronizacion.h"
#include "clsDB.h"
#include "nucleo/Core.h"
#include "stock/InstantaneaInventario.h"
#include "stock/ServiciosInventarioCatalogo.h"

namespace {

using I = InstantaneaInventario;
using R = InstantaneaInventario::Resultado;

const QDate kHoy(2025, 6, 30);
const QDateTime kAhora(kHoy, QTime(8, 30));

class InstantaneaPrueba : public PruebaCantidades {
 protected:
  // The headers as "Inv Dia M|-", by inventory and day.
  QStringList cabeceras() {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT Inv, Dia, Mensual FROM InstantaneasInventario ORDER BY Inv, Dia")));
    while (q.next())
      r << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toDate().toString(Qt::ISODate) +
               (q.value(2).toInt() != 0 ? QStringLiteral(" M") : QStringLiteral(" -"));
    return r;
  }
  // The quantities of a header as "deposit/item/unit/lot=qty", sorted.
  QStringList detalle(qint32 codigo) {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT idDeposito, idItem, idUnidad, ItemCapaCodigo, Cantidad FROM "
                                      "InstantaneasInventario_Detalle WHERE Codigo = %1 ORDER BY idDeposito, idItem, "
                                      "idUnidad, ItemCapaCodigo")
                           .arg(codigo)));
    while (q.next())
      r << q.value(0).toString() + QLatin1Char('/') + q.value(1).toString() + QLatin1Char('/') +
               q.value(2).toString() + QLatin1Char('/') + q.value(3).toString() + QLatin1Char('=') +
               Monto::desdeVariant(q.value(4)).value_or(Monto()).toString();
    return r;
  }
  void cabecera(const QString& inv, const QDate& dia, bool mensual) {
    sql(QStringLiteral("INSERT INTO InstantaneasInventario (Dia, Inv, Mensual) VALUES ('%1', '%2', %3)")
            .arg(dia.toString(Qt::ISODate) + (motor() == MotorPrueba::SQLite ? QStringLiteral(" 00:00:00")
                                                                                : QString()),
                 inv)
            .arg(mensual ? 1 : 0));
    sql(QStringLiteral("INSERT INTO InstantaneasInventario_Detalle (Codigo, idDeposito, idItem, idUnidad, Cantidad) "
                       "SELECT Codigo, 'PRINCIPAL', 'A', 'UND', 1 FROM InstantaneasInventario WHERE Inv = '%1' AND "
                       "Codigo = (SELECT MAX(Codigo) FROM InstantaneasInventario)")
            .arg(inv));
  }
};

TEST_P(InstantaneaPrueba, CadaInventarioTomaLaSuyaConSusCantidades) {
  // The size-pattern cells travel with their row.
  sql(QStringLiteral("UPDATE Cantidades SET C01 = 4, C36 = 6 WHERE Inv = 'INV2' AND idUnidad = 'KG'"));
  qint32 def = 0, inv2 = 0;
  ASSERT_EQ(I(db_).Tomar(QStringLiteral("DEF"), kHoy, kAhora, 1, true, &def), R::Tomada);
  // Another inventory's snapshot of the day does not stand for this one.
  ASSERT_EQ(I(db_).Tomar(QStringLiteral("INV2"), kHoy, kAhora, 1, false, &inv2), R::Tomada);
  EXPECT_NE(def, inv2);
  EXPECT_EQ(cabeceras(), (QStringList{"DEF 2025-06-30 M", "INV2 2025-06-30 -"}));
  // Zero rows are left out; negative ones and rows of a unit the item no
  // longer has are what is on hand.
  EXPECT_EQ(detalle(def), (QStringList{"PRINCIPAL/A/CAJA/DEF=12", "PRINCIPAL/A/PAQ/DEF=7", "PRINCIPAL/A/UND/DEF=10",
                                       "PRINCIPAL/B/UND/DEF=99", "TIENDA/A/CAJA/L1=-2"}));
  EXPECT_EQ(detalle(inv2), (QStringList{"PRINCIPAL/A/UND/DEF=5", "TIENDA/A/KG/DEF=3"}));
  EXPECT_EQ(valor(QStringLiteral("SELECT C01 * 100 + C36 FROM InstantaneasInventario_Detalle WHERE Codigo = %1 AND "
                                  "idUnidad = 'KG'")
                       .arg(inv2))
                .toInt(),
            406);

  // A second take of the day from the same origin writes nothing and names
  // the first one; the batch run's take stands beside it.
  qint32 otra = 0;
  EXPECT_EQ(I(db_).Tomar(QStringLiteral("DEF"), kHoy, kAhora, 1, false, &otra), R::YaExistia);
  EXPECT_EQ(otra, def);
  EXPECT_EQ(cuantos(QStringLiteral("InstantaneasInventario")), 2);
  EXPECT_EQ(detalle(def).size(), 5);
  EXPECT_EQ(I(db_).Tomar(QStringLiteral("DEF"), kHoy, kAhora, 0, false, &otra), R::Tomada);
  EXPECT_NE(otra, def);
  EXPECT_EQ(detalle(otra), detalle(def));
}

TEST_P(InstantaneaPrueba, LaVerificacionDiariaMarcaElMesYAbreLotePorInventario) {
  struct Caso {
    const char* inv;
    QDate hoy;
    R toma;
    bool mensual;
    int lotes;
  };
  // INV2 had a snapshot earlier this month; DEF had one only last month.
  cabecera(QStringLiteral("INV2"), QDate(2025, 6, 2), true);
  cabecera(QStringLiteral("DEF"), QDate(2025, 5, 31), true);
  const QList<Caso> casos = {
      {"DEF", kHoy, R::Tomada, true, 1},
      {"DEF", kHoy, R::YaExistia, false, 0},  // the second start of the day
      {"INV2", kHoy, R::Tomada, false, 1},     // DEF's snapshot does not stop it
      {"INV2", kHoy.addDays(1), R::Tomada, true, 1},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.inv) + " " + k.hoy.toString(Qt::ISODate).toStdString());
    int lotes = 0;
    const I::Verificacion v =
        I(db_).VerificarDiaria(QString::fromLatin1(k.inv), k.hoy, QDateTime(k.hoy, QTime(7, 0)), 90, [&] { ++lotes; });
    EXPECT_EQ(v.toma, k.toma);
    EXPECT_EQ(v.mensual, k.mensual);
    EXPECT_EQ(lotes, k.lotes);
    EXPECT_FALSE(v.purgaFallida);
  }
  EXPECT_EQ(cabeceras(), (QStringList{"DEF 2025-05-31 M", "DEF 2025-06-30 M", "INV2 2025-06-02 M",
                                      "INV2 2025-06-30 -", "INV2 2025-07-01 M"}));
}

TEST_P(InstantaneaPrueba, LaPurgaBorraLasDiariasViejasDeTodosLosInventariosConSusCantidades) {
  cabecera(QStringLiteral("DEF"), QDate(2025, 4, 1), false);
  cabecera(QStringLiteral("INV2"), QDate(2025, 4, 1), false);
  cabecera(QStringLiteral("DEF"), QDate(2025, 4, 2), false);
  cabecera(QStringLiteral("INV2"), QDate(2025, 3, 1), true);
  cabecera(QStringLiteral("DEF"), QDate(2024, 1, 1), true);
  struct Caso {
    int dias;
    int borradas;
    QStringList quedan;
  };
  const QList<Caso> casos = {
      {0, 0, {"DEF 2024-01-01 M", "DEF 2025-04-01 -", "DEF 2025-04-02 -", "INV2 2025-03-01 M", "INV2 2025-04-01 -"}},
      {-5, 0, {"DEF 2024-01-01 M", "DEF 2025-04-01 -", "DEF 2025-04-02 -", "INV2 2025-03-01 M", "INV2 2025-04-01 -"}},
      // 90 days before 2025-06-30 is 2025-04-01.
      {90, 2, {"DEF 2024-01-01 M", "DEF 2025-04-02 -", "INV2 2025-03-01 M"}},
      {1, 1, {"DEF 2024-01-01 M", "INV2 2025-03-01 M"}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.dias);
    qint32 borradas = -1;
    ASSERT_TRUE(I(db_).Purgar(kHoy, k.dias, &borradas));
    EXPECT_EQ(borradas, k.borradas);
    EXPECT_EQ(cabeceras(), k.quedan);
    // No quantity outlives its header.
    EXPECT_EQ(cuantos(QStringLiteral("InstantaneasInventario_Detalle D WHERE NOT EXISTS (SELECT 1 FROM "
                                     "InstantaneasInventario H WHERE H.Codigo = D.Codigo)")),
              0);
    EXPECT_EQ(cuantos(QStringLiteral("InstantaneasInventario_Detalle")), k.quedan.size());
  }
}

TEST_P(InstantaneaPrueba, UnFalloAlEscribirLasCantidadesNoDejaCabecera) {
  // The header goes in; the quantities cannot.
  sql(QStringLiteral("ALTER TABLE InstantaneasInventario_Detalle RENAME TO DetalleAparte"));
  qint32 codigo = -1;
  EXPECT_EQ(I(db_).Tomar(QStringLiteral("DEF"), kHoy, kAhora, 1, false, &codigo), R::Error);
  EXPECT_EQ(codigo, 0);
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  EXPECT_TRUE(cabeceras().isEmpty());
  sql(QStringLiteral("ALTER TABLE DetalleAparte RENAME TO InstantaneasInventario_Detalle"));

  // Nor does the day count as taken: the next start takes it.
  int lotes = 0;
  EXPECT_EQ(I(db_).VerificarDiaria(QStringLiteral("DEF"), kHoy, kAhora, 90, [&] { ++lotes; }).toma, R::Tomada);
  EXPECT_EQ(lotes, 1);
  EXPECT_EQ(cabeceras(), QStringList{"DEF 2025-06-30 M"});
}

TEST_P(InstantaneaPrueba, UnaCabeceraQueNoSePuedeEscribirAunAbreElLote) {
  sql(QStringLiteral("ALTER TABLE InstantaneasInventario RENAME TO CabecerasAparte"));
  int lotes = 0;
  const I::Verificacion v = I(db_).VerificarDiaria(QStringLiteral("DEF"), kHoy, kAhora, 90, [&] { ++lotes; });
  EXPECT_EQ(v.toma, R::Error);
  EXPECT_EQ(lotes, 1);
  EXPECT_TRUE(v.purgaFallida);
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

TEST_P(InstantaneaPrueba, DosEstacionesQueArrancanALaVezTomanUnaSola) {
  // Each station on its own connection, started together, several rounds
  // of days so the race is met.
  constexpr int kDias = 12;
  for (int d = 0; d < kDias; ++d) {
    const QDate dia = kHoy.addDays(d);
    std::atomic<int> listos{0};
    R resultados[2] = {R::Error, R::Error};
    qint32 codigos[2] = {0, 0};
    EstacionesALaVez(base(), 2, [&](int e, clsDB& otra) {
      ++listos;
      while (listos.load() < 2) std::this_thread::yield();
      resultados[e] = I(otra).Tomar(QStringLiteral("DEF"), dia, kAhora, 1, false, &codigos[e]);
    });
    SCOPED_TRACE(d);
    EXPECT_TRUE((resultados[0] == R::Tomada && resultados[1] == R::YaExistia) ||
                (resultados[0] == R::YaExistia && resultados[1] == R::Tomada))
        << static_cast<int>(resultados[0]) << " " << static_cast<int>(resultados[1]);
    EXPECT_EQ(codigos[0], codigos[1]);
    EXPECT_EQ(detalle(codigos[0]).size(), 5);
  }
  EXPECT_EQ(cuantos(QStringLiteral("InstantaneasInventario")), kDias);
  EXPECT_EQ(cuantos(QStringLiteral("InstantaneasInventario_Detalle")), kDias * 5);
}

class RelojServidor : public ServiciosSeguridad {
 public:
  QDateTime ahora;
  QDateTime FechaHoraServidor(bool) override { return ahora; }
};

class CompaniaSegunda : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = QStringLiteral("EMP");
    d.idCompaniaSede = QStringLiteral("SUR");
    d.Inv = QStringLiteral("INV2");
    return d;
  }
};

class LotesAnotados : public ServiciosNube {
 public:
  QStringList abiertos;
  QList<const clsDB*> conexiones;
  void AbrirNuevoLote(clsDB& db, const QString& compania, const QString& sede) override {
    abiertos << compania + "/" + sede;
    conexiones << &db;
  }
};

TEST_P(InstantaneaPrueba, ElArranqueTomaLaDelInventarioActualSegunElRelojDelServidor) {
  RelojServidor reloj;
  CompaniaSegunda compania;
  LotesAnotados lotes;
  PrestarServicio<ServiciosSeguridad>(&reloj);
  PrestarServicio<ServiciosCompania>(&compania);
  PrestarServicio<ServiciosNube>(&lotes);
  Core::EstablecerAplicacion(&db_, nullptr);
  cabecera(QStringLiteral("DEF"), kHoy.addDays(-100), false);
  ServiciosInventarioCatalogo servicios;

  reloj.ahora = QDateTime(kHoy, QTime(23, 59, 59));
  servicios.VerificarInstantaneaDiaria(90);
  servicios.VerificarInstantaneaDiaria(90);  // a later start the same day
  EXPECT_EQ(cabeceras(), QStringList{"INV2 2025-06-30 M"});
  EXPECT_EQ(lotes.abiertos, QStringList{"EMP/SUR"});
  EXPECT_EQ(lotes.conexiones, QList<const clsDB*>{&db_});
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT Origen, Fecha FROM InstantaneasInventario")) && q.next());
  EXPECT_EQ(q.value(0).toInt(), 1);
  EXPECT_EQ(q.value(1).toDateTime(), reloj.ahora);

  // Without the server's clock nothing is taken nor purged.
  reloj.ahora = QDateTime();
  cabecera(QStringLiteral("DEF"), kHoy.addDays(-100), false);
  servicios.VerificarInstantaneaDiaria(90);
  EXPECT_EQ(cuantos(QStringLiteral("InstantaneasInventario")), 2);

  Core::EstablecerAplicacion(nullptr, nullptr);
  PrestarServicio<ServiciosNube>(nullptr);
  PrestarServicio<ServiciosCompania>(nullptr);
  PrestarServicio<ServiciosSeguridad>(nullptr);
}

// The synchronisation window's snapshot process, as a fake: it answers
// whether it is installed, how the run ended and the outcome its body
// gave, and writes nothing.
class SincronizacionAnotada : public ServiciosSincronizacion {
 public:
  bool EjecutarProceso(const Proceso& proceso, bool* disponible) override {
    procesos << proceso;
    if (disponible) *disponible = instalada;
    if (instalada && proceso.desenlace) {
      proceso.desenlace->ejecutado = true;
      proceso.desenlace->codigo = codigo;
    }
    return instalada && hecho;
  }
  QList<Proceso> procesos;
  bool instalada = true;
  bool hecho = true;
  qint32 codigo = 0;
};

// With the process installed the start-up hands it the snapshot (the
// start-up's origin, monthly as the inventory has none this month) and
// still opens the upload lot and purges, except when the process says
// another station had taken the day's snapshot first, as the direct path
// does; without it the snapshot is taken directly.
TEST_P(InstantaneaPrueba, ElArranqueTomaLaInstantaneaEnLaVentanaDeProcesosSiEstaInstalada) {
  constexpr qint32 kTomada = static_cast<qint32>(InstantaneaInventario::Resultado::Tomada);
  constexpr qint32 kYaExistia = static_cast<qint32>(InstantaneaInventario::Resultado::YaExistia);
  constexpr qint32 kError = static_cast<qint32>(InstantaneaInventario::Resultado::Error);
  struct Caso {
    bool instalada;
    bool hecho;
    qint32 codigo;
    QStringList cabeceras;
    bool lote;
  };
  const Caso casos[] = {
      {true, true, 0, {}, true},
      {true, true, kTomada, {}, true},
      {true, true, kYaExistia, {}, false},
      {true, false, kError, {}, true},
      {true, false, 0, {}, true},
      // An outcome that contradicts the failed run is not trusted.
      {true, false, kYaExistia, {}, true},
      {false, false, 0, {"INV2 2025-06-30 M"}, true},
  };
  RelojServidor reloj;
  reloj.ahora = QDateTime(kHoy, QTime(9, 0));
  CompaniaSegunda compania;
  PrestarServicio<ServiciosSeguridad>(&reloj);
  PrestarServicio<ServiciosCompania>(&compania);
  Core::EstablecerAplicacion(&db_, nullptr);
  for (const Caso& c : casos) {
    SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.instalada).arg(c.hecho).arg(c.codigo).toStdString());
    sql(QStringLiteral("DELETE FROM InstantaneasInventario_Detalle"));
    sql(QStringLiteral("DELETE FROM InstantaneasInventario"));
    cabecera(QStringLiteral("DEF"), kHoy.addDays(-100), false);
    LotesAnotados lotes;
    SincronizacionAnotada sincronizacion;
    sincronizacion.instalada = c.instalada;
    sincronizacion.hecho = c.hecho;
    sincronizacion.codigo = c.codigo;
    PrestarServicio<ServiciosNube>(&lotes);
    PrestarServicio<ServiciosSincronizacion>(&sincronizacion);
    ServiciosInventarioCatalogo().VerificarInstantaneaDiaria(90);
    PrestarServicio<ServiciosSincronizacion>(nullptr);
    PrestarServicio<ServiciosNube>(nullptr);
    ASSERT_EQ(sincronizacion.procesos.size(), 1);
    const auto& p = sincronizacion.procesos.front();
    EXPECT_EQ(p.codigo, 20003);
    EXPECT_EQ(p.origen, 1);
    EXPECT_TRUE(p.mensual);
    EXPECT_FALSE(p.desatendido);
    EXPECT_NE(p.desenlace, nullptr);
    EXPECT_EQ(cabeceras(), c.cabeceras);
    EXPECT_EQ(lotes.abiertos, c.lote ? QStringList{"EMP/SUR"} : QStringList{});
  }
  Core::EstablecerAplicacion(nullptr, nullptr);
  PrestarServicio<ServiciosCompania>(nullptr);
  PrestarServicio<ServiciosSeguridad>(nullptr);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(InstantaneaPrueba);
