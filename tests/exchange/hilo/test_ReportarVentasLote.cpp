// "/reportarventas" as the program's batch job: one whole transmission to
// the stand-in of the cloud service, with no window and no question, its
// outcome as the exit status; a company code that matches nothing sends
// nothing, and the window modes say they are not available.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>

#include <optional>

#include "../punto/PruebaPunto.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "ServicioNubeDePrueba.h"
#include "arranque/EjecutorModosLote.h"
#include "arranque/LineaComandos.h"
#include "entorno/EntornoVelmora.h"
#include "b2b/basB2B.h"
#include "intercambio/ServiciosNubeCliente.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"

namespace {

class ReportarVentasLote : public PruebaPunto {
 protected:
  ReportarVentasLote() : PruebaPunto(QStringLiteral("lote")) {}

  void SetUp() override {
    PruebaPunto::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    servicio_ = std::make_unique<ServicioNubeDePrueba>();
    confianza_ = std::make_unique<ServicioNubeDePrueba::Confianza>(*servicio_);
    ASSERT_TRUE(basB2B::EstablecerServidorB2B(punto_, servicio_->Servidor()));
    ASSERT_TRUE(basB2B::EstablecerPuertoB2B(punto_, servicio_->Puerto()));
    sql(QStringLiteral("UPDATE CompaniasSede SET AplicaVelmoraWeb = 1 WHERE idCompania = 'DEF'"));
    // The service checks the version, then answers the login with a
    // session and the point's attributes, as it does.
    servicio_->Encolar(200, ServicioNubeDePrueba::Respuesta(1, QStringLiteral("0")));
    servicio_->Encolar(200, InicioSesion());
    Core::EstablecerAplicacion(&punto_, nullptr);
    ServiciosNubeCliente::Instalar(lotes_);
  }
  static QByteArray InicioSesion() {
    QByteArray b = ServicioNubeDePrueba::Respuesta(1, QStringLiteral("98"));
    return b.replace("</meta>", "</meta><Sesion>SESION-DEF</Sesion><AtributosPto></AtributosPto>");
  }
  void TearDown() override {
    basB2B::EstablecerEjecutorTransmision({});
    Core::EstablecerAplicacion(nullptr, nullptr);
    confianza_.reset();
    servicio_.reset();
    PruebaPunto::TearDown();
  }
  ResultadoModoLote ejecutar(const QString& linea) {
    LineaComandos::fijarActual(linea);
    return lotes_.ejecutar(LineaComandos::analizar(linea));
  }
  QStringList funciones() const {
    QStringList f;
    for (const auto& r : servicio_->Recibidas()) f << r.Funcion();
    return f;
  }

  EntornoTemporal entorno_;
  std::unique_ptr<ServicioNubeDePrueba> servicio_;
  std::unique_ptr<ServicioNubeDePrueba::Confianza> confianza_;
  EjecutorModosLote lotes_;
};

TEST_P(ReportarVentasLote, UnaTransmisionEnteraSinVentanaNiPreguntas) {
  MensajesGuionados mensajes;
  const ResultadoModoLote r = ejecutar(QStringLiteral("/reportarventas"));
  EXPECT_EQ(r.codigoSalida, 0) << r.mensaje.toStdString();
  const QStringList f = funciones();
  ASSERT_GE(f.size(), 3) << f.join(QLatin1Char(',')).toStdString();
  EXPECT_EQ(f.first(), QStringLiteral("ChequearVersion"));
  EXPECT_EQ(f.at(1), QStringLiteral("IniciarSesion"));
  EXPECT_EQ(f.last(), QStringLiteral("CerrarSesion"));
  EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
  EXPECT_TRUE(mensajes.preguntas().empty());
  // The run's steps are on record in the exchange log.
  QFile log(EntornoVelmora::carpetaDocumentos() + QStringLiteral("/VelmoraCloud_Log.txt"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  // The log is written in the single-byte code page of the program's logs.
  const QString texto = QString::fromLatin1(log.readAll());
  EXPECT_TRUE(texto.contains(QStringLiteral("Transmisión finalizada con éxito para la compañía DEF."))) << texto.toStdString();
}

TEST_P(ReportarVentasLote, UnaCompaniaQueNoParticipaNoEnviaNada) {
  const ResultadoModoLote r = ejecutar(QStringLiteral("/reportarventas OTRA"));
  EXPECT_NE(r.codigoSalida, 0);
  EXPECT_FALSE(r.mensaje.isEmpty());
  EXPECT_TRUE(servicio_->Recibidas().isEmpty());
}

TEST_P(ReportarVentasLote, LosModosConVentanaNoEstanDisponibles) {
  for (const char* linea : {"/reportarventas2", "/reportarventas3", "/actualizarmenuboard"}) {
    SCOPED_TRACE(linea);
    const ResultadoModoLote r = ejecutar(QString::fromLatin1(linea));
    EXPECT_EQ(r.codigoSalida, EjecutorModosLote::kSalidaNoDisponible);
    EXPECT_TRUE(r.mensaje.contains(QStringLiteral("no está disponible"))) << r.mensaje.toStdString();
  }
  EXPECT_TRUE(servicio_->Recibidas().isEmpty());
  EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

// A transmission started in the background with its window shown (the
// button of the backstage starts "/reportarventas2") has the person who
// pressed it in front of it: what the exchange asks them (a server's
// certificate to accept) reaches them, while the hidden run answers alone.
TEST(TransmisionConVentana, LaVentanaVisiblePreguntaAQuienMiraYLaOcultaNo) {
  const bool antes = ServicioMensajes::desatendido();
  // As the program's batch start leaves it.
  ServicioMensajes::establecerDesatendido(true);
  struct Caso {
    const char* nombre;
    bool ventana;
    bool desatendidoDentro;
  };
  for (const Caso& c : {Caso{"con ventana", true, false}, Caso{"oculta", false, true}}) {
    SCOPED_TRACE(c.nombre);
    std::optional<bool> visto;
    basB2B::EstablecerEjecutorVentana([&](bool, qint32, const QString&) {
      visto = ServicioMensajes::desatendido();
      return true;
    });
    basB2B::EstablecerEjecutorTransmision([&](bool, qint32, const QString&) {
      visto = ServicioMensajes::desatendido();
      return true;
    });
    EXPECT_TRUE(basB2B::EjecutarTransmision(c.ventana, false, 0, QString()));
    ASSERT_TRUE(visto.has_value());
    EXPECT_EQ(*visto, c.desatendidoDentro);
    // The run over, the instance answers alone again.
    EXPECT_TRUE(ServicioMensajes::desatendido());
  }
  basB2B::EstablecerEjecutorVentana({});
  basB2B::EstablecerEjecutorTransmision({});
  ServicioMensajes::establecerDesatendido(antes);
}

VELMORA_EN_CADA_MOTOR(ReportarVentasLote);

}  // namespace
