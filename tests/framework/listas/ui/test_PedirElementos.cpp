// The element prompt: answered at once when it must, warned when the table
// is empty, and answered by the user in the window otherwise (the window is
// driven where it would be shown).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "clsDB.h"
#include "dialogos/ui/PresentacionModal.h"
#include "listas/ui/ZelC_PedirElementos.h"
#include "listas/ui/frmPedirItem.h"

namespace {

// Runs the element prompt on a three-row table on each engine, with the modal presenter replaced
// by a lambda that plays the user. FormPedirElemento gets a request from peticion(); when it needs
// the window, the lambda counts it in mostradas_ and hands the dialog to responder_, or rejects it
// if there is none. A test must therefore set responder_ before the call, and reads the outcome
// from the returned bool, codigo and the recorded messages. The last two tests drive frmPedirItem
// directly, without a database.
class PruebaPedirElemento : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it is checked
    // here before the connection is used.
    if (IsSkipped() || HasFatalFailure()) return;
    db_.Conexion(db());
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral(
        "CREATE TABLE Depositos (idDeposito VARCHAR(12) NOT NULL PRIMARY KEY, Activo INT NOT NULL)")));
    // Only DEF has Activo = 1: a filter on 1 yields one row, on 9 none, and the bare table three.
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("INSERT INTO Depositos VALUES ('DEF', 1), ('NORTE', 0), ('SUR', 0)")));
    // The cast holds only while frmPedirItem is the one dialog these tests present.
    RegistroServicios::Instalar<PresentacionModal>(std::make_shared<PresentacionModal>([this](QDialog& d) {
      ++mostradas_;
      if (responder_) responder_(static_cast<frmPedirItem&>(d));
      else d.reject();
    }));
  }
  void TearDown() override {
    // The presenter captures this fixture, so it has to go before the fixture is destroyed; left
    // in place, it would also answer for the dialog in PedirElementoDesatendido.
    RegistroServicios::Retirar<PresentacionModal>();
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }
  // tabla goes into CadenaLlenado as it is, so a test may give a table name or a whole SELECT.
  ZelC_PedirElementos::Peticion peticion(const QString& tabla = QStringLiteral("Depositos")) {
    ZelC_PedirElementos::Peticion p;
    p.CampoClave = QStringLiteral("idDeposito");
    p.CadenaLlenado = tabla;
    p.TituloElemento = QStringLiteral("Depósitos");
    p.db = &db_;
    return p;
  }

  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  clsDB db_;
  int mostradas_ = 0;
  std::function<void(frmPedirItem&)> responder_;
};

TEST_P(PruebaPedirElemento, RespuestasSinVentana) {
  QString codigo = QStringLiteral("X");
  auto p = peticion();
  p.PermitirTodosLosElementos = true;
  EXPECT_TRUE(ZelC_PedirElementos::FormPedirElemento(codigo, p));
  EXPECT_TRUE(codigo.isEmpty());

  // One code and "all" not allowed: that code is the answer.
  for (bool noLlenar : {false, true}) {
    SCOPED_TRACE(noLlenar);
    p = peticion(QStringLiteral("SELECT idDeposito FROM Depositos WHERE Activo = 1"));
    p.ObligarAEscoger = true;
    // The single code is found even when the list is not to be filled.
    p.NoLlenar = noLlenar;
    EXPECT_TRUE(ZelC_PedirElementos::FormPedirElemento(codigo, p));
    EXPECT_EQ(codigo, QStringLiteral("DEF"));
  }
  EXPECT_EQ(mostradas_, 0);

  // An empty table is said so.
  p = peticion(QStringLiteral("SELECT idDeposito FROM Depositos WHERE Activo = 9"));
  EXPECT_FALSE(ZelC_PedirElementos::FormPedirElemento(codigo, p));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No se encontraron elementos registrados en la Base de Datos"));
  // A table that cannot be read gives no answer.
  EXPECT_FALSE(ZelC_PedirElementos::FormPedirElemento(codigo, peticion(QStringLiteral("NoExiste"))));
  EXPECT_EQ(mostradas_, 0);
}

TEST_P(PruebaPedirElemento, ElUsuarioEligeEnLaVentana) {
  struct Caso {
    const char* nombre;
    std::function<void(frmPedirItem&)> accion;
    bool resultado;
    // nullptr means codigo is not checked; an empty string means it must come back empty, which
    // stands for all codes.
    const char* codigo;
  };
  const Caso casos[] = {
      {"a code", [](frmPedirItem& v) {
         v.cmbCodigo()->setCurrentIndex(v.cmbCodigo()->findText(QStringLiteral("SUR")));
         v.Op(1)->setChecked(true);
         v.bAceptar()->click();
       }, true, "SUR"},
      {"all codes", [](frmPedirItem& v) {
         v.Op(0)->setChecked(true);
         v.bAceptar()->click();
       }, true, ""},
      {"cancelled", [](frmPedirItem& v) { v.bCancelar()->click(); }, false, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    responder_ = c.accion;
    QString codigo = QStringLiteral("previo");
    EXPECT_EQ(ZelC_PedirElementos::FormPedirElemento(codigo, peticion()), c.resultado);
    if (c.codigo) {
      EXPECT_EQ(codigo, QString::fromLatin1(c.codigo));
    }
  }
  EXPECT_EQ(mostradas_, 3);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(PruebaPedirElemento, LaVentanaSePreparaComoSePide) {
  bool todosHabilitado = true;
  QString opcionTodos, elegido;
  int entradas = 0;
  // The dialog is only at hand inside the responder, so its state is copied out and checked after
  // the call.
  responder_ = [&](frmPedirItem& v) {
    todosHabilitado = v.Op(0)->isEnabled();
    opcionTodos = v.Op(0)->text();
    entradas = v.cmbCodigo()->count();
    elegido = v.cmbCodigo()->currentText();
    // A choice forced: option 1 with no code is no code of the list.
    v.cmbCodigo()->setCurrentIndex(-1);
    v.bAceptar()->click();
    // result() is 0 both before an answer and after a rejection, so SeCancelo() is needed to tell
    // that the refused accept left the dialog open.
    EXPECT_TRUE(v.SeCancelo() == false && v.result() == 0);
    v.bCancelar()->click();
  };
  auto p = peticion();
  p.ObligarAEscoger = true;
  p.CodigoInicial = QStringLiteral("norte");
  QString codigo;
  EXPECT_FALSE(ZelC_PedirElementos::FormPedirElemento(codigo, p));
  EXPECT_FALSE(todosHabilitado);
  EXPECT_EQ(opcionTodos, QString::fromUtf8("&Todos los códigos de Depósitos"));
  EXPECT_EQ(entradas, 3);
  EXPECT_EQ(elegido, QStringLiteral("NORTE"));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QString::fromUtf8("Debe elegir un código válido"));
  EXPECT_EQ(mensajes_.ultima().titulo, QString::fromUtf8("Seleccionar código"));
}

TEST_P(PruebaPedirElemento, ElCodigoEscritoSeComparaConLaLista) {
  struct Caso {
    const char* nombre;
    bool obligar;
    bool especificar;
    const char* escrito;
    bool aceptado;
    const char* codigo;
  };
  // Blanks are dropped inside the text as well as around it, and case is ignored: " s ur " becomes
  // SUR, which is in the list. An empty code passes as all codes only when no choice is forced.
  const Caso casos[] = {
      {"blanks and lower case", false, true, " s ur ", true, "SUR"},
      {"not in the list", false, true, "OESTE", false, nullptr},
      {"option 1 with no code reads as all", false, true, "", true, ""},
      {"all codes empty the box", false, false, "SUR", true, ""},
      {"forced, no code", true, true, "", false, nullptr},
      {"forced, a code", true, true, "norte", true, "NORTE"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Cleared on every pass, so the count of one below belongs to this case alone.
    mensajes_.limpiar();
    responder_ = [&](frmPedirItem& v) {
      v.Op(1)->setChecked(true);
      v.cmbCodigo()->setEditText(QString::fromUtf8(c.escrito));
      // Option 0 is checked after the text is typed, so the empty codigo expected shows that SUR
      // is discarded.
      if (!c.especificar) v.Op(0)->setChecked(true);
      v.bAceptar()->click();
      // Refused: the dialog stays open until it is cancelled.
      if (v.result() != QDialog::Accepted) v.bCancelar()->click();
    };
    auto p = peticion();
    p.ObligarAEscoger = c.obligar;
    QString codigo = QStringLiteral("previo");
    EXPECT_EQ(ZelC_PedirElementos::FormPedirElemento(codigo, p), c.aceptado);
    if (c.codigo) {
      EXPECT_EQ(codigo, QString::fromUtf8(c.codigo));
    }
    if (c.aceptado) {
      EXPECT_TRUE(mensajes_.preguntas().empty());
    } else {
      ASSERT_EQ(mensajes_.preguntas().size(), 1u);
      EXPECT_EQ(mensajes_.ultima().texto, QString::fromUtf8("Debe elegir un código válido"));
    }
  }
}

TEST_P(PruebaPedirElemento, SinListaElCodigoSeAceptaComoSeEscribe) {
  responder_ = [](frmPedirItem& v) {
    v.Op(1)->setChecked(true);
    v.cmbCodigo()->setEditText(QStringLiteral(" oe ste"));
    v.bAceptar()->click();
  };
  auto p = peticion();
  // With no list there is nothing to compare with: OESTE is not in Depositos, yet it is accepted,
  // still stripped of blanks and upper-cased.
  p.NoLlenar = true;
  QString codigo;
  EXPECT_TRUE(ZelC_PedirElementos::FormPedirElemento(codigo, p));
  EXPECT_EQ(codigo, QStringLiteral("OESTE"));
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

VELMORA_EN_CADA_MOTOR(PruebaPedirElemento);

TEST(PedirElementoDesatendido, CancelaSinEsperar) {
  // Without a widget presenter installed and nobody watching, the window
  // is cancelled rather than shown.
  MensajesGuionados mensajes;
  frmPedirItem v;
  // The setting is static and outlives this test, so it is put back before the check.
  ServicioMensajes::establecerDesatendido(true);
  PresentacionModal::Mostrar(v);
  ServicioMensajes::establecerDesatendido(false);
  EXPECT_TRUE(v.SeCancelo());
}

TEST(PedirElementoVentana, TextosPromptYCierre) {
  frmPedirItem v;
  EXPECT_EQ(v.windowTitle(), QString::fromUtf8("Seleccionar código"));
  EXPECT_EQ(v.Op(1)->text(), QString::fromUtf8("&Especificar código:"));
  v.TituloElemento(QString());
  EXPECT_EQ(v.Op(0)->text(), QString::fromUtf8("&Todos los códigos"));
  // All codes leave the code box aside.
  EXPECT_TRUE(v.Op(0)->isChecked());
  EXPECT_FALSE(v.cmbCodigo()->isEnabled());
  v.Op(1)->click();
  EXPECT_TRUE(v.cmbCodigo()->isEnabled());

  v.Prompt(QStringLiteral("Elija el depósito de origen de la transferencia"));
  const int conPrompt = v.height();
  v.Prompt(QString());
  // isHidden() reads the label's own flag; isVisible() would be false for any child of a window
  // not yet shown.
  EXPECT_TRUE(v.lblPrompt()->isHidden());
  EXPECT_LT(v.height(), conPrompt);

  // The close box counts as cancel.
  v.show();
  v.close();
  EXPECT_TRUE(v.SeCancelo());
}

}  // namespace
