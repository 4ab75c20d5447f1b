// The card keys (F9, F8, Page Up and Down, Enter), the help line, the
// type-ahead and the small field utilities.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

#include "FichaDePrueba.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "fichas/UtilidadesFicha.h"
#include "fichas/ui/Autocompletado.h"
#include "fichas/ui/CamposFicha.h"
#include "fichas/ui/TeclasFicha.h"
#include "nucleo/Core.h"
#include "ui/CamposFormulario.h"

namespace {

class Pitidos {
 public:
  Pitidos() {
    // The handler captures this, so it must not outlive the counter; the destructor puts an empty
    // one in its place.
    CamposFormulario::establecerPitido([this] { ++n; });
  }
  ~Pitidos() { CamposFormulario::establecerPitido({}); }
  int n = 0;
};

// The key alone is not enough: the save button must be both visible and enabled. F9 records
// bGuardar_Click with 0. F8 records it with 1 and also leaves the card in RegistroUnico mode, but
// only when the save goes ahead: with the button disabled the mode stays false.
TEST(Teclas, F9GuardaYF8GuardaEnModoDeUnRegistro) {
  const struct {
    int tecla;
    bool visible, habilitado;
    QString llamada;  // empty: nothing
    bool unico;
  } casos[] = {
      {Qt::Key_F9, true, true, QStringLiteral("bGuardar_Click:0"), false},
      {Qt::Key_F8, true, true, QStringLiteral("bGuardar_Click:1"), true},
      {Qt::Key_F9, false, true, QString(), false},
      {Qt::Key_F8, true, false, QString(), false},
      {Qt::Key_F7, true, true, QString(), false},
  };
  for (const auto& c : casos) {
    // A new card for each case, because F8 leaves RegistroUnico set. The record is declared before
    // the card that points to it, so it is destroyed after it.
    FichaDePrueba::Observado obs;
    FichaDePrueba f;
    f.obs = &obs;
    f.bGuardar()->setVisible(c.visible);
    f.bGuardar()->setEnabled(c.habilitado);
    TeclasFicha::FormKeyUpGuardar(f, c.tecla);
    EXPECT_EQ(obs.llamadas, c.llamada.isEmpty() ? QStringList() : QStringList({c.llamada})) << c.tecla;
    EXPECT_EQ(f.RegistroUnico(), c.unico) << c.tecla;
  }
}

// A tag counts whether it is a number or digits in a string. Text that is no number, no tag at all
// and an unknown number all give an empty help line.
TEST(Teclas, AyudaDelControlEnLaBarra) {
  const struct {
    QVariant tag;
    QString texto;
  } casos[] = {{35008, QStringLiteral("Código")},
               {QStringLiteral("35016"), QStringLiteral("Descripción")},
               {QStringLiteral("abc"), QString()},
               {QVariant(), QString()},
               {99999999, QString()}};
  QWidget ventana;
  auto* campo = new QLineEdit(&ventana);
  auto* otro = new QLineEdit(&ventana);
  auto* barra = new QStatusBar(&ventana);
  barra->setObjectName(QStringLiteral("StatusBar1"));
  barra->setProperty("Style", 1);
  ventana.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
  for (const auto& c : casos) {
    // The old message tells a cleared bar from an untouched one: the cases that expect an empty
    // text fail if "anterior" is still there.
    barra->showMessage(QStringLiteral("anterior"));
    campo->setProperty("Tag", c.tag);
    // setFocus does nothing on a widget that already has the focus, so it goes through the other
    // box to arrive anew in each round.
    otro->setFocus();
    campo->setFocus();
    TeclasFicha::MostrarAyudaControl(&ventana);
    EXPECT_EQ(barra->currentMessage(), c.texto) << c.tag.toString().toStdString();
  }

  // A bar of panels writes its first panel; another style is left alone.
  auto* panel = new QLabel(QStringLiteral("anterior"));
  barra->addWidget(panel);
  barra->setProperty("Style", 0);
  campo->setProperty("Tag", 35008);
  TeclasFicha::MostrarAyudaControl(&ventana);
  EXPECT_EQ(panel->text(), QStringLiteral("Código"));
  barra->setProperty("Style", 2);
  // The tag changes together with the style, so an unwanted write would show as "Descripción"
  // instead of the "Código" left by the step before.
  campo->setProperty("Tag", 35016);
  TeclasFicha::MostrarAyudaControl(&ventana);
  EXPECT_EQ(panel->text(), QStringLiteral("Código"));
}

// Only the combo carries the tag. The focus is requested through its inner line edit, which has
// none, so the text for 35042 can only come from the combo.
TEST(Teclas, LaAyudaDeUnComboEditableEsLaDelCombo) {
  QWidget ventana;
  auto* combo = new QComboBox(&ventana);
  combo->setEditable(true);
  combo->setProperty("Tag", 35042);
  auto* barra = new QStatusBar(&ventana);
  barra->setObjectName(QStringLiteral("StatusBar1"));
  barra->setProperty("Style", 1);
  ventana.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
  combo->lineEdit()->setFocus();
  TeclasFicha::MostrarAyudaControl(&ventana);
  EXPECT_EQ(barra->currentMessage(), QStringLiteral("Departamento"));
}

TEST(Teclas, EnterPasaAlSiguienteCampo) {
  QWidget ventana;
  auto* a = new QLineEdit(&ventana);
  auto* b = new QLineEdit(&ventana);
  QWidget::setTabOrder(a, b);
  ventana.show();
  ventana.activateWindow();
  // hasFocus() is true only in the active window, so being exposed would not be enough here.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
  a->setFocus();
  // The key is passed by reference and doubles as the answer: 0 means it was used up, any other
  // value goes on to the box. Enter (13) becomes 0 and moves the focus from a to b; 'x' stays as
  // it is and the focus does not move.
  int tecla = 13;
  TeclasFicha::EnterComoTab(tecla);
  EXPECT_EQ(tecla, 0);
  EXPECT_TRUE(b->hasFocus());
  tecla = 'x';
  TeclasFicha::EnterComoTab(tecla);
  EXPECT_EQ(tecla, 'x');
  EXPECT_TRUE(b->hasFocus());
}

// Typing the next proposed letter shrinks the selection instead of inserting the letter. From
// "Torn|illo", 'I' matches 'i' whatever its case and the selection starts at 5; 'l' takes it to 6.
// Then 'x' differs from the next 'l', so the key is let through and the selection stays. The cases
// share one box and depend on their order.
TEST(Teclas, AutocompletarSigueLoTecleado) {
  QLineEdit caja;
  caja.setText(QStringLiteral("Tornillo"));
  caja.setSelection(4, 4);  // "illo" proposed
  const struct {
    int tecla;
    bool tragada;
    int inicio;
  } casos[] = {{'I', true, 5}, {'l', true, 6}, {'x', false, 6}};
  for (const auto& c : casos) {
    // A copy, since the helper sets the key to 0 when it swallows it.
    int tecla = c.tecla;
    Autocompletado::AutocompletarKeyPress(&caja, tecla);
    EXPECT_EQ(tecla == 0, c.tragada) << char(c.tecla);
    EXPECT_EQ(caja.selectionStart(), c.inicio) << char(c.tecla);
    EXPECT_EQ(caja.selectedText(), caja.text().mid(c.inicio)) << char(c.tecla);
  }
  // Without a selection nothing is swallowed.
  caja.deselect();
  int tecla = 'o';
  Autocompletado::AutocompletarKeyPress(&caja, tecla);
  EXPECT_EQ(tecla, 'o');
}

// The key is stored with a leading underscore and comes back without it: "_0042" gives "0042", its
// zeros kept. With nothing selected the result is empty, and the second argument decides whether
// the user is told.
TEST(Teclas, ClaveDelElementoSeleccionado) {
  MensajesGuionados mensajes;
  QTreeWidget lista;
  auto* item = new QTreeWidgetItem(&lista, {QStringLiteral("Cuarenta y dos")});
  item->setData(0, CamposFicha::kRolClave, QStringLiteral("_0042"));
  new QTreeWidgetItem(&lista, {QStringLiteral("Otro")});
  EXPECT_TRUE(CamposFicha::ClaveElementoSeleccionado(&lista, false).isEmpty());
  // Checked before the call with true, so that the single message counted below belongs to that
  // call.
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_TRUE(CamposFicha::ClaveElementoSeleccionado(&lista, true).isEmpty());
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Seleccione primero un elemento de la lista"));
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Velmora"));
  item->setSelected(true);
  EXPECT_EQ(CamposFicha::ClaveElementoSeleccionado(&lista, true), QStringLiteral("0042"));
}

TEST(Teclas, ConfirmarEliminarPreguntaConNoPorDefecto) {
  MensajesGuionados mensajes;
  // One answer is scripted, and the first question uses it up.
  mensajes.responder(vb::Yes);
  EXPECT_TRUE(UtilidadesFicha::ConfirmarEliminar());
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("¿Seguro desea eliminar este elemento?"));
  // DefaultButton2 makes No the default button of the Yes/No box, so a hasty Enter does not
  // delete.
  EXPECT_EQ(mensajes.ultima().estilo, vb::YesNo | vb::Exclamation | vb::DefaultButton2);
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Velmora"));
  // Nobody answering: the safe answer keeps the element.
  EXPECT_FALSE(UtilidadesFicha::ConfirmarEliminar());
}

TEST(Teclas, MontoParaUnaLista) {
  // The amount is given in ten-thousandths: 12345000 is 1234.50. Only the end of the text is
  // checked, which leaves the separators open.
  const Monto m = Monto::desdeDiezmilesimas(12345000);
  const QString normal = UtilidadesFicha::FormatearMonto(m);
  const QString negado = UtilidadesFicha::FormatearMonto(m, true);
  EXPECT_EQ(negado, QStringLiteral("-") + normal);
  EXPECT_TRUE(normal.endsWith(QStringLiteral("50")));
  // 1500 ten-thousandths are 0.15, shown as 15 percent. The second argument is true here as well,
  // yet the text starts with the digits and not with a minus sign.
  const QString porcentaje =
      UtilidadesFicha::FormatearMonto(Monto::desdeDiezmilesimas(1500), true, true);
  EXPECT_TRUE(porcentaje.startsWith(QStringLiteral("15"))) << porcentaje.toStdString();
  EXPECT_TRUE(porcentaje.endsWith(QStringLiteral("%"))) << porcentaje.toStdString();
}

// --- What needs a table: record navigation, type-ahead and bound check boxes.

class TeclasConTabla : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // A skip or fatal failure in the base SetUp only leaves that function, so it has to be asked
    // for here before the connection is used.
    if (IsSkipped() || HasFatalFailure()) return;
    // SQLite compares text by case unless told otherwise; NOCASE lets "torn" meet "Tornillo".
    const QString c = motor() == MotorPrueba::SQLite ? QStringLiteral(" COLLATE NOCASE") : QString();
    // The rows serve particular cases: D'4 has a quote in its key and a NULL in Activo, "50%_de
    // descuento" holds both LIKE wildcards, and the two Tornillo names share a beginning.
    for (const QString& s :
         {QStringLiteral("CREATE TABLE Bancos (idBanco VARCHAR(12)%1 NOT NULL PRIMARY KEY, Nombre VARCHAR(40), "
                         "Activo SMALLINT)").arg(c),
          QStringLiteral("INSERT INTO Bancos VALUES ('A1', 'Tornillo grande', 1), ('B2', 'Tornillo chico', 0), "
                         "('C3', 'Tuerca', 1), ('D''4', '50%_de descuento', NULL), ('E5', '50 de descuento', 1)")}) {
      QSqlQuery q(db());
      ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    }
    db_.Conexion(db());
    Core::EstablecerAplicacion(&db_, nullptr);
    ficha.obs = &obs;
  }
  // GoogleTest runs this even when SetUp stopped early. The application lets go of db_ first, then
  // db_ of the connection, and only then does the base class tear down.
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }
  clsDB db_;
  // Declared before the card, which keeps a pointer to it, so that it is destroyed after the card.
  FichaDePrueba::Observado obs;
  FichaDePrueba ficha;
  Pitidos pitidos;
  MensajesGuionados mensajes;
};

// Moves in key order over A1, B2, C3, D'4, E5. From A1 the next is B2, but with the filter "Activo
// = 1" it is C3, because B2 holds 0. Going past either end beeps and loads nothing. In
// RegistroUnico or Agregar mode the call does nothing, not even beep.
TEST_P(TeclasConTabla, NavegarEntreRegistros) {
  const struct Caso {
    const char* nombre;
    QString actual;
    bool siguiente;
    bool soloDevolver;
    QString filtro;
    bool unico, agregar;
    QString devuelto;
    QString cargado;  // empty: nothing loaded
    int pitidos;
  } casos[] = {
      {"siguiente", QStringLiteral("A1"), true, false, QString(), false, false, QString(), QStringLiteral("B2"), 0},
      {"anterior", QStringLiteral("C3"), false, false, QString(), false, false, QString(), QStringLiteral("B2"), 0},
      {"clave con comilla", QStringLiteral("C3"), true, false, QString(), false, false, QString(),
       QStringLiteral("D'4"), 0},
      {"ultimo pita", QStringLiteral("E5"), true, false, QString(), false, false, QString(), QString(), 1},
      {"primero pita", QStringLiteral("A1"), false, false, QString(), false, false, QString(), QString(), 1},
      {"solo devolver", QStringLiteral("A1"), true, true, QString(), false, false, QStringLiteral("B2"), QString(), 0},
      {"con filtro", QStringLiteral("A1"), true, true, QStringLiteral("Activo = 1"), false, false,
       QStringLiteral("C3"), QString(), 0},
      {"en modo de un registro nada", QStringLiteral("A1"), true, false, QString(), true, false, QString(), QString(),
       0},
      {"agregando nada", QStringLiteral("A1"), true, false, QString(), false, true, QString(), QString(), 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The card and the counters are shared by all the cases, so traces of the previous one are
    // cleared first.
    obs.llamadas.clear();
    pitidos.n = 0;
    ficha.RegistroUnico(c.unico);
    ficha.Agregar(c.agregar);
    ficha.cmbCodigo()->setEditText(c.actual);
    const QString r = TeclasFicha::NavegarRegistro(ficha, QStringLiteral("Bancos"), QStringLiteral("idBanco"),
                                                   c.actual, c.siguiente, c.soloDevolver, c.filtro);
    EXPECT_EQ(r, c.devuelto);
    EXPECT_EQ(pitidos.n, c.pitidos);
    if (c.cargado.isEmpty()) {
      EXPECT_TRUE(obs.llamadas.isEmpty());
      EXPECT_EQ(ficha.cmbCodigo()->currentText(), c.actual);
    } else {
      EXPECT_EQ(obs.llamadas, QStringList({QStringLiteral("Local_LlenarForm:%1:0").arg(c.cargado)}));
      EXPECT_EQ(ficha.cmbCodigo()->currentText(), c.cargado);
    }
    // Repainting must be on again after every outcome, including those that load nothing;
    // otherwise the card would stay frozen on screen.
    EXPECT_TRUE(ficha.updatesEnabled());
  }
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(TeclasConTabla, AutocompletarDesdeLaColumna) {
  QLineEdit caja;
  EstadoAutocompletar e;
  // setText drops any selection, so the whole typed text is the beginning to look for. Indice is
  // the place of the match shown last; 0 asks for the first.
  const auto completar = [&](const QString& tecleado, qint32 indice) {
    caja.setText(tecleado);
    e.Indice = indice;
    Autocompletado::AutocompletarKeyDown(&caja, QStringLiteral("Bancos"), QStringLiteral("Nombre"), e);
  };
  completar(QStringLiteral("torn"), 0);
  EXPECT_TRUE(e.Encontrado);
  EXPECT_EQ(e.Total, 2);
  EXPECT_EQ(e.Indice, 1);
  EXPECT_EQ(caja.text(), QStringLiteral("Tornillo chico"));
  EXPECT_EQ(e.LargoPrefijo, 4);
  // "Tornillo chico" has 14 characters; less the 4 typed, 10 are proposed and stay selected.
  EXPECT_EQ(e.LargoCompletado, 10);
  EXPECT_EQ(caja.selectedText(), QStringLiteral("illo chico"));

  // Down arrow: the next match, from the typed beginning again.
  completar(QStringLiteral("torn"), 2);
  EXPECT_EQ(caja.text(), QStringLiteral("Tornillo grande"));
  // Past the last match it stays on the last.
  completar(QStringLiteral("torn"), 5);
  EXPECT_EQ(e.Indice, 2);
  EXPECT_EQ(caja.text(), QStringLiteral("Tornillo grande"));
  EXPECT_EQ(pitidos.n, 0);

  // A typed % or _ is no wildcard.
  completar(QStringLiteral("50%"), 0);
  // As a wildcard, "50%" would also match "50 de descuento" and give 2.
  EXPECT_EQ(e.Total, 1);
  EXPECT_EQ(caja.text(), QStringLiteral("50%_de descuento"));
  // As a wildcard, the "_" would match the space in "50 de descuento" and find that row.
  completar(QStringLiteral("50 de_"), 0);
  EXPECT_FALSE(e.Encontrado);
  EXPECT_EQ(pitidos.n, 1);

  // The beginning is what stands left of a selection.
  caja.setText(QStringLiteral("Tuerca vieja"));
  // The selection covers the last 9 of 12 characters and leaves "Tue" as the beginning; the whole
  // text would match no row.
  caja.setSelection(3, 9);
  e.Indice = 0;
  Autocompletado::AutocompletarKeyDown(&caja, QStringLiteral("Bancos"), QStringLiteral("Nombre"), e);
  EXPECT_EQ(caja.text(), QStringLiteral("Tuerca"));

  completar(QStringLiteral("nada"), 0);
  EXPECT_FALSE(e.Encontrado);
  completar(QString(), 0);
  EXPECT_FALSE(e.Encontrado);
  // One beep each for "50 de_", "nada" and the empty text, which finds nothing rather than
  // everything.
  EXPECT_EQ(pitidos.n, 3);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(TeclasConTabla, CasillasLigadasAColumnasLogicas) {
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT idBanco, Activo FROM Bancos ORDER BY idBanco")));
  const struct {
    const char* clave;
    bool marcada;
  } filas[] = {{"A1", true}, {"B2", false}, {"C3", true}, {"D'4", false}, {"E5", true}};
  QCheckBox casilla;
  for (const auto& f : filas) {
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Texto(QStringLiteral("idBanco")), QString::fromUtf8(f.clave));
    // The box starts in the opposite state, so a load that did nothing would be noticed.
    casilla.setChecked(!f.marcada);
    CamposFicha::CheckBoxDesdeCampo(rs, QStringLiteral("Activo"), &casilla, db_.Sintaxis());
    EXPECT_EQ(casilla.isChecked(), f.marcada) << f.clave;
    // The literal written back finds the same rows.
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM Bancos WHERE idBanco = %1 AND Activo = %2")
                            .arg(db_.Sintaxis().Strg(QString::fromUtf8(f.clave)),
                                 CamposFicha::CheckBoxSQL(&casilla, db_.Sintaxis()));
    // A second recordset, because rs is still open on the current row and moves on only at the end
    // of the round.
    clsRecordset cuenta;
    ASSERT_TRUE(db_.AbrirRs(cuenta, sql));
    // D'4 holds NULL: the box shows it unchecked, but in SQL NULL equals no literal, so the
    // written condition does not find that row.
    EXPECT_EQ(cuenta.Valor(0).toInt(), QString::fromUtf8(f.clave) == QStringLiteral("D'4") ? 0 : 1) << f.clave;
    rs.MoveNext();
  }
}

VELMORA_EN_CADA_MOTOR(TeclasConTabla);

}  // namespace
