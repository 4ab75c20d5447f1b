// The monthly commissions card: right after opening "Generar" tells that
// the sellers' commissions are not computed; the month offered is the one
// before the server's (December of last year in January); a month already
// stored is replaced only after the user agreed, asked with no transaction
// open; the list shows every company's runs newest first; Delete and Emit
// act on the entry selected, and without one tell the user to select one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <vector>

#include "PruebaMensual.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosBusquedaFichas.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "nucleo/Core.h"
#include "personal/ui/frmCalculosComisiones.h"

namespace {

// Stands in for the installation's security service. It grants a permission only while permitido
// is true and the number asked is the card's own kPermiso, so a card that asked for another
// permission would fail PermisoOK in abrir().
class SeguridadMensual : public ServiciosSeguridad {
 public:
  bool permitido = true;
  // The server's clock for the card. With 20 November 2026 the month offered is October 2026; a
  // test that needs another day changes this before it opens the card or clicks.
  QDateTime ahora = QDateTime(QDate(2026, 11, 20), QTime(10, 0));
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return permitido && permiso == frmCalculosComisiones::kPermiso;
  }
  QDateTime FechaHoraServidor(bool) override { return ahora; }
};

class ReportesDePrueba : public IServicioReportes {
 public:
  // Starts as not available, so a test that expects a report must switch it on first.
  bool disponible = false;
  // Reports asked for, in order. Nothing is printed; the tests read the number, title and
  // parameters from here.
  std::vector<Solicitud> pedidas;
  bool Disponible() const override { return disponible; }
  bool Reporte(const Solicitud& s) override {
    pedidas.push_back(s);
    return true;
  }
};

class PersonalElegido : public ServiciosBusquedaFichas {
 public:
  QString respuesta;
  bool cancelar = false;
  std::vector<PeticionElemento> pedidas;
  // Records the request before answering and fills codigo even when cancelar is set, so a caller
  // has to obey the returned value and not the code it finds.
  bool FormPedirElemento(const PeticionElemento& p, QString& codigo) override {
    pedidas.push_back(p);
    codigo = respuesta;
    return !cancelar;
  }
};

// Each question also notes whether the station had a transaction open.
class MensajesConTransaccion : public MensajesGuionados {
 public:
  // Stays null until SetUp points it at the station's database; a question asked before that is
  // noted as -1, which cannot be mistaken for the level 0 of "no transaction open".
  clsDB* db = nullptr;
  std::vector<int> niveles;
  // The level is read before the scripted answer is given, so it is the one in force while the
  // user would be looking at the question.
  int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
    niveles.push_back(db ? db->NivelTransaccion() : -1);
    return MensajesGuionados::MsgBox(texto, estilo, titulo);
  }
};

class FichaCalculos : public PruebaMensual {
 protected:
  // The services are lent before any card is built, since abrir() already asks for the permission.
  // When the base fixture skips or fails the database may not be usable, so the rest of the
  // preparation is left out.
  void SetUp() override {
    PruebaMensual::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    PrestarServicio<IServicioReportes>(&reportes_);
    PrestarServicio<ServiciosBusquedaFichas>(&personal_);
    Core::EstablecerAplicacion(&estacion_, nullptr);
    // The expected lists show this user in their fourth column.
    UsuarioActual::establecer(QStringLiteral("ANA"));
    preguntas_.db = &estacion_;
  }
  // Undoes SetUp in reverse, with the base fixture last. GoogleTest calls TearDown even after a
  // skipped SetUp, so these calls also run when nothing was lent. The services lent are members of
  // this fixture and must be withdrawn before it is destroyed.
  void TearDown() override {
    UsuarioActual::establecer(QString());
    Core::EstablecerAplicacion(nullptr, nullptr);
    RegistroServicios::Retirar<ServiciosBusquedaFichas>();
    RegistroServicios::Retirar<IServicioReportes>();
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaMensual::TearDown();
  }
  // Opens the card for company C1 in the order permission, filling, showing. It waits until the
  // window is active because the focus and key checks depend on that. EXPECT is used instead of
  // ASSERT, which cannot leave a function that returns a value.
  std::unique_ptr<frmCalculosComisiones> abrir() {
    auto f = std::make_unique<frmCalculosComisiones>(&estacion_, QStringLiteral("C1"));
    EXPECT_TRUE(f->PermisoOK());
    EXPECT_TRUE(f->LlenarCodigo());
    f->show();
    f->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    return f;
  }
  // Takes the month as 1 to 12 while the combo counts from 0: October, 10, becomes index 9. The
  // year is chosen by its text, so it does not depend on where the list of years begins.
  void elegirMes(frmCalculosComisiones& f, int mes, int anno) {
    f.cmb(frmCalculosComisiones::cmbMes)->setCurrentIndex(mes - 1);
    f.cmb(frmCalculosComisiones::cmbAnno)->setCurrentText(QString::number(anno));
  }
  // One string for each row, the first four columns joined by "|", as in "2026|octubre|COMISION
  // A|ANA". The date of the run is left out and is checked separately through cFecha.
  QStringList lista(const frmCalculosComisiones& f) const {
    QStringList r;
    for (int i = 0; i < f.lvComisiones()->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* it = f.lvComisiones()->topLevelItem(i);
      QStringList c;
      for (int k = 0; k < 4; ++k) c << it->text(k);
      r << c.join(u'|');
    }
    return r;
  }
  // Texts shown since the last limpiar(), in order. The tests call limpiar() before an action so
  // that they compare just what that action said.
  QStringList textos() const {
    QStringList r;
    for (const auto& p : preguntas_.preguntas()) r << p.texto;
    return r;
  }

  MensajesConTransaccion preguntas_;
  SeguridadMensual seguridad_;
  ReportesDePrueba reportes_;
  PersonalElegido personal_;
};

// The same sale serves both halves: with sellers chosen nothing may be stored, and with customers
// chosen the same button computes it. This shows that the refusal comes from the beneficiary and
// not from missing data.
TEST_P(FichaCalculos, AlAbrirGenerarDiceQueLaCombinacionNoEstaImplementada) {
  venta(1, "C1", "CLI-A", "2026-10-05 12:00:00", {"IT1:200:0"});
  auto f = abrir();
  EXPECT_EQ(f->cmb(frmCalculosComisiones::cmbBeneficiario)->currentText(), QStringLiteral("Vendedor"));
  EXPECT_EQ(f->cmb(frmCalculosComisiones::cmbSobre)->currentText(), QStringLiteral("Monto Venta Items Tag"));
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Calcular Comisiones"));
  // Holds only because abrir() waited for the window to be active; without an active window
  // focusWidget() would be null.
  EXPECT_EQ(QApplication::focusWidget(), f->bCancelar());
  QTest::mouseClick(f->bGenerar(), Qt::LeftButton);
  ASSERT_EQ(textos(), QStringList{frmCalculosComisiones::kNoImplementado});
  // The mask keeps the icon bits of the style, so the buttons and the default button do not
  // influence the comparison.
  EXPECT_EQ(preguntas_.ultima().estilo & 0x70, vb::Exclamation);
  EXPECT_EQ(cuantos(), 0);
  // Customers are computed.
  f->cmb(frmCalculosComisiones::cmbBeneficiario)->setCurrentIndex(2);
  elegirMes(*f, 10, 2026);
  preguntas_.limpiar();
  QTest::mouseClick(f->bGenerar(), Qt::LeftButton);
  EXPECT_EQ(textos(), QStringList{QStringLiteral("Comisiones Calculadas con éxito")});
  // One customer with one sale gives two rows, because the item sold earns two concepts, COMISION
  // A and COMISION B.
  EXPECT_EQ(cuantos(), 2);
  EXPECT_EQ(lista(*f), (QStringList{QStringLiteral("2026|octubre|COMISION A|ANA"),
                                    QStringLiteral("2026|octubre|COMISION B|ANA")}));
}

// Covers the change of year: on 10 January 2027 the card must offer December 2026, which is not
// the current year, while on 20 November 2026 the year stays the same.
TEST_P(FichaCalculos, EnEneroOfreceDiciembreDelAnnoAnterior) {
  struct Caso {
    QDate hoy;
    const char* mes;
    const char* anno;
  };
  for (const Caso& c : {Caso{QDate(2027, 1, 10), "diciembre", "2026"}, Caso{QDate(2026, 11, 20), "octubre", "2026"}}) {
    SCOPED_TRACE(c.hoy.toString(Qt::ISODate).toStdString());
    // The clock is set before abrir(), as the month and year offered are settled by the time the
    // card is shown.
    seguridad_.ahora = QDateTime(c.hoy, QTime(9, 0));
    auto f = abrir();
    EXPECT_EQ(f->cmb(frmCalculosComisiones::cmbMes)->currentText(), QLatin1String(c.mes));
    EXPECT_EQ(f->cmb(frmCalculosComisiones::cmbAnno)->currentText(), QLatin1String(c.anno));
    QComboBox* annos = f->cmb(frmCalculosComisiones::cmbAnno);
    // Eleven years, from ten before the server's to the server's own: 2017 to 2027 in the first
    // case, 2016 to 2026 in the second. December 2026 is therefore the last but one entry in
    // January 2027.
    ASSERT_EQ(annos->count(), 11);
    EXPECT_EQ(annos->itemText(0), QString::number(c.hoy.year() - 10));
    EXPECT_EQ(annos->itemText(10), QString::number(c.hoy.year()));
    EXPECT_EQ(f->cmb(frmCalculosComisiones::cmbMes)->count(), 12);
  }
}

// Goes through one month four times: first run, refused replacement, accepted replacement, and
// replacement with no sales left. Each step relies on the rows the previous one left.
TEST_P(FichaCalculos, RegenerarPreguntaAntesDeAbrirLaTransaccionYReemplaza) {
  venta(1, "C1", "CLI-A", "2026-10-05 12:00:00", {"IT1:200:0"});
  auto f = abrir();
  f->cmb(frmCalculosComisiones::cmbBeneficiario)->setCurrentIndex(2);
  elegirMes(*f, 10, 2026);
  QTest::mouseClick(f->bGenerar(), Qt::LeftButton);
  ASSERT_EQ(cuantos(), 2);
  // Doubles the sale behind the stored run, so old and new rows can be told apart: 200 gives 10
  // and 20, and 400 must give 20 and 40.
  sql("UPDATE MovimientoInventario_A SET PrecioTotalNeto = 400 WHERE idVenta = 1");

  // No keeps the stored month.
  preguntas_.limpiar();
  // limpiar() belongs to the base class and does not touch niveles. It is emptied once here and
  // not again, so that it gathers the levels of the next two runs.
  preguntas_.niveles.clear();
  // Moves the clock one day on, so rows of the new run carry a later FechaGeneracion than those of
  // the first.
  seguridad_.ahora = QDateTime(QDate(2026, 11, 21), QTime(11, 0));
  // The answer has to be queued before the click, because the question is asked and answered
  // inside it.
  preguntas_.responder(vb::No);
  QTest::mouseClick(f->bGenerar(), Qt::LeftButton);
  ASSERT_EQ(textos(), QStringList{frmCalculosComisiones::kSobreescribir});
  // The whole style is compared: No is the default button, so a hasty Enter keeps the stored
  // month.
  EXPECT_EQ(preguntas_.ultima().estilo, vb::YesNo | vb::Exclamation | vb::DefaultButton2);
  // The amounts are still those of 200 although the sale now says 400, which proves that nothing
  // was recomputed or deleted after No.
  EXPECT_EQ(calculos(), (QStringList{QStringLiteral("C1|2026|10|CLI-A|COMISION A|200|10"),
                                     QStringLiteral("C1|2026|10|CLI-A|COMISION B|200|20")}));

  // Yes replaces it with the new run.
  preguntas_.limpiar();
  preguntas_.responder(vb::Yes);
  QTest::mouseClick(f->bGenerar(), Qt::LeftButton);
  EXPECT_EQ(textos(), (QStringList{frmCalculosComisiones::kSobreescribir,
                                   QStringLiteral("Comisiones Calculadas con éxito")}));
  EXPECT_EQ(calculos(), (QStringList{QStringLiteral("C1|2026|10|CLI-A|COMISION A|400|20"),
                                     QStringLiteral("C1|2026|10|CLI-A|COMISION B|400|40")}));
  // Rows left from the first run would be dated 20 November and be counted here.
  EXPECT_EQ(cuantos(QStringLiteral("FechaGeneracion < '2026-11-21'")), 0);
  // Three messages: the question answered No, the question answered Yes and the notice of success.
  // Level 0 in each means no locks were held in the database while the user was deciding or
  // reading.
  EXPECT_EQ(preguntas_.niveles, (std::vector<int>{0, 0, 0}));

  // Yes when no sale is left empties the month and says so.
  sql("UPDATE Ventas SET VentaRealizada = 0");
  preguntas_.limpiar();
  preguntas_.responder(vb::Yes);
  QTest::mouseClick(f->bGenerar(), Qt::LeftButton);
  EXPECT_EQ(textos(),
            (QStringList{frmCalculosComisiones::kSobreescribir, QStringLiteral("No se encontraron movimientos")}));
  EXPECT_EQ(cuantos(), 0);
  EXPECT_EQ(f->lvComisiones()->topLevelItemCount(), 0);
}

// Checks the list and the deletion with runs of two companies, to show that the list is not
// restricted to the company the card was opened for and that a deletion touches only the run
// selected.
TEST_P(FichaCalculos, LaListaYEliminarActuanSobreLoListado) {
  venta(1, "C1", "CLI-A", "2026-10-05 12:00:00", {"IT1:200:0"});
  venta(2, "C2", "CLI-A", "2026-09-05 12:00:00", {"IT2:100:0"});
  venta(3, "C1", "CLI-B", "2025-12-05 12:00:00", {"IT2:100:0"});
  {
    // The runs are stored as September 2026, December 2025, October 2026, so the expected order,
    // newest first, cannot come from the order of insertion. IT1 earns two concepts and IT2 one,
    // which makes 2 + 1 + 1 = 4 rows.
    CalculoComisionesMensuales c(estacion_);
    qint32 n = 0;
    ASSERT_EQ(c.Generar(mes("C2", 2026, 9), false, n), CalculoComisionesMensuales::Resultado::Hecho);
    ASSERT_EQ(c.Generar(mes("C1", 2025, 12), false, n), CalculoComisionesMensuales::Resultado::Hecho);
    ASSERT_EQ(c.Generar(mes("C1", 2026, 10), false, n), CalculoComisionesMensuales::Resultado::Hecho);
  }
  auto f = abrir();
  // Opened on sellers: no runs of theirs.
  EXPECT_EQ(f->lvComisiones()->topLevelItemCount(), 0);
  // Changing the beneficiary reloads the list with no further click; index 2 is customers.
  f->cmb(frmCalculosComisiones::cmbBeneficiario)->setCurrentIndex(2);
  const QStringList todas{QStringLiteral("2026|octubre|COMISION A|ANA"), QStringLiteral("2026|octubre|COMISION B|ANA"),
                          QStringLiteral("2026|septiembre|COMISION A|ANA"),
                          QStringLiteral("2025|diciembre|COMISION A|ANA")};
  EXPECT_EQ(lista(*f), todas);
  EXPECT_EQ(f->lvComisiones()->topLevelItem(0)->text(frmCalculosComisiones::cFecha),
            QStringLiteral("02-dic-26 09:30"));

  // Without a selection.
  preguntas_.limpiar();
  QTest::mouseClick(f->bElim(), Qt::LeftButton);
  EXPECT_EQ(textos(), QStringList{QStringLiteral("Seleccione primero un elemento de la lista")});
  EXPECT_EQ(cuantos(), 4);

  // C2's September run: No keeps it, Yes deletes its rows only.
  f->lvComisiones()->setCurrentItem(f->lvComisiones()->topLevelItem(2));
  preguntas_.limpiar();
  preguntas_.responder(vb::No);
  QTest::mouseClick(f->bElim(), Qt::LeftButton);
  EXPECT_EQ(textos(), QStringList{QStringLiteral("¿Seguro desea eliminar este elemento?")});
  EXPECT_EQ(cuantos(), 4);
  preguntas_.limpiar();
  preguntas_.responder(vb::Yes);
  f->lvComisiones()->setFocus();
  // The Delete key must ask the same question as the button and not delete directly.
  QTest::keyClick(f->lvComisiones(), Qt::Key_Delete);
  EXPECT_EQ(textos(), QStringList{QStringLiteral("¿Seguro desea eliminar este elemento?")});
  EXPECT_EQ(cuantos(QStringLiteral("idCompania = 'C2'")), 0);
  // Four rows less the one of C2. Together with the line above it shows that both runs of C1 were
  // left alone.
  EXPECT_EQ(cuantos(), 3);
  EXPECT_EQ(lista(*f), (QStringList{todas[0], todas[1], todas[3]}));

  // Without the right to delete.
  f->PermitirEliminar(false);
  // An entry is selected first, so the message expected is the one about the missing right and not
  // the one that asks for a selection. No answer is queued since no question should come.
  f->lvComisiones()->setCurrentItem(f->lvComisiones()->topLevelItem(0));
  preguntas_.limpiar();
  QTest::mouseClick(f->bElim(), Qt::LeftButton);
  EXPECT_EQ(textos(), QStringList{QStringLiteral("No se permite eliminar")});
  EXPECT_EQ(preguntas_.ultima().titulo, f->windowTitle());
  EXPECT_EQ(cuantos(), 3);
}

// Follows Emit through its conditions in order: a selected entry, an available report engine, a
// person chosen, and rows that still exist. Failing one of them must stop the report.
TEST_P(FichaCalculos, EmitirPideElPersonalYPasaElCalculoListado) {
  venta(1, "C1", "CLI-A", "2026-10-05 12:00:00", {"IT1:200:0"});
  {
    CalculoComisionesMensuales c(estacion_);
    qint32 n = 0;
    ASSERT_EQ(c.Generar(mes("C1", 2026, 10), false, n), CalculoComisionesMensuales::Resultado::Hecho);
  }
  auto f = abrir();
  f->cmb(frmCalculosComisiones::cmbBeneficiario)->setCurrentIndex(2);
  ASSERT_EQ(f->lvComisiones()->topLevelItemCount(), 2);

  preguntas_.limpiar();
  QTest::mouseClick(f->bEmitir(), Qt::LeftButton);
  EXPECT_EQ(textos(), QStringList{QStringLiteral("Seleccione primero un elemento de la lista")});

  // Until the report engine is installed the user is told so.
  f->lvComisiones()->setCurrentItem(f->lvComisiones()->topLevelItem(1));
  preguntas_.limpiar();
  QTest::mouseClick(f->bEmitir(), Qt::LeftButton);
  EXPECT_EQ(textos(), QStringList{QStringLiteral("La impresión de reportes no está disponible en esta instalación.")});
  // The staff picker is not asked either in this case or without a selection: the count of 1
  // asserted after the next click would otherwise be higher.
  EXPECT_TRUE(reportes_.pedidas.empty());

  reportes_.disponible = true;
  preguntas_.limpiar();
  // Cancelling the picker must end the emission without a report and without a message.
  personal_.cancelar = true;
  QTest::mouseClick(f->bEmitir(), Qt::LeftButton);
  ASSERT_EQ(personal_.pedidas.size(), 1u);
  EXPECT_EQ(personal_.pedidas[0].campoClave, QStringLiteral("idPersonal"));
  EXPECT_EQ(personal_.pedidas[0].titulo, QStringLiteral("Personal"));
  EXPECT_TRUE(reportes_.pedidas.empty());

  personal_.cancelar = false;
  personal_.respuesta = QStringLiteral("DEF");
  // visualItemRect gives viewport coordinates, which is why the mouse events are sent to the
  // viewport and not to the list itself.
  const QPoint punto = f->lvComisiones()->visualItemRect(f->lvComisiones()->topLevelItem(1)).center();
  QTest::mouseClick(f->lvComisiones()->viewport(), Qt::LeftButton, {}, punto);
  QTest::mouseDClick(f->lvComisiones()->viewport(), Qt::LeftButton, {}, punto);
  // The second request comes from the double click; the cancelled attempt made the first, and the
  // single click must add none.
  ASSERT_EQ(personal_.pedidas.size(), 2u) << punto.x() << "," << punto.y();
  ASSERT_EQ(reportes_.pedidas.size(), 1u);
  // A reference into the vector, which another request could invalidate; it is read in full before
  // the next click on Emit.
  const IServicioReportes::Solicitud& s = reportes_.pedidas[0];
  EXPECT_EQ(s.Numero, 27);
  EXPECT_EQ(s.Titulo, QStringLiteral("Listado detallado de Comisiones"));
  const ParametrosReporte& p = s.Parametros;
  EXPECT_EQ(p.LeerCodigo(QStringLiteral("idCompania")), QStringLiteral("C1"));
  EXPECT_EQ(p.LeerCodigo(QStringLiteral("Concepto")), QStringLiteral("COMISION B"));
  EXPECT_EQ(p.LeerCodigo(QStringLiteral("idPersonal")), QStringLiteral("DEF"));
  EXPECT_EQ(p.LeerEntero(QStringLiteral("TipoBeneficiario")), 2);
  // The default of -1 tells a missing parameter from a real 0, the first entry of the combo.
  EXPECT_EQ(p.LeerEntero(QStringLiteral("Sobre"), -1), 0);
  EXPECT_EQ(p.LeerEntero(QStringLiteral("Anno")), 2026);
  EXPECT_EQ(p.LeerEntero(QStringLiteral("Mes")), 10);
  EXPECT_TRUE(textos().isEmpty());

  // Rows another station deleted after the list was read print nothing.
  sql("DELETE FROM CalculosDeComisionesMensuales WHERE Concepto = 'COMISION B'");
  QTest::mouseClick(f->bEmitir(), Qt::LeftButton);
  // The picker is asked a third time but the reports stay at one, so the check that the rows still
  // exist stops the emission after the person was chosen.
  EXPECT_EQ(personal_.pedidas.size(), 3u);
  EXPECT_EQ(reportes_.pedidas.size(), 1u);
}

VELMORA_EN_CADA_MOTOR(FichaCalculos);

}  // namespace
