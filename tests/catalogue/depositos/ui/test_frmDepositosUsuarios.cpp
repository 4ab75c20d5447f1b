// The users' warehouses card: adding a normal warehouse of the inventory
// only, once, and removing the user's last right only after the user says
// so, since without rights the user may use every warehouse.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

#include "PruebaFichasDepositos.h"
#include "depositos/ui/frmDepositosUsuarios.h"

namespace {

class FichaDepositosUsuariosPrueba : public PruebaFichasDepositos {
 protected:
  // Each test gets a form that has gone through the user's own path: code list filled, code typed,
  // Return pressed. Showing it matters too, since Qt reports a child as visible only while its
  // window is shown, and a test here checks visibility. It does not check that the user was found;
  // callers do that with CampoMostrar.
  std::unique_ptr<frmDepositosUsuarios> abrir(const QString& usuario) {
    auto f = std::make_unique<frmDepositosUsuarios>();
    f->show();
    f->LlenarCodigo();
    f->cmbCodigo()->setFocus();
    // Empties the editor so that the typed keys are the whole code, whatever LlenarCodigo left
    // there.
    f->cmbCodigo()->setEditText(QString());
    QTest::keyClicks(f->cmbCodigo(), usuario);
    QTest::keyClick(f->cmbCodigo(), Qt::Key_Return);
    return f;
  }
  // Flattens the list, in display order, to "code=description". A right without a description
  // still gives an entry, such as "VIEJO=".
  QStringList lista(const frmDepositosUsuarios& f) {
    QStringList r;
    for (int i = 0; i < f.lvDepositosUsuarios()->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* it = f.lvDepositosUsuarios()->topLevelItem(i);
      r << it->text(0) + QLatin1Char('=') + it->text(1);
    }
    return r;
  }
  void agregar(frmDepositosUsuarios& f, const QString& codigo) {
    f.cmbDeposito()->setEditText(codigo);
    QTest::mouseClick(f.bAgregar(), Qt::LeftButton);
  }
  // A failed ASSERT here leaves just this helper, not the calling test, which would go on and
  // click with the old selection. Qt::MatchFixedString ignores case.
  void seleccionar(frmDepositosUsuarios& f, const QString& codigo) {
    const auto encontrados = f.lvDepositosUsuarios()->findItems(codigo, Qt::MatchFixedString);
    ASSERT_EQ(encontrados.size(), 1);
    f.lvDepositosUsuarios()->setCurrentItem(encontrados.first());
  }
  // Counts over all inventories, because the condition names the user and no Inv. The list on the
  // form shows one inventory, so the two figures can differ.
  int derechosDe(const char* usuario) {
    return cuantos(QStringLiteral("UsuariosDepositos WHERE idUsuario = '%1'").arg(QLatin1String(usuario)));
  }
};

TEST_P(FichaDepositosUsuariosPrueba, SeMuestranLosDerechosDelInventarioAunDeDepositosBorrados) {
  derecho(QStringLiteral("ANA"), QStringLiteral("DEF"), QStringLiteral("NORTE"));
  derecho(QStringLiteral("ANA"), QStringLiteral("DEF"), QStringLiteral("VIEJO"));
  // Same warehouse code in another inventory: without the filter by inventory, NORTE would be
  // listed twice.
  derecho(QStringLiteral("ANA"), QStringLiteral("INV2"), QStringLiteral("NORTE"));
  auto f = abrir(QStringLiteral("ana"));
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_EQ(f->txtDescripcion()->text(), QStringLiteral("ANA PEREZ"));
  EXPECT_TRUE(f->txtDescripcion()->isReadOnly());
  EXPECT_EQ(lista(*f), QStringList({"NORTE=DEPOSITO NORTE", "VIEJO="}));
  EXPECT_FALSE(f->bGuardar()->isVisible());
  EXPECT_TRUE(f->pbPanelIngresar()->isVisible());
}

TEST_P(FichaDepositosUsuariosPrueba, UnUsuarioQueNoExisteNoSeMuestraNiSeAgrega) {
  auto f = abrir(QStringLiteral("nadie"));
  EXPECT_FALSE(f->CampoMostrar());
  EXPECT_TRUE(hubo(QStringLiteral("No se encontró el registro")));
  EXPECT_EQ(cuantos(QStringLiteral("Usuarios WHERE idUsuario = 'NADIE'")), 0);
}

TEST_P(FichaDepositosUsuariosPrueba, SoloSeAgreganDepositosNormalesDelInventarioUnaVez) {
  auto f = abrir(QStringLiteral("ANA"));
  ASSERT_TRUE(f->CampoMostrar());
  struct Caso {
    const char* codigo;
    bool aceptado;
  };
  for (const Caso& c : {Caso{"ENLACE", false}, Caso{"NADA", false}, Caso{" norte", true}, Caso{"NORTE", true}}) {
    SCOPED_TRACE(c.codigo);
    // Cleared in each round so that the message of a refused code cannot count for the next one.
    mensajes_.limpiar();
    agregar(*f, QString::fromLatin1(c.codigo));
    EXPECT_EQ(hubo(QStringLiteral("Seleccione un depósito válido del tipo Normal")), !c.aceptado);
  }
  // Nothing typed: nothing happens, silently.
  mensajes_.limpiar();
  agregar(*f, QString());
  EXPECT_TRUE(mensajes_.preguntas().empty());
  // One row after two accepted entries: " norte" was stored as NORTE, without its blank and in
  // capitals, and the second NORTE was taken without complaint but added nothing.
  EXPECT_EQ(lista(*f), QStringList({"NORTE=DEPOSITO NORTE"}));
  EXPECT_EQ(derechosDe("ANA"), 1);
}

TEST_P(FichaDepositosUsuariosPrueba, QuitarElUltimoDerechoPreguntaPrimero) {
  derecho(QStringLiteral("ANA"), QStringLiteral("DEF"), QStringLiteral("NORTE"));
  derecho(QStringLiteral("ANA"), QStringLiteral("DEF"), QStringLiteral("DEF"));
  auto f = abrir(QStringLiteral("ANA"));
  ASSERT_TRUE(f->CampoMostrar());

  mensajes_.limpiar();
  // Nothing is selected yet, so the click must end in the message and leave both rights in place.
  QTest::mouseClick(f->bQuitar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("Seleccione primero un elemento de la lista")));
  EXPECT_EQ(derechosDe("ANA"), 2);

  // Not the last one: it goes without a question.
  mensajes_.limpiar();
  seleccionar(*f, QStringLiteral("DEF"));
  QTest::mouseClick(f->bQuitar(), Qt::LeftButton);
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_EQ(lista(*f), QStringList({"NORTE=DEPOSITO NORTE"}));

  // The last one: No keeps it, Yes removes it.
  mensajes_.limpiar();
  seleccionar(*f, QStringLiteral("NORTE"));
  // The answer is set before the click, because the question is asked and answered while the click
  // is being handled.
  mensajes_.responder(vb::No);
  QTest::mouseClick(f->bQuitar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("último depósito asignado")));
  EXPECT_EQ(derechosDe("ANA"), 1);
  // Selected again so that the second click does not depend on the selection surviving the refused
  // removal.
  seleccionar(*f, QStringLiteral("NORTE"));
  mensajes_.responder(vb::Yes);
  QTest::mouseClick(f->bQuitar(), Qt::LeftButton);
  EXPECT_EQ(derechosDe("ANA"), 0);
  EXPECT_TRUE(lista(*f).isEmpty());
}

// NORTE is the last right within DEF but not the user's last one: the row of INV2 remains, so the
// user does not become unrestricted and no question is due.
TEST_P(FichaDepositosUsuariosPrueba, ElDerechoDeOtroInventarioEvitaLaPregunta) {
  derecho(QStringLiteral("ANA"), QStringLiteral("DEF"), QStringLiteral("NORTE"));
  derecho(QStringLiteral("ANA"), QStringLiteral("INV2"), QStringLiteral("NORTE"));
  auto f = abrir(QStringLiteral("ANA"));
  ASSERT_TRUE(f->CampoMostrar());
  mensajes_.limpiar();
  seleccionar(*f, QStringLiteral("NORTE"));
  QTest::mouseClick(f->bQuitar(), Qt::LeftButton);
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_EQ(derechosDe("ANA"), 1);
  // Together with the count above, this shows that the row removed was that of DEF, although both
  // rows carry the code NORTE.
  EXPECT_EQ(cuantos(QStringLiteral("UsuariosDepositos WHERE Inv = 'INV2'")), 1);
}

VELMORA_EN_CADA_MOTOR(FichaDepositosUsuariosPrueba);

}  // namespace
