#include "opciones/ui/PaginaBalanza.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "opciones/ui/ControlesOpciones.h"

namespace {
const QString kSeccion = QStringLiteral("Balanza");
const QString kValor = QStringLiteral("Puerto");
}  // namespace

PaginaBalanza::PaginaBalanza(QWidget* parent) : PaginaOpciones(parent) {
  auto* raiz = new QVBoxLayout(this);
  chkHabilitarBalanza = new QCheckBox(QStringLiteral("Habiltar Balanza electrónica"), this);
  chkHabilitarBalanza->setObjectName(QStringLiteral("chkHabilitarBalanza"));
  cmbPuerto = new QComboBox(this);
  cmbPuerto->setObjectName(QStringLiteral("cmbGavetaDisplayPuerto_0"));
  lblPuerto = new QLabel(QStringLiteral("Conectar por:"), this);
  auto* form = new QFormLayout;
  form->addRow(lblPuerto, cmbPuerto);
  raiz->addWidget(chkHabilitarBalanza);
  raiz->addLayout(form);
  raiz->addStretch(1);
  ControlesOpciones::LlenarPuertos(cmbPuerto, false, false);
  ControlesOpciones::EnterComoTab(chkHabilitarBalanza);
  chkHabilitarBalanza_Click();

  connect(chkHabilitarBalanza, &QCheckBox::toggled, this, [this] {
    chkHabilitarBalanza_Click();
    emit modificado();
  });
  connect(cmbPuerto, &QComboBox::activated, this, &PaginaOpciones::modificado);
}

void PaginaBalanza::chkHabilitarBalanza_Click() {
  const bool on = chkHabilitarBalanza->isChecked();
  cmbPuerto->setEnabled(on);
  lblPuerto->setEnabled(on);
}

void PaginaBalanza::Cargar(const ContextoOpciones& c) {
  cambios_ = CambiosOpciones(c.opciones, c.zel, c.tituloVentana);
  ControlesOpciones::LlenarPuertos(cmbPuerto, false, false);
  const qint32 puerto = cambios_.RegistroNumero(kSeccion, kValor, 0);
  const QSignalBlocker bloqueo(chkHabilitarBalanza);
  chkHabilitarBalanza->setChecked(puerto > 0);
  chkHabilitarBalanza_Click();
  if (puerto >= 1 && puerto <= ControlesOpciones::kUltimoPuerto) ControlesOpciones::UbicarItemData(cmbPuerto, puerto, true);
}

bool PaginaBalanza::Guardar(const ContextoOpciones&) {
  const qint32 puerto = chkHabilitarBalanza->isChecked() ? ControlesOpciones::ItemDataSeleccionado(cmbPuerto) : 0;
  cambios_.GuardarRegistroNumero(kSeccion, kValor, puerto);
  return true;
}
