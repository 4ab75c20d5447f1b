// The numbering card as a user works it, on each engine: the right decides
// whether it opens, another series shows its own row, what is typed with
// thousands separators is saved as its number, and a row changed elsewhere
// after it was shown is not overwritten.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "EsquemaDePrueba.h"
#include "EstacionEnHilo.h"
#include "MensajesGuionados.h"
#include "SeguridadGrabada.h"
#include "clsRecordset.h"
#include "fichas/TextosFichas.h"
#include "numeracion/ui/frmCambioCorrelativo.h"
#include "ui/CamposFormulario.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "fichas/ui/AperturaFichas.h"
#include "ServiciosIdentidadFiscal.h"
#include "correlativos/IPedirCorrelativo.h"
#include "fichas/FabricaFichas.h"
#include "identity/FabricaIdentidadFiscal.h"
#include "nucleo/Core.h"
#include "ui/RegistroFiscal.h"

namespace {

// The tests work on document kind 0 with two series: B, inserted here, and DEF, which the tests
// expect with number 1. Both belong to the same company and shop, so a save that picked its row by
// kind alone would show up in the other series.
class CambioCorrelativoUI : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function, so it has to be
    // looked at before using the database.
    if (IsSkipped() || HasFatalFailure()) return;
    seguridad.concedidos = {frmCambioCorrelativo::kPermiso};
    ASSERT_TRUE(db_.EjecutarSQL(
        QStringLiteral("INSERT INTO Correlativo (idDocumento, idCompania, idSedeCompania, Serie, Correlativo, Manual, "
                       "DescripcionDocumento, ResolucionActiva, ResolucionNumero, ResolucionDesde, ResolucionHasta) "
                       "VALUES (0, 'DEF', 'DEF', 'B', 500, 1, 'Factura', 1, 'RES-9', 1, 900)")));
    // The balloon that marks a wrong box is replaced by a list of the boxes it was meant for.
    // Tests can then ask which box was refused without anything on screen.
    CamposFormulario::establecerGlobo(
        [this](QWidget* caja, const QString&, const QString&, int) { globos.push_back(caja); });
  }
  void TearDown() override {
    // The handler holds a pointer to this fixture and is kept outside it, so it must be taken away
    // before the fixture is destroyed.
    CamposFormulario::establecerGlobo({});
    PruebaConEsquema::TearDown();
  }
  std::unique_ptr<frmCambioCorrelativo> abrir(const char* id = "0") {
    auto f = std::make_unique<frmCambioCorrelativo>(&db_, QStringLiteral("DEF"), QStringLiteral("DEF"));
    ArgumentosLlenarForm a;
    a.id = QString::fromLatin1(id);
    a.AvisarError = false;
    // The outcome of the fill is left in a member because the function returns the form itself.
    // Opening a second card overwrites it.
    llenado = f->Local_LlenarForm(a);
    return f;
  }
  static void elegirSerie(frmCambioCorrelativo& f, const char* serie) {
    // A series not in the list gives index -1, which leaves the box with nothing chosen.
    f.cmbSerie()->setCurrentIndex(f.cmbSerie()->findText(QString::fromLatin1(serie)));
  }
  // Reads the number from the table, so a test compares what was saved and not what the form
  // shows.
  qint32 correlativo(const char* serie) {
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRsParam(rs,
                                 QStringLiteral("SELECT Correlativo FROM Correlativo WHERE idDocumento = 0 AND "
                                                "idCompania = 'DEF' AND Serie = ?"),
                                 {QString::fromLatin1(serie)}));
    return rs.Entero(QStringLiteral("Correlativo"));
  }
  SeguridadGrabada seguridad;
  MensajesGuionados mensajes;
  std::vector<QWidget*> globos;
  bool llenado = false;
};

TEST_P(CambioCorrelativoUI, SinElPermisoNoSeAbreNiGuarda) {
  seguridad.concedidos.clear();
  auto f = abrir();
  EXPECT_FALSE(f->PermisoOK());
  EXPECT_FALSE(f->PermitirEdicion());
  EXPECT_FALSE(f->PermitirAgregar());
  f->txtCorrelativo()->setText(QStringLiteral("99"));
  // The slot is called directly, so the save itself has to refuse and not just a disabled button.
  // The typed 99 must not reach the DEF row.
  f->bGuardar_Click();
  EXPECT_EQ(correlativo("DEF"), 1);
}

TEST_P(CambioCorrelativoUI, OtraSerieMuestraSuFilaYSeGuardaSobreElla) {
  auto f = abrir();
  ASSERT_TRUE(llenado);
  // The right that edits the numbering adds its series too.
  EXPECT_TRUE(f->PermitirAgregar());
  elegirSerie(*f, "B");
  EXPECT_EQ(f->txtCorrelativo()->text(), QStringLiteral("500"));
  EXPECT_TRUE(f->chkManual()->isChecked());
  // The frame with the resolution's data follows the row: shown for B, whose resolution is active,
  // and hidden again for DEF.
  EXPECT_FALSE(f->pbDian()->isHidden());
  EXPECT_EQ(f->txtResolucion()->text(), QStringLiteral("RES-9"));
  elegirSerie(*f, "DEF");
  EXPECT_EQ(f->txtCorrelativo()->text(), QStringLiteral("1"));
  EXPECT_FALSE(f->chkManual()->isChecked());
  EXPECT_TRUE(f->pbDian()->isHidden());
  // Going to DEF and back checks that each change of series loads its row anew, before a save is
  // made on B.
  elegirSerie(*f, "B");
  // The dot groups thousands, so this is saved as 1234. Read as a decimal point it would give 1.
  f->txtCorrelativo()->setText(QStringLiteral("1.234"));
  f->show();
  QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(correlativo("B"), 1234);
  // The save is bound to the chosen series: DEF keeps its number.
  EXPECT_EQ(correlativo("DEF"), 1);
}

// The row chosen in the list (its kind and series) is the row shown; a
// series the kind no longer has shows the first one.
TEST_P(CambioCorrelativoUI, LaSerieElegidaEnLaListaEsLaQueSeMuestra) {
  // The series asked for is matched without regard to case, so b finds B. Z does not exist and
  // must fall back to the first entry rather than fail the load.
  for (const char* pedida : {"B", "b", "Z"}) {
    SCOPED_TRACE(pedida);
    auto f = std::make_unique<frmCambioCorrelativo>(&db_, QStringLiteral("DEF"), QStringLiteral("DEF"));
    // The series is given before the card is filled, because the fill is what chooses the row to
    // show.
    f->local_InfoAdicional(QString::fromLatin1(pedida));
    ArgumentosLlenarForm a;
    a.id = QStringLiteral("0");
    ASSERT_TRUE(f->Local_LlenarForm(a));
    if (QLatin1String(pedida) == QLatin1String("Z")) {
      EXPECT_EQ(f->cmbSerie()->currentIndex(), 0);
      continue;
    }
    EXPECT_EQ(f->cmbSerie()->currentText(), QStringLiteral("B"));
    EXPECT_EQ(f->txtCorrelativo()->text(), QStringLiteral("500"));
  }
}

TEST_P(CambioCorrelativoUI, UnNumeroQueNoLoEsSeQuedaEnSuCaja) {
  struct Caso {
    const char* texto;
    int caja;  // 0 next number, 1 and 2 the resolution's range
  };
  // The bad texts cover letters, nothing at all, a sign, one past the 32-bit limit, and 1.23,
  // whose dot is not followed by the three digits of a thousands group.
  for (const Caso& k :
       {Caso{"12a", 0}, Caso{"", 0}, Caso{"-4", 0}, Caso{"2147483648", 0}, Caso{"1.23", 1}, Caso{"x", 2}}) {
    SCOPED_TRACE(k.texto);
    // The list is emptied on each pass so that the check for one balloon counts only this save's.
    globos.clear();
    auto f = abrir();
    elegirSerie(*f, "B");
    // Cases 1 and 2 stand for boxes 0 and 1 of the range, hence the subtraction.
    QLineEdit* caja = k.caja == 0 ? f->txtCorrelativo() : f->txtResolucionDesde(k.caja - 1);
    caja->setText(QString::fromLatin1(k.texto));
    EXPECT_FALSE(f->Local_GuardarRegistro());
    ASSERT_EQ(globos.size(), 1u);
    EXPECT_EQ(globos[0], caja);
    // One bad box stops the whole save, so the number is unchanged even when the fault is in the
    // resolution's range.
    EXPECT_EQ(correlativo("B"), 500);
  }
}

TEST_P(CambioCorrelativoUI, UnaFilaCambiadaEnOtraEstacionNoSePisaYSeVuelveAMostrar) {
  auto f = abrir();
  elegirSerie(*f, "B");
  // The change is made through a connection of its own after the card has read 500, as another
  // station would do it.
  EnConexionPropia(base(), [](clsDB& otra) {
    ASSERT_TRUE(otra.EjecutarSQL(QStringLiteral("UPDATE Correlativo SET Correlativo = 501 WHERE Serie = 'B'")));
  });
  f->txtCorrelativo()->setText(QStringLiteral("10"));
  mensajes.responder(vb::OK);
  // The row no longer matches what was shown, so the typed 10 is refused. Writing it would
  // silently undo the other station's 501 and could give out numbers again.
  EXPECT_FALSE(f->Local_GuardarRegistro());
  ASSERT_FALSE(mensajes.preguntas().empty());
  EXPECT_EQ(mensajes.ultima().texto, TextosFichas::texto(frmCambioCorrelativo::kCambiadoPorOtro));
  EXPECT_EQ(correlativo("B"), 501);
  // After the refusal the form shows the current row, and the typed 10 is gone. That fresh copy is
  // what the next save is compared with.
  EXPECT_EQ(f->txtCorrelativo()->text(), QStringLiteral("501"));
  // What is shown now saves.
  f->txtCorrelativo()->setText(QStringLiteral("600"));
  EXPECT_TRUE(f->Local_GuardarRegistro());
  EXPECT_EQ(correlativo("B"), 600);
  f->txtCorrelativo()->setText(QStringLiteral("601"));
  // A second save on the same open card works only if the first one brought the form's copy of the
  // row up to date. Otherwise the form would take its own 600 for somebody else's change.
  EXPECT_TRUE(f->Local_GuardarRegistro());
  EXPECT_EQ(correlativo("B"), 601);
}

TEST_P(CambioCorrelativoUI, ActivarLaResolucionDeUnaFilaSinEllaGuardaLaFechaDelServidor) {
  auto f = abrir();
  elegirSerie(*f, "DEF");
  EXPECT_TRUE(f->pbDian()->isHidden());
  // The row has no resolution yet, so ticking the box shows the frame with starting values: no
  // number, a range of zeros, and the date of the security service rather than the machine's.
  f->chkResolucion()->setChecked(true);
  EXPECT_FALSE(f->pbDian()->isHidden());
  EXPECT_TRUE(f->txtResolucion()->text().isEmpty());
  EXPECT_EQ(f->txtResolucionDesde(0)->text(), QStringLiteral("0"));
  EXPECT_EQ(f->txtResolucionDesde(1)->text(), QStringLiteral("0"));
  EXPECT_EQ(f->dtFecha()->date(), seguridad.ahora.date());
  ASSERT_TRUE(f->Local_GuardarRegistro());
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT ResolucionActiva, ResolucionFecha, ResolucionNumero, "
                                             "ResolucionDesde FROM Correlativo WHERE idDocumento = 0 AND "
                                             "idCompania = 'DEF' AND Serie = 'DEF'")));
  EXPECT_TRUE(rs.Logico(QStringLiteral("ResolucionActiva")));
  // Only the day is kept: the stored value is that date at midnight, whatever the hour of the
  // service's clock.
  EXPECT_EQ(rs.FechaHora(QStringLiteral("ResolucionFecha")), QDateTime(seguridad.ahora.date(), QTime(0, 0)));
  // An empty resolution number is saved as null and not as empty text, while the untouched range
  // is saved as zero.
  EXPECT_TRUE(rs.Valor(QStringLiteral("ResolucionNumero")).isNull());
  EXPECT_EQ(rs.Entero(QStringLiteral("ResolucionDesde")), 0);
}

TEST_P(CambioCorrelativoUI, EnterAvanzaSoloConUnNumeroValido) {
  auto f = abrir();
  elegirSerie(*f, "B");
  f->show();
  // Qt reports a focus widget only for the active window, so without this the focus checks below
  // would not mean anything.
  QApplication::setActiveWindow(f.get());
  f->txtCorrelativo()->setFocus();
  // One digit after the dot is not a thousands group, so Enter keeps the focus in the box and
  // raises one balloon.
  f->txtCorrelativo()->setText(QStringLiteral("1.2"));
  QTest::keyClick(f->txtCorrelativo(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f->txtCorrelativo());
  EXPECT_EQ(globos.size(), 1u);
  f->txtCorrelativo()->setText(QStringLiteral("1.200"));
  QTest::keyClick(f->txtCorrelativo(), Qt::Key_Return);
  EXPECT_NE(QApplication::focusWidget(), f->txtCorrelativo());
  EXPECT_TRUE(f->isVisible());
  // Enter moves on but does not save: the card stays open and the row still has 500.
  EXPECT_EQ(correlativo("B"), 500);
}

TEST_P(CambioCorrelativoUI, UnaSerieVaciaNoNombraFila) {
  // The row exists for kind 20 but its series is empty, and an empty series cannot name the row to
  // edit. Opening fails, and a save after that must be refused too.
  ASSERT_TRUE(db_.EjecutarSQL(
      QStringLiteral("INSERT INTO Correlativo (idDocumento, idCompania, idSedeCompania, Serie, Correlativo) "
                     "VALUES (20, 'DEF', 'DEF', '', 5)")));
  auto f = abrir("20");
  EXPECT_FALSE(llenado);
  EXPECT_FALSE(f->Local_GuardarRegistro());
  // Kind 77 has no row inserted by this test, and the card fails to open in the same way.
  auto g = abrir("77");
  EXPECT_FALSE(llenado);
}

// A Dominican company's shop, its card opened from the list's "Nuevo" as
// the program opens it: a series is added to the invoice for each kind of
// customer, a code the invoice has already is refused and told, and the
// invoice's card shows each series with its customers.
class NuevaSerieUI : public CambioCorrelativoUI {
 protected:
  // Its country decides the words used for the kinds of customer, and its company and shop are the
  // ones the rows are saved under.
  class CompaniaDominicana : public ServiciosCompania {
   public:
    typeDatosCompania DatosCompania() const override {
      typeDatosCompania d;
      d.idCompania = QStringLiteral("DEF");
      d.idCompaniaSede = QStringLiteral("DEF");
      d.idPais = QStringLiteral("DO");
      return d;
    }
  };
  void SetUp() override {
    CambioCorrelativoUI::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosCompania>(&compania_);
    RegistroServicios::Instalar<ServiciosIdentidadFiscal>(std::make_shared<FabricaIdentidadFiscal>());
    Core::EstablecerAplicacion(&db_, nullptr);
    // This registers the card with the factory. Without it nuevo() would find no form to open.
    RegistrarFiscal();
  }
  // Everything put in shared registries is withdrawn here, including what RegistrarFiscal left
  // there. These outlive the test, so a forgotten entry would reach the next one.
  void TearDown() override {
    FabricaFichas::Quitar(frmCambioCorrelativo::kFicha);
    RegistroServicios::Retirar<IPedirCorrelativo>();
    // The program-wide pointer to the connection is cleared before the base class does its own
    // cleaning.
    Core::EstablecerAplicacion(nullptr, nullptr);
    RegistroServicios::Retirar<ServiciosIdentidadFiscal>();
    RegistroServicios::Retirar<ServiciosCompania>();
    CambioCorrelativoUI::TearDown();
  }
  // As the list's "Nuevo" opens the card: no record, adding allowed.
  std::unique_ptr<frmCambioCorrelativo> nuevo() {
    ArgumentosAbrirFicha a;
    a.Ficha = frmCambioCorrelativo::kFicha;
    a.RegistroUnico = false;
    a.PermitirEdicion = a.PermitirEliminar = a.PermitirAgregar = true;
    // The form is made but not shown, so that a test can look at it first and show it when it
    // needs to.
    a.NoMostrar = true;
    ResultadoAbrirFicha r = AperturaFichas::AbrirFichaPorNumero(a);
    auto* f = dynamic_cast<frmCambioCorrelativo*>(r.FormDevuelto.get());
    // If another kind of form came back, the result still owns it and frees it on return.
    if (!f) return nullptr;
    (void)r.FormDevuelto.release();
    // The result has just released the form, so this is its only owner. Wrapping it without that
    // release would free it twice.
    return std::unique_ptr<frmCambioCorrelativo>(f);
  }
  void agregar(frmCambioCorrelativo& f, const char* serie, const char* prefijo, const char* clientes) {
    f.show();
    QApplication::setActiveWindow(&f);
    f.cmbSerie()->setFocus();
    // The keys are added to whatever the box already holds, so a caller reusing a form must empty
    // the series first.
    QTest::keyClicks(f.cmbSerie(), QString::fromLatin1(serie));
    // The prefix goes in the description box. The rows read back show it saved in the Prefijo
    // column.
    f.txtDescripcion()->setText(QString::fromLatin1(prefijo));
    f.cmbTipoCliente()->setCurrentIndex(f.cmbTipoCliente()->findText(QString::fromUtf8(clientes)));
    // Earlier messages are dropped just before the click, so what a test finds afterwards comes
    // from this save.
    mensajes.limpiar();
    QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  }
  QString fila(const char* serie) {
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRsParam(rs,
                                 QStringLiteral("SELECT Prefijo, Correlativo, TipoCliente, DescripcionDocumento FROM "
                                                "Correlativo WHERE idDocumento = 0 AND idCompania = 'DEF' AND "
                                                "idSedeCompania = 'DEF' AND Serie = ?"),
                                 {QString::fromLatin1(serie)}));
    if (rs.Eof()) return QStringLiteral("(none)");
    return rs.Texto(QStringLiteral("Prefijo")) + u'|' + QString::number(rs.Entero(QStringLiteral("Correlativo"))) +
           u'|' + (rs.EsNulo(QStringLiteral("TipoCliente")) ? QStringLiteral("todos")
                                                             : QString::number(rs.Entero(QStringLiteral("TipoCliente")))) +
           u'|' + rs.Texto(QStringLiteral("DescripcionDocumento"));
  }
  CompaniaDominicana compania_;
};

TEST_P(NuevaSerieUI, NuevoAgregaUnaSeriePorTipoDeCliente) {
  auto f = nuevo();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->Agregar());
  EXPECT_TRUE(f->CampoMostrar());
  EXPECT_TRUE(f->cmbSerie()->isEditable());
  EXPECT_EQ(f->cmbDocumento()->currentText(), QStringLiteral("Factura"));
  // The control numbers are not offered among the documents a new series can be added to.
  EXPECT_EQ(f->cmbDocumento()->findText(QStringLiteral("Números de Control")), -1);
  // The customers in the Dominican words, after the series for all.
  ASSERT_EQ(f->cmbTipoCliente()->count(), 5);
  EXPECT_EQ(f->cmbTipoCliente()->itemText(0), QStringLiteral("Todos"));
  EXPECT_EQ(f->cmbTipoCliente()->itemText(2), QStringLiteral("Contribuyente"));
  EXPECT_EQ(f->txtCorrelativo()->text(), QStringLiteral("1"));
  f->show();
  QApplication::setActiveWindow(f.get());
  f->cmbSerie()->setFocus();
  QTest::keyClicks(f->cmbSerie(), QStringLiteral("b01"));
  // Enter leaves the series box, and leaving it turns b01 into B01. The user sees the code as it
  // will be stored, before saving.
  QTest::keyClick(f->cmbSerie(), Qt::Key_Return);
  EXPECT_EQ(f->cmbSerie()->currentText(), QStringLiteral("B01")) << "shown as it is saved once left";
  // Emptied because agregar types after the existing text, which would otherwise give B01b01.
  f->cmbSerie()->setEditText(QString());
  agregar(*f, "b01", "b01", "Contribuyente");
  // When the card stays open, the last message is printed to say why the save was refused.
  EXPECT_FALSE(f->isVisible()) << (mensajes.preguntas().empty() ? "" : mensajes.ultima().texto.toStdString());
  // Both the series and the prefix were typed in small letters and are stored in capitals. The
  // number starts at 1, and the second 1 is the kind of customer.
  EXPECT_EQ(fila("B01"), QStringLiteral("B01|1|1|Factura"));

  auto g = nuevo();
  ASSERT_NE(g, nullptr);
  agregar(*g, "B01", "X", "No Contribuyente");
  EXPECT_TRUE(g->isVisible());
  ASSERT_FALSE(mensajes.preguntas().empty());
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("La serie B01 ya existe para Factura en esta sede."));
  // The refused attempt carried prefix X and another kind of customer. The row is as it was, so a
  // repeated code neither overwrites nor merges.
  EXPECT_EQ(fila("B01"), QStringLiteral("B01|1|1|Factura"));
  g->cmbSerie()->setEditText(QString());
  agregar(*g, "B02", "B02", "No Contribuyente");
  EXPECT_FALSE(g->isVisible());
  // The 0 here is a real kind of customer and is stored as such, apart from the null that means
  // all of them.
  EXPECT_EQ(fila("B02"), QStringLiteral("B02|1|0|Factura"));

  // The invoice's card: each series with its customers, DEF for all.
  auto h = abrir();
  ASSERT_TRUE(llenado);
  // This card was never shown, so its children are checked against it with isVisibleTo; a plain
  // isVisible would be false in any case. An existing card hides the document box and lets no
  // series be typed.
  EXPECT_FALSE(h->cmbDocumento()->isVisibleTo(h.get()));
  EXPECT_FALSE(h->cmbSerie()->isEditable());
  for (const auto& [serie, clientes] :
       {std::pair{"B01", "Contribuyente"}, std::pair{"B02", "No Contribuyente"}, std::pair{"DEF", "Todos"}}) {
    elegirSerie(*h, serie);
    EXPECT_EQ(h->cmbTipoCliente()->currentText(), QString::fromUtf8(clientes)) << serie;
  }
}

// Without the right the list's "Nuevo" opens nothing to add with.
TEST_P(NuevaSerieUI, SinElPermisoNuevoNoAgrega) {
  seguridad.concedidos.clear();
  // An answer is queued in case the refusal is told, as a message with none waiting could not be
  // closed by anybody.
  mensajes.responder(vb::OK);
  auto f = nuevo();
  // Getting no form and getting one that cannot add are both accepted. What matters is that no row
  // appears.
  if (f) {
    EXPECT_FALSE(f->Agregar());
  }
  EXPECT_EQ(fila("B01"), QStringLiteral("(none)"));
}

VELMORA_EN_CADA_MOTOR(CambioCorrelativoUI);
// The derived fixture needs its own line: the cases of CambioCorrelativoUI belong to that name and
// are not run again under this one.
VELMORA_EN_CADA_MOTOR(NuevaSerieUI);

}  // namespace

#include "ServiciosIdentidadFiscal.h"
#include "correlativos/IPedirCorrelativo.h"
#include "fichas/FabricaFichas.h"
#include "ui/RegistroFiscal.h"

namespace {

// Checks the registration alone, with no database or logged-in user: the card's number must lead
// to the numbering form.
TEST(RegistroFiscal, LaFicha43AbreLosCorrelativos) {
  RegistrarFiscal();
  // The factory hands over a bare pointer, so it is owned from the start and freed even if a check
  // below ends the test.
  std::unique_ptr<FichaRegistro> f(FabricaFichas::CrearFormFicha(frmCambioCorrelativo::kFicha, 0));
  EXPECT_NE(dynamic_cast<frmCambioCorrelativo*>(f.get()), nullptr);
  // Without the right the card says so before anything is read.
  ASSERT_TRUE(f);
  EXPECT_FALSE(f->PermisoOK());
  // The form is destroyed before its factory entry and services are withdrawn, so it cannot reach
  // for a service that is gone.
  f.reset();
  FabricaFichas::Quitar(frmCambioCorrelativo::kFicha);
  RegistroServicios::Retirar<IPedirCorrelativo>();
  RegistroServicios::Retirar<ServiciosIdentidadFiscal>();
}

}  // namespace
