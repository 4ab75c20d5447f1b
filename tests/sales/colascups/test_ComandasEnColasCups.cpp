// Kitchen tickets through the printing library to a real print server of
// the test's own (queues whose device keeps every job), on each engine:
// each area's queue gets its job once; a queue that refuses jobs leaves its
// area pending until it takes them again, and then gets it once; a stopped
// queue keeps the one job it took until it is started.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "../restaurante/PruebaRestaurante.h"
#include "RegistroServicios.h"
#include "ServidorCupsPrivado.h"
#include "clsDB.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"
#include "perifericos/EnvioCrudoCups.h"
#include "restaurante/ComandasVenta.h"
#include "restaurante/ImpresionComandas.h"
#include "restaurante/ImpresoraComandasCups.h"
#include "restaurante/LineasRestaurante.h"

namespace {

class Avisos : public IServicioMensajes {
 public:
  std::vector<QString> textos;
  int MsgBox(const QString& texto, int, const QString&) override {
    textos.push_back(texto);
    return vb::OK;
  }
  bool InputBox(const QString&, const QString&, QString&) override { return false; }
};

// One server for the program: the library reads its address once.
ServidorCupsPrivado& servidor() {
  static ServidorCupsPrivado s;
  return s;
}

}  // namespace

class ComandasEnColasCups : public PruebaRestaurante {
 protected:
  void SetUp() override {
    if (!servidor().Disponible()) GTEST_SKIP() << servidor().Razon().toStdString();
    PruebaRestaurante::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Queues of this case only: the other engine's jobs are not counted.
    cocina_ = QStringLiteral("cocina_%1").arg(++casos_);
    barra_ = QStringLiteral("barra_%1").arg(casos_);
    ASSERT_TRUE(servidor().CrearCola(cocina_));
    ASSERT_TRUE(servidor().CrearCola(barra_));
    ASSERT_TRUE(plantillas_.isValid());
    QFile f(plantillas_.filePath(QStringLiteral("cocina.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("COCINA {COMANDA}\n{CANTIDAD} x {DESCRIPCION}\n");
    f.close();
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('P1', 'Pizza')"));
    sql(QStringLiteral("INSERT INTO AreasComanda (idAreaComanda, UbicacionImpresora, UbicacionPlantilla, "
                       "ImprimirTodoSiempre, NoImprime) VALUES ('COCINA', '%1', 'cocina.txt', 0, 0)")
            .arg(cocina_));
    sql(QStringLiteral("INSERT INTO AreasComanda (idAreaComanda, UbicacionImpresora, ImprimirTodoSiempre, NoImprime) "
                       "VALUES ('BARRA', '%1', 0, 0)")
            .arg(barra_));
    sql(QStringLiteral("INSERT INTO AreasComanda (idAreaComanda, UbicacionImpresora, ImprimirTodoSiempre, NoImprime) "
                       "VALUES ('MUDA', 'muda', 0, 1)"));
    RegistroServicios::Instalar<IComandas>(comandas_);
    RegistroServicios::Instalar<IImpresoraComandas>(std::make_shared<ImpresoraComandasCups>(
        std::make_shared<EnvioCrudoCups>(), plantillas_.path(), QStringLiteral("caja1")));
    ServicioMensajes::establecer(&avisos_);
  }
  void TearDown() override {
    ServicioMensajes::establecer(nullptr);
    RegistroServicios::Retirar<IComandas>();
    RegistroServicios::Retirar<IImpresoraComandas>();
    PruebaRestaurante::TearDown();
  }
  void renglon(int v, std::initializer_list<const char*> areas) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, Quitado) VALUES (2, 'P1', "
                       "%1, 2, 0)")
            .arg(v));
    const int id = ultimo("idMovimientoInventario", "MovimientoInventario_A");
    for (const char* a : areas)
      sql(QStringLiteral("INSERT INTO MovimientoInventario_A_ComanderasDestino (idMovimientoInventario, "
                         "idAreaComanda) VALUES (%1, '%2')")
              .arg(id)
              .arg(QLatin1String(a)));
  }
  // The save's ticket step and, after its commit, the print.
  void guardar(int v) {
    clsRenglonFactura r;
    QString razon;
    ASSERT_TRUE(db_.vBeginTrans());
    ASSERT_TRUE(LineasRestaurante::ComandasPendientesOK(r, db_, v, razon)) << razon.toStdString();
    ASSERT_TRUE(db_.vCommitTrans());
    LineasRestaurante::EnviarComandasEnCola(r);
  }
  int estado(int comanda, const char* area) {
    return valor(QStringLiteral("SELECT Estado FROM Comandas_Areas WHERE idComanda = %1 AND idAreaComanda = '%2'")
                     .arg(comanda)
                     .arg(QLatin1String(area)))
        .toInt();
  }

  static inline int casos_ = 0;
  QString cocina_, barra_;
  QTemporaryDir plantillas_;
  Avisos avisos_;
  clsDB* base_ = &db_;
  std::shared_ptr<ComandasVenta> comandas_ =
      std::make_shared<ComandasVenta>([this] { return base_; }, [] { return QStringLiteral("EST1"); });
};

TEST_P(ComandasEnColasCups, EachAreasQueueGetsItsJobOnce) {
  const int v = cuenta("SALON", "M1", "MESERO1");
  renglon(v, {"COCINA", "BARRA", "MUDA"});
  renglon(v, {"COCINA"});
  guardar(v);
  const int c = ultimo("idComanda", "Comandas");
  const QList<QByteArray> cocina = servidor().Trabajos(cocina_);
  ASSERT_EQ(cocina.size(), 1);
  EXPECT_EQ(cocina[0], QStringLiteral("COCINA %1\n2 x Pizza\n2 x Pizza\n").arg(c).toUtf8());
  EXPECT_EQ(servidor().Trabajos(barra_).size(), 1);
  EXPECT_EQ(estado(c, "COCINA"), ImpresionComandas::Impresa);
  EXPECT_EQ(estado(c, "BARRA"), ImpresionComandas::Impresa);
  EXPECT_EQ(estado(c, "MUDA"), ImpresionComandas::SinImpresion);
  EXPECT_TRUE(avisos_.textos.empty());
  // Saving again and the station's refresh send nothing more.
  guardar(v);
  QString razon;
  EXPECT_TRUE(ImpresionComandas::ImprimirPendientesEstacion(db_, QStringLiteral("EST1"), razon));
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
  ImpresionComandas::ImprimirPendientesEstacion(db_, QStringLiteral("EST1"), razon);
  EXPECT_EQ(estado(c, "BARRA"), ImpresionComandas::Pendiente);
  ASSERT_TRUE(servidor().Aceptar(barra_));
  EXPECT_TRUE(ImpresionComandas::ImprimirPendientesEstacion(db_, QStringLiteral("EST1"), razon))
      << razon.toStdString();
  EXPECT_EQ(servidor().Trabajos(barra_).size(), 1);
  EXPECT_EQ(estado(c, "BARRA"), ImpresionComandas::Impresa);
  EXPECT_TRUE(ImpresionComandas::ImprimirPendientesEstacion(db_, QStringLiteral("EST1"), razon));
  EXPECT_EQ(servidor().Trabajos(barra_).size(), 1);
  EXPECT_EQ(servidor().Trabajos(cocina_).size(), 1);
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
  EXPECT_TRUE(ImpresionComandas::ImprimirPendientesEstacion(db_, QStringLiteral("EST1"), razon));
  ASSERT_TRUE(servidor().Reanudar(barra_));
  EXPECT_EQ(servidor().Trabajos(barra_).size(), 1);
}

VELMORA_EN_CADA_MOTOR(ComandasEnColasCups);
