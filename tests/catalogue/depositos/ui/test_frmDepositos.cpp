// The warehouses card: a new warehouse starts offered to everything, a
// salesperson's starts without goods entry, exit and adjustments, the days
// box is parsed before anything is written, a link needs its three boxes,
// and a warehouse holding stock is not deleted.
#include <gtest/gtest.h>

#include <QLabel>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <memory>

#include "PruebaFichasDepositos.h"
#include "depositos/ui/frmDepositos.h"

namespace {

class FichaDepositosPrueba : public PruebaFichasDepositos {
 protected:
  std::unique_ptr<frmDepositos> abrir() {
    auto f = std::make_unique<frmDepositos>();
    f->show();
    // Fills the code list explicitly, so that it is complete before a test reads it or types into
    // it.
    f->LlenarCodigo();
    return f;
  }
  // Types the code and Enter; a code that is not there is added.
  void entrar(frmDepositos& f, const QString& codigo) {
    f.cmbCodigo()->setFocus();
    // keyClicks types into the text already there, so the box is emptied first.
    f.cmbCodigo()->setEditText(QString());
    // The answer has to be ready before Enter, because the question whether to add an unknown code
    // comes up while that key is being handled.
    mensajes_.responder(vb::Yes);
    QTest::keyClicks(f.cmbCodigo(), codigo);
    QTest::keyClick(f.cmbCodigo(), Qt::Key_Return);
  }
  int entero(const QString& sql) { return valor(sql).toInt(); }
};

TEST_P(FichaDepositosPrueba, LaListaDeCodigosEsDelInventarioSinLosDelSistema) {
  auto f = abrir();
  QStringList codigos;
  for (int i = 0; i < f->cmbCodigo()->count(); ++i) codigos << f->cmbCodigo()->itemText(i);
  // Inventory DEF has four warehouses, but BLOQUEO belongs to the system, so three are listed and
  // the counter says 3. NORTE of INV2 does not appear as a second entry.
  EXPECT_EQ(codigos, QStringList({"DEF", "ENLACE", "NORTE"}));
  EXPECT_EQ(f->lblRegistros()->text(), QStringLiteral("Registros: 3"));
}

TEST_P(FichaDepositosPrueba, UnDepositoNuevoSeGuardaConSusDiasDeDevolucion) {
  auto f = abrir();
  entrar(*f, QStringLiteral("sur"));
  ASSERT_TRUE(f->CampoMostrar());
  ASSERT_TRUE(f->Agregar());
  // Boxes 0 to 6 are the operations a warehouse is offered to, and a new one starts with all of
  // them ticked.
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(f->chkD(i)->isChecked()) << i;
  EXPECT_FALSE(f->chkD(7)->isChecked());
  EXPECT_FALSE(f->chkD(8)->isChecked());
  EXPECT_TRUE(f->chkReal()->isChecked());
  EXPECT_EQ(f->tdtDevDiasVenta()->text(), QStringLiteral("0"));
  // The days apply only to a warehouse for returns, so the box stays disabled until box 7 is
  // ticked.
  EXPECT_FALSE(f->tdtDevDiasVenta()->isEnabled());
  EXPECT_TRUE(f->pbLocal()->isVisible());
  EXPECT_FALSE(f->pbRemoto()->isVisible());

  f->txtDescripcion()->setText(QStringLiteral("tienda sur"));
  f->chkD(7)->setChecked(true);
  EXPECT_TRUE(f->tdtDevDiasVenta()->isEnabled());
  // Box 3 is goods exit, as the stored flags show further down.
  f->chkD(3)->setChecked(false);
  // A number no whole-number column holds is refused before any write.
  f->tdtDevDiasVenta()->setText(QStringLiteral("99999999999"));
  // The days are far above 2147483647, the largest 32-bit number. The whole save must stop there,
  // without even inserting a row that lacks the days.
  QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
  EXPECT_FALSE(hubo(QStringLiteral("Cambios guardados")));
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Depositos WHERE idDeposito = 'SUR'")), 0);

  f->tdtDevDiasVenta()->setText(QStringLiteral("15"));
  // The refused save left the card adding the same warehouse, so correcting the number and
  // clicking again is enough to insert it.
  QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("Cambios guardados")));
  EXPECT_EQ(entero(QStringLiteral("SELECT DiasParaDevolucion FROM Depositos WHERE Inv = 'DEF' AND idDeposito = "
                                  "'SUR'")),
            15);
  // One decimal digit for each flag: 1010 means that goods entry is on, it is no system warehouse,
  // it is for returns, and goods exit is off.
  EXPECT_EQ(entero(QStringLiteral("SELECT DisponibleSalida + 10 * ParaDevolucion + 100 * Sistema + 1000 * "
                                  "DisponibleEntrada FROM Depositos WHERE idDeposito = 'SUR'")),
            1010);
  EXPECT_EQ(valor(QStringLiteral("SELECT InvExterna FROM Depositos WHERE idDeposito = 'SUR'")).toString(),
            QStringLiteral("DEF"));
  // The new code must be in the list without the card being opened again.
  EXPECT_GE(f->cmbCodigo()->findText(QStringLiteral("SUR")), 0);
}

TEST_P(FichaDepositosPrueba, ElDepositoDeUnUsuarioTomaSuNombreYElDeUnVendedorMenosOperaciones) {
  struct Caso {
    const char* codigo;
    const char* descripcion;
    bool entradaSalidaAjuste;
  };
  // When the code typed is also a user's, the description starts as "DEP. " and the user's name.
  // ANA is in VENDEDORES and loses three operations, LUIS is in CAJEROS and keeps them, and "otro"
  // matches no user, so its description stays empty.
  for (const Caso& c : {Caso{"ana", "DEP. ANA PEREZ", false}, Caso{"luis", "DEP. LUIS GIL", true},
                        Caso{"otro", "", true}}) {
    SCOPED_TRACE(c.codigo);
    auto f = abrir();
    entrar(*f, QString::fromLatin1(c.codigo));
    ASSERT_TRUE(f->CampoMostrar());
    EXPECT_EQ(f->txtDescripcion()->text(), QString::fromLatin1(c.descripcion));
    // Boxes 2, 3 and 4 are goods entry, exit and adjustments; the sales and transfer boxes checked
    // below stay ticked for the salesperson too.
    for (int i : {2, 3, 4}) EXPECT_EQ(f->chkD(i)->isChecked(), c.entradaSalidaAjuste) << i;
    for (int i : {0, 1, 5, 6}) EXPECT_TRUE(f->chkD(i)->isChecked()) << i;
  }
}

TEST_P(FichaDepositosPrueba, UnEnlaceSinSusTresCajasNoSeGuarda) {
  auto f = abrir();
  entrar(*f, QStringLiteral("NORTE"));
  ASSERT_TRUE(f->CampoMostrar());
  // Index 1 is the link type, and choosing it swaps the local panel for the remote one.
  f->cmbTipoDeposito()->setCurrentIndex(1);
  EXPECT_TRUE(f->pbRemoto()->isVisible());
  EXPECT_FALSE(f->pbLocal()->isVisible());
  f->cmbDB()->setEditText(QStringLiteral("REMOTA"));
  f->cmbInventarioRemoto()->setEditText(QStringLiteral("R1"));
  // Clears the prompts recorded so far, so that the check below sees only what this save says.
  mensajes_.limpiar();
  QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("Debe especificar una conexión")));
  // Tipo is still 0 in the table, so the refusal came before the change of type was written.
  EXPECT_EQ(entero(QStringLiteral("SELECT Tipo FROM Depositos WHERE Inv = 'DEF' AND idDeposito = 'NORTE'")), 0);
  // The third box was the only thing lacking; the same card saves once it is filled.
  f->cmbDepositoRemoto()->setEditText(QStringLiteral("D1"));
  QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("Cambios guardados")));
  EXPECT_EQ(valor(QStringLiteral("SELECT DepositoExterno FROM Depositos WHERE Inv = 'DEF' AND idDeposito = "
                                 "'NORTE'"))
                .toString(),
            QStringLiteral("D1"));
}

TEST_P(FichaDepositosPrueba, UnDepositoConExistenciaNoSeEliminaYSinEllaSeVaConSusFilasVacias) {
  existencia(QStringLiteral("DEF"), QStringLiteral("NORTE"), QStringLiteral("A"), QStringLiteral("5"));
  existencia(QStringLiteral("DEF"), QStringLiteral("NORTE"), QStringLiteral("B"), QStringLiteral("0"));
  derecho(QStringLiteral("ANA"), QStringLiteral("DEF"), QStringLiteral("NORTE"));
  auto f = abrir();
  entrar(*f, QStringLiteral("NORTE"));
  ASSERT_TRUE(f->CampoMostrar());
  ASSERT_TRUE(f->bEliminar()->isEnabled());
  mensajes_.limpiar();
  // Answers the question that confirms the delete, so the refusal that follows comes from the
  // stock and not from the user.
  mensajes_.responder(vb::Yes);
  QTest::mouseClick(f->bEliminar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("aún tiene existencia")));
  EXPECT_FALSE(hubo(QStringLiteral("Elemento eliminado")));
  // After a refused delete the card keeps showing the warehouse, which the second attempt below
  // relies on.
  EXPECT_TRUE(f->CampoMostrar());
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Depositos WHERE Inv = 'DEF' AND idDeposito = 'NORTE'")), 1);
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Cantidades WHERE idDeposito = 'NORTE'")), 2);

  sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 0"));
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  // The card has not been reloaded since the quantities were set to zero, so the stock must be
  // looked up at the moment of the delete and not remembered from when the warehouse was shown.
  QTest::mouseClick(f->bEliminar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("Elemento eliminado")));
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Depositos WHERE Inv = 'DEF' AND idDeposito = 'NORTE'")), 0);
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Cantidades WHERE idDeposito = 'NORTE'")), 0);
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM UsuariosDepositos")), 0);
  // NORTE of the other inventory has the same code and must survive.
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Depositos WHERE Inv = 'INV2' AND idDeposito = 'NORTE'")), 1);
  // findText gives -1 when there is no match, so the deleted code has also left the list.
  EXPECT_LT(f->cmbCodigo()->findText(QStringLiteral("NORTE")), 0);
}

TEST_P(FichaDepositosPrueba, ElPredeterminadoNoSeElimina) {
  auto f = abrir();
  // Typed in lower case, the code still has to be recognised as the default one.
  entrar(*f, QStringLiteral("def"));
  ASSERT_TRUE(f->CampoMostrar());
  mensajes_.limpiar();
  QTest::mouseClick(f->bEliminar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("No se puede eliminar el elemento predeterminado")));
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Depositos WHERE Inv = 'DEF' AND idDeposito = 'DEF'")), 1);
}

TEST_P(FichaDepositosPrueba, SinElPermisoDeEdicionLosCamposSoloSeVen) {
  // Removed before the card is opened, while the other permissions stay. The warehouse can still
  // be looked up and shown, but its fields and both buttons are locked.
  seguridad_.permisos.remove(20004);
  auto f = abrir();
  entrar(*f, QStringLiteral("NORTE"));
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_TRUE(f->txtDescripcion()->isReadOnly());
  EXPECT_FALSE(f->cmbTipoDeposito()->isEnabled());
  EXPECT_FALSE(f->chkD(0)->isEnabled());
  EXPECT_FALSE(f->chkReal()->isEnabled());
  EXPECT_FALSE(f->bGuardar()->isEnabled());
  EXPECT_FALSE(f->bEliminar()->isEnabled());
}

VELMORA_EN_CADA_MOTOR(FichaDepositosPrueba);

}  // namespace
