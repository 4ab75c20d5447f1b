// The customer's branch list driven as a user drives it: an unknown
// customer refused, the main branch first, a delete asked first and taking
// the address row along, the main branch kept, a user who may only look,
// the branch chosen for the opener, and a new branch through the editor.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

#include "../PruebaSedes.h"
#include "nucleo/Core.h"
#include "sedes/ui/ModeloSedesCliente.h"
#include "sedes/ui/frmClientesSedes.h"
#include "sedes/ui/frmEstadoMunParroquia.h"

namespace {

// Each test drives a real frmClientesSedes against the test schema: codes, key presses and clicks
// go into the window, and the outcome is read from its model, from the scripted message boxes and
// from the tables. C1 starts with two branches, DEF and 000001S. The usual order is to set the
// rights, build the window, let abrir load a customer, choose a row with elegirFila and then
// click. Whatever answers a message box or works the modal editor is set up before the click,
// because the click does not return until the exchange is over.
class ListaSedesPrueba : public PruebaSedes {
 protected:
  void SetUp() override {
    PruebaSedes::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it is checked
    // here before the connection is used.
    if (IsSkipped() || HasFatalFailure()) return;
    // Both numbers are granted by default. With 26128 alone the list still opens, but the panel
    // holding the add and delete buttons is hidden.
    seguridad_.permisos = {26128, 26129};
    Core::EstablecerAplicacion(&db_, nullptr);
    // 000001S is inserted first and also sorts before DEF, so finding DEF on top proves the list
    // puts the main branch first. DEF has no address of its own, which makes the list fall back on
    // the customer's.
    sql(
        QStringLiteral("INSERT INTO ClientesSedes (idCliente, idSede, Descripcion, Direccion, Referencia, idZona, "
                       "EsPrincipal) VALUES ('C1', '000001S', 'NORTE', 'CALLE 1', 'ESQUINA', 'NORTE', 0), "
                       "('C1', 'DEF', 'DEF', NULL, NULL, 'DEF', 1)"));
    // The address row below names R1, so the route is there first.
    sql(QStringLiteral("INSERT INTO RutasVenta (idRuta) VALUES ('R1')"));
    sql(
        QStringLiteral("INSERT INTO ClientesSedesDirecciones (idCliente, idSede, idRuta, idPais, idEstado, "
                       "NombreEstado) VALUES ('C1', '000001S', 'R1', 'XX', 'Z', 'ZULIA')"));
  }
  void TearDown() override {
    // Core holds the address of the fixture's connection, so it is cleared before the base class
    // tears down.
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaSedes::TearDown();
  }
  void escribirCodigo(frmClientesSedes& f, const QString& codigo) {
    f.cmbCodigo()->setFocus();
    f.cmbCodigo()->setEditText(codigo);
    // Setting the text sends no key event. Return ends the entry as a user would, and the focus
    // set above lets the combo receive it.
    QTest::keyClick(f.cmbCodigo(), Qt::Key_Return);
  }
  void abrir(frmClientesSedes& f, const QString& cliente = QStringLiteral("C1")) {
    // The codes are filled and the window exposed before anything is typed. A failed ASSERT here
    // leaves only this helper: the test is marked failed but its body goes on.
    ASSERT_TRUE(f.LlenarCodigo());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    escribirCodigo(f, cliente);
  }
  static void elegirFila(frmClientesSedes& f, const QString& sede) {
    // The row is looked up by branch code, so the tests do not depend on where the list places it.
    const int fila = f.modelo()->FilaDe(sede);
    ASSERT_GE(fila, 0);
    f.rpSedes()->selectRow(fila);
  }
  // Works the modal editor once it is up.
  // The watch can be called off (it goes by itself once it acted).
  static QPointer<QTimer> enElEditor(std::function<void(frmEstadoMunParroquia&)> accion) {
    // The editor is modal and blocks the click that opens it, so this timer must be started before
    // that click. It then ticks inside the editor's own event loop and acts on the first tick that
    // finds the editor as the active modal widget.
    auto* t = new QTimer;
    t->setInterval(20);
    QObject::connect(t, &QTimer::timeout, [t, accion] {
      auto* e = qobject_cast<frmEstadoMunParroquia*>(QApplication::activeModalWidget());
      if (!e) return;
      // Stopped before the action runs, since the action may process events and a further tick
      // would act twice. The timer is inside its own signal here, hence deleteLater and not
      // delete.
      t->stop();
      t->deleteLater();
      accion(*e);
    });
    t->start();
    return t;
  }
  int sedes(const char* sede) {
    return cuantos(
        QStringLiteral("ClientesSedes WHERE idCliente = 'C1' AND idSede = '%1'").arg(QString::fromLatin1(sede)));
  }
  int direcciones(const char* sede) {
    return cuantos(QStringLiteral("ClientesSedesDirecciones WHERE idCliente = 'C1' AND idSede = '%1'")
                       .arg(QString::fromLatin1(sede)));
  }
};

TEST_P(ListaSedesPrueba, UnClienteDesconocidoSeRechaza) {
  frmClientesSedes f;
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Sedes Cliente"));
  // Cleared after construction, so that only messages caused by the code typed next are counted.
  mensajes_.limpiar();
  abrir(f, QStringLiteral("NADIE"));
  EXPECT_FALSE(f.CampoMostrar());
  EXPECT_EQ(f.modelo()->rowCount(), 0);
  EXPECT_FALSE(mensajes_.preguntas().empty());
  // No offer to add it either.
  for (const auto& p : mensajes_.preguntas()) EXPECT_FALSE(p.estilo & vb::YesNo) << p.texto.toStdString();
}

TEST_P(ListaSedesPrueba, LaPrincipalPrimeroYQuitarPreguntaYSeLlevaLaDireccion) {
  frmClientesSedes f;
  abrir(f);
  ASSERT_TRUE(f.CampoMostrar());
  ASSERT_EQ(f.modelo()->rowCount(), 2);
  EXPECT_EQ(f.modelo()->Filas()[0].idSede, QStringLiteral("DEF"));
  // DEF was stored with a NULL address, so the text comes from the customer's fiscal address under
  // its own heading.
  EXPECT_TRUE(f.modelo()
                  ->data(f.modelo()->index(0, 1))
                  .toString()
                  .startsWith(QStringLiteral("Domicilio fiscal del cliente:\nDIRECCION FISCAL")));
  EXPECT_TRUE(f.pbPanelIngresar()->isVisible());

  // No row chosen.
  f.rpSedes()->clearSelection();
  mensajes_.limpiar();
  QTest::mouseClick(f.bQuitar(), Qt::LeftButton);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Debe seleccionar un elemento de la lista"));

  // The main branch, in whatever case, stays.
  elegirFila(f, QStringLiteral("DEF"));
  mensajes_.limpiar();
  QTest::mouseClick(f.bQuitar(), Qt::LeftButton);
  // A single message means the refusal comes at once, without the Yes or No question before it.
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No se puede eliminar la sede DEF"));
  EXPECT_EQ(sedes("DEF"), 1);

  // Asked first: No keeps it.
  elegirFila(f, QStringLiteral("000001S"));
  mensajes_.responder(vb::No);
  QTest::mouseClick(f.bQuitar(), Qt::LeftButton);
  EXPECT_EQ(sedes("000001S"), 1);
  EXPECT_EQ(f.modelo()->rowCount(), 2);

  elegirFila(f, QStringLiteral("000001S"));
  mensajes_.responder(vb::Yes);
  QTest::mouseClick(f.bQuitar(), Qt::LeftButton);
  EXPECT_EQ(sedes("000001S"), 0);
  EXPECT_EQ(direcciones("000001S"), 0);
  EXPECT_EQ(f.modelo()->rowCount(), 1);
}

TEST_P(ListaSedesPrueba, UnaFallaAlQuitarDejaLaSedeYSuDireccion) {
  frmClientesSedes f;
  abrir(f);
  // Only the delete on ClientesSedes fails; the address table still accepts one. If the address
  // row goes first, it has to come back with the rollback.
  fallar(QStringLiteral("DELETE"), QStringLiteral("ClientesSedes"));
  elegirFila(f, QStringLiteral("000001S"));
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  QTest::mouseClick(f.bQuitar(), Qt::LeftButton);
  EXPECT_EQ(mensajes_.preguntas().size(), 2u);  // the question, then the failure
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  EXPECT_EQ(sedes("000001S"), 1);
  EXPECT_EQ(direcciones("000001S"), 1);
  EXPECT_EQ(f.modelo()->rowCount(), 2);
}

TEST_P(ListaSedesPrueba, SinElDerechoDeCambiarSoloSeMira) {
  // Replaced before the window is built, so that rights read during construction are already the
  // reduced ones.
  seguridad_.permisos = {26128};
  frmClientesSedes f;
  ASSERT_TRUE(f.PermisoOK());
  abrir(f);
  ASSERT_TRUE(f.CampoMostrar());
  EXPECT_EQ(f.modelo()->rowCount(), 2);
  EXPECT_FALSE(f.pbPanelIngresar()->isVisible());
  elegirFila(f, QStringLiteral("000001S"));
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  // The buttons sit in a hidden panel, so the handlers are called directly. The Yes scripted above
  // would let a delete through if the handler asked, so the row survives only because the handler
  // itself stops.
  f.bQuitar_Click();
  f.bAgregar_Click();
  EXPECT_EQ(sedes("000001S"), 1);
  EXPECT_EQ(mensajes_.sinGuion(), 0);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(ListaSedesPrueba, UnSoloClienteDevuelveLaSedeElegida) {
  frmClientesSedes f;
  f.RegistroUnico(true);
  ASSERT_TRUE(f.LlenarCodigo());
  f.cmbCodigo()->setEditText(QStringLiteral("C1"));
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("C1");
  ASSERT_TRUE(f.Local_LlenarForm(a));
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  EXPECT_EQ(f.bCancelar()->text(), QStringLiteral("&Seleccionar"));
  EXPECT_TRUE(f.lDesc()->isVisible());
  EXPECT_EQ(f.lDesc()->text(), QStringLiteral("Direcciones del cliente CLIENTE UNO"));
  // The "?" default tells an empty string from no value at all: before a choice the window returns
  // a key that is present but empty.
  EXPECT_EQ(f.ClaveSecundariaDevuelta().value_or(QStringLiteral("?")), QString());
  const int fila = f.modelo()->FilaDe(QStringLiteral("000001S"));
  f.rpSedes()->selectRow(fila);
  // The signal is emitted directly, which avoids working out the pixel position of the row. It
  // selects the branch and closes the window in one step.
  emit f.rpSedes()->doubleClicked(f.modelo()->index(fila, 0));
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.ClaveSecundariaDevuelta().value_or(QString()), QStringLiteral("000001S"));
}

TEST_P(ListaSedesPrueba, UnaSedeNuevaDesdeElEditorQuedaElegida) {
  frmClientesSedes f;
  abrir(f);
  ASSERT_TRUE(f.CampoMostrar());
  QString propuesto;
  enElEditor([&propuesto](frmEstadoMunParroquia& e) {
    propuesto = e.cmbCodigo()->currentText();
    e.txtDireccion()->setText(QStringLiteral("avenida nueva"));
    QTest::mouseClick(e.bAceptar(), Qt::LeftButton);
  });
  QTest::mouseClick(f.bAgregar(), Qt::LeftButton);
  // C1 already holds DEF and 000001S, so the first free number is 2. The captured reference is
  // filled by now, because the click returned only after the editor closed.
  EXPECT_EQ(propuesto, QStringLiteral("000002S"));
  EXPECT_EQ(sedes("000002S"), 1);
  ASSERT_EQ(f.modelo()->rowCount(), 3);
  const QModelIndexList elegidas = f.rpSedes()->selectionModel()->selectedRows();
  ASSERT_EQ(elegidas.size(), 1);
  EXPECT_EQ(f.modelo()->Filas()[elegidas.front().row()].idSede, QStringLiteral("000002S"));

  // Cancelled, nothing changes.
  enElEditor([](frmEstadoMunParroquia& e) { QTest::mouseClick(e.bCancelar(), Qt::LeftButton); });
  QTest::mouseClick(f.bAgregar(), Qt::LeftButton);
  EXPECT_EQ(f.modelo()->rowCount(), 3);
}

TEST_P(ListaSedesPrueba, ConLaInformacionUnoAbreElEditorDeUnaSedeNuevaAlActivarse) {
  frmClientesSedes f;
  f.RegistroUnico(true);
  ASSERT_TRUE(f.LlenarCodigo());
  f.cmbCodigo()->setEditText(QStringLiteral("C1"));
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("C1");
  ASSERT_TRUE(f.Local_LlenarForm(a));
  f.local_InfoAdicional(1);
  bool abierto = false;
  enElEditor([&abierto](frmEstadoMunParroquia& e) {
    // Opening alone is not enough: the editor must be adding a branch, and for the customer
    // already loaded.
    abierto = e.Agregar() && e.idCliente() == QStringLiteral("C1");
    QTest::mouseClick(e.bCancelar(), Qt::LeftButton);
  });
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  // The editor opens from the event loop once the window is activated, so the test waits for it,
  // up to three seconds.
  EXPECT_TRUE(QTest::qWaitFor([&abierto] { return abierto; }, 3000));
  // Only on the first activation.
  f.hide();
  abierto = false;
  // This watch expects to find nothing. It would still cancel an editor that did open, so a wrong
  // opening fails the check below and does not leave the test blocked.
  QPointer<QTimer> vigia = enElEditor([&abierto](frmEstadoMunParroquia& e) {
    abierto = true;
    QTest::mouseClick(e.bCancelar(), Qt::LeftButton);
  });
  f.show();
  QTest::qWait(150);
  EXPECT_FALSE(abierto);
  // The watch normally never acted and is still ticking with a reference to a local variable, so
  // it is removed before the test ends. Had it acted and been deleted, the QPointer would be null
  // and this would do nothing.
  delete vigia.data();
}

VELMORA_EN_CADA_MOTOR(ListaSedesPrueba);

}  // namespace
