// The automatic transfer of one serial when two stations want it at once,
// and when the program dies while it posts or right after: the serial moves
// once, with one transfer, or not at all, and a station that comes later
// finds it where the first left it. On each engine.
#include <gtest/gtest.h>

#include <atomic>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaBusquedasSeriales.h"
#include "ServiciosNube.h"
#include "seriales/DocumentoSerial.h"

namespace {

std::atomic<int> preguntas{0};
// Both stations' users choose the transfer.
qint32 SiempreTrasladar(bool, qint32, qint32, const QString&, const QString&, const QString&, const QString&,
                        const QString&) {
  ++preguntas;
  return 1;
}

// The upload batch is asked for inside the transfer's transaction, after
// the stock moved: the station stands there to be killed.
class NubeQueSeDetiene : public ServiciosNube {
 public:
  explicit NubeQueSeDetiene(std::function<void()> detenerse) : detenerse_(std::move(detenerse)) {}
  qint32 ObtenerLoteAbierto(clsDB&, const QString&, const QString&) override {
    detenerse_();
    return 0;
  }

 private:
  std::function<void()> detenerse_;
};

class TrasladoSerialEstaciones : public PruebaBusquedasSeriales {
 protected:
  void SetUp() override {
    PruebaBusquedasSeriales::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    preguntas = 0;
    DialogosInstalados::InstalarOpciones(&SiempreTrasladar);
    entrada_ = movimiento(0, 1, 10);
    serial(entrada_, QStringLiteral("CEL1"));
  }

  // What the database keeps: transfers, their ledger rows, where the
  // entry says the serial is, the transfer's serial rows, the two stocks.
  QString foto() {
    return QStringLiteral("traslados=%1 lineas=%2 entrada=%3 seriales=%4 DEF=%5 TIENDA=%6")
        .arg(cuantos(QStringLiteral("TrasladoMercancia")))
        .arg(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 4")))
        .arg(valor(QStringLiteral("SELECT DepositoActual FROM MovimientoInventario_Seriales_A WHERE "
                                  "idMovimientoInventario = %1")
                       .arg(entrada_))
                 .toString())
        .arg(cuantos(QStringLiteral("MovimientoInventario_Seriales_A")))
        .arg(valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE idDeposito = 'DEF' AND idItem = 'S'")).toDouble())
        .arg(valor(QStringLiteral("SELECT COALESCE(SUM(Cantidad), 0) FROM Cantidades WHERE idDeposito = 'TIENDA' AND "
                                  "idItem = 'S'"))
                 .toDouble());
  }
  static QString antes() { return QStringLiteral("traslados=0 lineas=0 entrada=DEF seriales=1 DEF=5 TIENDA=0"); }
  static QString despues() { return QStringLiteral("traslados=1 lineas=1 entrada=TIENDA seriales=2 DEF=4 TIENDA=1"); }

  qint32 entrada_ = 0;
};

TEST_P(TrasladoSerialEstaciones, DosEstacionesALaVezLoMuevenUnaVez) {
  std::atomic<int> publicados{0};
  EstacionesALaVez(base(), 2, [&](int, clsDB& db) {
    if (basSeriales::TrasladoAutomaticoParaVenta(db, QStringLiteral("S"), QStringLiteral("CEL1"),
                                                 QStringLiteral("DEF"), QStringLiteral("TIENDA"), 2))
      ++publicados;
  });
  EXPECT_EQ(publicados.load(), 1);
  EXPECT_EQ(preguntas.load(), 2);
  EXPECT_EQ(foto(), despues());
}

TEST_P(TrasladoSerialEstaciones, UnaEstacionQueLlegaTardeNoLoMueveDosVeces) {
  clsDB otra;
  otra.Conexion(base().abrirOtraConexion());
  ASSERT_TRUE(basSeriales::TrasladoAutomaticoParaVenta(db_, QStringLiteral("S"), QStringLiteral("CEL1"),
                                                       QStringLiteral("DEF"), QStringLiteral("TIENDA"), 2));
  // The second station still believes it in the warehouse.
  EXPECT_FALSE(basSeriales::TrasladoAutomaticoParaVenta(otra, QStringLiteral("S"), QStringLiteral("CEL1"),
                                                        QStringLiteral("DEF"), QStringLiteral("TIENDA"), 2));
  EXPECT_EQ(foto(), despues());
  // Looked up again, it is in the shop already.
  qint32 estado = 0, codigo = 0;
  QString deposito = QStringLiteral("TIENDA");
  EXPECT_TRUE(basSeriales::VerificarSerialDisponible(QStringLiteral("CEL1"), estado, codigo, otra, QStringLiteral("S"),
                                                     deposito, false, true));
  EXPECT_EQ(preguntas.load(), 2);
  otra.Conexion(QSqlDatabase());
}

TEST_P(TrasladoSerialEstaciones, ElProgramaMuereAlPublicarOJustoDespues) {
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    for (const bool trasCommit : {false, true}) {
      SCOPED_TRACE(std::string(trasCommit ? "after the commit" : "inside the transaction") + " #" +
                   std::to_string(vuelta));
      sql(QStringLiteral("DELETE FROM MovimientoInventario_Seriales_A WHERE idMovimientoInventario <> %1").arg(entrada_));
      sql(QStringLiteral("DELETE FROM MovimientoInventario_A WHERE Tipo = 4"));
      sql(QStringLiteral("DELETE FROM TrasladoMercancia"));
      sql(QStringLiteral("DELETE FROM Cantidades WHERE idDeposito = 'TIENDA'"));
      sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 5 WHERE idDeposito = 'DEF'"));
      sql(QStringLiteral("UPDATE MovimientoInventario_Seriales_A SET DepositoActual = 'DEF'"));
      ASSERT_EQ(foto(), antes());

      EstacionMatable estacion;
      ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
        PrestarServicio<ServiciosNube>(nullptr);
        auto nube = std::make_shared<NubeQueSeDetiene>(trasCommit ? std::function<void()>([] {}) : detenerse);
        RegistroServicios::Instalar<ServiciosNube>(nube);
        const bool ok = basSeriales::TrasladoAutomaticoParaVenta(db, QStringLiteral("S"), QStringLiteral("CEL1"),
                                                                 QStringLiteral("DEF"), QStringLiteral("TIENDA"), 2);
        if (ok && trasCommit) detenerse();
      }));
      ASSERT_TRUE(estacion.MatarAlDetenerse());
      EXPECT_EQ(foto(), trasCommit ? despues() : antes());

      // This station goes on from what the other left.
      qint32 estado = 0, codigo = 0;
      QString deposito = QStringLiteral("TIENDA");
      EXPECT_TRUE(basSeriales::VerificarSerialDisponible(QStringLiteral("CEL1"), estado, codigo, db_,
                                                         QStringLiteral("S"), deposito, false, true));
      EXPECT_EQ(foto(), despues());
    }
  }
}

VELMORA_EN_CADA_MOTOR(TrasladoSerialEstaciones);

}  // namespace
