// The collector's exchange on a scripted port: "READ" once CTS stands,
// "ACK" or "NAK" per record, repetitions stored once, the end mark, the
// sends that wait for CTS, and the items the class keeps.
#include <gtest/gtest.h>

#include <vector>

#include "MensajesGuionados.h"
#include "PruebaColector.h"
#include "enlinea/ProtocoloColector.h"
#include "enlinea/clsAdquisicionColector.h"

using prueba_colector::cr;

namespace {

class ProtocoloColectorPrueba : public ::testing::Test {
 protected:
  // Opened on COM3 with the collector in its cradle (CTS held).
  void abrirConectado() {
    puerto.PonerCTS(true);
    ASSERT_TRUE(protocolo.IniciarAdquisicion(3, QStringLiteral("9600,n,8,1")));
    ASSERT_EQ(puerto.Enviado(), QByteArray("READ\r"));
    puerto.OlvidarEscritos();
  }
  std::vector<typeDatosAdquisicionColector> items() const {
    std::vector<typeDatosAdquisicionColector> v;
    for (qint32 i = 1; i <= clase.NumeroDatos(); ++i) v.push_back(clase.DatoActual(i));
    return v;
  }

  MensajesGuionados mensajes;
  PuertoConLineas puerto;
  clsAdquisicionColector clase{3, 9600};
  ProtocoloColector protocolo{puerto};
  int refrescos = 0;
  int finales = 0;

  void SetUp() override {
    protocolo.SetClase(&clase);
    protocolo.alActualizar = [this] { ++refrescos; };
    protocolo.alTerminar = [this] { ++finales; };
  }
};

using Item = typeDatosAdquisicionColector;

}  // namespace

TEST_F(ProtocoloColectorPrueba, ReadEsperaAlCTSYSaleConRTSAlto) {
  ASSERT_TRUE(protocolo.IniciarAdquisicion(3, QStringLiteral("9600,n,8,1")));
  EXPECT_EQ(puerto.PuertoAbierto(), QStringLiteral("COM3"));
  EXPECT_EQ(puerto.AjustesAbiertos(), QStringLiteral("9600,n,8,1"));
  EXPECT_TRUE(puerto.Vigilado());
  // Open: RTS low, nothing written while the collector is not there.
  EXPECT_FALSE(puerto.Rts());
  EXPECT_TRUE(puerto.Escritos().empty());
  EXPECT_EQ(protocolo.EnEspera(), 1);
  EXPECT_EQ(protocolo.TextoConexion(), QStringLiteral("Esperando conexión con dispositivo..."));
  EXPECT_EQ(protocolo.LuzConexion(), ProtocoloColector::Luz::Roja);
  EXPECT_GE(refrescos, 1);

  // DSR alone is not the collector.
  puerto.PonerLineas(ISerialPort::kDSR | ISerialPort::kCD);
  EXPECT_TRUE(puerto.Escritos().empty());

  const int antes = refrescos;
  puerto.PonerCTS(true);
  ASSERT_EQ(puerto.Escritos().size(), 1u);
  EXPECT_EQ(puerto.Escritos()[0].bytes, QByteArray("READ\r"));
  EXPECT_TRUE(puerto.Escritos()[0].rts);
  EXPECT_FALSE(puerto.Rts());
  EXPECT_EQ(protocolo.EnEspera(), 0);
  // The line change and both sides of the write.
  EXPECT_GE(refrescos - antes, 3);
  EXPECT_EQ(protocolo.TextoConexion(), QStringLiteral("Dispositivo conectado"));
  EXPECT_EQ(protocolo.LuzConexion(), ProtocoloColector::Luz::Verde);
  // Once sent, a later rise of CTS sends nothing again.
  puerto.PonerCTS(false);
  puerto.PonerCTS(true);
  EXPECT_EQ(puerto.Escritos().size(), 1u);
}

TEST_F(ProtocoloColectorPrueba, IntercambioCompleto) {
  abrirConectado();
  puerto.Llega("ACK\r");
  EXPECT_TRUE(puerto.Escritos().empty());
  puerto.Llega(cr(prueba_colector::item1x12()));
  EXPECT_EQ(protocolo.TextoRecepcion(), QStringLiteral("Recibiendo Datos... (1) "));
  EXPECT_EQ(protocolo.LuzRecepcion(), ProtocoloColector::Luz::Amarilla);
  puerto.Llega(cr(prueba_colector::item759x7()));
  EXPECT_FALSE(protocolo.DatosListos());
  puerto.Llega("OVER\r");
  EXPECT_TRUE(protocolo.DatosListos());
  EXPECT_EQ(finales, 1);
  EXPECT_EQ(puerto.Enviado(), QByteArray("ACK\rACK\r"));
  for (const auto& e : puerto.Escritos()) EXPECT_TRUE(e.rts);
  EXPECT_EQ(items(), (std::vector<Item>{{QStringLiteral("ITEM1"), 12}, {QStringLiteral("7591234"), 7}}));
  EXPECT_EQ(protocolo.Registros(), 2);
  EXPECT_EQ(protocolo.TextoRecepcion(), QStringLiteral("Recepción de Datos completa... (2) "));
  EXPECT_EQ(protocolo.LuzRecepcion(), ProtocoloColector::Luz::Verde);
  // The collector leaves its cradle.
  puerto.PonerCTS(false);
  EXPECT_EQ(protocolo.TextoConexion(), QStringLiteral("Conexión Finalizada."));
  EXPECT_EQ(protocolo.LuzConexion(), ProtocoloColector::Luz::Roja);
}

TEST_F(ProtocoloColectorPrueba, AckDespuesDeOverDejaLaAdquisicionIncompleta) {
  abrirConectado();
  puerto.Llega("OVER\r");
  ASSERT_TRUE(protocolo.DatosListos());
  puerto.Llega("ACK\r");
  EXPECT_FALSE(protocolo.DatosListos());
  EXPECT_EQ(protocolo.TextoRecepcion(), QStringLiteral("Recibiendo Datos... (0) "));
  EXPECT_TRUE(puerto.Escritos().empty());
  // Not complete: the cradle then still reads as waiting.
  puerto.PonerCTS(false);
  EXPECT_EQ(protocolo.TextoConexion(), QStringLiteral("Esperando conexión con dispositivo..."));
}

TEST_F(ProtocoloColectorPrueba, RepeticionesSeCuentanYSeGuardanUnaVez) {
  abrirConectado();
  const QByteArray a = cr(prueba_colector::item1x12());
  // The collector missed the first acknowledgement and sends it again.
  puerto.Llega(a);
  puerto.Llega(a);
  EXPECT_EQ(puerto.Enviado(), QByteArray("ACK\rACK\r"));
  EXPECT_EQ(protocolo.Registros(), 2);
  EXPECT_EQ(clase.NumeroDatos(), 1);
  // The same sequence character again, after another one: a new record.
  puerto.Llega(cr(prueba_colector::item759x7()));
  puerto.Llega(cr(prueba_colector::item2x3()));
  EXPECT_EQ(items(), (std::vector<Item>{{QStringLiteral("ITEM1"), 12},
                                        {QStringLiteral("7591234"), 7},
                                        {QStringLiteral("ITEM2"), 3}}));
  // A record without a comma is acknowledged, counted and kept nowhere;
  // being new, it ends the repetition of "A".
  puerto.Llega(cr(prueba_colector::bytes({'X', 'X', 0})));
  puerto.Llega(cr(prueba_colector::item2x3()));
  EXPECT_EQ(protocolo.Registros(), 6);
  EXPECT_EQ(clase.NumeroDatos(), 4);
}

TEST_F(ProtocoloColectorPrueba, CadaLineaCompletaDeUnaLecturaSeAtiende) {
  abrirConectado();
  // Two records and the start of a third in one arrival.
  puerto.Llega(cr(prueba_colector::item1x12()) + cr(prueba_colector::item759x7()) + "AITE");
  EXPECT_EQ(puerto.Enviado(), QByteArray("ACK\rACK\r"));
  EXPECT_EQ(clase.NumeroDatos(), 2);
  // The rest of it, with the end mark.
  puerto.Llega(prueba_colector::item2x3().mid(4) + "\rOVER\r");
  EXPECT_EQ(puerto.Enviado(), QByteArray("ACK\rACK\rACK\r"));
  EXPECT_EQ(clase.DatoActual(3), (Item{QStringLiteral("ITEM2"), 3}));
  EXPECT_TRUE(protocolo.DatosListos());
}

TEST_F(ProtocoloColectorPrueba, LineasMalasRecibenNAK) {
  abrirConectado();
  const struct {
    const char* caso;
    QByteArray linea;
    QByteArray respuesta;
  } casos[] = {
      {"vacia", "", "NAK\r"},
      {"una", "A", "NAK\r"},
      {"dos", "AB", "NAK\r"},
      {"suma mala", QByteArray("AITEM1,13") + prueba_colector::bytes({48, 2}), "NAK\r"},
      {"ack minusculas", "ack", "NAK\r"},
      {"over con blanco", "OVER ", "NAK\r"},
      {"ack", "ACK", ""},
      {"over", "OVER", ""},
  };
  for (const auto& c : casos) {
    puerto.OlvidarEscritos();
    puerto.Llega(cr(c.linea));
    EXPECT_EQ(puerto.Enviado(), c.respuesta) << c.caso;
  }
  EXPECT_EQ(protocolo.Registros(), 0);
  EXPECT_EQ(clase.NumeroDatos(), 0);
}

TEST_F(ProtocoloColectorPrueba, SinCTSLasRespuestasEsperanEnOrden) {
  abrirConectado();
  puerto.PonerCTS(false);
  puerto.Llega(cr(prueba_colector::item1x12()) + cr("AB") + cr(prueba_colector::item759x7()));
  // Processed at once, answered when the line lets them out.
  EXPECT_EQ(clase.NumeroDatos(), 2);
  EXPECT_TRUE(puerto.Escritos().empty());
  EXPECT_EQ(protocolo.EnEspera(), 3);
  puerto.PonerCTS(true);
  EXPECT_EQ(puerto.Enviado(), QByteArray("ACK\rNAK\rACK\r"));
  EXPECT_EQ(protocolo.EnEspera(), 0);

  // Closing drops what waits, and a closed port takes nothing.
  puerto.PonerCTS(false);
  puerto.Llega(cr(prueba_colector::item2x3()));
  EXPECT_EQ(protocolo.EnEspera(), 1);
  protocolo.CerrarPuerto();
  EXPECT_EQ(protocolo.EnEspera(), 0);
  EXPECT_FALSE(protocolo.PuertoAbierto());
  protocolo.EnviarComando("ACK\r");
  EXPECT_EQ(protocolo.EnEspera(), 0);
  puerto.PonerCTS(true);
  EXPECT_EQ(puerto.Enviado(), QByteArray("ACK\rNAK\rACK\r"));
  EXPECT_EQ(protocolo.TextoConexion(), QStringLiteral("Esperando conexión con dispositivo..."));
}

TEST_F(ProtocoloColectorPrueba, PuertoQueNoAbre) {
  puerto.FallarAlAbrir(QStringLiteral("El puerto /dev/ttyS2 no está disponible: Permission denied"));
  puerto.PonerCTS(true);
  EXPECT_FALSE(protocolo.IniciarAdquisicion(3, QStringLiteral("9600,n,8,1")));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("El puerto /dev/ttyS2 no está disponible: Permission denied"));
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Error"));
  EXPECT_EQ(mensajes.ultima().estilo & vb::Exclamation, int(vb::Exclamation));
  EXPECT_TRUE(puerto.Escritos().empty());
  EXPECT_FALSE(protocolo.PuertoAbierto());
  EXPECT_EQ(protocolo.EnEspera(), 0);
}

TEST(clsAdquisicionColector, ItemsYVentana) {
  clsAdquisicionColector c(4, 9600);
  EXPECT_EQ(c.NumeroPuerto(), 4);
  EXPECT_EQ(c.Ajustes(), QStringLiteral("9600,n,8,1"));
  EXPECT_EQ(c.NumeroDatos(), 0);
  EXPECT_FALSE(c.DatosRecolectados());
  EXPECT_EQ(c.DatoActual(0), Item{});
  EXPECT_EQ(c.DatoActual(1), Item{});

  // Each acquisition appends what its window read.
  int ventanas = 0;
  bool fin = true;
  clsAdquisicionColector::EstablecerVentana([&](clsAdquisicionColector& clase, QWidget*) {
    ++ventanas;
    clase.AgregarDatos(QStringLiteral("V%1").arg(ventanas), ventanas * 10);
    return fin;
  });
  c.VentanaAdquirir();
  EXPECT_TRUE(c.DatosRecolectados());
  fin = false;
  c.VentanaAdquirir();
  EXPECT_FALSE(c.DatosRecolectados());
  EXPECT_EQ(c.NumeroDatos(), 2);
  EXPECT_EQ(c.DatoActual(1), (Item{QStringLiteral("V1"), 10}));
  EXPECT_EQ(c.DatoActual(2), (Item{QStringLiteral("V2"), 20}));
  EXPECT_EQ(c.DatoActual(3), Item{});
  EXPECT_EQ(c.DatoActual(-1), Item{});

  // Without a port the warning, and no window.
  MensajesGuionados mensajes;
  for (const qint32 puerto : {0, -2}) {
    clsAdquisicionColector sin(puerto, 9600);
    sin.VentanaAdquirir();
    EXPECT_EQ(sin.NumeroDatos(), 0);
  }
  EXPECT_EQ(ventanas, 2);
  ASSERT_EQ(mensajes.preguntas().size(), 2u);
  EXPECT_EQ(mensajes.ultima().texto,
            QStringLiteral("Los parámetros del colector de datos no están configurados. Favor revise en la ventana "
                           "Opciones del Sistema"));
  EXPECT_EQ(mensajes.ultima().estilo & vb::Exclamation, int(vb::Exclamation));
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Velmora"));
  clsAdquisicionColector::EstablecerVentana(nullptr);

  // Without an application the options' defaults: no port, 115200 bauds.
  clsAdquisicionColector predeterminado;
  EXPECT_EQ(predeterminado.NumeroPuerto(), 0);
  EXPECT_EQ(predeterminado.Ajustes(), QStringLiteral("115200,n,8,1"));
}
