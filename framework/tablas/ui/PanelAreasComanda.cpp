/*
 * Edits one order area on the shared card: a description, a printer name, a ticket template path
 * and two printing flags. Cargar fills the widgets from the record. On saving, Validar tidies the
 * boxes first, and TextoGuardar then reads them as they stand and returns the text of the
 * statement without running it. The two "..." buttons change only what their boxes show, so a
 * picked printer or template reaches the database only with the card's own save. Table rules and
 * message texts come from ReglasAreasComanda.
 */
#include "tablas/ui/PanelAreasComanda.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"
#include "tablas/ReglasAreasComanda.h"
#include "tablas/ui/CajasPanelTipo2.h"
#include "tablas/ui/CamposFichaTipo2.h"
#include "tablas/ui/IFichaTipo2.h"
#include "ui/DialogosSistema.h"
#include "ui/clsDBControles.h"
#include "ServiciosPerifericos.h"

namespace {
// Wraps a box and its button in one widget so that both fit in a single grid cell. The layout
// makes both children of the new widget, and the stretch of 1 gives the box all the spare width.
QWidget* conBoton(QWidget* panel, QLineEdit* caja, QPushButton* boton) {
  auto* w = new QWidget(panel);
  auto* h = new QHBoxLayout(w);
  h->setContentsMargins(0, 0, 0, 0);
  h->addWidget(caja, 1);
  h->addWidget(boton);
  // Without this, a push button inside a dialog may be pressed by Enter while the user is typing
  // in a box.
  boton->setAutoDefault(false);
  return w;
}
}  // namespace

PanelAreasComanda::PanelAreasComanda(QWidget* parent) : PanelFichaTipo2(parent) {
  setObjectName(QStringLiteral("pbCuerpo5"));
  using C = CajasPanelTipo2;
  auto* g = new QGridLayout(this);
  descripcion_ = C::Caja(this, QStringLiteral("txtD3"), C::Salida::RecortarMayusculas);
  lblDescripcion_ = C::Etiqueta(this, QStringLiteral("lbl8"), QStringLiteral("Descripción:"), 35016);
  C::Fila(g, lblDescripcion_, descripcion_);
  // Printer names keep their letter case: the system looks them up as written.
  impresora_ = C::Caja(this, QStringLiteral("txtD4"), C::Salida::Recortar);
  bImpresora_ = new QPushButton(QStringLiteral("..."), this);
  bImpresora_->setObjectName(QStringLiteral("bAbrirImpresora"));
  C::Fila(g, C::Etiqueta(this, QStringLiteral("lbl9"), QStringLiteral("Impresora:")),
          conBoton(this, impresora_, bImpresora_));
  // A template is a file path, whose letter case matters on this system.
  plantilla_ = C::Caja(this, QStringLiteral("txtD12"), C::Salida::Recortar);
  bPlantilla_ = new QPushButton(QStringLiteral("..."), this);
  bPlantilla_->setObjectName(QStringLiteral("bAbrirRutaPlantillaComanda"));
  C::Fila(g, C::Etiqueta(this, QStringLiteral("lbl34"), QStringLiteral("Ruta Plantilla:")),
          conBoton(this, plantilla_, bPlantilla_));
  todoSiempre_ = C::Casilla(this, QStringLiteral("chkC010"), QStringLiteral("Imprimir siempre toda la orden"));
  noImprime_ = C::Casilla(this, QStringLiteral("chkC019"), QStringLiteral("Esta comandera no imprime"));
  C::Fila(g, nullptr, todoSiempre_);
  C::Fila(g, nullptr, noImprime_);
  // The advice keeps its paragraphs; a label breaks lines at the line feed.
  auto* nota = new QLabel(ReglasAreasComanda::TextoNotaImpresora().replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                          this);
  nota->setObjectName(QStringLiteral("Label3"));
  nota->setWordWrap(true);
  // rowCount() gives the first row below the ones already placed, so the note lands under the two
  // checkboxes and spans both columns.
  g->addWidget(nota, g->rowCount(), 0, 1, 2);
  g->setColumnStretch(1, 1);
  // Read again after adding the note, rowCount() now names an empty row. That row takes the spare
  // height and keeps the fields together at the top.
  g->setRowStretch(g->rowCount(), 1);
  connect(bImpresora_, &QPushButton::clicked, this, [this] { bAbrirImpresora_Click(); });
  connect(bPlantilla_, &QPushButton::clicked, this, [this] { bAbrirRutaPlantillaComanda_Click(); });
}

ConfiguracionFichaTipo2 PanelAreasComanda::Configuracion() const {
  ConfiguracionFichaTipo2 c;
  c.Ficha = ReglasAreasComanda::kFicha;
  c.Tabla = QStringLiteral("AreasComanda");
  c.CampoClave = QStringLiteral("idAreaComanda");
  c.TituloCadena = 26116;
  c.TituloFijo = QStringLiteral("Comanderas");
  return c;
}

void PanelAreasComanda::Cargar(clsRecordset& rs, bool nuevo) {
  clsDBControles controles(ficha()->db());
  controles.EnlazarCampo_TextBox(descripcion_, rs, QStringLiteral("Descripcion"), nuevo);
  controles.EnlazarCampo_TextBox(impresora_, rs, QStringLiteral("UbicacionImpresora"), nuevo);
  controles.EnlazarCampo_TextBox(plantilla_, rs, QStringLiteral("UbicacionPlantilla"), nuevo);
  CajasPanelTipo2::EnlazarCasilla(todoSiempre_, rs, QStringLiteral("ImprimirTodoSiempre"), nuevo, true);
  CajasPanelTipo2::EnlazarCasilla(noImprime_, rs, QStringLiteral("NoImprime"), nuevo, false);
}

// Applies each box's leaving format again, since a save can start while the cursor is still in a
// box. Only the description is required; the printer and the template may stay empty.
bool PanelAreasComanda::Validar(bool nuevo) {
  Q_UNUSED(nuevo);
  for (QLineEdit* c : {descripcion_, impresora_, plantilla_}) CajasPanelTipo2::AplicarSalida(c);
  return CamposFichaTipo2::Requerido(descripcion_, lblDescripcion_->text());
}

// Expects Validar to have run, because the texts are taken from the boxes with no further
// trimming.
QString PanelAreasComanda::TextoGuardar(const QString& codigo, bool nuevo) {
  DatosAreaComanda d;
  d.Codigo = codigo;
  d.Descripcion = descripcion_->text();
  d.UbicacionImpresora = impresora_->text();
  d.UbicacionPlantilla = plantilla_->text();
  d.ImprimirTodoSiempre = todoSiempre_->isChecked();
  d.NoImprime = noImprime_->isChecked();
  return ReglasAreasComanda::TextoGuardar(ficha()->db().Sintaxis(), d, nuevo);
}

QWidget* PanelAreasComanda::PrimerCampo() { return descripcion_; }

void PanelAreasComanda::bAbrirImpresora_Click() {
  // Needs a card that is showing a record and allows edits; otherwise the click does nothing.
  if (!ficha() || !ficha()->CampoMostrar() || !ficha()->PermitirEdicion()) return;
  QString impresora = impresora_->text();
  // The current name goes in as the starting value, and the box is rewritten only when the call
  // returns true, so a refused choice keeps the old printer.
  if (Servicio<ServiciosPerifericos>()->ShowPrinter(ficha()->Ventana(), impresora)) impresora_->setText(impresora);
}

void PanelAreasComanda::bAbrirRutaPlantillaComanda_Click() {
  QString ruta;
  // A selector set from outside replaces the system dialog completely; both ways report a cancel
  // as an empty path.
  if (selector_) {
    ruta = selector_(this);
  } else {
    QString titulo = QString::fromUtf8(ReglasAreasComanda::kTituloPlantilla);
    ruta = DialogosSistema().CDL_SeleccionarArchivo(QString(), QString(),
                                                     QString::fromUtf8(ReglasAreasComanda::kFiltroPlantilla), this,
                                                     titulo);
  }
  // A cancelled dialog leaves the template that was there.
  if (ruta.isEmpty()) return;
  // A path that is not on the network brings up a warning but is not rejected: after the message
  // the chosen path is written to the box all the same.
  if (!ReglasAreasComanda::EsRutaDeRed(ruta))
    ServicioMensajes::MsgBox(ReglasAreasComanda::TextoAvisoPlantillaLocal(), vb::Exclamation,
                             QString::fromUtf8(ReglasAreasComanda::kTituloAdvertencia));
  plantilla_->setText(ruta);
}
