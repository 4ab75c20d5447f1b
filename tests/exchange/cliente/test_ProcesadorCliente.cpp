// The client's own answer processing: the answers of its requests applied
// for its point with the handlers registered for the client (added,
// replacing and failing ones), the activity lines forwarded, and the
// processing a test gives replacing the client's own until taken back.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "PruebaCliente.h"
#include "intercambio/DocumentoRespuesta.h"
#include "intercambio/ManejadoresRespuestaCliente.h"
#include "intercambio/ProcesadorRespuestaCliente.h"
#include "intercambio/ProcesadorRespuestaVWEB.h"
#include "intercambio/SincronizacionXML.h"
#include "intercambio/clsConexionVWEBXML.h"

namespace {

const QString kMenuBoard = QStringLiteral("Recibir actualización del Menú Board");
const QString kPedido = QStringLiteral("Recibir Pedido del Proveedor VelmoraWeb");

class ProcesadorGuionado : public ProcesadorRespuestaVWEB {
 public:
  int llamadas = 0;
  ResultadoRespuestaVWEB Procesar(const SolicitudRespuestaVWEB&) override {
    ++llamadas;
    ResultadoRespuestaVWEB r;
    r.xmlOK = true;
    r.resultadoTransaccion = true;
    return r;
  }
};

class ProcesadorCliente : public PruebaCliente {
 protected:
  void TearDown() override {
    ManejadoresRespuestaCliente::Quitar(kMenuBoard);
    ManejadoresRespuestaCliente::Quitar(kPedido);
    PruebaCliente::TearDown();
  }
  bool consultar(clsConexionVWEB& k, const QString& tipo) {
    servicio_->Encolar(200, ServicioNubeDePrueba::Respuesta(1, tipo));
    bool actualizacion = false;
    return k.ConsultarFuncion(QStringLiteral("Prueba"), false, actualizacion);
  }
};

TEST_P(ProcesadorCliente, LosManejadoresRegistradosSeAplicanConElPuntoDelCliente) {
  struct Visto {
    QString compania, sede, inventario, servidor;
    qint32 puerto = 0;
    int veces = 0;
  } visto;
  const struct {
    const char* caso;
    const char* tipo;
    bool registrar;  // the menu board's handler
    bool falla;      // the handler reports failure
    bool reemplazar; // the order handler replaced by one that fails
    bool resultado;
  } casos[] = {
      {"no handler for the action", "12", false, false, false, false},
      {"the client's own board handler: no board in the answer", "2", false, true, false, false},
      {"registered handler", "2", true, false, false, true},
      {"registered handler fails", "2", true, true, false, false},
      {"processor's own handler", "0", false, false, false, true},
      {"own handler replaced", "0", false, false, true, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    ManejadoresRespuestaCliente::Quitar(kMenuBoard);
    ManejadoresRespuestaCliente::Quitar(kPedido);
    if (c.registrar)
      ManejadoresRespuestaCliente::Registrar(kMenuBoard, [&visto, falla = c.falla](SincronizacionXML& x) {
        visto.compania = x.CompaniaPunto;
        visto.sede = x.SedePunto;
        visto.inventario = x.InventarioPunto;
        visto.servidor = x.servidor;
        visto.puerto = x.Puerto;
        ++visto.veces;
        x.AgregarLineaProceso(QStringLiteral("menú aplicado"), true);
        return !falla;
      });
    if (c.reemplazar) ManejadoresRespuestaCliente::Registrar(kPedido, [](SincronizacionXML&) { return false; });
    auto k = cliente();
    QSignalSpy lineas(k.get(), &clsConexionVWEB::LineaProcesoAgregada);
    QSignalSpy fin(k.get(), &clsConexionVWEB::RespuestaFinalizada);
    EXPECT_EQ(consultar(*k, QString::fromLatin1(c.tipo)), c.resultado);
    EXPECT_GT(lineas.count(), 0);
    EXPECT_EQ(fin.count(), c.falla || c.reemplazar ? 0 : 1);
    if (c.registrar) {
      EXPECT_EQ(visto.compania, QStringLiteral("DEF"));
      EXPECT_EQ(visto.sede, QStringLiteral("DEF"));
      EXPECT_EQ(visto.inventario, inventario_);
      EXPECT_EQ(visto.servidor, servicio_->Servidor());
      EXPECT_EQ(visto.puerto, servicio_->Puerto());
      // The handler's lines reach the request's activity and the client's
      // log.
      ASSERT_NE(k->SolicitudActual(), nullptr);
      EXPECT_TRUE(k->SolicitudActual()->UC().contains(QStringLiteral("menú aplicado")));
    }
  }
  EXPECT_EQ(visto.veces, 2);
}

TEST_P(ProcesadorCliente, SoloMientrasSeAplicaUnaRespuestaPorTLSElServicioEstaAutorizado) {
  QList<bool> dentro;
  ManejadoresRespuestaCliente::Registrar(kMenuBoard, [&dentro](SincronizacionXML&) {
    dentro << ProcesadorRespuestaCliente::AplicandoRespuestaEnLinea();
    return true;
  });
  EXPECT_FALSE(ProcesadorRespuestaCliente::AplicandoRespuestaEnLinea());
  auto k = cliente();
  EXPECT_TRUE(consultar(*k, QStringLiteral("2")));
  EXPECT_EQ(dentro, QList<bool>{true});
  EXPECT_FALSE(ProcesadorRespuestaCliente::AplicandoRespuestaEnLinea());
  // The same answer over plain http orders nothing.
  ProcesadorRespuestaCliente propio(punto_, ContextoConexionVWEB{});
  DocumentoRespuesta respuesta;
  ASSERT_TRUE(respuesta.Cargar(ServicioNubeDePrueba::Respuesta(1, QStringLiteral("2"))));
  SolicitudRespuestaVWEB solicitud;
  solicitud.respuesta = &respuesta;
  solicitud.compania = solicitud.sede = QStringLiteral("DEF");
  solicitud.servidor = QStringLiteral("http://127.0.0.1");
  solicitud.puerto = 8080;
  EXPECT_TRUE(propio.Procesar(solicitud).resultadoTransaccion);
  EXPECT_EQ(dentro, (QList<bool>{true, false}));
}

TEST_P(ProcesadorCliente, ElProcesadorDeUnaPruebaReemplazaAlPropioHastaQueSeQuite) {
  auto k = cliente();
  ASSERT_NE(k->ProcesadorPropio(), nullptr);
  EXPECT_EQ(k->Procesador(), k->ProcesadorPropio());
  ProcesadorGuionado guion;
  // The request made before takes the new one too.
  clsConexionVWEBXML& antes = k->NuevaSolicitud();
  (void)antes;
  k->EstablecerProcesador(&guion);
  EXPECT_EQ(k->Procesador(), &guion);
  // An answer the client's own processing could not act upon.
  EXPECT_TRUE(consultar(*k, QStringLiteral("2")));
  EXPECT_EQ(guion.llamadas, 1);
  k->EstablecerProcesador(nullptr);
  EXPECT_EQ(k->Procesador(), k->ProcesadorPropio());
  EXPECT_FALSE(consultar(*k, QStringLiteral("2")));
  EXPECT_EQ(guion.llamadas, 1);
}

TEST_P(ProcesadorCliente, LaRespuestaDeUnPuntoLlevaSusMensajesYSuSesion) {
  auto k = cliente();
  servicio_->Encolar(200, ServicioNubeDePrueba::Respuesta(0, QStringLiteral("0"), QString(), QByteArray(), {},
                                                          {QStringLiteral("primero"), QStringLiteral("segundo")}));
  k->MostrarVentanas = true;
  k->MostrarMensajesErrorVentanas = true;
  clsConexionVWEBXML& s = k->NuevaSolicitud();
  s.IniciarDocumento(QStringLiteral("Prueba"), QDate(2024, 3, 5), -1);
  bool hayMas = false, hubo = false;
  QDate fecha;
  QString codigo;
  qint32 restantes = 0;
  EXPECT_FALSE(k->EnviarConsulta(s, QStringLiteral("Prueba"), hayMas, fecha, hubo, codigo, restantes));
  EXPECT_TRUE(hubo);
  // The service's messages are logged and shown, then cleared.
  EXPECT_TRUE(log().contains(QStringLiteral("Mensaje error del servidor: primero\nsegundo\n"))) << log().toStdString();
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Conexión al Servidor VelmoraCloud finalizada"));
  EXPECT_TRUE(s.MensajesError().isEmpty());
}

VELMORA_EN_CADA_MOTOR(ProcesadorCliente);

}  // namespace
