// The transport file reception dialog on each engine: what it starts on,
// what its lists hold, and that every way of closing it keeps its values.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "PruebaAperturaOficina.h"
#include "backoffice/ui/frmDLGRecepcionVentas.h"

namespace {

class RecepcionTransporte : public PruebaAperturaOficina {};

TEST_P(RecepcionTransporte, StartsOnTheWalkInCustomerAndTheFirstAnswerOfEachQuestion) {
  // The stored price lists are replaced so that the first one is known to be L1.
  sql("DELETE FROM ListaDePrecios");
  sql("INSERT INTO ListaDePrecios (idLista, Descripcion) VALUES ('L1', 'UNO')");
  sql("INSERT INTO ListaDePrecios (idLista, Descripcion) VALUES ('L2', 'DOS')");
  // The last argument is the customer the dialog starts on, as the check on Cliente below shows.
  frmDLGRecepcionVentas d(db_, QStringLiteral("ADMIN"), QString(), QStringLiteral("DEF"));
  EXPECT_TRUE(d.FormularioListo());
  EXPECT_FALSE(d.Acepto());
  EXPECT_EQ(d.Cliente(), QStringLiteral("DEF"));
  EXPECT_EQ(d.ListaPrecios(), QStringLiteral("L1"));
  EXPECT_EQ(d.cmbPregunta(0)->currentText(), QString::fromUtf8("Información de Costo en el Archivo"));
  EXPECT_EQ(d.cmbPregunta(1)->currentText(), QStringLiteral("Ingresar precios manualmente"));
  EXPECT_EQ(d.OrigenPrecio(), 0);
  EXPECT_EQ(d.ReglaSinPrecio(), 0);
  EXPECT_FALSE(d.Vendedor().isEmpty());
  EXPECT_FALSE(d.Deposito().isEmpty());
}

TEST_P(RecepcionTransporte, EveryWayOfClosingKeepsTheChoicesAndOnlyAcceptAccepts) {
  // Guarantees at least one price list, without which the form would not be ready.
  sql("INSERT INTO ListaDePrecios (idLista, Descripcion) VALUES ('L9', 'NUEVE')");
  // 0 accepts, 1 cancels and 2 closes the window itself. A new dialog is built for each, so no
  // choice carries over from the previous exit.
  for (const int salida : {0, 1, 2}) {
    SCOPED_TRACE(salida);
    frmDLGRecepcionVentas d(db_, QStringLiteral("ADMIN"), QString(), QStringLiteral("DEF"));
    d.show();
    // Index 2 and customer C2 differ from the starting 0 and DEF, so finding them after closing
    // proves the edits were kept and not the defaults.
    d.cmbPregunta(0)->setCurrentIndex(2);
    d.cmbCodigo()->setEditText(QStringLiteral("C2"));
    if (salida == 0) QTest::mouseClick(d.bAceptar(), Qt::LeftButton);
    if (salida == 1) QTest::mouseClick(d.bCancelar(), Qt::LeftButton);
    if (salida == 2) d.close();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.Acepto(), salida == 0);
    EXPECT_EQ(d.OrigenPrecio(), 2);
    EXPECT_EQ(d.Cliente(), QStringLiteral("C2"));
  }
}

TEST_P(RecepcionTransporte, WithoutAnyPriceListTheFormIsNotReady) {
  sql("DELETE FROM ListaDePrecios");
  frmDLGRecepcionVentas d(db_, QStringLiteral("ADMIN"), QString(), QStringLiteral("DEF"));
  EXPECT_FALSE(d.FormularioListo());
  // The questions are left empty too, so a caller has to look at FormularioListo before using the
  // dialog's answers.
  EXPECT_EQ(d.cmbPregunta(0)->count(), 0);
}

VELMORA_EN_CADA_MOTOR(RecepcionTransporte);

}  // namespace
