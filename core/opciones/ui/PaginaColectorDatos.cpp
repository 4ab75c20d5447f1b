/*
 * Builds a settings page for a serial port and its speed, and carries both between the widgets and
 * the options through cambios_. Cargar has to run before Guardar, because it binds cambios_ and
 * contexto_ to the context of the dialog. The checkbox has no stored value of its own: port 0
 * means switched off, so Cargar derives the check from the port and Guardar writes 0 when it is
 * cleared. The test button first saves the page through the callback in contexto_.
 */
#include "opciones/ui/PaginaColectorDatos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "opciones/ui/ControlesOpciones.h"
#include "ServiciosColector.h"

PaginaColectorDatos::PaginaColectorDatos(QWidget* parent) : PaginaOpciones(parent) {
  auto* raiz = new QVBoxLayout(this);
  chkColectorDatos = new QCheckBox(QStringLiteral("Habilitar colector de datos"), this);
  chkColectorDatos->setObjectName(QStringLiteral("chkColectorDatos_0"));
  cmbPuerto = new QComboBox(this);
  cmbPuerto->setObjectName(QStringLiteral("cmbColectorDatosPuerto_0"));
  cmbBPS = new QComboBox(this);
  cmbBPS->setObjectName(QStringLiteral("cmbColectorDatosBPS_0"));
  lblPuerto = new QLabel(QStringLiteral("Conectar por:"), this);
  lblBPS = new QLabel(QStringLiteral("Velocidad BPS:"), this);
  bProbarColector = new QPushButton(QStringLiteral("Prueba"), this);
  bProbarColector->setObjectName(QStringLiteral("bProbarColector"));
  bProbarColector->setAutoDefault(false);
  auto* form = new QFormLayout;
  form->addRow(lblPuerto, cmbPuerto);
  form->addRow(lblBPS, cmbBPS);
  raiz->addWidget(chkColectorDatos);
  raiz->addLayout(form);
  raiz->addWidget(bProbarColector, 0, Qt::AlignLeft);
  raiz->addStretch(1);
  llenarListas();
  // Run by hand because toggled is not connected yet; the new checkbox is clear, so the port,
  // speed and test widgets start disabled.
  chkColectorDatos_Click();
  ControlesOpciones::EnterComoTab(chkColectorDatos);

  connect(chkColectorDatos, &QCheckBox::toggled, this, [this] {
    chkColectorDatos_Click();
    emit modificado();
  });
  // activated fires only for a choice made by the user, so filling the lists in Cargar does not
  // mark the page as modified.
  connect(cmbPuerto, &QComboBox::activated, this, &PaginaOpciones::modificado);
  connect(cmbBPS, &QComboBox::activated, this, &PaginaOpciones::modificado);
  connect(bProbarColector, &QPushButton::clicked, this, &PaginaColectorDatos::bProbarColector_Click);
}

void PaginaColectorDatos::llenarListas() {
  cmbPuerto->clear();
  for (int n = 1; n <= kUltimoPuerto; ++n) cmbPuerto->addItem(QStringLiteral("COM%1").arg(n));
  // Index 1 is COM2, the choice offered while no port is stored.
  cmbPuerto->setCurrentIndex(1);
  cmbBPS->clear();
  // The speed travels as item data, so it is found and saved as a number and not by its caption.
  for (int bps : {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200})
    cmbBPS->addItem(QStringLiteral("%1 BPS").arg(bps), bps);
  cmbBPS->setCurrentIndex(cmbBPS->count() - 1);
}

void PaginaColectorDatos::chkColectorDatos_Click() {
  const bool on = chkColectorDatos->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(cmbPuerto), static_cast<QWidget*>(cmbBPS),
                     static_cast<QWidget*>(lblPuerto), static_cast<QWidget*>(lblBPS),
                     static_cast<QWidget*>(bProbarColector)})
    w->setEnabled(on);
}

void PaginaColectorDatos::Cargar(const ContextoOpciones& c) {
  contexto_ = c;
  cambios_ = CambiosOpciones(c.opciones, c.zel, c.tituloVentana);
  llenarListas();
  qint32 puerto = cambios_.Numero(eColector_Puerto);
  const qint32 bps = cambios_.Numero(eColector_BPS);
  // No control shows the protocol; as with the opening string in PaginaGavetasDisplays, it is read
  // so that the later save has a loaded value to compare with.
  cambios_.Numero(eColector_Protocolo);
  // A stored 12 becomes 9, which selects index 8, COM9.
  if (puerto > kUltimoPuerto) puerto = kUltimoPuerto;
  // Without the blocker setChecked could emit toggled and report a mere load as an edit. The
  // enabling is therefore refreshed by hand at the end.
  const QSignalBlocker bloqueo(chkColectorDatos);
  chkColectorDatos->setChecked(puerto != 0);
  if (puerto >= 1) {
    cmbPuerto->setCurrentIndex(puerto - 1);
    ControlesOpciones::UbicarItemData(cmbBPS, bps, true);
  }
  chkColectorDatos_Click();
}

bool PaginaColectorDatos::Guardar(const ContextoOpciones&) {
  const bool on = chkColectorDatos->isChecked();
  // The list starts at COM1 with index 0, hence the added 1: COM3 has index 2 and is stored as 3.
  cambios_.GuardarNumero(on ? cmbPuerto->currentIndex() + 1 : 0, eColector_Puerto);
  cambios_.GuardarNumero(on ? ControlesOpciones::ItemDataSeleccionado(cmbBPS) : 0, eColector_BPS);
  cambios_.GuardarNumero(0, eColector_Protocolo);
  return true;
}

void PaginaColectorDatos::bProbarColector_Click() {
  if (!contexto_.guardarPagina || !contexto_.guardarPagina(kNumero)) return;
  Servicio<ServiciosColector>()->VentanaAdquirir(window());
}
