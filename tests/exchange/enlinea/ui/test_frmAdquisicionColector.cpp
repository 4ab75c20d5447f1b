// The collector window on a scripted port: its captions and lights through
// an acquisition, cancelling, the close box and the open that fails.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "../PruebaColector.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "enlinea/clsAdquisicionColector.h"
#include "enlinea/ui/ServiciosColectorEnLinea.h"
#include "enlinea/ui/frmAdquisicionColector.h"

using prueba_colector::cr;

namespace {

QColor colorDe(const QLabel* luz) { return luz->palette().color(QPalette::Window); }

const QColor kVerde(0, 255, 0);
const QColor kRojo(255, 0, 0);
const QColor kAmarillo(255, 255, 0);

class VentanaColector : public ::testing::Test {
 protected:
  VentanaColector() {
    auto p = std::make_unique<PuertoConLineas>();
    puerto = p.get();
    ventana = std::make_unique<frmAdquisicionColector>(nullptr, std::move(p));
    ventana->SetClase(&clase);
    ventana->PonerPuerto(3, QStringLiteral("9600,n,8,1"));
  }
  // Shows the window and lets its first showing open the port.
  void mostrar() {
    ventana->show();
    QTest::qWait(20);
    QApplication::processEvents();
  }

  MensajesGuionados mensajes;
  clsAdquisicionColector clase{3, 9600};
  PuertoConLineas* puerto = nullptr;
  std::unique_ptr<frmAdquisicionColector> ventana;
};

}  // namespace

TEST_F(VentanaColector, CaptionsYLucesDeUnaAdquisicion) {
  EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Adquisición de datos"));
  EXPECT_TRUE(ventana->isModal());
  EXPECT_EQ(ventana->frEstado()->title(), QStringLiteral("Estado conexión"));
  EXPECT_EQ(ventana->frEstadoRecepcion()->title(), QStringLiteral("Estado recepción datos:"));
  EXPECT_EQ(ventana->bCancelar()->text(), QStringLiteral("&Cancelar"));
  // Nothing opens before the window shows.
  EXPECT_EQ(puerto->Aperturas(), 0);

  mostrar();
  EXPECT_EQ(puerto->Aperturas(), 1);
  EXPECT_EQ(puerto->PuertoAbierto(), QStringLiteral("COM3"));
  EXPECT_EQ(ventana->frEstado()->title(), QStringLiteral("Estado conexión COM3:"));
  EXPECT_EQ(ventana->lblCTS()->text(), QStringLiteral("Esperando conexión con dispositivo..."));
  EXPECT_EQ(colorDe(ventana->LightCTS()), kRojo);
  EXPECT_EQ(ventana->lblEstadoRecepcion()->text(), QStringLiteral("Recibiendo Datos... (0) "));
  EXPECT_EQ(colorDe(ventana->lightEstadoRecepcion()), kAmarillo);
  EXPECT_TRUE(puerto->Escritos().empty());

  puerto->PonerCTS(true);
  EXPECT_EQ(puerto->Enviado(), QByteArray("READ\r"));
  EXPECT_EQ(ventana->lblCTS()->text(), QStringLiteral("Dispositivo conectado"));
  EXPECT_EQ(colorDe(ventana->LightCTS()), kVerde);

  puerto->Llega("ACK\r" + cr(prueba_colector::item1x12()) + cr(prueba_colector::item759x7()));
  EXPECT_EQ(ventana->lblEstadoRecepcion()->text(), QStringLiteral("Recibiendo Datos... (2) "));
  puerto->Llega("OVER\r");
  EXPECT_EQ(ventana->bCancelar()->text(), QStringLiteral("&Aceptar"));
  EXPECT_TRUE(ventana->DatosListos());
  // The collector leaves its cradle: the next refresh shows the end.
  puerto->PonerCTS(false);
  EXPECT_EQ(ventana->lblCTS()->text(), QStringLiteral("Conexión Finalizada."));
  EXPECT_EQ(colorDe(ventana->LightCTS()), kRojo);
  EXPECT_EQ(ventana->lblEstadoRecepcion()->text(), QStringLiteral("Recepción de Datos completa... (2) "));
  EXPECT_EQ(colorDe(ventana->lightEstadoRecepcion()), kVerde);

  // Accepting asks nothing and closes the port.
  ventana->bCancelar()->click();
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_FALSE(ventana->isVisible());
  EXPECT_FALSE(puerto->Abierto());
  EXPECT_EQ(clase.NumeroDatos(), 2);
  EXPECT_EQ(clase.DatoActual(2), (typeDatosAdquisicionColector{QStringLiteral("7591234"), 7}));
}

TEST_F(VentanaColector, CancelarMientrasReadEspera) {
  mostrar();
  ASSERT_TRUE(puerto->Abierto());
  ventana->bCancelar()->click();
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Adquisición cancelada por el usuario."));
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Adquisición de datos"));
  EXPECT_EQ(mensajes.ultima().estilo & vb::Exclamation, int(vb::Exclamation));
  EXPECT_FALSE(ventana->isVisible());
  EXPECT_FALSE(puerto->Abierto());
  // The collector arriving later finds the port closed: "READ" never goes.
  puerto->PonerCTS(true);
  EXPECT_TRUE(puerto->Escritos().empty());
  EXPECT_EQ(ventana->result(), int(QDialog::Rejected));
}

TEST_F(VentanaColector, LaCajaDeCerrarHaceLoDelBoton) {
  mostrar();
  puerto->PonerCTS(true);
  puerto->Llega(cr(prueba_colector::item1x12()));
  // The title bar's close box: the button's question, then hidden.
  ventana->close();
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Adquisición cancelada por el usuario."));
  EXPECT_FALSE(ventana->isVisible());
  EXPECT_FALSE(puerto->Abierto());
  // Items read before cancelling stay.
  EXPECT_EQ(clase.NumeroDatos(), 1);
  // Escape is the same button once more: asked again only while open.
  mensajes.limpiar();
  QTest::keyClick(ventana.get(), Qt::Key_Escape);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(VentanaColector, PuertoQueNoAbreDejaLaVentanaAbierta) {
  puerto->FallarAlAbrir(QStringLiteral("El puerto /dev/ttyS2 no está disponible: No such file or directory"));
  puerto->PonerCTS(true);
  mostrar();
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Error"));
  EXPECT_EQ(mensajes.ultima().texto,
            QStringLiteral("El puerto /dev/ttyS2 no está disponible: No such file or directory"));
  EXPECT_TRUE(ventana->isVisible());
  EXPECT_EQ(ventana->frEstado()->title(), QStringLiteral("Estado conexión"));
  EXPECT_TRUE(puerto->Escritos().empty());
  ventana->bCancelar()->click();
  EXPECT_FALSE(ventana->isVisible());
}

// The whole road the options window takes: the class shows the installed
// window modally and keeps what it read; a second run appends.
TEST(VentanaColectorModal, AdquirirDesdeLaClase) {
  MensajesGuionados mensajes;
  std::vector<PuertoConLineas*> puertos;
  clsAdquisicionColector::EstablecerVentana([&](clsAdquisicionColector& clase, QWidget* propietario) {
    return frmAdquisicionColector::Adquirir(clase, propietario, [&] {
      auto p = std::make_unique<PuertoConLineas>();
      puertos.push_back(p.get());
      return std::unique_ptr<ISerialPort>(std::move(p));
    });
  });
  // The collector, once the window is up: in its cradle, sends its items,
  // leaves; the user then presses the button. What the port saw is noted
  // before the window (and its port) goes.
  struct Visto {
    QString puerto, ajustes;
    QByteArray enviado;
  } visto;
  const auto colector = [&](QByteArray lineas, bool terminar) {
    QTimer::singleShot(30, [&puertos, &visto, lineas, terminar] {
      PuertoConLineas* p = puertos.back();
      p->PonerCTS(true);
      p->Llega(lineas);
      if (terminar) p->Llega("OVER\r");
      p->PonerCTS(false);
      visto = {p->PuertoAbierto(), p->AjustesAbiertos(), p->Enviado()};
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<frmAdquisicionColector*>(w); f && f->isVisible()) f->bCancelar()->click();
    });
  };
  clsAdquisicionColector clase(5, 19200);
  colector(cr(prueba_colector::item1x12()), true);
  clase.VentanaAdquirir();
  ASSERT_EQ(puertos.size(), 1u);
  EXPECT_EQ(visto.puerto, QStringLiteral("COM5"));
  EXPECT_EQ(visto.ajustes, QStringLiteral("19200,n,8,1"));
  EXPECT_EQ(visto.enviado, QByteArray("READ\rACK\r"));
  EXPECT_TRUE(clase.DatosRecolectados());
  EXPECT_TRUE(mensajes.preguntas().empty());

  colector(cr(prueba_colector::item759x7()), false);
  clase.VentanaAdquirir();
  EXPECT_FALSE(clase.DatosRecolectados());
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(clase.NumeroDatos(), 2);
  EXPECT_EQ(clase.DatoActual(1).codigo, QStringLiteral("ITEM1"));
  EXPECT_EQ(clase.DatoActual(2).codigo, QStringLiteral("7591234"));
  clsAdquisicionColector::EstablecerVentana(nullptr);
}

// The options window's collector test reaches the window through the seam;
// with no port in the options it only warns.
TEST(VentanaColectorModal, ElServicioLlegaALaClase) {
  MensajesGuionados mensajes;
  ServiciosColectorEnLinea::Instalar();
  ASSERT_NE(dynamic_cast<ServiciosColectorEnLinea*>(RegistroServicios::obtener<ServiciosColector>().get()), nullptr);
  RegistroServicios::obtener<ServiciosColector>()->VentanaAdquirir(nullptr);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.startsWith(QStringLiteral("Los parámetros del colector de datos")));
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<frmAdquisicionColector*>(w), nullptr);
  RegistroServicios::Retirar<ServiciosColector>();
  clsAdquisicionColector::EstablecerVentana(nullptr);
}
