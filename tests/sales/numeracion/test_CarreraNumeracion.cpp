// Eight stations as eight processes issuing invoices of one series at once
// until 500 are issued, on each engine: every number from 1 to 500 is
// stored once, none is skipped, the series stands at the next one and
// every document has a control number of its own.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <chrono>
#include <thread>

#include "EstacionEnHilo.h"
#include "EsquemaDePrueba.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "documentos/RegistroDocumentosVenta.h"

namespace {

// A clock that reads no database and an event log that keeps nothing.
class SeguridadCallada : public ServiciosSeguridad {
 public:
  bool RegistrarEvento(qint32, const QString&, const QString&, qint32, const QString&, qint32, clsDB*,
                       const QString&) override {
    return true;
  }
  QDateTime FechaHoraServidor(bool) override { return QDateTime::currentDateTime(); }
};

class CarreraNumeracion : public PruebaConEsquema {
 protected:
  static constexpr int kEstaciones = 8;
  static constexpr int kDocumentos = 500;
  // Attempts one station gives a document the server refused for a lock.
  static constexpr int kIntentos = 400;

  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Ventas (idCliente, idUsuario, idCompania, idSedeCompania, "
                                      "GranTotal) VALUES ('DEF', 'DEF', 'DEF', 'DEF', 116)")))
        << q.lastError().text().toStdString();
    idVenta_ = valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
  }
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaConEsquema::TearDown();
  }
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    if (!q.exec(s) || !q.next()) {
      ADD_FAILURE() << s.toStdString() << ": " << q.lastError().text().toStdString();
      return {};
    }
    return q.value(0);
  }

  // One station: issues `cuantos` invoices, each in a transaction of its
  // own, trying again one the server gave up on. The exit code is the
  // number of documents it could not issue.
  [[noreturn]] void estacion(int cuantos) {
    int faltan = cuantos;
    EnConexionPropia(base(), [&](clsDB& d) {
      for (int k = 0; k < cuantos && d.Conexion().isOpen(); ++k) {
        for (int intento = 0; intento < kIntentos; ++intento) {
          SolicitudDocumentoVenta s;
          s.idVenta = idVenta_;
          s.Tipo = SolicitudDocumentoVenta::Factura;
          s.idCompania = s.idSedeCompania = QStringLiteral("DEF");
          RegistroDocumentosVenta reg(d);
          DocumentoVentaRegistrado r;
          QString m;
          if (!reg.Preparar(s, m)) break;
          if (d.vBeginTrans()) {
            if (reg.Registrar(s, r, m) && d.vCommitTrans(false)) {
              --faltan;
              break;
            }
            d.vRollBackTrans();
          }
          std::this_thread::sleep_for(std::chrono::milliseconds(1 + intento % 7));
        }
      }
    });
    _exit(faltan > 255 ? 255 : faltan);
  }

  SeguridadCallada seguridad_;
  qint32 idVenta_ = 0;
};

TEST_P(CarreraNumeracion, OchoProcesosNuncaDanUnNumeroDosVecesNiSaltanUno) {
  std::vector<pid_t> hijos;
  for (int i = 0; i < kEstaciones; ++i) {
    const int cuantos = kDocumentos / kEstaciones + (i < kDocumentos % kEstaciones ? 1 : 0);
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) estacion(cuantos);
    hijos.push_back(hijo);
  }
  for (pid_t h : hijos) {
    int estado = 0;
    ASSERT_EQ(waitpid(h, &estado, 0), h);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0) << "documents a station could not issue";
  }
  const QString facturas = QStringLiteral(" FROM Documentos WHERE Tipo = 0 AND idCompania = 'DEF' AND "
                                          "idSedeCompania = 'DEF'");
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*)") + facturas).toInt(), kDocumentos);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(DISTINCT Numero)") + facturas).toInt(), kDocumentos);
  EXPECT_EQ(valor(QStringLiteral("SELECT MIN(Numero)") + facturas).toInt(), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT MAX(Numero)") + facturas).toInt(), kDocumentos);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(DISTINCT NumeroControl)") + facturas).toInt(), kDocumentos);
  EXPECT_EQ(valor(QStringLiteral("SELECT Correlativo FROM Correlativo WHERE idDocumento = 0 AND idCompania = 'DEF' "
                                 "AND idSedeCompania = 'DEF' AND Serie = 'DEF'"))
                .toInt(),
            kDocumentos + 1);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(CarreraNumeracion);
