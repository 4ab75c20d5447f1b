// Kitchen tickets through the printing library to a real print server of
// the test's own (queues whose device keeps every job), on each engine:
// each area's queue gets its job once; a queue that refuses jobs leaves its
// area pending until it takes them again, and then gets it once; a stopped
// queue keeps the one job it took until it is started. The account's slips
// are plain-text jobs on this computer's default queue: the pro-forma
// stamps the account, a queue that refuses the job is told and nothing is
// stamped.
#include <gtest/gtest.h>

#include <QDateTime>

#include <memory>

#include "../restaurante/PruebaComandas.h"
#include "ServidorCupsPrivado.h"
#include "perifericos/EnvioCrudoCups.h"
#include "restaurante/ImpresionComandas.h"
#include "restaurante/ImpresoraComandasCups.h"
#include "IServicioReportes.h"
#include "RegistroServicios.h"
#include "restaurante/ComprobantesCuentaRestaurant.h"
#include <QRegularExpression>
#include "IdentificadoresReales.h"

namespace {

// One server for the program: the library reads its address once.
ServidorCupsPrivado& servidor() {
  static ServidorCupsPrivado s;
  return s;
}

}  // namespace

class ComandasEnColasCups : public PruebaComandas {
 protected:
  void SetUp() override {
    if (!servidor().Disponible()) GTEST_SKIP() << servidor().Razon().toStdString();
    PruebaComandas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Queues of this case only: the other engine's jobs are not counted.
    cocina_ = QStringLiteral("cocina_%1").arg(++casos_);
    barra_ = QStringLiteral("barra_%1").arg(casos_);
    ASSERT_TRUE(servidor().CrearCola(cocina_));
    ASSERT_TRUE(servidor().CrearCola(barra_));
    sql(QStringLiteral("INSERT INTO AreasComanda (idAreaComanda, UbicacionImpresora, UbicacionPlantilla, "
                       "ImprimirTodoSiempre, NoImprime) VALUES ('COCINA', '%1', 'cocina.txt', 0, 0)")
            .arg(cocina_));
    sql(QStringLiteral("INSERT INTO AreasComanda (idAreaComanda, UbicacionImpresora, ImprimirTodoSiempre, NoImprime) "
                       "VALUES ('BARRA', '%1', 0, 0)")
            .arg(barra_));
    sql(QStringLiteral("INSERT INTO AreasComanda (idAreaComanda, UbicacionImpresora, ImprimirTodoSiempre, NoImprime) "
                       "VALUES ('MUDA', 'muda', 0, 1)"));
    InstalarImpresora(std::make_shared<ImpresoraComandasCups>(std::make_shared<EnvioCrudoCups>(), plantillas_.path(),
                                                              QStringLiteral("caja1")));
  }

  static inline int casos_ = 0;
  QString cocina_, barra_;
};

TEST_P(ComandasEnColasCups, EachAreasQueueGetsItsJobOnce) {
  const int v = cuenta("SALON", "M1", "MESERO1");
  sql(QStringLiteral("UPDATE Personal SET Nombre = 'ANA PÉREZ' WHERE idPersonal = 'MESERO1'"));
  renglon(v, {"COCINA", "BARRA", "MUDA"});
  renglon(v, {"COCINA"});
  guardar(v);
  const int c = ultimo("idComanda", "Comandas");
  const QList<QByteArray> cocina = servidor().Trabajos(cocina_);
  ASSERT_EQ(cocina.size(), 1);
  EXPECT_EQ(cocina[0], QStringLiteral("COCINA %1\n2 x Pizza\n2 x Pizza\n").arg(c).toUtf8());
  // An area without a template gets the plain layout: the ambient, the
  // table, the waiter by name and the ticket's time for the kitchen, then
  // each line.
  const QList<QByteArray> barra = servidor().Trabajos(barra_);
  ASSERT_EQ(barra.size(), 1);
  QString hora = valor(QStringLiteral("SELECT FechaCreacion FROM Comandas WHERE idComanda = %1").arg(c)).toString();
  hora.replace(QLatin1Char('T'), QLatin1Char(' '));
  const QDateTime creada = QDateTime::fromString(hora.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  ASSERT_TRUE(creada.isValid()) << hora.toStdString();
  EXPECT_EQ(barra[0], QString::fromUtf8("COMANDA %1 - BARRA\nSALON  Mesa M1  Mesero ANA PÉREZ\nCuenta %2  %3\n2 Pizza\n\n")
                          .arg(c)
                          .arg(v)
                          .arg(creada.toString(QStringLiteral("dd/MM/yyyy HH:mm")))
                          .toUtf8());
  EXPECT_EQ(estado(c, "COCINA"), ImpresionComandas::Impresa);
  EXPECT_EQ(estado(c, "BARRA"), ImpresionComandas::Impresa);
  EXPECT_EQ(estado(c, "MUDA"), ImpresionComandas::SinImpresion);
  EXPECT_TRUE(avisos_.textos.empty());
  // Saving again and the station's refresh send nothing more.
  guardar(v);
  QString razon;
  EXPECT_TRUE(ImpresionComandas::ImprimirPendientesEstacion(db_, reales::Estacion(1), razon));
  EXPECT_EQ(servidor().Trabajos(cocina_).size(), 1);
  EXPECT_EQ(servidor().Trabajos(barra_).size(), 1);
}

TEST_P(ComandasEnColasCups, AQueueRefusingJobsLeavesItsAreaPendingUntilItTakesThemAgain) {
  ASSERT_TRUE(servidor().Rechazar(barra_));
  const int v = cuenta("SALON", "M1", "MESERO1");
  renglon(v, {"COCINA", "BARRA"});
  guardar(v);
  const int c = ultimo("idComanda", "Comandas");
  EXPECT_EQ(servidor().Trabajos(cocina_).size(), 1);
  EXPECT_TRUE(servidor().Trabajos(barra_).isEmpty());
  EXPECT_EQ(estado(c, "BARRA"), ImpresionComandas::Pendiente);
  ASSERT_EQ(avisos_.textos.size(), 1u);
  EXPECT_TRUE(avisos_.textos[0].contains(barra_)) << avisos_.textos[0].toStdString();
  // Still refusing: the refresh leaves it pending and sends nothing.
  QString razon;
  ImpresionComandas::ImprimirPendientesEstacion(db_, reales::Estacion(1), razon);
  EXPECT_EQ(estado(c, "BARRA"), ImpresionComandas::Pendiente);
  ASSERT_TRUE(servidor().Aceptar(barra_));
  EXPECT_TRUE(ImpresionComandas::ImprimirPendientesEstacion(db_, reales::Estacion(1), razon))
      << razon.toStdString();
  EXPECT_EQ(servidor().Trabajos(barra_).size(), 1);
  EXPECT_EQ(estado(c, "BARRA"), ImpresionComandas::Impresa);
  EXPECT_TRUE(ImpresionComandas::ImprimirPendientesEstacion(db_, reales::Estacion(1), razon));
  EXPECT_EQ(servidor().Trabajos(barra_).size(), 1);
  EXPECT_EQ(servidor().Trabajos(cocina_).size(), 1);
}

// The route the touch window takes after saving an account: a queue that
// refuses is told once, in one sentence naming it, and the next save's
// print sends the ticket once the queue takes jobs again.
TEST_P(ComandasEnColasCups, AfterTheAccountsSaveARefusedQueueIsToldAndTheNextSaveSendsIt) {
  ASSERT_TRUE(servidor().Rechazar(barra_));
  const int v = cuenta("SALON", "M1", "MESERO1");
  renglon(v, {"BARRA"});
  {
    clsRenglonFactura r;
    QString razon;
    ASSERT_TRUE(db_.vBeginTrans());
    ASSERT_TRUE(ComandasGuardadoRenglones::PendientesOK(r, db_, v, razon)) << razon.toStdString();
    ASSERT_TRUE(db_.vCommitTrans());
  }
  const int c = ultimo("idComanda", "Comandas");
  EXPECT_FALSE(comandas_->ImprimirComandasVenta(v));
  ASSERT_EQ(avisos_.textos.size(), 1u);
  EXPECT_TRUE(avisos_.textos[0].contains(barra_)) << avisos_.textos[0].toStdString();
  EXPECT_EQ(estado(c, "BARRA"), ImpresionComandas::Pendiente);
  ASSERT_TRUE(servidor().Aceptar(barra_));
  EXPECT_TRUE(comandas_->ImprimirComandasVenta(v));
  EXPECT_EQ(avisos_.textos.size(), 1u);
  EXPECT_EQ(servidor().Trabajos(barra_).size(), 1);
  EXPECT_EQ(estado(c, "BARRA"), ImpresionComandas::Impresa);
}

TEST_P(ComandasEnColasCups, AStoppedQueueKeepsTheOneJobItTookUntilItIsStarted) {
  ASSERT_TRUE(servidor().Detener(barra_));
  const int v = cuenta("SALON", "M1", "MESERO1");
  renglon(v, {"BARRA"});
  guardar(v);
  const int c = ultimo("idComanda", "Comandas");
  // The server holds the job: the area is done and is not sent again.
  EXPECT_EQ(estado(c, "BARRA"), ImpresionComandas::Impresa);
  EXPECT_TRUE(servidor().Trabajos(barra_, false).isEmpty());
  QString razon;
  EXPECT_TRUE(ImpresionComandas::ImprimirPendientesEstacion(db_, reales::Estacion(1), razon));
  ASSERT_TRUE(servidor().Reanudar(barra_));
  EXPECT_EQ(servidor().Trabajos(barra_).size(), 1);
}

// A station without the area's queue: the area names no printer, or a
// queue this station's print server does not have. The ticket is shown
// once, in the kitchen's words (the ambient by its name), and counts as
// printed, so neither the next save nor the station's refresh shows it
// again; an area whose queue is there still gets its job.
TEST_P(ComandasEnColasCups, WithoutTheAreasQueueTheTicketIsShownOnceAndCountsAsPrinted) {
  sql(QStringLiteral("INSERT INTO Ambientes (idAmbiente, Descripcion, Tipo) VALUES ('SALON', 'SALÓN PRINCIPAL', 2)"));
  struct Vista {
    QString titulo;
    QStringList lineas;
  };
  std::vector<Vista> vistas;
  auto impresora = std::make_shared<ImpresoraComandasCups>(std::make_shared<EnvioCrudoCups>(), plantillas_.path(),
                                                           QStringLiteral("caja1"));
  impresora->Colas = &ImpresoraComandasCups::ColasCups;
  impresora->Vista = [&vistas](const QString& titulo, const QStringList& lineas, QString&) {
    vistas.push_back({titulo, lineas});
    return true;
  };
  InstalarImpresora(impresora);
  for (const char* cola : {"", "Cocina1"}) {
    SCOPED_TRACE(cola);
    vistas.clear();
    avisos_.textos.clear();
    sql(QStringLiteral("UPDATE AreasComanda SET UbicacionImpresora = '%1' WHERE idAreaComanda = 'MUDA'")
            .arg(QLatin1String(cola)));
    sql(QStringLiteral("UPDATE AreasComanda SET NoImprime = 0 WHERE idAreaComanda = 'MUDA'"));
    const int v = cuenta("SALON", "M1", "MESERO1");
    renglon(v, {"MUDA", "BARRA"});
    guardar(v);
    const int c = ultimo("idComanda", "Comandas");
    ASSERT_EQ(vistas.size(), 1u);
    EXPECT_EQ(vistas[0].titulo, QStringLiteral("Comanda %1 - MUDA").arg(c));
    ASSERT_GE(vistas[0].lineas.size(), 4);
    EXPECT_EQ(vistas[0].lineas[0], QStringLiteral("COMANDA %1 - MUDA").arg(c));
    EXPECT_EQ(vistas[0].lineas[1], QString::fromUtf8("SALÓN PRINCIPAL  Mesa M1  Mesero MESERO1"));
    EXPECT_EQ(vistas[0].lineas.last(), QStringLiteral("2 Pizza"));
    EXPECT_EQ(estado(c, "MUDA"), ImpresionComandas::Impresa);
    EXPECT_EQ(estado(c, "BARRA"), ImpresionComandas::Impresa);
    EXPECT_EQ(valor(QStringLiteral("SELECT NumeroImpresiones FROM Comandas WHERE idComanda = %1").arg(c)).toInt(), 2);
    EXPECT_TRUE(avisos_.textos.empty()) << avisos_.textos.front().toStdString();
    // Saved again and refreshed: nothing more on screen nor on the queue.
    guardar(v);
    QString razon;
    EXPECT_TRUE(ImpresionComandas::ImprimirPendientesEstacion(db_, reales::Estacion(1), razon));
    EXPECT_EQ(vistas.size(), 1u);
  }
  EXPECT_EQ(servidor().Trabajos(barra_).size(), 2);
  // Not shown (the preview could not open): pending, and the waiter is told why.
  impresora->Vista = [](const QString&, const QStringList&, QString& razon) {
    razon = QStringLiteral("Los reportes no están disponibles para mostrar la comanda en pantalla");
    return false;
  };
  avisos_.textos.clear();
  const int v = cuenta("SALON", "M2", "MESERO1");
  renglon(v, {"MUDA"});
  guardar(v);
  const int c = ultimo("idComanda", "Comandas");
  EXPECT_EQ(estado(c, "MUDA"), ImpresionComandas::Pendiente);
  ASSERT_EQ(avisos_.textos.size(), 1u);
  EXPECT_TRUE(avisos_.textos[0].contains(QStringLiteral("no están disponibles"))) << avisos_.textos[0].toStdString();
}

// What the print server answers is told in Spanish, naming the printer.
TEST_P(ComandasEnColasCups, APrintServersRefusalIsToldInSpanishNamingThePrinter) {
  ASSERT_TRUE(servidor().Rechazar(barra_));
  const int v = cuenta("SALON", "M1", "MESERO1");
  renglon(v, {"BARRA"});
  guardar(v);
  ASSERT_EQ(avisos_.textos.size(), 1u);
  const QString& aviso = avisos_.textos[0];
  EXPECT_TRUE(aviso.contains(QStringLiteral("No se pudo imprimir en la impresora %1: la impresora no está aceptando "
                                            "trabajos")
                                 .arg(barra_)))
      << aviso.toStdString();
  for (const char* ingles : {"accepting", "Destination", "No such file", "not found"})
    EXPECT_FALSE(aviso.contains(QLatin1String(ingles), Qt::CaseInsensitive)) << aviso.toStdString();
}

namespace {

class ReportesContados : public IServicioReportes {
 public:
  int pedidas = 0;
  bool Disponible() const override { return true; }
  bool Reporte(const Solicitud&) override {
    ++pedidas;
    return true;
  }
};

}  // namespace

class ProformaEnColaCups : public PruebaComandas {
 protected:
  void SetUp() override {
    if (!servidor().Disponible()) GTEST_SKIP() << servidor().Razon().toStdString();
    PruebaComandas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    cola_ = QStringLiteral("caja_%1").arg(++casos_);
    ASSERT_TRUE(servidor().CrearCola(cola_));
    ASSERT_TRUE(servidor().Predeterminada(cola_));
    RegistroServicios::Instalar<IServicioReportes>(reportes_);
    sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('P1', 'DEF', 1)"));
    venta_ = cuenta("SALON", "M1", "MESERO1");
    renglon(venta_, {});
  }
  void TearDown() override {
    RegistroServicios::Retirar<IServicioReportes>();
    PruebaComandas::TearDown();
  }
  ComprobantesCuentaRestaurant comprobantes() {
    return ComprobantesCuentaRestaurant([](const QString&, const QStringList&) { return 1; }, [] { return 40; },
                                        [](DatosProforma& d) {
                                          d.NombreFiscal = QStringLiteral("EL FOGON C.A.");
                                          d.RIF = QStringLiteral("J-12345678-9");
                                          d.SiglasImpuesto = QStringLiteral("IVA");
                                        },
                                        &db_);
  }
  QVariant sello() {
    return valor(QStringLiteral("SELECT SerialIFProforma FROM Ventas WHERE idVenta = %1").arg(venta_));
  }
  static inline int casos_ = 0;
  QString cola_;
  int venta_ = 0;
  std::shared_ptr<ReportesContados> reportes_ = std::make_shared<ReportesContados>();
};

TEST_P(ProformaEnColaCups, TheSlipsAreTextJobsOnTheStationsQueue) {
  QString motivo;
  ASSERT_TRUE(comprobantes().ImprimirProforma(venta_, false, false, motivo)) << motivo.toStdString();
  ASSERT_TRUE(comprobantes().ImprimirAnulacion(venta_, motivo)) << motivo.toStdString();
  const QList<QByteArray> trabajos = servidor().Trabajos(cola_);
  ASSERT_EQ(trabajos.size(), 2);
  // Lines a text printer takes: each ends with CR LF, without the blanks
  // at its right; the company centred on the 40 columns.
  const QStringList proforma = QString::fromUtf8(trabajos[0]).split(QStringLiteral("\r\n"));
  ASSERT_GE(proforma.size(), 4);
  EXPECT_EQ(proforma[0], QStringLiteral("EL FOGON C.A.").rightJustified(26));
  EXPECT_TRUE(proforma.last().isEmpty());
  for (const QString& l : proforma) {
    EXPECT_FALSE(l.contains(QLatin1Char('\r')) || l.endsWith(QLatin1Char(' '))) << l.toStdString();
    EXPECT_LE(l.size(), 40);
  }
  EXPECT_TRUE(trabajos[0].contains("Pizza")) << trabajos[0].toStdString();
  EXPECT_TRUE(trabajos[1].contains("ANULACION CUENTA")) << trabajos[1].toStdString();
  EXPECT_EQ(sello().toString(), "SI");
  EXPECT_EQ(reportes_->pedidas, 0);
}

TEST_P(ProformaEnColaCups, ARefusingQueueIsToldAndNothingIsStamped) {
  ASSERT_TRUE(servidor().Rechazar(cola_));
  QString motivo;
  EXPECT_FALSE(comprobantes().ImprimirProforma(venta_, false, false, motivo));
  ASSERT_EQ(avisos_.textos.size(), 1u);
  EXPECT_TRUE(avisos_.textos[0].startsWith(QStringLiteral("No se pudo imprimir en la cola %1: ").arg(cola_)))
      << avisos_.textos[0].toStdString();
  EXPECT_TRUE(sello().isNull());
  EXPECT_EQ(reportes_->pedidas, 0);
  ASSERT_TRUE(servidor().Aceptar(cola_));
}


VELMORA_EN_CADA_MOTOR(ComandasEnColasCups);
VELMORA_EN_CADA_MOTOR(ProformaEnColaCups);
