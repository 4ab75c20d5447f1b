// The quantity-by-area dialog and the content re-expression dialog, driven
// as a user would.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "AyudaModal.h"
#include "MensajesGuionados.h"
#include "PruebaItems.h"
#include "medidas/ui/frmDLGCantidadArea.h"
#include "medidas/ui/frmReexpresarContenidoItem.h"

namespace {

Monto m(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// setText does not pass through a validator as typed keys do, so a test can put any text in the
// box, even an empty one.
void escribir(QLineEdit* caja, const QString& texto) {
  caja->selectAll();
  caja->setText(texto);
}

// The dialog opens with 1000 in both boxes, so accepting at once gives one square metre.
TEST(DialogoArea, AceptarTalComoAbre) {
  // Built before the dialog, so that it is in place for any message and outlives the dialog.
  MensajesGuionados mensajes;
  frmDLGCantidadArea f;
  f.show();
  f.bAceptar()->click();
  EXPECT_TRUE(f.SeAcepto());
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.InfoModo().ModoCantX1, m("1000"));
  EXPECT_EQ(f.InfoModo().ModoCantY2, m("1000"));
  EXPECT_EQ(f.Area(), m("1"));
}

// Accepting can end in three ways. A real area closes the dialog as accepted; an area of zero
// shows one message and leaves it open to be corrected; an empty box closes it without a message
// and without accepting.
TEST(DialogoArea, LasMedidasDecidenLaRespuesta) {
  struct Caso {
    const char *ancho, *alto;
    bool seAcepta;
    bool sigueAbierto;  // refused with a message
    const char* area;
  };
  const QList<Caso> casos = {
      {"2500", "1200", true, false, "3"},
      {"10", "10", true, false, "0.0001"},
      {"1", "1", false, true, "0"},
      {"0", "1200", false, true, "0"},
      {"", "1200", false, false, "0"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.ancho) + " x " + k.alto);
    MensajesGuionados mensajes;
    frmDLGCantidadArea f;
    f.show();
    escribir(f.txt(0), QString::fromLatin1(k.ancho));
    escribir(f.txt(1), QString::fromLatin1(k.alto));
    f.bAceptar()->click();
    EXPECT_EQ(f.SeAcepto(), k.seAcepta);
    EXPECT_EQ(f.isVisible(), k.sigueAbierto);
    EXPECT_EQ(mensajes.preguntas().size(), k.sigueAbierto ? 1u : 0u);
    EXPECT_EQ(f.Area(), m(k.area));
  }
}

TEST(DialogoArea, ElResultadoSeVeAlEscribirYCancelarNoDaCantidad) {
  MensajesGuionados mensajes;
  frmDLGCantidadArea f;
  EXPECT_TRUE(f.LRes()->text().isEmpty());
  f.show();
  escribir(f.txt(0), QStringLiteral("2500"));
  // 2500 x 1000 is 2.5 m². The text is compared up to the 2 and then from the unit, which leaves
  // out the decimal mark and the number of decimals.
  EXPECT_TRUE(f.LRes()->text().startsWith(QStringLiteral("Resultado: 2")));
  EXPECT_TRUE(f.LRes()->text().endsWith(QStringLiteral(" m²")));
  // Letters never reach the box.
  f.txt(1)->setFocus();
  // These are real key presses, unlike setText, so the box can turn them away; the height keeps
  // its 1000.
  QTest::keyClicks(f.txt(1), QStringLiteral("x-"));
  EXPECT_EQ(f.txt(1)->text(), QStringLiteral("1000"));
  f.bCancelar()->click();
  EXPECT_FALSE(f.SeAcepto());
  EXPECT_FALSE(f.isVisible());

  // Through the caller's door: the record and the quantity come together.
  DatosModoCantidad info;
  // Starts at 9 so that the 0.5 below must have been written by the call.
  Monto cantidad = m("9");
  // Prepared before the call because the call does not return until the dialog is answered. The
  // height is left at 1000, so 500 gives 0.5 m².
  auto espera = alAbrir<frmDLGCantidadArea>([](frmDLGCantidadArea* d) {
    d->txt(0)->setText(QStringLiteral("500"));
    d->bAceptar()->click();
  });
  ASSERT_TRUE(frmDLGCantidadArea::PedirCantidadArea(nullptr, info, cantidad));
  EXPECT_EQ(cantidad, m("0.5"));
  EXPECT_EQ(info.ModoCantX1, m("500"));
}

// Gives the dialog items that differ in their declared content: a usable one, one with no amount,
// one with no unit and one whose unit is in capitals.
class DialogoReexpresar : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    contenido(QStringLiteral("BOTELLA"), "1", "'l'");
    contenido(QStringLiteral("VACIO"), "0", "'l'");
    contenido(QStringLiteral("SINUNIDAD"), "5", "NULL");
    contenido(QStringLiteral("MAYUS"), "1", "'ML'");
  }
  // The unit goes into the statement as it is, so the caller brings the quotes with it; that is
  // what allows NULL to be passed as well.
  void contenido(const QString& id, const char* cantidad, const char* rotulo) {
    item(id);
    sql(QStringLiteral("UPDATE Items SET Contenido = %1, RotuloContenido = %2 WHERE idItem = '%3'")
            .arg(QString::fromLatin1(cantidad), QString::fromLatin1(rotulo), id));
  }
};

// An item needs both an amount above zero and a unit before its content can be expressed
// otherwise. NOHAY was never inserted and is refused in the same way.
TEST_P(DialogoReexpresar, SoloUnItemConContenido) {
  const QList<QPair<const char*, bool>> casos = {
      {"BOTELLA", true}, {"VACIO", false}, {"SINUNIDAD", false}, {"NOHAY", false}, {"MAYUS", true}};
  for (const auto& [item, puede] : casos) {
    frmReexpresarContenidoItem f(db_);
    EXPECT_EQ(f.PrepararForm(QString::fromLatin1(item)), puede) << item;
  }
  frmReexpresarContenidoItem f(db_);
  ASSERT_TRUE(f.PrepararForm(QStringLiteral("BOTELLA")));
  EXPECT_EQ(f.txtDescripcionItem()->text(), QStringLiteral("ITEM BOTELLA"));
  EXPECT_EQ(f.txtContenidoOriginal()->text(), QStringLiteral("1l"));
  EXPECT_EQ(f.cmbContenido()->currentText(), QStringLiteral("l"));
  // A unit the list spells otherwise is still offered.
  frmReexpresarContenidoItem g(db_);
  ASSERT_TRUE(g.PrepararForm(QStringLiteral("MAYUS")));
  EXPECT_EQ(g.cmbContenido()->currentText(), QStringLiteral("ml"));
}

// One dialog is used for both attempts, so a refusal must leave it able to accept a later choice.
// Litres and kilos have no factor between them; 750 ml of the declared litre gives 0.75.
TEST_P(DialogoReexpresar, UnaUnidadCompatibleDaElFactor) {
  frmReexpresarContenidoItem f(db_);
  ASSERT_TRUE(f.PrepararForm(QStringLiteral("BOTELLA")));
  f.show();
  // Kilos of a bottle: refused, the dialog stays for another choice.
  f.cmbContenido()->setCurrentText(QStringLiteral("kg"));
  f.bAceptar()->click();
  EXPECT_FALSE(f.SeAcepto());
  EXPECT_TRUE(f.isVisible());
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Error de validación"));

  f.txtContenido()->setText(QStringLiteral("750"));
  f.cmbContenido()->setCurrentText(QStringLiteral("ml"));
  f.bAceptar()->click();
  EXPECT_TRUE(f.SeAcepto());
  EXPECT_EQ(f.FactorObtenido(), m("0.75"));
  EXPECT_EQ(f.RotuloFactorObtenido(), QStringLiteral("750ml"));
}

// The caller's factor and label may change only on an accepted answer. They start as 9 and
// "antes", and are compared after an item that cannot be used and after a cancelled dialog.
TEST_P(DialogoReexpresar, ElLlamadorSoloRecibeUnFactorAceptado) {
  Monto factor = m("9");
  QString etiqueta = QStringLiteral("antes");
  // No answer is prepared for this call: VACIO declares no content, so it must return without
  // waiting for a user.
  EXPECT_FALSE(frmReexpresarContenidoItem::ReexpresarContenidoItem(db_, nullptr, QStringLiteral("VACIO"), factor,
                                                                   etiqueta));
  {
    // The inner block ends this prepared answer before the next one is made, so that Cancel cannot
    // meet the second dialog.
    auto espera = alAbrir<frmReexpresarContenidoItem>([](frmReexpresarContenidoItem* d) { d->bCancelar()->click(); });
    EXPECT_FALSE(frmReexpresarContenidoItem::ReexpresarContenidoItem(db_, nullptr, QStringLiteral("BOTELLA"), factor,
                                                                     etiqueta));
  }
  EXPECT_EQ(factor, m("9"));
  EXPECT_EQ(etiqueta, QStringLiteral("antes"));
  auto espera = alAbrir<frmReexpresarContenidoItem>([](frmReexpresarContenidoItem* d) {
    d->txtContenido()->setText(QStringLiteral("50"));
    d->cmbContenido()->setCurrentText(QStringLiteral("ml"));
    d->bAceptar()->click();
  });
  EXPECT_TRUE(frmReexpresarContenidoItem::ReexpresarContenidoItem(db_, nullptr, QStringLiteral("BOTELLA"), factor,
                                                                  etiqueta));
  // 50 ml of the declared litre is 50 / 1000, which is 0.05.
  EXPECT_EQ(factor, m("0.05"));
  EXPECT_EQ(etiqueta, QStringLiteral("50ml"));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(DialogoReexpresar);
