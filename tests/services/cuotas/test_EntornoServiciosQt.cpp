// The order operations' prompts as the program's dialogs: the amount
// prompt proposes the amount given and answers the typed one; a choice
// offers at most four options; without the window's lines only a single
// line is picked without asking.
#include <gtest/gtest.h>

#include "RegistroServicios.h"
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
