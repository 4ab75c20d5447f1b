/*
 * Lets the user tick entries in one checkable list and writes the ticks for an item or for a
 * point. The static functions create the window, set NoAvisar, call one of the two prepare methods
 * and show the window if that succeeds. The prepare method fixes modo_ and codigo_, and
 * bAceptar_Click later uses them to choose which write to run. preparado_ ties the two ends
 * together: it is true only after a complete load, and Accept does nothing without it.
 */
#include "servidorweb/ui/frmVWEBSelectorPuntos.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "RegistroServicios.h"
#include "ServiciosFichas.h"
#include "cambios/UsuarioActual.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "servidorweb/PublicacionPuntos.h"
#include "ui/ventanas/IconosForm.h"
#include "servidorweb/ui/ControlesVWEB.h"

frmVWEBSelectorPuntos::frmVWEBSelectorPuntos(clsDB& db, QWidget* parent) : QDialog(parent), db_(db) {
  setObjectName(QStringLiteral("frmVWEBSelectorPuntos"));
  IconosForm::EstablecerIconoFormulario(this);

  label1_ = new QLabel(this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setWordWrap(true);
  li_ = new QListWidget(this);
  li_->setObjectName(QStringLiteral("li"));
  li_->setSelectionMode(QAbstractItemView::SingleSelection);
  label2_ = new QLabel(this);
  label2_->setObjectName(QStringLiteral("Label2"));
  cmbSel_ = new QComboBox(this);
  cmbSel_->setObjectName(QStringLiteral("cmbSel"));
  label2_->setBuddy(cmbSel_);
  bListaP_ = new QPushButton(QStringLiteral("Ficha &Lista de Precios"), this);
  bListaP_->setObjectName(QStringLiteral("bListaP"));
  bAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  // Keeps Enter from pressing one of these buttons while the user is moving through the list.
  for (QPushButton* b : {bListaP_, bAceptar_, bCancelar_}) b->setAutoDefault(false);
  // Price-list mode shows these.
  for (QWidget* w : {static_cast<QWidget*>(label2_), static_cast<QWidget*>(cmbSel_), static_cast<QWidget*>(bListaP_)})
    w->setVisible(false);

  auto* todo = new QVBoxLayout(this);
  todo->addWidget(label1_);
  todo->addWidget(li_, 1);
  auto* preferida = new QHBoxLayout;
  preferida->addWidget(label2_);
  preferida->addWidget(cmbSel_, 1);
  todo->addLayout(preferida);
  auto* botones = new QHBoxLayout;
  botones->addWidget(bListaP_);
  botones->addStretch(1);
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  todo->addLayout(botones);
  setMinimumSize(460, 380);

  connect(bAceptar_, &QPushButton::clicked, this, &frmVWEBSelectorPuntos::bAceptar_Click);
  connect(bCancelar_, &QPushButton::clicked, this, &QDialog::reject);
  connect(bListaP_, &QPushButton::clicked, this, &frmVWEBSelectorPuntos::bListaP_Click);
}

frmVWEBSelectorPuntos::~frmVWEBSelectorPuntos() = default;

// Counts the rows loaded by the last prepare, so in price-list mode it answers for lists and not
// for points. Before any prepare it is false.
bool frmVWEBSelectorPuntos::TienePuntos() const { return li_->count() > 0; }

// Rebuilds the list, ticking the entries that also appear in marcadas. A mark with no matching
// entry is dropped: entries A, B, C with marks B, X show only B ticked, and X is not among the
// ticks handed over on Accept.
void frmVWEBSelectorPuntos::llenarLista(const QStringList& entradas, const QStringList& marcadas) {
  li_->clear();
  for (const QString& e : entradas) {
    // Constructing the item with li_ as parent adds it to the list, which owns it and deletes it
    // on clear().
    auto* it = new QListWidgetItem(e, li_);
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(marcadas.contains(e) ? Qt::Checked : Qt::Unchecked);
  }
}

// Returns the ticked texts in list order, read from the widgets each time, so it reflects the
// latest clicks.
QStringList frmVWEBSelectorPuntos::marcadas() const {
  QStringList r;
  for (int i = 0; i < li_->count(); ++i)
    if (li_->item(i)->checkState() == Qt::Checked) r << li_->item(i)->text();
  return r;
}

bool frmVWEBSelectorPuntos::PrepararItem(const QString& idItem) {
  modo_ = Modo::Item;
  codigo_ = idItem;
  // Cleared before the load so that a window prepared a second time cannot accept old data if the
  // new load fails.
  preparado_ = false;
  PublicacionPuntos::DatosItem d;
  const bool listo = PublicacionPuntos::PrepararItem(db_, idItem, d);
  // Filled before the result is checked, so entries from an earlier prepare do not stay behind
  // after a failure.
  llenarLista(d.puntos, d.marcados);
  if (!listo) return false;
  setWindowTitle(PublicacionPuntos::TituloItem());
  label1_->setText(PublicacionPuntos::TextoItem(idItem, d.descripcion));
  preparado_ = true;
  return true;
}

// Also serves as the reload after the price-list card is opened, so it must replace everything
// from a previous call, ticks included.
bool frmVWEBSelectorPuntos::PrepararPuntoListadePrecios(const QString& idPunto) {
  modo_ = Modo::ListaPrecios;
  codigo_ = idPunto;
  preparado_ = false;
  PublicacionPuntos::DatosPunto d;
  const bool listo = PublicacionPuntos::PrepararPuntoListadePrecios(db_, idPunto, d);
  llenarLista(d.listas, d.marcadas);
  cmbSel_->clear();
  // The "none" entry always takes index 0. The rest of the class relies on that by treating an
  // index above 0 as a real preferred list.
  cmbSel_->addItem(PublicacionPuntos::TextoNinguna());
  cmbSel_->addItems(d.preferibles);
  for (QWidget* w : {static_cast<QWidget*>(label2_), static_cast<QWidget*>(cmbSel_), static_cast<QWidget*>(bListaP_)})
    w->setVisible(true);
  if (!listo) return false;
  setWindowTitle(PublicacionPuntos::TituloPunto(idPunto));
  label1_->setText(PublicacionPuntos::TextoPunto(idPunto));
  label2_->setText(PublicacionPuntos::TextoPreferida(idPunto));
  // A preferred list that is no longer offered leaves "(Ninguna)".
  const int i = d.preferida.isEmpty() ? -1 : cmbSel_->findText(d.preferida, Qt::MatchExactly);
  // With preferable lists A and B, a stored B is found at index 2 and selected; an empty or
  // unknown one gives -1 and falls back to 0.
  cmbSel_->setCurrentIndex(i > 0 ? i : 0);
  preparado_ = true;
  return true;
}

// Besides checking, this may tick a row, so it has to run before marcadas() is read for the write.
// Item mode accepts no ticks at all, which passes an empty list on. In price-list mode the empty
// check comes first, so choosing a preferred list with nothing ticked is still refused.
bool frmVWEBSelectorPuntos::ValidarSeleccion() {
  if (modo_ == Modo::Item) return true;
  if (marcadas().isEmpty()) {
    ServicioMensajes::MsgBox(PublicacionPuntos::TextoSinListas(), vb::Exclamation,
                             PublicacionPuntos::TituloValidacion());
    return false;
  }
  // The preferred list is always among the assigned ones.
  if (cmbSel_->currentIndex() > 0) {
    const QList<QListWidgetItem*> it = li_->findItems(cmbSel_->currentText(), Qt::MatchExactly);
    if (!it.isEmpty()) it.first()->setCheckState(Qt::Checked);
  }
  return true;
}

// Common end of both writes, reached only when they succeed. aplicado_ is set before accept() so a
// caller can tell a kept change from a cancel once exec returns.
void frmVWEBSelectorPuntos::terminar() {
  aplicado_ = true;
  if (!noAvisar_) ServicioMensajes::MsgBox(PublicacionPuntos::TextoExito(), vb::Information, ControlesVWEB::Producto());
  accept();
}

void frmVWEBSelectorPuntos::AplicarPuntosItem() {
  if (PublicacionPuntos::AplicarPuntosItem(db_, codigo_, marcadas(), UsuarioActual::nombre())) terminar();
}

void frmVWEBSelectorPuntos::AplicarListasPunto() {
  // Index 0 is the "none" entry, so its text must not reach the database; an empty string stands
  // for no preference.
  const QString preferida = cmbSel_->currentIndex() > 0 ? cmbSel_->currentText() : QString();
  if (PublicacionPuntos::AplicarListasPunto(db_, codigo_, marcadas(), preferida)) terminar();
}

void frmVWEBSelectorPuntos::bAceptar_Click() {
  // The order matters: an unprepared window must not show validation messages, and validation must
  // finish before the ticks are collected.
  if (!preparado_ || !ValidarSeleccion()) return;
  if (modo_ == Modo::Item)
    AplicarPuntosItem();
  else
    AplicarListasPunto();
}

// Opens the price-list card over this window, then loads the point again. Ticks and the preferred
// choice not yet accepted are replaced by the stored ones, and if the reload fails preparado_
// stays false and Accept has no effect.
void frmVWEBSelectorPuntos::bListaP_Click() {
  PeticionFicha p;
  p.numero = kFichaListasPrecios;
  p.padre = this;
  Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
  // The lists and the marks as the database has them now.
  PrepararPuntoListadePrecios(codigo_);
}

// The result says the window was shown, not that anything was written: a cancel also returns true.
// It is false without an application database or when the item cannot be prepared.
bool frmVWEBSelectorPuntos::PublicarItem(const QString& idItem, QWidget* dueno) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  frmVWEBSelectorPuntos w(*db, dueno);
  w.NoAvisar(true);
  if (!w.PrepararItem(idItem)) return false;
  w.exec();
  return true;
}

bool frmVWEBSelectorPuntos::AsignarListasPunto(const QString& idPunto, QWidget* dueno) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  frmVWEBSelectorPuntos w(*db, dueno);
  // Unlike the item path, this one announces success before closing.
  w.NoAvisar(false);
  if (!w.PrepararPuntoListadePrecios(idPunto)) return false;
  w.exec();
  return true;
}
