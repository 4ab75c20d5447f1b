// Kitchen tickets reach each of their areas once, on each engine: a mark
// per ticket and area written in the save, taken by one station at a time,
// printed as a raw job on the area's queue, handed back when the queue
// refuses it and sent again at the next save or by the station's refresh.
// The queues are a stand-in for the printing library's raw jobs; the
// library itself is tried against a private print server when one can run.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <barrier>
#include <map>
#include <mutex>
#include <set>

#include "EstacionMatable.h"
#include "PruebaComandas.h"
#include "RegistroServicios.h"
#include "clsDB.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"
#include "perifericos/IEnvioCrudoImpresora.h"
#include "restaurante/ComandasVenta.h"
#include "restaurante/ImpresionComandas.h"
#include "restaurante/ImpresoraComandasCups.h"
#include "restaurante/LineasRestaurante.h"
#include "IdentificadoresReales.h"

namespace {

// Print queues by name: the jobs each received; a queue may be stopped.
class Colas : public IEnvioCrudoImpresora {
 public:
  std::mutex m;
  std::map<QString, std::vector<QString>> trabajos;
  std::set<QString> detenidas;
  bool EnviarCrudo(const QString& cola, const QString&, const QByteArray& bytes, QString* error) override {
    std::lock_guard<std::mutex> g(m);
    if (detenidas.count(cola)) {
      if (error) *error = QStringLiteral("cola %1 detenida").arg(cola);
      return false;
    }
    trabajos[cola].push_back(QString::fromUtf8(bytes));
    return true;
  }
  size_t total() {
    std::lock_guard<std::mutex> g(m);
    size_t n = 0;
    for (auto& [c, t] : trabajos) n += t.size();
    return n;
  }
};

}  // namespace

class MarcasComandas : public PruebaComandas {
 protected:
  void SetUp() override {
    PruebaComandas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO AreasComanda (idAreaComanda, UbicacionImpresora, UbicacionPlantilla, "
                       "ImprimirTodoSiempre, NoImprime) VALUES ('COCINA', 'cocina', 'cocina.txt', 0, 0)"));
    {
      // A queue name carried over from a shared printer of this computer.
      QSqlQuery q(db());
      q.prepare(QStringLiteral("INSERT INTO AreasComanda (idAreaComanda, UbicacionImpresora, ImprimirTodoSiempre, "
                               "NoImprime) VALUES ('BARRA', ?, 0, 0)"));
      q.addBindValue(QStringLiteral("\\\\CAJA1\\barra"));
      ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    sql(QStringLiteral("INSERT INTO AreasComanda (idAreaComanda, UbicacionImpresora, ImprimirTodoSiempre, NoImprime) "
                       "VALUES ('MUDA', 'muda', 0, 1)"));
    InstalarImpresora(std::make_shared<ImpresoraComandasCups>(colas_, plantillas_.path(), QStringLiteral("caja1")));
  }
  size_t trabajos(const char* cola) {
    std::lock_guard<std::mutex> g(colas_->m);
    return colas_->trabajos[QString::fromLatin1(cola)].size();
  }
  std::shared_ptr<Colas> colas_ = std::make_shared<Colas>();
};

// New lines for the kitchen and the bar: one ticket, one job at each queue
// (the kitchen's by its template, the bar's carried-over name as the local
// queue), the silent area done without a job; nothing is sent twice.
TEST_P(MarcasComandas, NewLinesMakeOneTicketAndOneJobPerArea) {
  const int v = cuenta("SALON", "M1", "MESERO1");
  renglon(v, {"COCINA", "BARRA", "MUDA"});
  renglon(v, {"COCINA"});
  guardar(v);
  ASSERT_EQ(cuantos(QStringLiteral("Comandas")), 1);
  const int c = ultimo("idComanda", "Comandas");
  ASSERT_EQ(trabajos("cocina"), 1u);
  EXPECT_EQ(trabajos("barra"), 1u);
  EXPECT_EQ(colas_->total(), 2u);
  EXPECT_EQ(colas_->trabajos["cocina"][0],
            QStringLiteral("COCINA %1\n2 x Pizza\n2 x Pizza\n").arg(c));
  EXPECT_EQ(estado(c, "COCINA"), ImpresionComandas::Impresa);
  EXPECT_EQ(estado(c, "BARRA"), ImpresionComandas::Impresa);
  EXPECT_EQ(estado(c, "MUDA"), ImpresionComandas::SinImpresion);
  EXPECT_EQ(valor(QStringLiteral("SELECT NumeroImpresiones FROM Comandas")).toInt(), 2);
  EXPECT_TRUE(avisos_.textos.empty());
  guardar(v);
  QString razon;
  EXPECT_TRUE(ImpresionComandas::ImprimirPendientesEstacion(db_, reales::Estacion(1), razon));
  EXPECT_EQ(colas_->total(), 2u);
}

// A save that rolls back leaves neither a ticket nor a mark.
TEST_P(MarcasComandas, ARolledBackSaveLeavesNoMark) {
  const int v = cuenta("SALON", "M1", "MESERO1");
  renglon(v, {"COCINA", "BARRA"});
  guardar(v, false);
  EXPECT_EQ(cuantos(QStringLiteral("Comandas_Areas")), 0);
  EXPECT_EQ(colas_->total(), 0u);
}

// The bar's queue is stopped: the kitchen prints, the bar stays pending and
// the waiter is told once the save is over; the bar's job goes out once
// when the queue is back, whether by the next save or by the station's
// refresh, and the kitchen is not printed again.
TEST_P(MarcasComandas, AStoppedQueueLeavesItsAreaPendingUntilItIsBack) {
  for (bool porRefresco : {false, true}) {
    SCOPED_TRACE(porRefresco ? "station refresh" : "next save");
    colas_->trabajos.clear();
    avisos_.textos.clear();
    const int v = cuenta("SALON", porRefresco ? "M2" : "M1", "MESERO1");
    renglon(v, {"COCINA", "BARRA"});
    colas_->detenidas = {QStringLiteral("barra")};
    guardar(v);
    const int c = ultimo("idComanda", "Comandas");
    EXPECT_EQ(trabajos("cocina"), 1u);
    EXPECT_EQ(trabajos("barra"), 0u);
    EXPECT_EQ(estado(c, "BARRA"), ImpresionComandas::Pendiente);
    ASSERT_EQ(avisos_.textos.size(), 1u);
    EXPECT_TRUE(avisos_.textos[0].contains(QStringLiteral("barra"))) << avisos_.textos[0].toStdString();
    colas_->detenidas.clear();
    QString razon;
    if (porRefresco) {
      EXPECT_TRUE(Servicio<IComandas>()->ReintentarPendientes(razon)) << razon.toStdString();
    } else {
      // The next save: its new ticket, then the sale's print the posting
      // engine runs after every save of the account.
      renglon(v, {"COCINA"});
      guardar(v);
      EXPECT_TRUE(ImpresionComandas::ImprimirComandasVenta(db_, v, razon, reales::Estacion(1)));
    }
    EXPECT_EQ(trabajos("barra"), 1u);
    EXPECT_EQ(trabajos("cocina"), porRefresco ? 1u : 2u);
    EXPECT_EQ(estado(c, "BARRA"), ImpresionComandas::Impresa);
    const size_t hechos = colas_->total();
    EXPECT_TRUE(Servicio<IComandas>()->ReintentarPendientes(razon));
    guardar(v);
    EXPECT_EQ(colas_->total(), hechos);
  }
}

// A mark held by another station is left alone while its hold is fresh and
// taken again once the hold is older than two minutes (that station died
// between taking it and printing).
TEST_P(MarcasComandas, AHeldMarkIsTakenAgainOnlyWhenItsHoldIsStale) {
  const struct {
    int segundos;
    size_t trabajos;
  } casos[] = {{10, 0}, {110, 0}, {200, 1}, {3600, 1}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.segundos);
    colas_->trabajos.clear();
    const int v = cuenta("SALON", "M1", "MESERO1");
    renglon(v, {"COCINA"});
    guardar(v, true);
    const int c = ultimo("idComanda", "Comandas");
    colas_->trabajos.clear();
    const QDateTime hace = QDateTime::currentDateTime().addSecs(-caso.segundos);
    QSqlQuery q(db());
    q.prepare(QStringLiteral("UPDATE Comandas_Areas SET Estado = 1, Estacion = 'EST9', ReclamadoEn = ? WHERE "
                             "idComanda = ?"));
    q.addBindValue(hace.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    q.addBindValue(c);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    QString razon;
    EXPECT_TRUE(ImpresionComandas::ImprimirComandasVenta(db_, v, razon, reales::Estacion(1)));
    EXPECT_EQ(trabajos("cocina"), caso.trabajos);
    EXPECT_EQ(estado(c, "COCINA"), caso.trabajos ? ImpresionComandas::Impresa : ImpresionComandas::Reclamada);
  }
}

// A station killed while its job is on the way: the area stays taken (not
// lost, not marked printed), no other station prints it while the hold is
// fresh, and once the hold is old it is printed once.
TEST_P(MarcasComandas, AStationKilledWhilePrintingLeavesTheAreaToBeTakenOver) {
  const int v = cuenta("SALON", "M1", "MESERO1");
  renglon(v, {"COCINA"});
  colas_->detenidas = {QStringLiteral("cocina")};
  guardar(v);
  colas_->detenidas.clear();
  const int c = ultimo("idComanda", "Comandas");
  ASSERT_EQ(estado(c, "COCINA"), ImpresionComandas::Pendiente);
  {
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      // In the station's own process: its printer stops for good on the job.
      class Colgada : public IImpresoraComandas {
       public:
        std::function<void()> parar;
        bool Imprimir(const ComandaCocina&, QString&) override {
          parar();
          return true;
        }
      };
      auto colgada = std::make_shared<Colgada>();
      colgada->parar = detenerse;
      RegistroServicios::Instalar<IImpresoraComandas>(colgada);
      QString razon;
      ImpresionComandas::ImprimirComandasVenta(db, v, razon, reales::Estacion(2));
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
  }
  EXPECT_EQ(estado(c, "COCINA"), ImpresionComandas::Reclamada);
  QString razon;
  EXPECT_TRUE(ImpresionComandas::ImprimirComandasVenta(db_, v, razon, reales::Estacion(1)));
  EXPECT_EQ(trabajos("cocina"), 0u);
  QSqlQuery q(db());
  q.prepare(QStringLiteral("UPDATE Comandas_Areas SET ReclamadoEn = ? WHERE idComanda = ?"));
  q.addBindValue(QDateTime::currentDateTime().addSecs(-180).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
  q.addBindValue(c);
  ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  EXPECT_TRUE(ImpresionComandas::ImprimirComandasVenta(db_, v, razon, reales::Estacion(1)));
  EXPECT_TRUE(ImpresionComandas::ImprimirComandasVenta(db_, v, razon, reales::Estacion(1)));
  EXPECT_EQ(trabajos("cocina"), 1u);
  EXPECT_EQ(estado(c, "COCINA"), ImpresionComandas::Impresa);
}

// Two stations send the same sales' tickets at once: one job per ticket
// and area, every mark printed.
TEST_P(MarcasComandas, TwoStationsAtOncePrintEachAreaOnce) {
  const int v = cuenta("SALON", "M1", "MESERO1");
  for (int i = 0; i < 5; ++i) {
    renglon(v, {"COCINA", "BARRA"});
    guardar(v, true);
  }
  sql(QStringLiteral("UPDATE Comandas_Areas SET Estado = 0, NumeroImpresiones = 0"));
  colas_->trabajos.clear();
  std::barrier juntos(2);
  bool ok[2] = {false, false};
  EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
    QString razon;
    juntos.arrive_and_wait();
    ok[i] = ImpresionComandas::ImprimirComandasVenta(otra, v, razon, reales::Estacion(i));
  });
  EXPECT_TRUE(ok[0]);
  EXPECT_TRUE(ok[1]);
  EXPECT_EQ(trabajos("cocina"), 5u);
  EXPECT_EQ(trabajos("barra"), 5u);
  EXPECT_EQ(cuantos(QStringLiteral("Comandas_Areas WHERE Estado = 2 AND NumeroImpresiones = 1")), 10);
}

// An area that always receives the whole account gets, at each new
// ticket, every line of the account sent to it so far; a line of another
// area and the service charge, bound for no area, are not on it.
TEST_P(MarcasComandas, TheWholeAccountOfAnAreaHoldsOnlyItsOwnDishes) {
  sql(QStringLiteral("UPDATE AreasComanda SET ImprimirTodoSiempre = 1 WHERE idAreaComanda = 'COCINA'"));
  sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('C1', 'Cerveza'), ('TIP', 'SERVICIO')"));
  const int v = cuenta("SALON", "M1", "MESERO1");
  renglon(v, {"COCINA"});
  const int cerveza = renglon(v, {"BARRA"});
  sql(QStringLiteral("UPDATE MovimientoInventario_A SET idItem = 'C1' WHERE idMovimientoInventario = %1").arg(cerveza));
  sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, Quitado, PorcentajeTip, "
                     "TieneDescripcionPersonal, DescripcionPersonal) VALUES (2, 'TIP', %1, 1, 0, 0.1, 1, "
                     "'SERVICIO 10%')")
          .arg(v));
  guardar(v);
  const int primera = ultimo("idComanda", "Comandas");
  ASSERT_EQ(trabajos("cocina"), 1u);
  EXPECT_EQ(colas_->trabajos["cocina"][0], QStringLiteral("COCINA %1\n2 x Pizza\n").arg(primera));
  EXPECT_EQ(trabajos("barra"), 1u);

  renglon(v, {"COCINA"});
  guardar(v);
  const int segunda = ultimo("idComanda", "Comandas");
  ASSERT_NE(segunda, primera);
  ASSERT_EQ(trabajos("cocina"), 2u);
  EXPECT_EQ(colas_->trabajos["cocina"][1], QStringLiteral("COCINA %1\n2 x Pizza\n2 x Pizza\n").arg(segunda));
  EXPECT_EQ(trabajos("barra"), 1u);
}

// A template named outside the template folder is refused and its area
// waits; the others print.
TEST_P(MarcasComandas, ATemplateOutsideItsFolderIsRefused) {
  sql(QStringLiteral("UPDATE AreasComanda SET UbicacionPlantilla = '../x' WHERE idAreaComanda = 'COCINA'"));
  const int v = cuenta("SALON", "M1", "MESERO1");
  renglon(v, {"COCINA", "BARRA"});
  guardar(v);
  EXPECT_EQ(trabajos("cocina"), 0u);
  EXPECT_EQ(trabajos("barra"), 1u);
  EXPECT_EQ(estado(ultimo("idComanda", "Comandas"), "COCINA"), ImpresionComandas::Pendiente);
}

VELMORA_EN_CADA_MOTOR(MarcasComandas);

TEST(ImpresoraComandasCups, TemplateNamesStayInsideTheFolder) {
  const struct {
    const char* nombre;
    bool valida;
  } casos[] = {{"cocina.txt", true}, {"sub/barra.txt", true},  {"../x", false},  {"sub/../../x", false},
               {"/etc/passwd", false}, {"C:\\x.txt", false}, {"..\\x", false}, {"", false}};
  for (const auto& c : casos) {
    QString razon;
    const QString ruta = ImpresoraComandasCups::RutaPlantilla(QStringLiteral("/plantillas"), QString::fromUtf8(c.nombre), razon);
    EXPECT_EQ(!ruta.isEmpty(), c.valida) << c.nombre;
    if (c.valida) EXPECT_TRUE(ruta.startsWith(QStringLiteral("/plantillas/"))) << c.nombre;
    else EXPECT_FALSE(razon.isEmpty()) << c.nombre;
  }
}

TEST(ImpresoraComandasCups, CarriedOverNamesLoseOnlyThisComputersPrefix) {
  const struct {
    const char* ruta;
    const char* equipo;
    const char* cola;
  } casos[] = {{"\\\\THISPC\\P1", "thispc", "P1"},
               {"\\\\KITCHEN\\Ticket1", "KITCHEN", "Ticket1"},
               {"\\\\KITCHEN\\Ticket1", "BAR", "\\\\KITCHEN\\Ticket1"},
               {"ipp://impresora:631/printers/cocina", "BAR", "ipp://impresora:631/printers/cocina"},
               {"cocina", "BAR", "cocina"},
               // The host name whole, in any case, with or without a queue.
               {"\\\\kitchen\\P1", "KITCHEN", "P1"},
               {"\\\\KITCHEN", "kitchen", ""},
               {"\\\\KITCHEN\\", "KITCHEN", ""},
               {"  \\\\KITCHEN\\P1  ", "KITCHEN", "P1"},
               // Other computers whose names start with this one's.
               {"\\\\KITCHEN2\\P1", "KITCHEN", "\\\\KITCHEN2\\P1"},
               {"\\\\kitchen-bar\\P1", "KITCHEN", "\\\\kitchen-bar\\P1"},
               // A name with characters a pattern would read.
               {"\\\\PC.1\\P1", "PC.1", "P1"},
               {"\\\\PCX1\\P1", "PC.1", "\\\\PCX1\\P1"},
               {"\\\\KITCHEN\\P1", "", "\\\\KITCHEN\\P1"}};
  for (const auto& c : casos)
    EXPECT_EQ(ImpresoraComandasCups::RutaImpresoraLocal(QString::fromUtf8(c.ruta), QString::fromUtf8(c.equipo)),
              QString::fromUtf8(c.cola))
        << c.ruta;
}
