/*
 * Shows one text box for each OPOS device class and exchanges the names with ServiciosPerifericos
 * instead of the options store. Cargar fills the boxes and remembers the names in conocidos_;
 * Guardar sends just the boxes that differ from it, so that array has to follow what the manager
 * accepted. Class numbers start at 1 and index the arrays directly, which leaves slot 0 unused.
 * The diagnosis button saves the page first and goes no further if that fails.
 */
#include "opciones/ui/PaginaConfiguracionOPOS.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "opciones/ui/ControlesOpciones.h"
#include "ServicioVecino.h"
#include "ServiciosPerifericos.h"

PaginaConfiguracionOPOS::PaginaConfiguracionOPOS(QWidget* parent) : PaginaOpciones(parent) {
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(new QLabel(
      QStringLiteral("Identificadores de cada dispositivo OPOS a utilizar con Velmora según su clase o tipo:"), this));
  auto* form = new QFormLayout;
  const char16_t* etiquetas[kClases] = {u"Visor de precios:", u"Gaveta Electrónica:",
                                        u"Lector de Bandas Magnéticas:", u"Lector de Códigos de Barras:"};
  // Classes count from 1 but etiquetas from 0, so class 4 takes the label at index 3. A new class
  // needs a label and a higher kClases together.
  for (int c = 1; c <= kClases; ++c) {
    txtDOpos[c] = new QLineEdit(this);
    txtDOpos[c]->setObjectName(QStringLiteral("txtDOpos_%1").arg(c));
    form->addRow(new QLabel(QString::fromUtf16(etiquetas[c - 1]), this), txtDOpos[c]);
    ControlesOpciones::EnterComoTab(txtDOpos[c]);
    // textEdited is silent when Cargar calls setText, so loading the names does not count as an
    // edit.
    connect(txtDOpos[c], &QLineEdit::textEdited, this, &PaginaOpciones::modificado);
  }
  raiz->addLayout(form);
  lblNoDisponible = new QLabel(ServicioVecino::textoNoDisponible(QStringLiteral("La configuración OPOS")), this);
  lblNoDisponible->setObjectName(QStringLiteral("lblOPOSNoDisponible"));
  raiz->addWidget(lblNoDisponible);
  bDiagOPOS = new QPushButton(QStringLiteral("&Realizar diagnóstico"), this);
  bDiagOPOS->setObjectName(QStringLiteral("bDiagOPOS"));
  bDiagOPOS->setAutoDefault(false);
  raiz->addWidget(bDiagOPOS, 0, Qt::AlignLeft);
  raiz->addWidget(new QLabel(QStringLiteral("Pasos para utilizar un dispositivo OPOS con Velmora:"), this));
  auto* pasos = new QLabel(
      QStringLiteral("1.- Debe primero determinar el identificador correspondiente según el manual del fabricante "
                     "del dispositivo o del equipo. 2.- Colocar dicho identificador en esta ventana. 3.- En la "
                     "sección correspondiente (ejemplo: Gavetas y Displays) debe indicar que el dispositivo "
                     "funciona con drivers OPOS."),
      this);
  pasos->setWordWrap(true);
  raiz->addWidget(pasos);
  raiz->addStretch(1);
  connect(bDiagOPOS, &QPushButton::clicked, this, &PaginaConfiguracionOPOS::bDiagOPOS_Click);
}

void PaginaConfiguracionOPOS::Cargar(const ContextoOpciones& c) {
  contexto_ = c;
  // The shared pointer is held for the whole method so that the reference taken from it stays
  // valid.
  const std::shared_ptr<ServiciosPerifericos> oposVivo = Servicio<ServiciosPerifericos>();
  ServiciosPerifericos& opos = *oposVivo;
  // Without the OPOS manager the names could not be kept: the boxes say so
  // instead of taking text that would be lost.
  const bool disponible = opos.disponibleOPOS();
  lblNoDisponible->setVisible(!disponible);
  for (int clase = 1; clase <= kClases; ++clase) {
    QString nombre;
    // The manager is not asked for a name when it is unavailable, and whatever a failed query left
    // in nombre is dropped.
    if (!disponible || !opos.DefinidoOPOS(clase, nombre, 0, QString())) nombre.clear();
    txtDOpos[clase]->setText(nombre);
    txtDOpos[clase]->setEnabled(disponible);
    conocidos_[clase] = nombre;
  }
}

bool PaginaConfiguracionOPOS::Guardar(const ContextoOpciones&) {
  const std::shared_ptr<ServiciosPerifericos> oposVivo = Servicio<ServiciosPerifericos>();
  ServiciosPerifericos& opos = *oposVivo;
  // True, because with no manager there is nothing to save and the page must not report a failure.
  if (!opos.disponibleOPOS()) return true;
  for (int clase = 1; clase <= kClases; ++clase) {
    const QString nombre = txtDOpos[clase]->text();
    // The whole text is compared, untrimmed: an added space counts as a change, and an emptied box
    // is sent as an empty name. Unchanged classes never reach the manager.
    if (nombre == conocidos_[clase]) continue;
    // The manager reports nothing useful on a refusal; the name stays on
    // screen and is offered again on the next save.
    if (opos.DefinirOPOS(clase, nombre, 0, QString())) conocidos_[clase] = nombre;
  }
  return true;
}

void PaginaConfiguracionOPOS::bDiagOPOS_Click() {
  // The callback is tested before it is called, since the context may carry none; in that case the
  // diagnosis does not start either.
  if (!contexto_.guardarPagina || !contexto_.guardarPagina(kNumero)) return;
  Servicio<ServiciosPerifericos>()->RealizarDignostico(window());
}
