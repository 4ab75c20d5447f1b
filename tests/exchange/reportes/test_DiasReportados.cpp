// The day loops of the point's reports on each engine: which days go to
// the service as its answers ask for more, in which order, the events each
// day leaves, and the bounds that stop a service that keeps asking.
#include <gtest/gtest.h>

#include "PruebaReportes.h"

namespace {

using Paso = ProcesadorDias::Paso;

// Checks the loop that posts one day at a time and lets the service's reply choose the next. Steps
// queued in procesador_.guion are the replies, taken in order, and a report started on cliente_
// consumes them. A test then compares what the run left: the posts servicio_ received, the events
// seguridad_ collected and the text of the log. Posts and events outlive a single case, so the
// tables of cases have to tell one run's records from the next.
class DiasReportados : public PruebaReportes {};

// The values index funciones in the first test, so their order must match that array: Predata is 2
// and picks SubirPredataDiario.
enum class Reporte { Ventas, Inventario, Predata };

bool reportar(clsConexionVWEB& c, Reporte r) {
  switch (r) {
    case Reporte::Ventas: return c.ReportarVentas();
    case Reporte::Inventario: return c.ReportarInventario();
    case Reporte::Predata: return c.ReportarPredataVWEB();
  }
  return false;
}

// Offsets count from kAyer: 0 is yesterday, -1 the day before. With yesterday at 5 March 2024,
// dia(-2) gives 20240303, the form in the posts, and fecha(-2) gives 03/03/2024, the form in the
// events.
QString dia(int desdeAyer) { return kAyer.addDays(desdeAyer).toString(QStringLiteral("yyyyMMdd")); }
QString fecha(int desdeAyer) { return kAyer.addDays(desdeAyer).toString(QStringLiteral("dd/MM/yyyy")); }

TEST_P(DiasReportados, LosDiasSiguenLoQueElServicioPide) {
  const QDate hoy = kAyer.addDays(1);
  const struct {
    const char* caso;
    Reporte reporte;
    // A step reads: was the day accepted, is another wanted, and which one. Yesterday is posted
    // first without being asked for, so step n decides what post n+1 will be.
    std::vector<Paso> guion;
    std::vector<int> dias;  // the days posted, counted from yesterday
    // False also when the loop refuses a requested day: asking for -4 after 0 and -2 leaves two
    // RBVOK events and no error event, yet the report fails. A request for today ends the loop
    // with success instead.
    bool resultado;
    QStringList eventos;
  } casos[] = {
      {"no more days", Reporte::Ventas, {{true, false, {}}}, {0}, true, {"RBVOK Fecha: " + fecha(0)}},
      {"yesterday again is sent again", Reporte::Ventas, {{true, true, kAyer}, {true, false, {}}}, {0, 0}, true,
       {"RBVOK Fecha: " + fecha(0), "RBVOK Fecha: " + fecha(0)}},
      {"today ends the loop", Reporte::Ventas, {{true, true, hoy}}, {0}, true, {"RBVOK Fecha: " + fecha(0)}},
      {"back to the first missing day, then forward", Reporte::Ventas,
       {{true, true, kAyer.addDays(-2)}, {true, true, kAyer.addDays(-1)}, {true, true, kAyer}, {true, false, {}}},
       {0, -2, -1, 0}, true,
       {"RBVOK Fecha: " + fecha(0), "RBVOK Fecha: " + fecha(-2), "RBVOK Fecha: " + fecha(-1),
        "RBVOK Fecha: " + fecha(0)}},
      {"a failed day ends the loop, the days sent keep their events", Reporte::Ventas,
       {{true, true, kAyer.addDays(-3)}, {false, true, kAyer.addDays(-2)}}, {0, -3}, false,
       {"RBVOK Fecha: " + fecha(0), "RBVER Fecha: " + fecha(-3)}},
      {"the same day asked for a third time is not sent", Reporte::Ventas,
       {{true, true, kAyer.addDays(-1)}, {true, true, kAyer.addDays(-1)}, {true, true, kAyer.addDays(-1)}},
       {0, -1, -1}, false,
       {"RBVOK Fecha: " + fecha(0), "RBVOK Fecha: " + fecha(-1), "RBVOK Fecha: " + fecha(-1)}},
      {"yesterday resent, then back to a missing day", Reporte::Ventas,
       {{true, true, kAyer}, {true, true, kAyer.addDays(-1)}, {true, false, {}}}, {0, 0, -1}, true,
       {"RBVOK Fecha: " + fecha(0), "RBVOK Fecha: " + fecha(0), "RBVOK Fecha: " + fecha(-1)}},
      {"a day before the one sent is not sent", Reporte::Ventas,
       {{true, true, kAyer.addDays(-2)}, {true, true, kAyer.addDays(-4)}}, {0, -2}, false,
       {"RBVOK Fecha: " + fecha(0), "RBVOK Fecha: " + fecha(-2)}},
      {"inventory: its own events", Reporte::Inventario, {{true, true, kAyer.addDays(-1)}, {false, false, {}}},
       {0, -1}, false, {"RBIOK Fecha: " + fecha(0), "RBIER Fecha: " + fecha(-1)}},
      {"activity", Reporte::Predata, {{true, true, kAyer.addDays(-1)}, {true, false, {}}}, {0, -1}, true,
       {"RBVOK Fecha: " + fecha(0), "RBVOK Fecha: " + fecha(-1)}},
  };
  const char* funciones[] = {"RecibirVentas", "RecibirInventario", "SubirPredataDiario"};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The service keeps the posts of earlier cases, so only those from this index on belong to the
    // case.
    const qsizetype antes = servicio_->Recibidas().size();
    procesador_.guion.assign(c.guion.begin(), c.guion.end());
    procesador_.siempre = Paso{};
    seguridad_.eventos.clear();
    EXPECT_EQ(reportar(*cliente_, c.reporte), c.resultado);
    QStringList esperadas;
    for (int d : c.dias) esperadas << QString::fromLatin1(funciones[static_cast<int>(c.reporte)]) + u' ' + dia(d);
    EXPECT_EQ(recibidas(antes), esperadas);
    EXPECT_EQ(seguridad_.Resumen(), c.eventos);
    for (const auto& e : seguridad_.eventos) {
      // The type follows the code's ending: RBVOK gives 13, RBVER and RBIER give 14.
      EXPECT_EQ(e.tipo, e.codigo.endsWith(QLatin1String("OK")) ? 13 : 14);
      EXPECT_EQ(e.peligrosidad, 0);
      EXPECT_TRUE(e.conBase) << "written through the client's own connection";
    }
  }
}

TEST_P(DiasReportados, UnServicioQueSiemprePideMasNoRetieneAlPunto) {
  // The service asks for the day after the one sent, from far back, for
  // ever: the loop stops at its bound.
  procesador_.guion.push_back({true, true, kAyer.addDays(-1000)});
  QDate siguiente = kAyer.addDays(-999);
  // With the step above this queues 201 replies, more than twice the bound, so the loop cannot end
  // for want of replies.
  for (int i = 0; i < 200; ++i, siguiente = siguiente.addDays(1)) procesador_.guion.push_back({true, true, siguiente});
  EXPECT_FALSE(cliente_->ReportarVentas());
  ASSERT_EQ(servicio_->Recibidas().size(), 100);
  // Post 1 is yesterday, post 2 is day -1000 and each later one moves a day forward, so post 100,
  // at index 99, is -1000 + 98 = -902. The size is asserted first because this reads that index.
  EXPECT_EQ(recibidas(99, 100), QStringList({"RecibirVentas " + dia(-1000 + 98)}));
  EXPECT_TRUE(registro().contains(QStringLiteral("Envío de días detenido: se alcanzó el máximo de 100 días por "
                                                 "transmisión")))
      << registro().toStdString();
  EXPECT_TRUE(registro().contains(QStringLiteral("ReportarVentas: Falso")));

  // A transmission cancelled while a day is on its way sends no other day.
  const qsizetype antes = servicio_->Recibidas().size();
  // Replaces the replies the first run left unused. The first one asks for -1, a day the loop
  // would accept, so it is the cancellation that keeps a second post from going out.
  procesador_.guion = {{true, true, kAyer.addDays(-1)}, {true, false, {}}};
  procesador_.alProcesar = [this] { cliente_->Cancelar(); };
  EXPECT_FALSE(cliente_->ReportarVentas());
  EXPECT_EQ(recibidas(antes), QStringList({"RecibirVentas " + dia(0)}));
  EXPECT_TRUE(registro().contains(QStringLiteral("Envío de días detenido: la transmisión fue cancelada")));
}

TEST_P(DiasReportados, UnDiaQueNoSePuedeArmarOEnviarFallaSinPost) {
  const struct {
    const char* caso;
    Reporte reporte;
    const char* romper;  // the table a query needs, dropped
    bool sinServidor;
    const char* linea;  // in the log
  } casos[] = {
      // Each case breaks one more table than the one before.
      {"sales: no connection", Reporte::Ventas, nullptr, true,
       "Reportar Ventas Dia 05/03/2024 : Error al esperar conexion a Internet"},
      {"sales: the day's totals cannot be read", Reporte::Ventas, "Ventas", false,
       "Reportar Ventas Dia 05/03/2024 : Error al leer los totales del día"},
      {"sales: the day's lines cannot be read", Reporte::Ventas, "MovimientoInventario_A",
       false, "Reportar Ventas Dia: 05/03/2024 ERROR..."},
      {"inventory: the snapshot cannot be read", Reporte::Inventario, "InstantaneasInventario_Detalle",
       false, "Reportar Inventario: Falso"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    seguridad_.eventos.clear();
    // A dropped table stays away for the rest of the test, so the order of the cases is part of
    // the set-up: when MovimientoInventario_A goes, Ventas is already missing.
    if (c.romper) quitarTabla(QString::fromLatin1(c.romper));
    if (c.sinServidor) cliente_->setServidor(QString());
    EXPECT_FALSE(reportar(*cliente_, c.reporte));
    // The posts are not reset between cases, so this holds for all the failures so far, not just
    // the current one.
    EXPECT_TRUE(servicio_->Recibidas().isEmpty());
    EXPECT_EQ(seguridad_.Resumen(),
              QStringList({QString::fromLatin1(c.reporte == Reporte::Ventas ? "RBVER" : "RBIER") + " Fecha: " + fecha(0)}));
    EXPECT_TRUE(registro().contains(QString::fromUtf8(c.linea))) << registro().toStdString();
    // Restores the address the first case cleared; the later cases need it to fail on their table
    // and not on the connection.
    cliente_->setServidor(servicio_->Servidor());
  }
  EXPECT_TRUE(registro().contains(QStringLiteral("ReportarVentas: Falso")));
}

VELMORA_EN_CADA_MOTOR(DiasReportados);

}  // namespace
