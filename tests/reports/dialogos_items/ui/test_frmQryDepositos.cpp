/*
 * Drives the items and warehouses dialog against real tables, from filling its lists to the
 * Respuesta that Pedir returns. The fixture creates the tables, each test calls fixture() for its
 * data, and then either prepares a form directly or goes through the static Pedir. As Pedir blocks
 * in a modal loop, the hand that clicks is queued first with alMostrarse. Expected counts and
 * codes follow from the pattern of the generated items, so changing that pattern changes them too.
 * MensajesGuionados collects the messages raised, which lets the tests check that none, or a given
 * one, appeared.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <functional>

#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "clsDB.h"
#include "dialogs/ui/CompletadorRangoItems.h"
#include "dialogs/ui/frmQryDepositos.h"
#include "listas/ModeloListaPerezosa.h"

namespace {

// Runs the test's hand on the modal window as soon as it shows.
void alMostrarse(std::function<void(frmQryDepositos&)> mano) {
  // The timer waits for an event loop, so the hand runs inside the modal loop of a Pedir called
  // afterwards. Queued after Pedir it would come too late.
  QTimer::singleShot(0, [mano] {
    auto* v = qobject_cast<frmQryDepositos*>(QApplication::activeModalWidget());
    if (!v) {
      ADD_FAILURE() << "no modal window";
      // Without this an unexpected modal window would hold the test for good after the failure is
      // noted.
      if (QApplication::activeModalWidget()) QApplication::activeModalWidget()->close();
      return;
    }
    mano(*v);
  });
}

// Returns the visible texts in the order of the box, including the leading entry that stands for
// no choice.
QStringList entradas(const QComboBox* c) {
  QStringList r;
  for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
  return r;
}

class ItemsEnMotor : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    db_.Conexion(db());
  }
  void TearDown() override {
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }
  // {CI} makes the item code ignore case on SQLite and vanishes on the other engine, where it
  // would not be valid SQL. The tests rely on this when they type a200 for A200. ASSERT_TRUE needs
  // a void function and leaves only this one, so the caller goes on after a failed statement.
  void ejecutar(QString s) {
    s.replace("{CI}", motor() == MotorPrueba::SQLite ? " COLLATE NOCASE" : "");
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // Two warehouses of inventory I1 (and one of another inventory and one
  // that is not a plain warehouse), a group, brands, departments in
  // classes, suppliers and `items` visible items A000.. plus a hidden one.
  void fixture(int items = 250) {
    ejecutar("CREATE TABLE Depositos (idDeposito VARCHAR(20) NOT NULL PRIMARY KEY, Inv VARCHAR(20), Tipo INT)");
    ejecutar("INSERT INTO Depositos VALUES ('D1','I1',0), ('D2','I1',0), ('DX','I2',0), ('DT','I1',1)");
    ejecutar("CREATE TABLE GruposDepositos (idGrupo VARCHAR(20) NOT NULL PRIMARY KEY, Inv VARCHAR(20))");
    ejecutar("INSERT INTO GruposDepositos VALUES ('NORTE','I1'), ('SUR','I2')");
    ejecutar("CREATE TABLE Marcas (idMarca VARCHAR(20) NOT NULL PRIMARY KEY)");
    ejecutar("INSERT INTO Marcas VALUES ('M1'), ('M2')");
    ejecutar("CREATE TABLE ClasesDepartamentos (idClaseDepartamento VARCHAR(20) NOT NULL PRIMARY KEY)");
    ejecutar("INSERT INTO ClasesDepartamentos VALUES ('CL')");
    ejecutar("CREATE TABLE Departamentos (idDepartamento VARCHAR(20) NOT NULL PRIMARY KEY, "
             "ClaseDepartamento VARCHAR(20))");
    ejecutar("INSERT INTO Departamentos VALUES ('DA','CL'), ('DB', NULL)");
    ejecutar("CREATE TABLE ProveedoresItem (idItem VARCHAR(20), idProveedor VARCHAR(20), Inv VARCHAR(20))");
    // P9 supplies only in inventory I2, so a dialog opened for I1 offers just P1.
    ejecutar("INSERT INTO ProveedoresItem VALUES ('A000','P1','I1'), ('A001','P1','I1'), ('A002','P9','I2')");
    ejecutar("CREATE TABLE Items (idItem VARCHAR(20){CI} NOT NULL PRIMARY KEY, Oculto INT NOT NULL, "
             "idDepartamento VARCHAR(20), idMarca VARCHAR(20))");
    QStringList filas;
    // Codes are padded to three digits, so text order equals numeric order: 7 gives A007. Every
    // tenth item goes to DA and the rest to DB; even ones have brand M1 and odd ones M2. With 250
    // items that makes 25 in DA and 225 in DB.
    for (int i = 0; i < items; ++i)
      filas << QStringLiteral("('A%1', 0, '%2', '%3')")
                   .arg(i, 3, 10, QChar('0'))
                   .arg(i % 10 == 0 ? "DA" : "DB")
                   .arg(i % 2 == 0 ? "M1" : "M2");
    // With zero items there are no rows to join, and an INSERT without them would be a syntax
    // error.
    if (!filas.isEmpty()) ejecutar("INSERT INTO Items VALUES " + filas.join(", "));
    // Inserted whatever the count, so even fixture(0) has a row in Items that the range must leave
    // out.
    ejecutar("INSERT INTO Items VALUES ('ZZ-OCULTO', 1, 'DB', 'M1')");
  }
  clsDB db_;
};

TEST_P(ItemsEnMotor, PreparadoConSusListasYElRangoSinLeerloEntero) {
  fixture();
  MensajesGuionados mensajes;
  frmQryDepositos f(db_, "I1");
  ASSERT_TRUE(f.Local_PrepararForm(true));
  EXPECT_EQ(f.windowTitle(), "Seleccionar opciones:");
  EXPECT_EQ(entradas(f.cmbDeposito()).mid(0, 1), QStringList{"(Todos)"});
  // The two warehouses are sorted before comparing, so the test does not depend on the order in
  // which they are listed. The group is expected after them.
  QStringList depositos = entradas(f.cmbDeposito()).mid(1, 2);
  depositos.sort();
  EXPECT_EQ(depositos, (QStringList{"D1", "D2"}));
  EXPECT_EQ(entradas(f.cmbDeposito()).mid(3), QStringList{"GR: NORTE"});
  EXPECT_EQ(entradas(f.cmbMarca()).value(0), "(Todas)");
  EXPECT_EQ(f.cmbClase()->count(), 2);
  EXPECT_EQ(entradas(f.cmbProveedor()), (QStringList{"(Todos)", "P1"}));
  EXPECT_EQ(f.cmbExistencia()->currentText(), "(Todas)");
  EXPECT_EQ(f.cmbExistencia()->count(), 5);
  EXPECT_EQ(entradas(f.cmbInventariar()),
            (QStringList{"(Todos)", "Pertenece a Inventario", "No Pertenece a Inventario"}));
  EXPECT_FALSE(f.cmbInventariar()->isEnabled());
  EXPECT_EQ(f.cmbOrdenar()->currentText(), "Código");
  EXPECT_FALSE(f.dtFechaCorte()->isEnabled());
  EXPECT_TRUE(f.chkMostrarCantidad()->isChecked());
  EXPECT_TRUE(f.chkIncluirCantidadCero()->isChecked());
  EXPECT_FALSE(f.chkMostrarSoloExento()->isEnabled());
  EXPECT_FALSE(f.chkMostrarSeriales()->isEnabled());
  EXPECT_FALSE(f.chkSoloSerializados()->isEnabled());

  // Both boxes show one list of the 250 visible codes: the first and the
  // last page read, never the whole table.
  ASSERT_NE(f.ModeloRango(), nullptr);
  // One shared model means the codes are read once for both boxes, and a change of filter reaches
  // both ends of the range.
  EXPECT_EQ(f.cmbDesdeHasta(0)->model(), f.cmbDesdeHasta(1)->model());
  EXPECT_EQ(f.ModeloRango()->rowCount(), 250);
  EXPECT_EQ(f.cmbDesdeHasta(0)->currentText(), "A000");
  EXPECT_EQ(f.cmbDesdeHasta(1)->currentText(), "A249");
  // The pages are counted after showing because that is when a QComboBox by default measures its
  // entries to find its width, which could read the whole list.
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  EXPECT_LE(f.ModeloRango()->PaginasLeidas(), 2);
  // The boxes show A000 and A249, but a range that spans the whole list counts as no restriction.
  EXPECT_TRUE(f.ReporteLibre());
  EXPECT_EQ(f.CondicionFiltro("\r\n", ". "), "(Todos los elementos)");
  f.HabilitarCampoFechaCorte(QDate(2026, 12, 31));
  EXPECT_TRUE(f.dtFechaCorte()->isEnabled());
  EXPECT_TRUE(f.lbFechaCorte()->isEnabled());
  EXPECT_EQ(f.dtFechaCorte()->date(), QDate(2026, 12, 31));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

// A class takes the place of the department instead of being combined with it, both in the list of
// codes and in the values returned.
TEST_P(ItemsEnMotor, LaClaseGanaAlDepartamentoEnElRangoYLosValores) {
  fixture();
  MensajesGuionados mensajes;
  frmQryDepositos f(db_, "I1");
  ASSERT_TRUE(f.Local_PrepararForm());
  f.cmbDepartamento()->setCurrentText("DB");
  EXPECT_EQ(f.ModeloRango()->rowCount(), 225);
  // Department DB was chosen just before. Combined with class CL, which holds only DA, it would
  // leave no codes, so the 25 show that the department is set aside.
  f.cmbClase()->setCurrentText("CL");
  // Class CL holds department DA: every tenth item.
  EXPECT_EQ(f.ModeloRango()->rowCount(), 25);
  f.cmbMarca()->setCurrentText("M2");
  // Items in DA have numbers divisible by ten, hence even, hence brand M1. Asking for M2 leaves
  // nothing.
  EXPECT_EQ(f.ModeloRango()->rowCount(), 0);
  f.cmbMarca()->setCurrentIndex(0);
  // Once the brand is lifted the range fills again and its end moves to the last code of the
  // narrowed list: 240 is the highest multiple of ten below 250.
  EXPECT_EQ(f.cmbDesdeHasta(1)->currentText(), "A240");
  const FiltroItems::Respuesta r = f.Filtro().Respuestas();
  EXPECT_EQ(r.valoresListas.at(FiltroItems::kDepartamento), "");
  EXPECT_EQ(r.valoresListas.at(FiltroItems::kClase), "CL");
  // No range is described, since A000 to A240 is all that the class leaves to choose from.
  EXPECT_EQ(r.condicionFiltro, "Clase: CL. ");
  EXPECT_TRUE(mensajes.preguntas().empty());
}

// Only the hidden item exists here. Preparing still succeeds, and a range without codes restricts
// nothing.
TEST_P(ItemsEnMotor, InventarioSinItemsQuedaSinRestriccion) {
  fixture(0);
  frmQryDepositos f(db_, "I1");
  ASSERT_TRUE(f.Local_PrepararForm());
  EXPECT_EQ(f.cmbDesdeHasta(0)->count(), 0);
  EXPECT_EQ(f.cmbDesdeHasta(1)->count(), 0);
  EXPECT_TRUE(f.ReporteLibre());
}

TEST_P(ItemsEnMotor, UnaListaQueNoSeLeeNoPreparaElDialogo) {
  struct Caso {
    const char* nombre;
    const char* quitar;
  };
  // The code range failing too is a failure, not a prepared dialog.
  const Caso casos[] = {{"marcas", "DROP TABLE Marcas"}, {"items", "DROP TABLE Items"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The cases share one database and fixture() uses plain CREATE TABLE, so what the previous
    // case left has to go first. IF EXISTS covers the table that case removed and the first pass,
    // when there are none.
    ejecutar("DROP TABLE IF EXISTS Depositos");
    for (const char* t : {"GruposDepositos", "Marcas", "ClasesDepartamentos", "Departamentos", "ProveedoresItem",
                          "Items"})
      ejecutar(QStringLiteral("DROP TABLE IF EXISTS ") + t);
    fixture(3);
    ejecutar(c.quitar);
    MensajesGuionados mensajes;
    frmQryDepositos f(db_, "I1");
    EXPECT_FALSE(f.Local_PrepararForm());
    bool avisado = false;
    // The expected text is searched for among all the messages, so others may come with it.
    for (const auto& p : mensajes.preguntas())
      avisado = avisado || p.texto == "Error al intentar solicitar los datos del reporte";
    EXPECT_TRUE(avisado);
    // Neither through the window nor in express mode.
    for (bool expreso : {false, true}) {
      const int antes = QApplication::topLevelWidgets().size();
      FiltroItems::Respuesta r;
      // The marker shows that a failed question leaves the caller's answer as it was.
      r.condicionFiltro = "previa";
      EXPECT_FALSE(frmQryDepositos::Pedir(db_, "I1", expreso, {}, r));
      EXPECT_EQ(r.condicionFiltro, "previa");
      EXPECT_EQ(QApplication::topLevelWidgets().size(), antes);
    }
  }
}

// The range is typed backwards and partly in lower case. Accepting puts it in order, finds the
// entries of the typed codes and returns them as typed.
TEST_P(ItemsEnMotor, AceptarOrdenaElRangoYDevuelveLasElecciones) {
  fixture();
  MensajesGuionados mensajes;
  alMostrarse([](frmQryDepositos& f) {
    f.cmbDesdeHasta(0)->setEditText("a200");
    f.cmbDesdeHasta(1)->setEditText("A100");
    f.cmbDeposito()->setCurrentText("GR: NORTE");
    f.cmbProveedor()->setCurrentText("P1");
    f.chkIncluirCantidadCero()->setChecked(false);
    QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
    // The codes were swapped and their entries chosen.
    EXPECT_EQ(f.cmbDesdeHasta(0)->currentText(), "A100");
    // Codes start at A000, so A100 stands at row 100.
    EXPECT_EQ(f.cmbDesdeHasta(0)->currentIndex(), 100);
    EXPECT_EQ(f.cmbDesdeHasta(1)->currentText(), "a200");
  });
  FiltroItems::Peticion p;
  // Adds the warehouse groups to the box; the hand needs that to pick GR: NORTE.
  p.incluirGruposDepositos = true;
  FiltroItems::Respuesta r;
  ASSERT_TRUE(frmQryDepositos::Pedir(db_, "I1", false, p, r));
  EXPECT_FALSE(r.reporteLibre);
  EXPECT_TRUE(r.esGrupo);
  // The group travels without its prefix, as NORTE, and esGrupo tells it from a warehouse of the
  // same name. The text of the condition keeps the prefix for the reader.
  EXPECT_EQ(r.valoresListas, (QStringList{"0", "A100", "a200", "NORTE", "", "", "P1", "(Todas)", ""}));
  EXPECT_EQ(r.valoresChk, (QList<bool>{true, false, false, false}));
  EXPECT_EQ(r.condicionFiltro,
            "Código desde A100 hasta a200\r\nDepósito: GR: NORTE\r\nProveedor: P1\r\n"
            "No se incluyen Items con cantidad Cero. ");
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(ItemsEnMotor, CancelarEscapeYCasillaDeCierreNoDevuelvenNada) {
  fixture(5);
  MensajesGuionados mensajes;
  using Mano = std::function<void(frmQryDepositos&)>;
  const std::pair<const char*, Mano> casos[] = {
      {"cancelar", [](frmQryDepositos& f) { QTest::mouseClick(f.bCancelar(), Qt::LeftButton); }},
      {"escape", [](frmQryDepositos& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
      {"casilla de cierre",
       [](frmQryDepositos& f) {
         // A choice is changed before closing, to show that leaving with changes asks for no
         // confirmation; the check on the messages after the loop covers it.
         f.cmbMarca()->setCurrentIndex(1);
         // Here false does not mean the closing was refused: the window is hidden straight away
         // and Pedir returns false, as with the other two ways out.
         EXPECT_FALSE(f.SolicitarCierre(0));
         EXPECT_FALSE(f.isVisible());
       }},
  };
  for (const auto& [nombre, mano] : casos) {
    SCOPED_TRACE(nombre);
    alMostrarse(mano);
    FiltroItems::Respuesta r;
    r.condicionFiltro = "previa";
    EXPECT_FALSE(frmQryDepositos::Pedir(db_, "I1", false, {}, r));
    EXPECT_EQ(r.condicionFiltro, "previa");
  }
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(ItemsEnMotor, ExpresoDaLosValoresInicialesSinVentana) {
  fixture(5);
  const int antes = QApplication::topLevelWidgets().size();
  FiltroItems::Peticion p;
  // The flags of the request come back unchanged in express mode, and having two of them on does
  // not stop the report from being free.
  p.valoresChk = {false, true, true, false};
  FiltroItems::Respuesta r;
  ASSERT_TRUE(frmQryDepositos::Pedir(db_, "I1", true, p, r));
  EXPECT_EQ(QApplication::topLevelWidgets().size(), antes);
  EXPECT_TRUE(r.reporteLibre);
  EXPECT_EQ(r.condicionFiltro, "(Todos los elementos)");
  // The ends of the range come back empty, not as A000 and A004, because the whole list is
  // selected.
  EXPECT_EQ(r.valoresListas, (QStringList{"0", "", "", "", "", "", "", "(Todas)", ""}));
  EXPECT_EQ(r.valoresChk, (QList<bool>{false, true, true, false}));
  EXPECT_FALSE(r.esGrupo);
}

// Grouping by warehouse offers the serials only if HabilitarBotonSeriales allowed them before, so
// the box is toggled once without the permission and once with it.
TEST_P(ItemsEnMotor, AgruparPorDepositosOfreceLosSeriales) {
  fixture(3);
  frmQryDepositos f(db_, "I1");
  ASSERT_TRUE(f.Local_PrepararForm());
  f.chkAgruparPorDepositos()->setChecked(true);
  EXPECT_FALSE(f.chkMostrarSeriales()->isEnabled());
  f.chkAgruparPorDepositos()->setChecked(false);
  f.HabilitarBotonSeriales(true);
  f.chkAgruparPorDepositos()->setChecked(true);
  EXPECT_TRUE(f.chkMostrarSeriales()->isEnabled());
  // The serials box is checked by the grouping itself, not by the test.
  EXPECT_TRUE(f.chkMostrarSeriales()->isChecked());
  EXPECT_TRUE(f.chkSoloSerializados()->isEnabled());
  f.chkSoloSerializados()->setChecked(true);
  // Showing only serialized items narrows the listing, so it is no longer free.
  EXPECT_FALSE(f.ReporteLibre());
  f.chkAgruparPorDepositos()->setChecked(false);
  EXPECT_FALSE(f.chkMostrarSeriales()->isEnabled());
  // Ending the grouping disables the box but keeps its check, so isChecked alone does not tell
  // whether serials are on offer.
  EXPECT_TRUE(f.chkMostrarSeriales()->isChecked());
}

TEST_P(ItemsEnMotor, LasListasDelLlamadorSeHabilitanConSusEtiquetas) {
  fixture(3);
  frmQryDepositos f(db_, "I1");
  ASSERT_TRUE(f.Local_PrepararForm());
  FiltroItems::Peticion p;
  p.habilitarListas[FiltroItems::kMarca] = false;
  p.habilitarListas[FiltroItems::kHasta] = false;
  p.habilitarChk[FiltroItems::kSoloActivos] = false;
  p.valoresChk = {false, false, true, true};
  // Applied after Local_PrepararForm, over the starting state. Each list is switched together with
  // its label, and one end of the range can be disabled while the other stays usable.
  f.Aplicar(p);
  EXPECT_FALSE(f.cmbMarca()->isEnabled());
  EXPECT_FALSE(f.Etiqueta(f.cmbMarca())->isEnabled());
  EXPECT_FALSE(f.cmbDesdeHasta(1)->isEnabled());
  EXPECT_FALSE(f.Etiqueta(f.cmbDesdeHasta(1))->isEnabled());
  EXPECT_TRUE(f.cmbDesdeHasta(0)->isEnabled());
  EXPECT_FALSE(f.chkSolamenteItemsActivos()->isEnabled());
  // Being disabled does not keep a box from taking the value given in the request.
  EXPECT_TRUE(f.chkSolamenteItemsActivos()->isChecked());
  EXPECT_FALSE(f.chkMostrarCantidad()->isChecked());
}

TEST_P(ItemsEnMotor, EscribirEnElRangoOfreceLosCodigosQueEmpiezanAsi) {
  fixture();
  frmQryDepositos f(db_, "I1");
  ASSERT_TRUE(f.Local_PrepararForm());
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  QLineEdit* edicion = f.cmbDesdeHasta(0)->lineEdit();
  ASSERT_NE(edicion, nullptr);
  // The box starts with A000 in it, and typed keys would be added to that text.
  edicion->clear();
  QTest::keyClicks(edicion, "a24");
  QStringList esperados;
  // These numbers already have three digits, so no padding is needed. Lower case a24 has to find
  // A240 to A249.
  for (int i = 240; i < 250; ++i) esperados << QStringLiteral("A%1").arg(i);
  EXPECT_EQ(f.Completador(0)->Ofrecidos(), esperados);
  // A prefix with LIKE's own characters is taken literally.
  edicion->clear();
  // In LIKE an underscore matches one character of whatever kind, so A_ unescaped would offer
  // codes such as A000. Taken literally it matches none.
  QTest::keyClicks(edicion, "A_");
  EXPECT_TRUE(f.Completador(0)->Ofrecidos().isEmpty());
  // The completions must not come from paging through the shared list: its count stays within the
  // two pages allowed after showing.
  EXPECT_LE(f.ModeloRango()->PaginasLeidas(), 2);
}

TEST_P(ItemsEnMotor, EnterPasaAlSiguienteControl) {
  fixture(3);
  frmQryDepositos f(db_, "I1");
  ASSERT_TRUE(f.Local_PrepararForm());
  f.show();
  // Keyboard focus belongs to the active window; without one focusWidget() would be null.
  QApplication::setActiveWindow(&f);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  // The order expected from Enter. Controls that start disabled, such as the cut-off date and the
  // serials boxes, are not in it.
  const std::vector<QWidget*> cadena = {f.cmbDeposito(),         f.cmbMarca(),
                                        f.cmbClase(),            f.cmbDepartamento(),
                                        f.cmbProveedor(),        f.cmbExistencia(),
                                        f.cmbOrdenar(),          f.cmbDesdeHasta(0),
                                        f.cmbDesdeHasta(1),      f.chkMostrarCantidad(),
                                        f.chkAgruparPorDepositos(), f.chkIncluirCantidadCero(),
                                        f.chkSolamenteItemsActivos()};
  // Stops at the last pair, since the final control has no successor here to compare with.
  for (size_t i = 0; i + 1 < cadena.size(); ++i) {
    cadena[i]->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), cadena[i + 1]) << i;
  }
  // Enter moves the focus and does not press a button, so the form is still open after the whole
  // chain.
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(f.Aceptar());
}

VELMORA_EN_CADA_MOTOR(ItemsEnMotor);

}  // namespace
