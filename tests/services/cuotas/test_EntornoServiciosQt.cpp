// The order operations' prompts as the program's dialogs: the amount
// prompt proposes the amount given and answers the typed one; a choice
// offers at most four options; without the window's lines only a single
// line is picked without asking.
#include <gtest/gtest.h>

#include "RegistroServicios.h"
#include "ServiciosCorreoReportes.h"
#include "ordenes/AvisoCorreoServicio.h"
#include "ordenes/ui/EntornoServiciosQt.h"
#include "preguntas/IDialogosVenta.h"

namespace {

class DialogosPrueba : public IDialogosVenta {
 public:
  bool acepta = true;
  Monto tecleado;
  PeticionMonto vista;
  bool PedirMontoDocumento(PeticionMonto& p) override {
    vista = p;
    if (!acepta) return false;
    p.Valor = tecleado;
    return true;
  }
};

class CorreoPrueba : public ServiciosCorreoReportes {
 public:
  bool EnviarCorreo(QWidget* dueno, const CorreoReporte& c) override {
    recibidos.push_back(c);
    duenos.push_back(dueno);
    return true;
  }
  std::vector<CorreoReporte> recibidos;
  std::vector<QWidget*> duenos;
};

// The customer's notice of a new state reaches the program's mail window
// addressed to the order's customer, with its subject and every paragraph
// in order, over the order window.
TEST(EntornoServiciosQt, ElAvisoDeEstadoVaAlCorreoDelCliente) {
  auto correo = std::make_shared<CorreoPrueba>();
  RegistroServicios::Instalar<ServiciosCorreoReportes>(correo);
  QWidget ventana;
  EntornoServiciosQt e(&ventana);
  const AvisoCorreoServicio aviso = AvisoCorreoServicio::Armar(
      41, QStringLiteral("C1"), QString(), QStringLiteral("Paciente:"), QStringLiteral("LISTO"), QStringLiteral("<x>"));
  e.EnviarCorreo(aviso);
  RegistroServicios::Retirar<ServiciosCorreoReportes>();
  ASSERT_EQ(correo->recibidos.size(), 1u);
  const CorreoReporte& c = correo->recibidos.front();
  EXPECT_EQ(c.tipoDestinatario, 2);
  EXPECT_EQ(c.codigoDestinatario, QStringLiteral("C1"));
  EXPECT_FALSE(c.gerencial);
  EXPECT_EQ(c.asunto, QStringLiteral("Notificación servicio #41"));
  EXPECT_EQ(c.parrafos, aviso.Parrafos);
  EXPECT_TRUE(c.cuerpo.isEmpty());
  EXPECT_EQ(correo->duenos.front(), &ventana);
}

TEST(EntornoServiciosQt, ElMontoSePidePropuestoYSeDevuelveElTecleado) {
  auto d = std::make_shared<DialogosPrueba>();
  RegistroServicios::Instalar<IDialogosVenta>(d);
  EntornoServiciosQt e;
  for (const bool acepta : {true, false}) {
    SCOPED_TRACE(acepta);
    d->acepta = acepta;
    d->tecleado = Monto(40);
    Monto m(100);
    EXPECT_EQ(e.PedirMonto(QStringLiteral("Favor confirme el monto a procesar"), m), acepta);
    EXPECT_EQ(d->vista.Prompt, QStringLiteral("Favor confirme el monto a procesar"));
    EXPECT_EQ(d->vista.MontoPredeterminado, Monto(100));
    EXPECT_FALSE(d->vista.PermitirPorcentaje);
    EXPECT_EQ(m, acepta ? Monto(40) : Monto(100));
  }
  RegistroServicios::Retirar<IDialogosVenta>();
}

TEST(EntornoServiciosQt, OpcionesYRenglonSinVentana) {
  EntornoServiciosQt e;
  EXPECT_EQ(e.PromptOpciones(QStringLiteral("t"), {}, 1), 0);
  EXPECT_EQ(e.PromptOpciones(QStringLiteral("t"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                                   QStringLiteral("d"), QStringLiteral("e")},
                             1),
            0);
  qint32 elegido = 0;
  EXPECT_TRUE(e.SeleccionarRenglonServicio({3}, elegido));
  EXPECT_EQ(elegido, 3);
  elegido = 0;
  EXPECT_FALSE(e.SeleccionarRenglonServicio({1, 3}, elegido));
  EXPECT_EQ(elegido, 0);
}

}  // namespace
