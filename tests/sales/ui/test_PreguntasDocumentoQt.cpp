// The amount and date windows of the document windows as a user answers
// them (offscreen): a sign only where the question allows it, the whole
// number mode, a cancel that changes nothing, and counting cash at once
// answered as cancelled while the counting window is not installed.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include "AyudaModal.h"
#include "pos/ui/DialogosVentaQt.h"
#include "comunes/ui/frmPedirFechaDocumento.h"
#include "comunes/ui/frmPedirMontoDocumento.h"

namespace {

TEST(PreguntasDocumentoQt, ElMontoTecleadoLlegaConSuSignoSoloDondeSePermite) {
  struct Caso {
    const char* nombre;
    bool porcentaje;
    bool entero;
    const char* texto;
    bool aceptable;
  };
  const Caso casos[] = {
      {"porcentaje permitido", true, false, "25%", true},
      {"porcentaje no permitido", false, false, "25%", false},
      {"entero", false, true, "30", true},
      {"fraccion en modo entero", false, true, "30.5", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    bool aceptable = false;
    auto modal = alAbrir<frmPedirMontoDocumento>([&](frmPedirMontoDocumento* f) {
      f->txtMonto()->setText(QString::fromLatin1(c.texto));
      aceptable = f->cmdAceptar()->isEnabled();
      if (aceptable) f->cmdAceptar()->click();
      else f->reject();
    });
    PeticionMonto p;
    p.PermitirPorcentaje = c.porcentaje;
    p.ModoEntero = c.entero;
    p.Valor = Monto(7);
    DialogosVentaQt dialogos;
    EXPECT_EQ(dialogos.PedirMontoDocumento(p), c.aceptable);
    EXPECT_EQ(aceptable, c.aceptable);
    if (c.aceptable) {
      EXPECT_EQ(p.Valor, *Monto::leer(QString::fromLatin1(c.texto).remove(QLatin1Char('%'))));
      EXPECT_EQ(p.EsPorcentaje, c.porcentaje);
    } else {
      EXPECT_EQ(p.Valor, Monto(7));
    }
  }
}

TEST(PreguntasDocumentoQt, ContarDineroDeUnaVezSinSuVentanaEsCancelar) {
  PeticionMonto p;
  p.AbrirContarDinero = true;
  DialogosVentaQt dialogos;
  EXPECT_FALSE(dialogos.PedirMontoDocumento(p));
}

TEST(PreguntasDocumentoQt, LaFechaElegidaOLaCancelada) {
  for (bool aceptar : {true, false}) {
    SCOPED_TRACE(aceptar);
    QDate mostrada;
    auto modal = alAbrir<frmPedirFechaDocumento>([&](frmPedirFechaDocumento* f) {
      mostrada = f->dtpFecha()->date();
      f->dtpFecha()->setDate(QDate(2026, 8, 15));
      aceptar ? f->accept() : f->reject();
    });
    QDate fecha(2026, 3, 9);
    DialogosVentaQt dialogos;
    EXPECT_EQ(dialogos.PedirFechaDocumento(fecha, QStringLiteral("Fecha:"), false), aceptar);
    EXPECT_EQ(mostrada, QDate(2026, 3, 9));
    EXPECT_EQ(fecha, aceptar ? QDate(2026, 8, 15) : QDate(2026, 3, 9));
  }
}

}  // namespace
