// The fiscal printer options window: every setting loaded and saved back,
// which panel and controls each printer family and sub-model shows, the
// rules it applies when saving, and the set-up commands on the fake driver
// with the port on view.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

#include "../../impresora/ImpresoraFiscalGrabadora.h"
#include "../CompaniaEnMemoria.h"
#include "AyudaModal.h"
#include "AyudaOpciones.h"
#include "cheques/ui/frmFormatoChequeIF.h"
#include "impresora/FabricaImpresorasFiscales.h"
#include "opciones/AccesoDirectoColaFiscal.h"
#include "opciones/clsOpcionManager.h"
#include "opciones/ui/frmOpcionesImpresoraFiscal.h"

using namespace ayuda_opciones;
using Config = ConfiguracionImpresoraFiscal;

namespace {

// Every setting the window edits, by name, for comparing two of them.
QStringList Campos(const Config& c) {
  // Each entry carries its setting's name, so when two lists differ the failure shows which
  // setting it is and not just a bare value. A setting without an entry here goes uncompared, so a
  // new one needs its line.
  const auto b = [](bool v) { return QString::number(v ? 1 : 0); };
  const auto n = [](qint32 v) { return QString::number(v); };
  return {"Habilitada=" + b(c.Habilitada),
          "Tipo=" + n(c.Tipo),
          "Puerto=" + n(c.Puerto),
          "VentasPorOficina=" + b(c.VentasPorOficina),
          "PuntoDeVenta=" + b(c.PuntoDeVenta),
          "PreguntarVentasPorOficina=" + b(c.PreguntarVentasPorOficina),
          "PreguntarPuntoDeVenta=" + b(c.PreguntarPuntoDeVenta),
          "Compartir=" + b(c.Compartir),
          "CierreCaja=" + b(c.CierreCaja),
          "OperacionCaja=" + b(c.OperacionCaja),
          "ColumnasDisplay=" + n(c.ColumnasDisplay),
          "Seriales=" + b(c.Seriales),
          "Barcode=" + b(c.Barcode),
          "OptimizarPrecio=" + b(c.OptimizarPrecio),
          "ObligarDescripcionCompleta=" + b(c.ObligarDescripcionCompleta),
          "ImprimirCodigoItem=" + b(c.ImprimirCodigoItem),
          "IncluirOC=" + b(c.IncluirOC),
          "EtiquetaOC=" + c.EtiquetaOC,
          "ImprimirOrdenCompra=" + n(c.ImprimirOrdenCompra),
          "EpsonModelo=" + c.EpsonModelo,
          "EpsonModoEconomico=" + b(c.EpsonModoEconomico),
          "EpsonSensorPapel=" + b(c.EpsonSensorPapel),
          "EpsonModoOperacion=" + n(c.EpsonModoOperacion),
          "EpsonAbrirGaveta=" + b(c.EpsonAbrirGaveta),
          "BematechModoDescripcion=" + n(c.BematechModoDescripcion),
          "BematechIgnorarRestriccionSerial=" + b(c.BematechIgnorarRestriccionSerial),
          "BematechIncluirIVA=" + n(c.BematechIncluirIVA),
          "BMCModelo=" + n(c.BMCModelo),
          "BMCDatosCliente=" + n(c.BMCDatosCliente),
          "BMCModoTasas=" + n(c.BMCModoTasas),
          "BMCLineasRenglon=" + n(c.BMCLineasRenglon),
          "BMCCopias=" + n(c.BMCCopias),
          "BMCClaveCajero=" + n(c.BMCClaveCajero),
          "CFDIRegimen=" + c.CFDIRegimen,
          "CFDICalle=" + c.CFDICalle,
          "CFDICodigoPostal=" + c.CFDICodigoPostal,
          "CFDIColonia=" + c.CFDIColonia,
          "CFDILocalidad=" + c.CFDILocalidad,
          "CFDIMunicipio=" + c.CFDIMunicipio,
          "CFDINumeroExterior=" + c.CFDINumeroExterior,
          "CFDINumeroInterior=" + c.CFDINumeroInterior};
}

// Fixture for the window's tests. A test opens the window with Abrir, edits its controls, saves or
// sends a command, and then checks the stored values with cargar or leido, the texts shown with
// textos, and what the driver received with the fields filled by RegistrarBMC.
class OpcionesIF : public PruebaOpciones {
 protected:
  // Registrations are made through static calls and the maker in RegistrarBMC captures this
  // fixture, so both types are emptied here. Left in place, a later test would run a maker
  // pointing at a destroyed fixture.
  void TearDown() override {
    FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kBMC, {});
    FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kBematech, {});
  }
  // Replaces the options manager on each call, which destroys the one handed to an earlier window.
  // Once a second window is open, work with that one and not with the first.
  std::unique_ptr<frmOpcionesImpresoraFiscal> Abrir() {
    opciones = std::make_unique<clsOpcionManager>(zel);
    return std::make_unique<frmOpcionesImpresoraFiscal>(zel, *opciones, nullptr);
  }
  // Reads through a manager of its own, so the result shows what was really stored and not what
  // the window's manager may still hold.
  Config cargar() {
    clsOpcionManager o(zel);
    return Config::Cargar(zel, o, nullptr);
  }
  // The fake BMC/HKA driver; what it saw when released.
  void RegistrarBMC(bool responde = true) {
    FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kBMC, [this, responde] {
      auto d = std::make_unique<ImpresoraFiscalGrabadora>();
      d->respuestaConfiguracion = responde;
      // The test never holds the driver, so its record is copied out at the moment of release.
      // Calls are appended to llamadas while the port and names are overwritten; clear llamadas
      // between commands to see one command alone.
      d->alLiberar = [this](const ImpresoraFiscalGrabadora& g) {
        llamadas << g.llamadas;
        puerto = g.puerto;
        nombres = g.nombresPreconfigurados;
      };
      return d;
    });
  }
  // Collects the texts in the order shown. Plain notices are recorded next to real questions, so a
  // size check counts both.
  QStringList textos() const {
    QStringList t;
    for (const auto& p : mensajes.preguntas()) t << p.texto;
    return t;
  }
  // Handed to the window by reference. Tests keep the window in a local variable, so it is gone
  // before this member is destroyed.
  std::unique_ptr<clsOpcionManager> opciones;
  // The company data in memory; its valores staying empty shows that a refused save wrote no
  // issuer data.
  CompaniaEnMemoria compania;
  QStringList llamadas;
  QString puerto;
  QStringList nombres;
};

// Nothing is stored beforehand, so these are the defaults a station starts with.
TEST_F(OpcionesIF, UnaEstacionNuevaMuestraBMCEnCOM1) {
  auto f = Abrir();
  EXPECT_EQ(f->cmbTipoImpresora->currentText(), QStringLiteral("BMC (BMC, Bixolon, Aclas, Custom, Okidata, HKA-112)"));
  EXPECT_EQ(f->cmbPuerto->currentText(), QStringLiteral("COM1"));
  EXPECT_EQ(f->cmbPuerto->count(), 30);
  EXPECT_FALSE(f->chk[4]->isChecked());
  EXPECT_TRUE(f->chk[8]->isChecked());
  EXPECT_EQ(f->cmbEpsonModoOperacion->currentIndex(), 0);
  // The same label comes back when a blank one is saved, as ReglasAlGuardar checks.
  EXPECT_EQ(f->txtEtiqOC->text(), QStringLiteral("Ord. Compra:"));
  EXPECT_EQ(f->txtBMCClaveCajero->text(), QString::number(Config::kClaveCajeroPredeterminada));
  EXPECT_EQ(f->cmbLineasRenglon->currentText(), QStringLiteral("06"));
  EXPECT_EQ(f->TabStrip1->currentIndex(), frmOpcionesImpresoraFiscal::kPrincipal);
  // Without a stored mode the window shows the 320 mode and saves it.
  ASSERT_TRUE(f->GuardarOpciones());
  // Nothing was stored and nobody touched the combo, yet its first row, index 0, is written out as
  // a value.
  EXPECT_EQ(leido(QStringLiteral("IFEPSON"), QStringLiteral("Modo Operacion SENIAT")), QStringLiteral("0"));
  EXPECT_EQ(leido(QStringLiteral("Impresora Fiscal"), QStringLiteral("IF Tipo")), QStringLiteral("1"));
}

// Full round trip: edit, save with the button, load through a fresh manager, then show again in a
// second window. The expected settings are written out by hand so that a swapped pair of controls
// cannot cancel itself out.
TEST_F(OpcionesIF, CadaAjusteSeGuardaUnaVezYSeVuelveALeer) {
  // The two questions without a box travel as loaded.
  plantar(QStringLiteral("Impresora Fiscal"), QStringLiteral("IF PreguntarPuntoDeVenta"), QStringLiteral("1"));
  // The two planted values differ from each other, so exchanging them on the way through would be
  // noticed.
  plantar(QStringLiteral("Impresora Fiscal"), QStringLiteral("IF PreguntarVentasPorOficina"), QStringLiteral("0"));
  auto f = Abrir();
  // Types start at -1 for the queue, which holds row 0, so a type's row is its value plus one.
  f->cmbTipoImpresora->setCurrentIndex(Config::kTipoCFDI + 1);
  // Rows count from 0 and ports from 1: row 6 is COM7 and is saved as 7.
  f->cmbPuerto->setCurrentIndex(6);
  // Boxes are set explicitly both ways because their defaults differ: on a new station box 8 opens
  // checked and box 4 unchecked.
  for (int i : {4, 0, 5, 6, 7, 9, 10, 3, 12, 13, 14, 11}) f->chk[i]->setChecked(true);
  for (int i : {1, 8, 2}) f->chk[i]->setChecked(false);
  // The blanks around the label are dropped on saving, so "  O/C:  " is stored as "O/C:".
  f->txtEtiqOC->setText(QStringLiteral("  O/C:  "));
  // This combo is saved as its row plus one, so row 2 gives 3; the column combo below saves the
  // width itself, 16 for row 1.
  f->cmbImprimirOrden->setCurrentIndex(2);
  f->cmbColumnasDisplay->setCurrentIndex(1);
  f->cmbEpsonModelo->setCurrentIndex(2);
  f->cmbEpsonModoOperacion->setCurrentIndex(1);
  f->chkEpsonEconomico->setChecked(true);
  f->chkEpsonSensorPapel->setChecked(false);
  f->chkEpsonAbrirGaveta->setChecked(false);
  // Chosen before the other BMC controls because a sub-model can reset them. Number 6 leaves the
  // copies free but fixes the customer data at 1 and the price mode at 0, which is why neither is
  // set here.
  f->cmbBMCFabricante->setCurrentIndex(6);
  // Lines are saved as row plus one, so row 2 gives 3, while the copies on the next line are saved
  // as the row itself, 4.
  f->cmbLineasRenglon->setCurrentIndex(2);
  f->cmbCopiaFactura->setCurrentIndex(4);
  // Five digits are still accepted; a sixth would turn the key into 0.
  f->txtBMCClaveCajero->setText(QStringLiteral("12345"));
  f->cmbBematechModoImpresion->setCurrentIndex(1);
  f->cmbBemaIncluirImp->setCurrentIndex(1);
  // Typed in lower case, with accents and outer blanks, to show that saving trims and upper-cases:
  // "juárez" becomes "JUÁREZ" and "4b" becomes "4B". The order is that of the boxes, where the
  // fiscal regime is fourth, after the colonia.
  const char* const emisor[8] = {" paseo de la reforma ", "06600", "juárez", "601", "cdmx", "cuauhtémoc", "222", "4b"};
  for (int i = 0; i < 8; ++i) f->txtCFDIEmisor[i]->setText(QString::fromUtf8(emisor[i]));
  // A window without a database lists no states: the issuer's is given.
  f->cmbEstadosMexico->addItem(QStringLiteral("Ciudad de México"));
  // Goes through the button and not GuardarOpciones, so that closing the dialog as accepted is
  // covered as well.
  f->bAceptar->click();
  EXPECT_EQ(f->result(), QDialog::Accepted);
  EXPECT_EQ(textos(), QStringList{QStringLiteral("Cambios Guardados con éxito")});

  Config e;
  e.Habilitada = true;
  e.Tipo = Config::kTipoCFDI;
  e.Puerto = 7;
  e.VentasPorOficina = true;
  e.PuntoDeVenta = false;
  // No control exists for these two; the window has to carry the planted 0 and 1 from load to
  // save, or saving would replace them.
  e.PreguntarVentasPorOficina = false;
  e.PreguntarPuntoDeVenta = true;
  e.Compartir = true;
  e.CierreCaja = true;
  e.OperacionCaja = true;
  e.ColumnasDisplay = 16;
  e.Seriales = false;
  e.Barcode = true;
  e.OptimizarPrecio = true;
  e.ObligarDescripcionCompleta = true;
  e.ImprimirCodigoItem = true;
  e.IncluirOC = true;
  e.EtiquetaOC = QStringLiteral("O/C:");
  e.ImprimirOrdenCompra = 3;
  e.EpsonModelo = QStringLiteral("PT100");
  e.EpsonModoEconomico = true;
  e.EpsonSensorPapel = false;
  e.EpsonModoOperacion = 1;
  e.EpsonAbrirGaveta = false;
  e.BematechModoDescripcion = 1;
  e.BematechIgnorarRestriccionSerial = true;
  e.BematechIncluirIVA = 1;
  e.BMCModelo = 6;
  e.BMCDatosCliente = 1;  // held by the sub-model
  e.BMCModoTasas = 0;
  e.BMCLineasRenglon = 3;
  e.BMCCopias = 4;
  e.BMCClaveCajero = 12345;
  e.CFDICalle = QStringLiteral("PASEO DE LA REFORMA");
  e.CFDICodigoPostal = QStringLiteral("06600");
  e.CFDIColonia = QStringLiteral("JUÁREZ");
  e.CFDIRegimen = QStringLiteral("601");
  e.CFDILocalidad = QStringLiteral("CDMX");
  e.CFDIMunicipio = QStringLiteral("CUAUHTÉMOC");
  e.CFDINumeroExterior = QStringLiteral("222");
  e.CFDINumeroInterior = QStringLiteral("4B");
  // Compares by name through Campos. The issuer's state is not among its entries.
  EXPECT_EQ(Campos(cargar()), Campos(e));
  // The sub-model's hidden values follow it.
  EXPECT_EQ(leido(QStringLiteral("IFBMC"), QStringLiteral("PAIS")), QStringLiteral("ve"));
  // These two are not part of Campos, so they are read straight from the store; 4 is the pointer
  // row that the table in CadaSubmodeloBMCFijaSusControles gives for sub-model 6.
  EXPECT_EQ(leido(QStringLiteral("IFBMC"), QStringLiteral("PUNTEROTOTAL")), QStringLiteral("4"));
  // A second window shows what was saved, and saving it changes nothing.
  auto otra = Abrir();
  // Loading must undo exactly what saving did: port 7 goes back to row 6, and reading the window
  // gives 7 again. An offset applied on one side only would show here.
  EXPECT_EQ(Campos(otra->Editado()), Campos(e));
  EXPECT_EQ(otra->txtEtiqOC->text(), QStringLiteral("O/C:"));
  EXPECT_TRUE(otra->chk[5]->isChecked());
}

// The panel is picked when the model page is opened, not when the type changes, so every check
// goes by way of the main page.
TEST_F(OpcionesIF, LaPaginaModeloMuestraElPanelDelTipoAlAbrirla) {
  auto f = Abrir();
  // A widget reports itself visible only when its window is shown too, so without this the
  // isVisible checks would fail for every type.
  f->show();
  for (int tipo = Config::kTipoCola; tipo <= Config::kTipoCFDI; ++tipo) {
    // Leaving the page first matters: selecting the tab that is already current raises no change
    // signal, and the panel of the previous type would stay.
    f->TabStrip1->setCurrentIndex(frmOpcionesImpresoraFiscal::kPrincipal);
    f->cmbTipoImpresora->setCurrentIndex(tipo + 1);
    f->TabStrip1->setCurrentIndex(frmOpcionesImpresoraFiscal::kModelo);
    EXPECT_EQ(f->Modelos->currentIndex(), tipo + 1) << tipo;
    EXPECT_TRUE(f->Modelos->currentWidget()->isVisible()) << tipo;
  }
  // Each family's own controls sit on its own panel.
  const struct {
    // Pairs a control with the one type whose panel may show it.
    QWidget* control;
    qint32 tipo;
  } propios[] = {{f->cmbEpsonModelo, Config::kTipoEpson},     {f->cmbBMCFabricante, Config::kTipoBMC},
                 {f->cmdBMCMediosPago, Config::kTipoBMC},     {f->cmdBematechDiagnosticar, Config::kTipoBematech},
                 {f->chk[11], Config::kTipoBematech},         {f->txtCFDIEmisor[0], Config::kTipoCFDI},
                 {f->bConfigurarPACs, Config::kTipoCFDI}};
  for (const auto& p : propios)
    for (int tipo = Config::kTipoCola; tipo <= Config::kTipoCFDI; ++tipo) {
      f->TabStrip1->setCurrentIndex(frmOpcionesImpresoraFiscal::kPrincipal);
      f->cmbTipoImpresora->setCurrentIndex(tipo + 1);
      f->TabStrip1->setCurrentIndex(frmOpcionesImpresoraFiscal::kModelo);
      // With the model page open, just the current panel of the stack is visible. A control placed
      // on the wrong panel therefore fails twice: missing for its own type and showing for
      // another.
      EXPECT_EQ(p.control->isVisible(), tipo == p.tipo) << p.control->metaObject()->className() << " " << tipo;
    }
  // Changing the type on the page keeps the panel on view until it is opened again.
  f->cmbTipoImpresora->setCurrentIndex(Config::kTipoBematech + 1);
  // The loops above ended on the CFDI type, so its panel is still the current one although the
  // combo now says Bematech.
  EXPECT_EQ(f->Modelos->currentIndex(), Config::kTipoCFDI + 1);
  // The hidden BMC values are never the user's.
  EXPECT_FALSE(f->chkBMCForzarNoAck->isVisible());
  EXPECT_FALSE(f->cmbPunteroTotal->isVisible());
  // Out of sight, yet the window's: they go with it.
  const QPointer<QCheckBox> noAck = f->chkBMCForzarNoAck;
  const QPointer<QComboBox> puntero = f->cmbPunteroTotal;
  f.reset();
  EXPECT_TRUE(noAck.isNull());
  EXPECT_TRUE(puntero.isNull());
}

// Walks the sub-model combo and checks which controls each entry locks, which values it forces and
// which it leaves as the user had them.
TEST_F(OpcionesIF, CadaSubmodeloBMCFijaSusControles) {
  struct Caso {
    int modelo;
    // Row of the hidden pointer combo; together with noAck it follows the sub-model and is not
    // offered to the user.
    int puntero;
    bool noAck;
    bool tasas;       // price mode choosable
    int tasasVista;   // the price mode after the rules
    bool inicializar;
    bool copias;
    bool datosCliente;
    // The row forced on the customer data combo. With -1 the choice made before must survive.
    int datosVista;   // -1 unchanged
    bool conector;
    bool cheques;
  };
  // Sub-models 2 and 3 are the ones with a choosable price mode, and they move it off row 0 to row
  // 1. The connector belongs to 6 alone and cheques to 7 alone.
  const Caso casos[] = {
      {0, 4, false, false, 0, true, true, true, -1, false, false},
      {1, 4, true, false, 0, false, false, true, -1, false, false},
      {2, 4, false, true, 1, false, false, false, 0, false, false},
      {3, 3, false, true, 1, false, false, false, 0, false, false},
      {4, 4, false, false, 0, true, true, true, -1, false, false},
      {5, 4, false, false, 0, true, true, false, 1, false, false},
      {6, 4, false, false, 0, true, true, false, 1, true, false},
      {7, 4, false, false, 0, true, true, false, 1, false, true},
  };
  auto f = Abrir();
  for (const Caso& k : casos) {
    // Start each from a sub-model that leaves everything free.
    f->cmbBMCFabricante->setCurrentIndex(k.modelo == 0 ? 4 : 0);
    // Any row but 0 would do: a sub-model that locks the copies must bring this back to 0, and the
    // others must keep the 3.
    f->cmbCopiaFactura->setCurrentIndex(3);
    // Starts from the opposite of the forced row, so that a rule that does nothing is caught.
    // Sub-model 2 forces 0 and starts at 1; sub-model 5 forces 1 and starts at 0.
    f->cmbBMCDatosCliente->setCurrentIndex(k.datosVista == 0 ? 1 : 0);
    const int datosAntes = f->cmbBMCDatosCliente->currentIndex();
    f->cmbBMCFabricante->setCurrentIndex(k.modelo);
    EXPECT_EQ(f->cmbPunteroTotal->currentIndex(), k.puntero) << k.modelo;
    EXPECT_EQ(f->chkBMCForzarNoAck->isChecked(), k.noAck) << k.modelo;
    EXPECT_EQ(f->cmbModoTasas->isEnabled(), k.tasas) << k.modelo;
    EXPECT_EQ(f->lblModoTasas->isEnabled(), k.tasas) << k.modelo;
    EXPECT_EQ(f->cmbModoTasas->currentIndex(), k.tasasVista) << k.modelo;
    EXPECT_EQ(f->cmdBMCMediosPago->isEnabled(), k.inicializar) << k.modelo;
    EXPECT_EQ(f->cmbCopiaFactura->isEnabled(), k.copias) << k.modelo;
    EXPECT_EQ(f->lblCopiaFactura->isEnabled(), k.copias) << k.modelo;
    EXPECT_EQ(f->cmbCopiaFactura->currentIndex(), k.copias ? 3 : 0) << k.modelo;
    EXPECT_EQ(f->cmbBMCDatosCliente->isEnabled(), k.datosCliente) << k.modelo;
    // For -1 the row is compared with the one noted before the change, otherwise with the forced
    // one.
    EXPECT_EQ(f->cmbBMCDatosCliente->currentIndex(), k.datosVista < 0 ? datosAntes : k.datosVista) << k.modelo;
    EXPECT_EQ(f->cmdSeleccionarConectorBMC->isEnabled(), k.conector) << k.modelo;
    EXPECT_EQ(f->cmbImpresionCheques->isEnabled(), k.cheques) << k.modelo;
    EXPECT_TRUE(f->bImprimirConfiguracion->isEnabled()) << k.modelo;
  }
}

// Each case makes one edit that the save has to correct, then checks the stored result and not the
// control on screen.
TEST_F(OpcionesIF, ReglasAlGuardar) {
  struct Caso {
    const char* que;
    std::function<void(frmOpcionesImpresoraFiscal&)> editar;
    // Judges the settings as loaded again after the save.
    std::function<bool(const Config&)> guardado;
  };
  // For the cashier key, text that is empty or no number is stored as -1, while a number out of
  // range, such as 123456 or -7, is stored as 0.
  const Caso casos[] = {
      {"cola no comparte",
       [](frmOpcionesImpresoraFiscal& f) {
         // Row 0 is the queue, stored as type -1. The sharing box is ticked after choosing it, so
         // the save itself has to drop the tick.
         f.cmbTipoImpresora->setCurrentIndex(0);
         f.chk[5]->setChecked(true);
       },
       [](const Config& c) { return c.Tipo == -1 && !c.Compartir; }},
      {"clave vacia", [](frmOpcionesImpresoraFiscal& f) { f.txtBMCClaveCajero->clear(); },
       [](const Config& c) { return c.BMCClaveCajero == -1; }},
      {"clave no numerica", [](frmOpcionesImpresoraFiscal& f) { f.txtBMCClaveCajero->setText(QStringLiteral("12a")); },
       [](const Config& c) { return c.BMCClaveCajero == -1; }},
      {"clave de seis cifras", [](frmOpcionesImpresoraFiscal& f) { f.txtBMCClaveCajero->setText(QStringLiteral("123456")); },
       [](const Config& c) { return c.BMCClaveCajero == 0; }},
      {"clave bajo -1", [](frmOpcionesImpresoraFiscal& f) { f.txtBMCClaveCajero->setText(QStringLiteral("-7")); },
       [](const Config& c) { return c.BMCClaveCajero == 0; }},
      {"etiqueta en blanco", [](frmOpcionesImpresoraFiscal& f) { f.txtEtiqOC->setText(QStringLiteral("   ")); },
       [](const Config& c) { return c.EtiquetaOC == QStringLiteral("Ord. Compra:"); }},
      {"PF300 en modo 592",
       [](frmOpcionesImpresoraFiscal& f) {
         f.cmbEpsonModoOperacion->setCurrentIndex(0);
         f.cmbEpsonModelo->setCurrentIndex(1);
         // Changing the row from code does not emit activated, which Qt keeps for the user's own
         // choice, so it is emitted by hand to act as a user picking the PF300.
         emit f.cmbEpsonModelo->activated(1);
       },
       [](const Config& c) { return c.EpsonModelo == QStringLiteral("PF300") && c.EpsonModoOperacion == 1; }},
      {"Camel no queda en Auto", [](frmOpcionesImpresoraFiscal& f) { f.cmbBMCFabricante->setCurrentIndex(2); },
       [](const Config& c) { return c.BMCModoTasas == 1; }},
  };
  for (const Caso& k : casos) {
    // The cases share one store, so a window opens with what the previous case saved: the type
    // stays at the queue after the first case. A new case should set whatever it depends on.
    auto f = Abrir();
    k.editar(*f);
    ASSERT_TRUE(f->GuardarOpciones()) << k.que;
    EXPECT_TRUE(k.guardado(cargar())) << k.que;
  }
  // An empty cashier key reloads as an empty box.
  auto f = Abrir();
  // The key is stored as -1, and that value must be shown as an empty box, neither as "-1" nor as
  // the default key.
  f->txtBMCClaveCajero->clear();
  ASSERT_TRUE(f->GuardarOpciones());
  EXPECT_TRUE(Abrir()->txtBMCClaveCajero->text().isEmpty());
}

// A refused save must be all or nothing, and the same window must be able to save once the
// passwords match.
TEST_F(OpcionesIF, ClavesDistintasNoGuardanNadaYLaVentanaSigue) {
  auto f = Abrir();
  f->cmbTipoImpresora->setCurrentIndex(Config::kTipoCFDI + 1);
  f->chk[4]->setChecked(true);
  // The remaining issuer data is filled in so that the passwords are the one thing left to refuse.
  f->txtCFDIEmisor[0]->setText(QStringLiteral("Reforma"));
  f->txtCFDIEmisor[1]->setText(QStringLiteral("06600"));
  f->txtCFDIEmisor[3]->setText(QStringLiteral("601"));
  f->cmbEstadosMexico->addItem(QStringLiteral("Jalisco"));
  f->txtCFDIContrasena[0]->setText(QStringLiteral("uno"));
  f->txtCFDIContrasena[1]->setText(QStringLiteral("dos"));
  f->bAceptar->click();
  EXPECT_NE(f->result(), QDialog::Accepted);
  ASSERT_EQ(textos().size(), 2);
  EXPECT_EQ(textos()[0], QStringLiteral("Las contraseñas de la firma electrónica no coinciden"));
  EXPECT_TRUE(textos()[1].startsWith(QStringLiteral("No se pudieron guardar todos los parámetros del CDFI.")));
  // The enabled box has nothing to do with the signature, yet it is not written either: the check
  // comes before the first write.
  EXPECT_FALSE(leido(QStringLiteral("Impresora Fiscal"), QStringLiteral("IF Habilitada")));
  EXPECT_TRUE(compania.valores.isEmpty());

  // Matching boxes: sealed, boxes emptied, told once.
  mensajes.limpiar();
  f->txtCFDIContrasena[1]->setText(QStringLiteral("uno"));
  // The paths are handed over directly, without a file dialog. Both are given because a single one
  // would refuse the save.
  f->CFDINombreArchivoCER(QStringLiteral("/tmp/firma.cer"));
  f->CFDINombreArchivoKEY(QStringLiteral("/tmp/firma.key"));
  ASSERT_TRUE(f->GuardarOpciones());
  // Read back through the configuration's own function and not from the boxes, which are emptied
  // by then.
  EXPECT_EQ(Config::ClaveCFDI().value_or(QString()), QStringLiteral("uno"));
  EXPECT_TRUE(f->txtCFDIContrasena[0]->text().isEmpty() && f->txtCFDIContrasena[1]->text().isEmpty());
  EXPECT_TRUE(f->lbArchivoFirma[0]->text().isEmpty());
  EXPECT_EQ(compania.valores[QStringLiteral("CFDI_KEY")].archivo, QStringLiteral("/tmp/firma.key"));
  EXPECT_EQ(textos().size(), 3);
  EXPECT_EQ(textos().last(), QStringLiteral("Cambios Guardados con éxito"));
}

// One file without the other is refused, and the valid choice is forgotten too, so the user
// selects both again.
TEST_F(OpcionesIF, UnSoloArchivoDeFirmaBorraAmbasElecciones) {
  auto f = Abrir();
  f->cmbTipoImpresora->setCurrentIndex(Config::kTipoCFDI + 1);
  // An unrelated change, made so that its absence from the store shows the refusal stopped the
  // whole save.
  f->cmbPuerto->setCurrentIndex(3);
  f->CFDINombreArchivoCER(QStringLiteral("/tmp/firma.cer"));
  EXPECT_EQ(f->lbArchivoFirma[0]->text(), QStringLiteral("/tmp/firma.cer"));
  EXPECT_FALSE(f->GuardarOpciones());
  ASSERT_EQ(textos().size(), 2);
  EXPECT_EQ(textos()[0], QStringLiteral("Debe seleccionar ambos archivos: El archivo .CER  y el archivo .KEY"));
  EXPECT_TRUE(f->lbArchivoFirma[0]->text().isEmpty() && f->lbArchivoFirma[1]->text().isEmpty());
  // Nothing of the refused save was written, the port included.
  EXPECT_FALSE(leido(QStringLiteral("Impresora Fiscal"), QStringLiteral("IF Puerto")));
  EXPECT_TRUE(compania.valores.isEmpty());
}

// Commands take the port from the combo and not from the settings, so a port can be tried before
// it is saved.
TEST_F(OpcionesIF, ComandosDeImpresoraUsanElPuertoEnPantalla) {
  RegistrarBMC();
  auto f = Abrir();
  f->cmbPuerto->setCurrentIndex(8);  // COM9, never saved
  f->bImprimirConfiguracion->click();
  // Filled when the driver is released, so this also shows that the driver was already let go when
  // the click returned.
  EXPECT_EQ(puerto, QStringLiteral("COM9"));
  EXPECT_TRUE(llamadas.contains(QStringLiteral("ImprimirConfiguracion")));
  EXPECT_EQ(textos(), QStringList{QStringLiteral("Comando enviado con éxito")});
  // The command left the stored settings alone: the port is still the default 1, not 9.
  EXPECT_EQ(cargar().Puerto, 1);

  // The input selection answered No sends nothing.
  mensajes.limpiar();
  // The calls of the configuration print are still in the list, since it only grows, and would
  // hide whether anything was sent now.
  llamadas.clear();
  mensajes.responder(vb::No);
  f->SeleccionarConector();
  EXPECT_TRUE(llamadas.isEmpty());
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("ADVERTENCIA: SOLO PARA EL MODELO HKA112"));
  mensajes.responder(vb::Yes);
  f->SeleccionarConector();
  EXPECT_EQ(puerto, QStringLiteral("COM9"));
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("recibirá comunicación por: USB")));
}

// Unlike the other commands, initialising saves the window first and asks afterwards, so answering
// No cancels the printer's part but not the save.
TEST_F(OpcionesIF, InicializarGuardaPrimeroYPideConfirmacion) {
  RegistrarBMC();
  {
    // Disabled: one warning, nothing saved, nothing sent.
    auto f = Abrir();
    // The port is changed so that an unwanted save would leave a trace.
    f->cmbPuerto->setCurrentIndex(4);
    f->InicializarImpresora();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Debe habilitar la impresora fiscal primero.")});
    EXPECT_FALSE(leido(QStringLiteral("Impresora Fiscal"), QStringLiteral("IF Puerto")));
    EXPECT_TRUE(llamadas.isEmpty());
  }
  mensajes.limpiar();
  auto f = Abrir();
  f->chk[4]->setChecked(true);
  f->cmbPuerto->setCurrentIndex(4);
  // Answers are used in the order given: OK for the saved notice, No for the confirmation that
  // follows it.
  mensajes.responder(vb::OK).responder(vb::No);
  f->InicializarImpresora();
  // Answered No: the settings stay saved, the printer untouched.
  ASSERT_EQ(textos().size(), 2);
  EXPECT_EQ(textos()[0], QStringLiteral("Cambios Guardados con éxito"));
  // The second button is the default, so pressing Enter without reading does not start the
  // initialisation.
  EXPECT_TRUE(mensajes.ultima().estilo & vb::DefaultButton2);
  EXPECT_EQ(cargar().Puerto, 5);
  EXPECT_TRUE(llamadas.isEmpty());

  mensajes.limpiar();
  // Another port than the one just saved, so COM6 in the driver can only come from this second
  // round.
  f->cmbPuerto->setCurrentIndex(5);
  mensajes.responder(vb::OK).responder(vb::Yes);
  f->InicializarImpresora();
  EXPECT_EQ(puerto, QStringLiteral("COM6"));
  // The company's names must reach the driver with their accents and Ñ intact.
  EXPECT_EQ(nombres, (QStringList{QStringLiteral("Comercial Ñandú, C.A."), QStringLiteral("Ñandú")}));
  EXPECT_EQ(textos().last(), QStringLiteral("Configuración realizada con éxito."));
}

// The two ways a command can end early: without a driver the user is told, and with a port that
// does not open the window adds no message of its own.
TEST_F(OpcionesIF, ComandosSinDriverONiPuerto) {
  auto f = Abrir();
  // No BMC/HKA driver in this installation: said, nothing else.
  f->bImprimirConfiguracion->click();
  EXPECT_EQ(textos(), QStringList{FabricaImpresorasFiscales::TextoNoDisponible(TipoImpresoraFiscal::kBMC)});
  // A port that does not open ends the command quietly.
  mensajes.limpiar();
  FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kBMC, [] {
    auto d = std::make_unique<ImpresoraFiscalGrabadora>();
    // Makes the fake driver fail at the step of this name, so a driver exists but its port does
    // not open.
    d->FallarEn(QStringLiteral("LoopAbrirPuerto"));
    return d;
  });
  f->bImprimirConfiguracion->click();
  EXPECT_TRUE(textos().isEmpty());
}

TEST_F(OpcionesIF, DiagnosticoPACsYAccesoDirecto) {
  auto f = Abrir();
  f->chk[4]->setChecked(true);
  // Two answers are queued ahead, OK and then Yes, to get past what is asked before the result
  // appears.
  mensajes.responder(vb::OK).responder(vb::Yes);
  f->DiagnosticarBematech();
  // Without the maker's driver installed the result says so.
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Resultado Diagnóstico"));
  EXPECT_EQ(mensajes.ultima().texto, FabricaImpresorasFiscales::TextoNoDisponible(TipoImpresoraFiscal::kBematech));

  mensajes.limpiar();
  f->bConfigurarPACs->click();
  EXPECT_EQ(textos(), QStringList{QStringLiteral(
                          "La configuración de los proveedores de timbrado no está disponible en esta instalación.")});

  mensajes.limpiar();
  f->bCrearAtajoCola->click();
  // Checks for the file itself, as the message alone would not prove that the shortcut was made.
  EXPECT_TRUE(QFile::exists(AccesoDirectoColaFiscal::Ruta()));
  ASSERT_EQ(textos().size(), 1);
  EXPECT_TRUE(textos()[0].startsWith(
      QStringLiteral("Se creó un acceso directo en el escritorio llamado COLA IMPRESION FISCAL")));
}

TEST_F(OpcionesIF, ImpresionDeChequesAbreElFormatoDelCheque) {
  auto f = Abrir();
  // In the sub-model table, 7 is the entry that enables the cheque button.
  f->cmbBMCFabricante->setCurrentIndex(7);
  ASSERT_TRUE(f->cmbImpresionCheques->isEnabled());
  // The checks inside the callback run only if the dialog opens; without this flag a button that
  // does nothing could pass them by.
  bool abierto = false;
  // Must be prepared before the click, because a modal dialog holds the click until it is closed;
  // the callback fills it in and saves it from within.
  auto modal = alAbrir<frmFormatoChequeIF>([&](frmFormatoChequeIF* d) {
    abierto = true;
    EXPECT_EQ(d->parentWidget(), f.get());
    // The boxes count from 0 and the stored names from 1, so Frontal(4) is saved as F5. F1 was
    // left alone and is stored as 0.
    d->Frontal(4)->setText(QStringLiteral("5"));
    d->BotonGuardar()->click();
  });
  f->cmbImpresionCheques->click();
  EXPECT_TRUE(abierto);
  EXPECT_EQ(leido(QStringLiteral("IFBMC"), QStringLiteral("EspacioFrontalCheque_F5")), QStringLiteral("5"));
  EXPECT_EQ(leido(QStringLiteral("IFBMC"), QStringLiteral("EspacioFrontalCheque_F1")), QStringLiteral("0"));
}

}  // namespace
