// The date window of the document windows as a user answers it
// (offscreen): the date chosen, or a cancel that changes nothing. The
// amount prompt is the till's window, tried with the till's seams.
#include <gtest/gtest.h>

#include <QDateEdit>

#include "AyudaModal.h"
#include "pos/ui/DialogosVentaQt.h"
#include "comunes/ui/frmPedirFechaDocumento.h"

namespace {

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
