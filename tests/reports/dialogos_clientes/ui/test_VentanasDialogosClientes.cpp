/*
 * Drives the windows of the client filter, the sales listing's options and the fiscal printers as
 * a user would, on each engine. Some tests build a window and inspect it directly; others go
 * through Pedir or Mostrar, which block until the window closes, so the user's actions are queued
 * beforehand with alMostrarse. FiscalEnMotor adds a documents table and installs the factory
 * through which AyudasDialogosReporte gets its dialog. Express runs must answer without making a
 * window, which is checked by counting the top-level widgets.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "dialogs/ui/ConfiguracionFiscalQt.h"
#include "dialogs/ui/frmOpcionesListadoVentas.h"
#include "dialogs/ui/frmQryClientes.h"
#include "dialogs/ui/frmQryConfiguracionFiscal.h"
#include "engine/AyudasDialogosReporte.h"
#include "engine/DialogoConfiguracionFiscal.h"

namespace {

// Runs the test's hand on the modal window as soon as it shows.
template <class Ventana>
void alMostrarse(std::function<void(Ventana&)> mano) {
  // A timer of zero fires when an event loop next runs, which here is the modal window's own, so
  // this must be called before the call that blocks. The hand is captured by value because this
  // function has returned by then.
  QTimer::singleShot(0, [mano] {
    auto* v = qobject_cast<Ventana*>(QApplication::activeModalWidget());
    if (!v) {
      ADD_FAILURE() << "no modal window";
      // Another kind of window is modal: it is closed so that the blocked call can return and the
      // test can end with its failure recorded.
      if (QApplication::activeModalWidget()) QApplication::activeModalWidget()->close();
      return;
    }
    mano(*v);
  });
}

QStringList entradas(const QComboBox* c) {
  QStringList r;
  for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
  return r;
}

class DialogosEnMotor : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    db_.Conexion(db());
  }
  void TearDown() override {
    // The factory of FiscalEnMotor captures the fixture and uses its db_, so it is removed before
    // either of them is gone.
    DialogoConfiguracionFiscal::InstalarFabrica({});
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }
  void ejecutar(const QString& s, const QVariantList& valores = {}) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(s)) << q.lastError().text().toStdString();
    for (const auto& v : valores) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void zonasYVendedores() {
    ejecutar("CREATE TABLE Zonas (idZona VARCHAR(20) NOT NULL PRIMARY KEY)");
    ejecutar("CREATE TABLE Personal (idPersonal VARCHAR(20) NOT NULL PRIMARY KEY, Estado_Venta INT)");
    // The second zone carries a quote, so that choosing it also tests how the condition writes it.
    for (const char* z : {"ESTE", "O'ESTE"}) ejecutar("INSERT INTO Zonas VALUES (?)", {QString::fromUtf8(z)});
    // V2 has a sales state of 0 and must not appear in the list of salespeople, which shows V1 and
    // V3 after its first entry.
    ejecutar("INSERT INTO Personal VALUES ('V1', 1), ('V2', 0), ('V3', 1)");
  }
  clsDB db_;
};

TEST_P(DialogosEnMotor, ClientesAceptadoDaCondicionDescriptorYMarcas) {
  zonasYVendedores();
  MensajesGuionados mensajes;
  {
    frmQryClientes f(db_);
    EXPECT_EQ(f.windowTitle(), "Seleccionar Cliente");
    EXPECT_TRUE(f.Preparado());
    EXPECT_EQ(entradas(f.cmbFiltro(0)), (QStringList{"Código", "Fecha Creación", "RIF"}));
    EXPECT_EQ(entradas(f.cmbFiltro(1)), (QStringList{"(Todas)", "ESTE", "O'ESTE"}));
    EXPECT_EQ(entradas(f.cmbFiltro(2)), (QStringList{"(Todos)", "V1", "V3"}));
    EXPECT_EQ(f.cmbFiltro(3)->currentText(), "(Todo)");
    EXPECT_EQ(f.lblOrdenar(3)->text(), "Situación de Crédito:");
    EXPECT_FALSE(f.chk0()->isChecked());
    // A window that was never accepted says so, and with every list on its first entry it gives an
    // empty condition and descriptor.
    EXPECT_FALSE(f.Aceptar());
    EXPECT_EQ(f.CondicionSQL("C", "S"), QString());
    EXPECT_EQ(f.Descriptor(), QString());
  }
  alMostrarse<frmQryClientes>([](frmQryClientes& f) {
    f.cmbFiltro(0)->setCurrentIndex(2);
    f.cmbFiltro(1)->setCurrentIndex(2);
    f.cmbFiltro(3)->setCurrentIndex(2);
    f.chk0()->setChecked(true);
    QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  });
  QString condicion, descriptor;
  // Three values go in and two come out: the list is replaced, not extended.
  QList<qint16> checks{7, 7, 7};
  ASSERT_TRUE(frmQryClientes::Pedir(db_, "Cli", condicion, descriptor, checks));
  // The expected literal is asked of the engine's syntax, since the way to write a quote may
  // differ between engines.
  const QString literal = clsSQLSyntaxEngine(db_.SintaxisSQL()).Strg("O'ESTE");
  EXPECT_EQ(condicion, "Cli.idZona = " + literal + " AND S.SaldoVencido <> 0");
  EXPECT_EQ(descriptor, "Zona de venta: O'ESTE\r\nSituación de Credito: Con saldos en mora");
  EXPECT_EQ(checks, (QList<qint16>{1, 2}));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(DialogosEnMotor, ClientesCanceladoOCerradoNoCambiaNada) {
  zonasYVendedores();
  MensajesGuionados mensajes;
  using Mano = std::function<void(frmQryClientes&)>;
  const std::pair<const char*, Mano> casos[] = {
      {"cancelar", [](frmQryClientes& f) { QTest::mouseClick(f.bCancelar(), Qt::LeftButton); }},
      {"escape", [](frmQryClientes& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
      {"casilla de cierre",
       [](frmQryClientes& f) {
         f.cmbFiltro(1)->setCurrentIndex(1);
         // The request is answered with false, yet the window does end: Pedir returns, as a
         // cancel, and the zone chosen just before is dropped.
         EXPECT_FALSE(f.SolicitarCierre(0));
       }},
  };
  for (const auto& [nombre, mano] : casos) {
    SCOPED_TRACE(nombre);
    alMostrarse<frmQryClientes>(mano);
    QString condicion = "previa", descriptor = "previo";
    QList<qint16> checks{5};
    EXPECT_FALSE(frmQryClientes::Pedir(db_, "C", condicion, descriptor, checks));
    EXPECT_EQ(condicion, "previa");
    EXPECT_EQ(descriptor, "previo");
    // The outputs are not treated alike on a cancel: the condition and the descriptor keep what
    // the caller had, while the checks are set to two zeros.
    EXPECT_EQ(checks, (QList<qint16>{0, 0}));
  }
  EXPECT_TRUE(mensajes.preguntas().empty());
  // Express runs make no window and decline.
  {
    // The count of top-level widgets, taken before and after, shows that the express run leaves no
    // window behind.
    const int antes = QApplication::topLevelWidgets().size();
    QString condicion = "previa", descriptor = "previo";
    QList<qint16> checks{5};
    EXPECT_FALSE(frmQryClientes::Pedir(db_, "C", condicion, descriptor, checks, true));
    EXPECT_EQ(QApplication::topLevelWidgets().size(), antes);
    EXPECT_EQ(condicion, "previa");
    EXPECT_EQ(checks, (QList<qint16>{0, 0}));
  }
  // Unloading the shown window otherwise is refused with a warning.
  frmQryClientes f(db_);
  f.show();
  // The answer to the warning is scripted before the call that raises it. No message had come up
  // until here, so the single one counted below is this warning.
  mensajes.responder(vb::OK);
  EXPECT_FALSE(f.SolicitarCierre(1));
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
  f.hide();
  // Once hidden, the same request is granted: the refusal depends on the window being shown.
  EXPECT_TRUE(f.SolicitarCierre(1));
}

TEST_P(DialogosEnMotor, ClientesSinZonasAbreConLasListasVacias) {
  MensajesGuionados mensajes;
  frmQryClientes f(db_);
  EXPECT_FALSE(f.Preparado());
  EXPECT_FALSE(mensajes.preguntas().empty());
  EXPECT_EQ(f.cmbFiltro(1)->count(), 0);
  EXPECT_EQ(f.cmbFiltro(2)->count(), 0);
  f.cmbFiltro(3)->setCurrentIndex(3);
  EXPECT_EQ(f.CondicionSQL("C", "S"), "S.SaldoPendiente = 0 AND S.SaldoVencido = 0");
}

TEST_P(DialogosEnMotor, EnterPasaAlSiguienteControl) {
  zonasYVendedores();
  ejecutar("CREATE TABLE Ambientes (idAmbiente VARCHAR(20))");
  MensajesGuionados mensajes;
  frmQryClientes c(db_);
  frmOpcionesListadoVentas o(db_);
  const FiltroImpresorasFiscales fi = FiltroImpresorasFiscales::Preparado({"A1"});
  frmQryConfiguracionFiscal fc(fi, true);
  // Each chain is the order in which Enter must move the focus, one control to the next. The last
  // control of a chain gets the focus but no Enter, so no accept button is pressed.
  const std::vector<std::pair<const char*, std::vector<QWidget*>>> cadenas = {
      {"clientes", {c.cmbFiltro(0), c.cmbFiltro(1), c.cmbFiltro(2), c.cmbFiltro(3), c.chk0(), c.bAceptar()}},
      {"ventas", {o.l(0), o.l(1), o.chk(0), o.chk(1), o.cmbFiltrarAmbiente(), o.bAceptar()}},
      {"fiscal", {fc.chk(0), fc.chk(1)}},
  };
  for (const auto& [nombre, cadena] : cadenas) {
    SCOPED_TRACE(nombre);
    QWidget* ventana = cadena.front()->window();
    ventana->show();
    QApplication::setActiveWindow(ventana);
    // QApplication reports a focus widget only for the active window, so the keys must wait until
    // this one is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana));
    for (size_t i = 0; i + 1 < cadena.size(); ++i) {
      cadena[i]->setFocus();
      QTest::keyClick(cadena[i], Qt::Key_Return);
      EXPECT_EQ(QApplication::focusWidget(), cadena[i + 1]) << i;
    }
    ventana->hide();
  }
  // Enter moved the focus without accepting any of the three windows on the way.
  EXPECT_FALSE(c.Aceptar());
  EXPECT_FALSE(o.Aceptar());
  EXPECT_FALSE(fc.Aceptar());
}

TEST_P(DialogosEnMotor, OpcionesDeVentasConAreasYBloqueos) {
  ejecutar("CREATE TABLE Ambientes (idAmbiente VARCHAR(20))");
  ejecutar("INSERT INTO Ambientes VALUES ('SALON'), ('TERRAZA')");
  {
    frmOpcionesListadoVentas f(db_);
    EXPECT_EQ(f.windowTitle(), "Opciones Reporte de Venta");
    EXPECT_EQ(entradas(f.cmbFiltrarAmbiente()), (QStringList{"(Todos)", "SALON", "TERRAZA"}));
    EXPECT_EQ(f.OpcionAgrupar(), 1);
    EXPECT_EQ(f.OpcionOrdenar(), 1);
    EXPECT_EQ(f.OpcionAmbiente(), QString());
    f.cmbFiltrarAmbiente()->setCurrentIndex(2);
    EXPECT_EQ(f.OpcionAmbiente(), "TERRAZA");
    f.Bloquear({true, true, true});
    EXPECT_FALSE(f.l(0)->isEnabled());
    EXPECT_FALSE(f.Label1()->isEnabled());
    EXPECT_FALSE(f.chk(0)->isEnabled());
    EXPECT_FALSE(f.chk(1)->isEnabled());
    // A disabled list can still be moved from code. The answer stays at 4 because the lock decides
    // it, not the chosen row.
    f.l(0)->setCurrentRow(1);
    EXPECT_EQ(f.OpcionAgrupar(), 4);
  }
  alMostrarse<frmOpcionesListadoVentas>([](frmOpcionesListadoVentas& f) {
    f.l(1)->setCurrentRow(2);
    f.chk(1)->setChecked(true);
    f.cmbFiltrarAmbiente()->setCurrentIndex(1);
    QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  });
  OpcionesListadoVentas o;
  // The grouping is locked, so it gives 4; row 2 of the order list gives 3, the second check box
  // is the summary one, and entry 1 of the areas is SALON.
  ASSERT_TRUE(frmOpcionesListadoVentas::Pedir(&db_, false, {true, false, false}, o));
  EXPECT_EQ(o.agrupar, 4);
  EXPECT_EQ(o.ordenar, 3);
  EXPECT_TRUE(o.soloResumen);
  EXPECT_FALSE(o.categoria);
  EXPECT_EQ(o.ambiente, "SALON");

  // Closed by its close box after ticking: a cancel, the ticks ignored.
  for (bool cerrar : {true, false}) {
    SCOPED_TRACE(cerrar);
    alMostrarse<frmOpcionesListadoVentas>([cerrar](frmOpcionesListadoVentas& f) {
      f.chk(0)->setChecked(true);
      f.chk(1)->setChecked(true);
      if (cerrar)
        f.close();
      else
        QTest::mouseClick(f.bCancelar(), Qt::LeftButton);
    });
    OpcionesListadoVentas previas;
    // A value that no answer of the window could give, so the comparison below shows that a cancel
    // leaves the caller's options as they were.
    previas.ambiente = "PREVIA";
    OpcionesListadoVentas r = previas;
    EXPECT_FALSE(frmOpcionesListadoVentas::Pedir(&db_, false, {}, r));
    EXPECT_EQ(r, previas);
  }
}

TEST_P(DialogosEnMotor, OpcionesDeVentasSinAreas) {
  ejecutar("CREATE TABLE Ambientes (idAmbiente VARCHAR(20))");
  frmOpcionesListadoVentas f(db_);
  EXPECT_EQ(entradas(f.cmbFiltrarAmbiente()), (QStringList{"(Todos)"}));
  EXPECT_EQ(f.OpcionAmbiente(), QString());
}

TEST(OpcionesListadoVentasExpreso, SinVentanaDaLasRespuestasIniciales) {
  const int antes = QApplication::topLevelWidgets().size();
  OpcionesListadoVentas o;
  o.ambiente = "PREVIA";
  // No database is needed: no window is made.
  ASSERT_TRUE(frmOpcionesListadoVentas::Pedir(nullptr, true, {false, false, true}, o));
  // The third lock changes none of the initial answers, and the earlier area is cleared; the first
  // lock, tried next, turns the grouping into 4.
  EXPECT_EQ(o, OpcionesListadoVentas::Predeterminadas({}));
  ASSERT_TRUE(frmOpcionesListadoVentas::Pedir(nullptr, true, {true, false, false}, o));
  EXPECT_EQ(o.agrupar, 4);
  EXPECT_EQ(QApplication::topLevelWidgets().size(), antes);
  // Outside an express run a window is needed, and without a database the request is declined.
  EXPECT_FALSE(frmOpcionesListadoVentas::Pedir(nullptr, false, {}, o));
}

// Adds three documents of 5 May 2026 at noon, with serials A1, B2 and none, so a period in May
// lists two printers and one in June lists none.
class FiscalEnMotor : public DialogosEnMotor {
 protected:
  void SetUp() override {
    DialogosEnMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ejecutar("CREATE TABLE Documentos (idDocumento VARCHAR(10), Fecha DATETIME, SerialImpresoraFiscal VARCHAR(20))");
    const clsSQLSyntaxEngine sql(db_.SintaxisSQL());
    const std::pair<const char*, const char*> filas[] = {{"a", "A1"}, {"b", "B2"}, {"c", nullptr}};
    for (const auto& [id, serial] : filas)
      ejecutar(QStringLiteral("INSERT INTO Documentos VALUES (?, %1, ?)")
                   .arg(sql.Fecha(QDateTime(QDate(2026, 5, 5), QTime(12, 0)), true)),
               {id, serial ? QVariant(serial) : QVariant(QMetaType(QMetaType::QString))});
    // Each request gets a new dialog on this fixture's db_. The lambda keeps a pointer to the
    // fixture, which is why the base TearDown uninstalls it.
    DialogoConfiguracionFiscal::InstalarFabrica(
        [this]() -> std::unique_ptr<DialogoConfiguracionFiscal> { return std::make_unique<ConfiguracionFiscalQt>(db_); });
  }
  QString literal(const QString& s) const { return clsSQLSyntaxEngine(db_.SintaxisSQL()).Strg(s); }
};

TEST_P(FiscalEnMotor, LaVentanaMuestraLoPreparadoYDevuelveLoElegido) {
  ConfiguracionFiscalQt d(db_);
  // The last argument says whether the notes box is offered; with false the third check box is
  // hidden and the notes answer stays false.
  ASSERT_TRUE(d.PrepararForm(QDate(2026, 5, 1), QDate(2026, 5, 31), false));
  ASSERT_TRUE(d.TieneImpresorasFiscales());
  alMostrarse<frmQryConfiguracionFiscal>([](frmQryConfiguracionFiscal& f) {
    EXPECT_EQ(f.windowTitle(), "Tipos de Documentos Fiscales");
    EXPECT_TRUE(f.chk(2)->isHidden());
    EXPECT_TRUE(f.chk(0)->isChecked() && f.chk(1)->isChecked());
    ASSERT_EQ(f.lvImpresoras()->topLevelItemCount(), 2);
    EXPECT_EQ(f.lvImpresoras()->headerItem()->text(0), "Serial");
    for (int i = 0; i < 2; ++i) {
      QTreeWidgetItem* it = f.lvImpresoras()->topLevelItem(i);
      EXPECT_EQ(it->checkState(0), Qt::Checked);
      EXPECT_EQ(it->data(0, Qt::UserRole).toString(), QStringLiteral("_%1").arg(i));
      // The printer is found by its text, since its position in the list is not assumed.
      if (it->text(0) == "A1") it->setCheckState(0, Qt::Unchecked);
    }
    f.chk(0)->setChecked(false);
    QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  });
  ASSERT_TRUE(d.Mostrar());
  // With the first box clear and A1 unticked, B2 is the only term left: documents without a serial
  // are out as well.
  EXPECT_EQ(d.CondicionSQL(), " AND (D.SerialImpresoraFiscal = " + literal("B2") + ") ");
  EXPECT_FALSE(d.NotasAlFinal());
}

TEST_P(FiscalEnMotor, NadaIncluidoAlAceptarVuelveAMarcarLaPrimeraCasilla) {
  using Mano = std::function<void(frmQryConfiguracionFiscal&)>;
  const std::pair<const char*, Mano> casos[] = {
      {"ambas casillas vacías",
       [](frmQryConfiguracionFiscal& f) {
         f.chk(0)->setChecked(false);
         f.chk(1)->setChecked(false);
       }},
      {"solo la segunda y ningún serial",
       [](frmQryConfiguracionFiscal& f) {
         f.chk(0)->setChecked(false);
         for (int i = 0; i < f.lvImpresoras()->topLevelItemCount(); ++i)
           f.lvImpresoras()->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
       }},
  };
  for (const auto& [nombre, mano] : casos) {
    SCOPED_TRACE(nombre);
    ConfiguracionFiscalQt d(db_);
    ASSERT_TRUE(d.PrepararForm(QDate(2026, 5, 1), QDate(2026, 5, 31), true));
    // The case's hand leaves nothing selected, then the notes box is ticked, to show that
    // correcting the first box does not disturb the other answers.
    alMostrarse<frmQryConfiguracionFiscal>([mano](frmQryConfiguracionFiscal& f) {
      mano(f);
      f.chk(2)->setChecked(true);
      QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
      // The window still exists here, since the blocked call returns only after this function
      // ends. The same click ticks the box again and accepts.
      EXPECT_TRUE(f.chk(0)->isChecked());
    });
    ASSERT_TRUE(d.Mostrar());
    EXPECT_EQ(d.CondicionSQL(), " AND (D.SerialImpresoraFiscal IS NULL) ");
    EXPECT_TRUE(d.NotasAlFinal());
  }
}

TEST_P(FiscalEnMotor, CanceladoOCerradoEsUnaCancelacion) {
  for (bool cerrar : {true, false}) {
    SCOPED_TRACE(cerrar);
    alMostrarse<frmQryConfiguracionFiscal>([cerrar](frmQryConfiguracionFiscal& f) {
      f.chk(0)->setChecked(false);
      if (cerrar)
        f.close();
      else
        QTest::mouseClick(f.bCancelar(), Qt::LeftButton);
    });
    QString condicion = "previa";
    bool notas = true;
    EXPECT_FALSE(AyudasDialogosReporte::FiltroImpresoraFiscal(QDate(2026, 5, 1), QDate(2026, 5, 31), condicion, notas,
                                                              true, false));
    // Unlike the client filter, a cancel here empties the caller's condition instead of keeping
    // the earlier one.
    EXPECT_EQ(condicion, QString());
  }
}

TEST_P(FiscalEnMotor, ExpresoTomaLoPreparadoSinVentana) {
  const int antes = QApplication::topLevelWidgets().size();
  QString condicion;
  bool notas = true;
  ASSERT_TRUE(AyudasDialogosReporte::FiltroImpresoraFiscal(QDate(2026, 5, 1), QDate(2026, 5, 31), condicion, notas,
                                                           true, true));
  EXPECT_EQ(QApplication::topLevelWidgets().size(), antes);
  EXPECT_FALSE(notas);
  // The order of the two serials is not assumed: the start of the text is compared, then each
  // serial is looked for on its own.
  EXPECT_TRUE(condicion.startsWith(" AND (D.SerialImpresoraFiscal IS NULL OR D.SerialImpresoraFiscal = "));
  EXPECT_TRUE(condicion.contains("= " + literal("A1")) && condicion.contains("= " + literal("B2")));
  // Another period used no printer: documents without one alone.
  ASSERT_TRUE(AyudasDialogosReporte::FiltroImpresoraFiscal(QDate(2026, 6, 1), QDate(2026, 6, 30), condicion, notas,
                                                           false, true));
  // The same string is passed again, so this also shows that the earlier condition is replaced and
  // not added to.
  EXPECT_EQ(condicion, " AND (D.SerialImpresoraFiscal IS NULL) ");
}

VELMORA_EN_CADA_MOTOR(DialogosEnMotor);
VELMORA_EN_CADA_MOTOR(FiscalEnMotor);

}  // namespace
