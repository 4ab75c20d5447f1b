/*
 * Edits a cash drawer and an amount display, kept in parallel widget arrays under index 1 and 2 so
 * that the same code serves both. The checkbox decides what is enabled and the chosen port decides
 * what is visible, two states that are handled apart. Cargar fills the lists before it selects in
 * them and derives each checkbox from the stored port. Guardar writes the selections, or fixed
 * values for a device that is off, and then has ServiciosPerifericos detect the display again. The
 * test buttons save the page first through the callback in contexto_.
 */
#include "opciones/ui/PaginaGavetasDisplays.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "opciones/ui/ControlesOpciones.h"
#include "ServiciosPerifericos.h"
#include "ServiciosReportes.h"

namespace {
// The emulation of the display is kept under this section and value name with the Registro calls,
// while the other settings go by option index.
const QString kSeccionDisplay = QStringLiteral("DISPLAY");
const QString kValorModo = QStringLiteral("ModoDisplay");
// These numbers subscript the widget arrays, form the object names and match the first two test
// buttons, so they cannot be changed alone. Slot 0 of the arrays stays unused.
constexpr int kGaveta = 1;
constexpr int kVisor = 2;
}  // namespace

PaginaGavetasDisplays::PaginaGavetasDisplays(QWidget* parent) : PaginaOpciones(parent) {
  auto nombre = [](QWidget* w, const QString& n) {
    w->setObjectName(n);
    return w;
  };
  auto* raiz = new QVBoxLayout(this);
  // The empty first text fills slot 0, so the texts can be read with the same index as the
  // widgets.
  const QString textosChk[3] = {QString(), QStringLiteral("Utilizar gaveta de dinero"),
                                QStringLiteral("Utilizar visor de monto (puerto serie, OPOS o imp. fiscal)")};
  for (int i = kGaveta; i <= kVisor; ++i) {
    chkGavetaDisplay[i] = new QCheckBox(textosChk[i], this);
    nombre(chkGavetaDisplay[i], QStringLiteral("chkGavetaDisplay_%1").arg(i));
    cmbGavetaDisplayPuerto[i] = new QComboBox(this);
    nombre(cmbGavetaDisplayPuerto[i], QStringLiteral("cmbGavetaDisplayPuerto_%1").arg(i));
    cmbGavetaDisplayBPS[i] = new QComboBox(this);
    nombre(cmbGavetaDisplayBPS[i], QStringLiteral("cmbGavetaDisplayBPS_%1").arg(i));
    lblPuerto[i] = new QLabel(QStringLiteral("Conectar por:"), this);
    lblBPS[i] = new QLabel(QStringLiteral("Velocidad BPS:"), this);
    ControlesOpciones::EnterComoTab(chkGavetaDisplay[i]);
  }
  // Button 1 tests the drawer and 2 the display. Button 3 also belongs to the display but has no
  // checkbox of that number, so chkGavetaDisplay_Click adds it by name.
  const QString textosPrueba[4] = {QString(), QStringLiteral("Prueba"), QStringLiteral("Prueba"),
                                   QStringLiteral("&Texto")};
  for (int i = 1; i <= 3; ++i) {
    bProbarGavetaDisplay[i] = new QPushButton(textosPrueba[i], this);
    nombre(bProbarGavetaDisplay[i], QStringLiteral("bProbarGavetaDisplay_%1").arg(i));
    // Qt makes push buttons in a dialog auto-default, so Enter in a field could press one; here
    // that would save the page and act on a device.
    bProbarGavetaDisplay[i]->setAutoDefault(false);
  }
  txtStr = new QLineEdit(this);
  nombre(txtStr, QStringLiteral("txtStr_1"));
  ControlesOpciones::EnterComoTab(txtStr);
  lblStr = new QLabel(QStringLiteral("Cadena Apertura:"), this);
  lblModoImpresora = new QLabel(QStringLiteral("Gaveta conectada a través de impresora no fiscal:"), this);
  lblModoPuerto = new QLabel(QStringLiteral("Conectada mediante puerto serie, OPOS o imp. fiscal:"), this);
  // The printer name lives in this label: the two buttons beside it change the text, and Guardar
  // stores it as it stands.
  lblImpresoraGaveta = new QLabel(this);
  nombre(lblImpresoraGaveta, QStringLiteral("lblImpresoraGaveta"));
  lblImpresoraGaveta->setFrameShape(QFrame::StyledPanel);
  lblImpresoraGaveta->setMinimumWidth(220);
  bAbrirImpresoraGaveta = new QPushButton(QIcon::fromTheme(QStringLiteral("document-print")), QString(), this);
  nombre(bAbrirImpresoraGaveta, QStringLiteral("bAbrirImpresoraGaveta"));
  bAbrirImpresoraGaveta->setToolTip(QStringLiteral("Seleccionar impresora"));
  bQuitarImpresoraGaveta = new QPushButton(QIcon::fromTheme(QStringLiteral("edit-clear")), QString(), this);
  nombre(bQuitarImpresoraGaveta, QStringLiteral("bQuitarImpresoraGaveta"));
  bQuitarImpresoraGaveta->setToolTip(QStringLiteral("Quitar impresora"));
  for (QPushButton* b : {bAbrirImpresoraGaveta, bQuitarImpresoraGaveta}) b->setAutoDefault(false);
  lblEmulacion = new QLabel(QStringLiteral("Emulación:"), this);
  cmbEmulacionGaveta = new QComboBox(this);
  nombre(cmbEmulacionGaveta, QStringLiteral("cmbEmulacionGaveta"));
  lblModoComando = new QLabel(QStringLiteral("Emulación Serial:"), this);
  cmbDisplayModoComando = new QComboBox(this);
  nombre(cmbDisplayModoComando, QStringLiteral("cmbDisplayModoComando"));
  // The position is the stored mode, 0 for CD5220 and 1 for EPSON ESC/POS, so a further emulation
  // belongs after these.
  cmbDisplayModoComando->addItem(QStringLiteral("CD5220 (Epson, Dynapos, etc)"));
  cmbDisplayModoComando->addItem(QStringLiteral("EPSON ESC/POS"));

  auto* gaveta = new QGroupBox(QStringLiteral("Gaveta de dinero"), this);
  auto* g = new QGridLayout(gaveta);
  g->addWidget(chkGavetaDisplay[kGaveta], 0, 0, 1, 4);
  g->addWidget(lblModoImpresora, 1, 0, 1, 4);
  g->addWidget(lblImpresoraGaveta, 2, 0, 1, 2);
  g->addWidget(bAbrirImpresoraGaveta, 2, 2);
  g->addWidget(bQuitarImpresoraGaveta, 2, 3);
  g->addWidget(lblEmulacion, 3, 0);
  g->addWidget(cmbEmulacionGaveta, 3, 1, 1, 3);
  g->addWidget(lblModoPuerto, 4, 0, 1, 4);
  g->addWidget(lblPuerto[kGaveta], 5, 0);
  g->addWidget(cmbGavetaDisplayPuerto[kGaveta], 5, 1);
  g->addWidget(lblBPS[kGaveta], 6, 0);
  g->addWidget(cmbGavetaDisplayBPS[kGaveta], 6, 1);
  g->addWidget(lblStr, 7, 0);
  g->addWidget(txtStr, 7, 1);
  g->addWidget(bProbarGavetaDisplay[1], 8, 0);

  auto* visor = new QGroupBox(QStringLiteral("Visor de monto"), this);
  auto* v = new QGridLayout(visor);
  v->addWidget(chkGavetaDisplay[kVisor], 0, 0, 1, 3);
  v->addWidget(lblPuerto[kVisor], 1, 0);
  v->addWidget(cmbGavetaDisplayPuerto[kVisor], 1, 1);
  v->addWidget(lblBPS[kVisor], 2, 0);
  v->addWidget(cmbGavetaDisplayBPS[kVisor], 2, 1);
  v->addWidget(lblModoComando, 3, 0);
  v->addWidget(cmbDisplayModoComando, 3, 1);
  v->addWidget(bProbarGavetaDisplay[2], 4, 0);
  v->addWidget(bProbarGavetaDisplay[3], 4, 1, Qt::AlignLeft);

  raiz->addWidget(gaveta);
  raiz->addWidget(visor);
  raiz->addStretch(1);

  // The lists are filled before the two handlers run, since the port handler reads the selected
  // index. The connections come last, so none of this reports a change.
  for (int i = kGaveta; i <= kVisor; ++i) {
    ControlesOpciones::LlenarPuertos(cmbGavetaDisplayPuerto[i], true, true);
    ControlesOpciones::LlenarVelocidades(cmbGavetaDisplayBPS[i]);
    chkGavetaDisplay_Click(i);
    cmbGavetaDisplayPuerto_Click(i);
    // The index is captured by value, so each connection keeps its own device after the loop has
    // moved on.
    connect(chkGavetaDisplay[i], &QCheckBox::toggled, this, [this, i] {
      chkGavetaDisplay_Click(i);
      emit modificado();
    });
    // Also when the loading code changes the selection.
    connect(cmbGavetaDisplayPuerto[i], &QComboBox::currentIndexChanged, this,
            [this, i] { cmbGavetaDisplayPuerto_Click(i); });
    // activated answers only to the user, unlike currentIndexChanged above. A load thus updates
    // the visibility without marking the page as modified.
    connect(cmbGavetaDisplayPuerto[i], &QComboBox::activated, this, &PaginaOpciones::modificado);
    connect(cmbGavetaDisplayBPS[i], &QComboBox::activated, this, &PaginaOpciones::modificado);
  }
  for (int i = 1; i <= 3; ++i)
    connect(bProbarGavetaDisplay[i], &QPushButton::clicked, this, [this, i] { bProbarGavetaDisplay_Click(i); });
  connect(txtStr, &QLineEdit::textEdited, this, &PaginaOpciones::modificado);
  connect(cmbEmulacionGaveta, &QComboBox::activated, this, &PaginaOpciones::modificado);
  connect(cmbDisplayModoComando, &QComboBox::activated, this, &PaginaOpciones::modificado);
  connect(bAbrirImpresoraGaveta, &QPushButton::clicked, this, &PaginaGavetasDisplays::bAbrirImpresoraGaveta_Click);
  connect(bQuitarImpresoraGaveta, &QPushButton::clicked, this, &PaginaGavetasDisplays::bQuitarImpresoraGaveta_Click);
}

// Enables or disables everything that depends on the checkbox of device i, including fields that
// are hidden at the moment. A speed list hidden by a special port is therefore ready for use as
// soon as a COM port is chosen.
void PaginaGavetasDisplays::chkGavetaDisplay_Click(int i) {
  const bool on = chkGavetaDisplay[i]->isChecked();
  QList<QWidget*> w = {cmbGavetaDisplayPuerto[i], cmbGavetaDisplayBPS[i], lblPuerto[i], lblBPS[i],
                       bProbarGavetaDisplay[i]};
  if (i == kGaveta)
    w << lblStr << txtStr << lblModoImpresora << lblModoPuerto << lblImpresoraGaveta << bAbrirImpresoraGaveta
      << bQuitarImpresoraGaveta << lblEmulacion << cmbEmulacionGaveta;
  else
    w << bProbarGavetaDisplay[3] << cmbDisplayModoComando << lblModoComando;
  for (QWidget* x : w) x->setEnabled(on);
}

// Relies on LlenarPuertos placing the two special entries first: index 2 is the first COM port and
// shows the serial fields, while 0, 1 and the -1 of an empty list hide them.
void PaginaGavetasDisplays::cmbGavetaDisplayPuerto_Click(int i) {
  // Past the two special entries the choice is a COM port.
  const bool com = cmbGavetaDisplayPuerto[i]->currentIndex() > 1;
  QList<QWidget*> w = {cmbGavetaDisplayBPS[i], lblBPS[i]};
  if (i == kGaveta)
    w << lblStr << txtStr;
  else
    w << cmbDisplayModoComando << lblModoComando;
  for (QWidget* x : w) x->setVisible(com);
}

// Takes the port in its stored form: 0 and -1 mean switched off, and any other value checks the
// box. Only ports from 1 up also load the speed, and for the drawer the opening string. With port
// 3, for example, the entry whose data is 3 is selected, the box is checked and the stored speed
// is looked up. The caller has to refresh the enabling afterwards.
void PaginaGavetasDisplays::cargarPuerto(int i, qint32 puerto, enumIndiceOpcionesSistema opcionBPS) {
  if (puerto > ControlesOpciones::kUltimoPuerto) puerto = ControlesOpciones::kUltimoPuerto;
  // A port that the list does not hold falls back to the first entry after the two special ones.
  if (!ControlesOpciones::UbicarItemData(cmbGavetaDisplayPuerto[i], puerto, true))
    cmbGavetaDisplayPuerto[i]->setCurrentIndex(2);
  // Blocks the toggled signal, whose handler would report the load as an edit; this is why Cargar
  // calls chkGavetaDisplay_Click itself. The port list is not blocked, so its visibility handler
  // still runs.
  const QSignalBlocker bloqueo(chkGavetaDisplay[i]);
  chkGavetaDisplay[i]->setChecked(puerto != 0 && puerto != -1);
  // Read before the port is tested, so the option is also read for a device that is off, as is
  // done with the opening string in Cargar.
  const qint32 bps = cambios_.Numero(opcionBPS);
  if (puerto >= 1) {
    ControlesOpciones::UbicarItemData(cmbGavetaDisplayBPS[i], bps, true);
    if (i == kGaveta) txtStr->setText(cambios_.Texto(eGaveta_StringApertura));
  }
}

void PaginaGavetasDisplays::Cargar(const ContextoOpciones& c) {
  contexto_ = c;
  cambios_ = CambiosOpciones(c.opciones, c.zel, c.tituloVentana);

  // Kept in a member because Guardar falls back on it when the list offers no emulation.
  emulacionGuardada_ = cambios_.Numero(eGaveta_Impresora_Emulacion);
  cmbEmulacionGaveta->clear();
  for (const auto& [texto, numero] : Servicio<ServiciosReportes>()->EmulacionesTextoPlano())
    cmbEmulacionGaveta->addItem(texto, numero);
  if (cmbEmulacionGaveta->count() > 0) cmbEmulacionGaveta->setCurrentIndex(0);
  ControlesOpciones::UbicarItemData(cmbEmulacionGaveta, emulacionGuardada_, true);

  lblImpresoraGaveta->setText(cambios_.Texto(eGaveta_Impresora_Seleccionar));

  // Has to come before cargarPuerto, which looks for the stored port and speed in the item data of
  // these lists.
  for (int i = kGaveta; i <= kVisor; ++i) {
    ControlesOpciones::LlenarPuertos(cmbGavetaDisplayPuerto[i], true, true);
    ControlesOpciones::LlenarVelocidades(cmbGavetaDisplayBPS[i]);
  }
  // The opening string is read even when the port does not show it, so a
  // save of the drawer switched off compares against what is stored.
  cambios_.Texto(eGaveta_StringApertura);
  cargarPuerto(kGaveta, cambios_.Numero(eGaveta_NumeroPuerto), eGaveta_BPS);
  chkGavetaDisplay_Click(kGaveta);
  cargarPuerto(kVisor, cambios_.Numero(eVisor_NumeroPuerto), eVisor_BPS);
  chkGavetaDisplay_Click(kVisor);

  const qint32 modo = cambios_.RegistroNumero(kSeccionDisplay, kValorModo, 0);
  // The first entry is set beforehand as the answer to a mode out of range: with two entries a
  // stored 5 leaves CD5220 selected.
  cmbDisplayModoComando->setCurrentIndex(0);
  if (modo >= 0 && modo < cmbDisplayModoComando->count()) cmbDisplayModoComando->setCurrentIndex(modo);
}

// Writes both devices each time, in the form cargarPuerto expects, so that the next load gives the
// same checkboxes. What is written for the drawer does not depend on the display, nor the reverse.
bool PaginaGavetasDisplays::Guardar(const ContextoOpciones&) {
  if (chkGavetaDisplay[kGaveta]->isChecked()) {
    // The -1 is used when no port is selected, and such a device loads as switched off.
    cambios_.GuardarNumero(ControlesOpciones::ItemDataSeleccionado(cmbGavetaDisplayPuerto[kGaveta], -1),
                           eGaveta_NumeroPuerto);
    cambios_.GuardarNumero(ControlesOpciones::ItemDataSeleccionado(cmbGavetaDisplayBPS[kGaveta]), eGaveta_BPS);
    cambios_.GuardarTexto(txtStr->text(), eGaveta_StringApertura);
    cambios_.GuardarTexto(lblImpresoraGaveta->text(), eGaveta_Impresora_Seleccionar);
    // With no emulation to choose from, the stored one is kept.
    cambios_.GuardarNumero(ControlesOpciones::ItemDataSeleccionado(cmbEmulacionGaveta, emulacionGuardada_),
                           eGaveta_Impresora_Emulacion);
  } else {
    // -1 is one of the two ports that cargarPuerto reads as off. The other writes replace the
    // speed, opening string, printer and emulation, so switching the drawer off does not keep its
    // former setup.
    cambios_.GuardarNumero(-1, eGaveta_NumeroPuerto);
    cambios_.GuardarNumero(0, eGaveta_BPS);
    cambios_.GuardarTexto(QStringLiteral("U"), eGaveta_StringApertura);
    cambios_.GuardarTexto(QString(), eGaveta_Impresora_Seleccionar);
    cambios_.GuardarNumero(1, eGaveta_Impresora_Emulacion);
  }
  if (chkGavetaDisplay[kVisor]->isChecked()) {
    cambios_.GuardarNumero(ControlesOpciones::ItemDataSeleccionado(cmbGavetaDisplayPuerto[kVisor], -1),
                           eVisor_NumeroPuerto);
    cambios_.GuardarNumero(ControlesOpciones::ItemDataSeleccionado(cmbGavetaDisplayBPS[kVisor]), eVisor_BPS);
    cambios_.GuardarRegistroNumero(kSeccionDisplay, kValorModo, cmbDisplayModoComando->currentIndex());
  } else {
    // The emulation mode of the display is not written here, so it survives while the display is
    // off and is found again by a later load.
    cambios_.GuardarNumero(-1, eVisor_NumeroPuerto);
    cambios_.GuardarNumero(0, eVisor_BPS);
  }
  // Placed after the last write, so that the detection finds the new values, and run even when
  // nothing was changed. The shared pointer keeps the service alive while the reference is in use.
  const std::shared_ptr<ServiciosPerifericos> pVivo = Servicio<ServiciosPerifericos>();
  ServiciosPerifericos& p = *pVivo;
  p.DetectarVisor();
  p.Actualizar();
  return true;
}

void PaginaGavetasDisplays::bProbarGavetaDisplay_Click(int i) {
  // The test runs on what is stored, so the page is saved first; a failed
  // save has already been shown and the device acts on what it finds.
  if (contexto_.guardarPagina) contexto_.guardarPagina(kNumero);
  const std::shared_ptr<ServiciosPerifericos> pVivo = Servicio<ServiciosPerifericos>();
  ServiciosPerifericos& p = *pVivo;
  switch (i) {
    case 1:
      // The port or the printer may have just changed with the save, so the type of drawer is
      // detected again before it is opened.
      p.DetectarTipoGaveta();
      p.AbrirGaveta(true, false);
      break;
    case 2:
      // The same two calls that end Guardar; made here as well, they also run when the context has
      // no save callback.
      p.DetectarVisor();
      p.Actualizar();
      break;
    default:
      // Reached by button 3, which opens the options window of the display instead of testing a
      // device.
      p.VentanaOpcionesDisplay(window());
      break;
  }
}

void PaginaGavetasDisplays::bAbrirImpresoraGaveta_Click() {
  QString impresora;
  // The name is taken only when the service answers true; otherwise the label and the modified
  // state stay as they were.
  if (Servicio<ServiciosPerifericos>()->ShowPrinter(window(), impresora)) {
    lblImpresoraGaveta->setText(impresora);
    emit modificado();
  }
}

void PaginaGavetasDisplays::bQuitarImpresoraGaveta_Click() {
  // Only the label is emptied here; the stored printer is replaced at the next save, when Guardar
  // writes the empty text.
  lblImpresoraGaveta->clear();
  emit modificado();
}
