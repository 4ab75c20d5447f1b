/*
 * Edits a sales variant together with its ordered list of options. The list widget is the working
 * copy: the buttons change it in memory, and Opciones() reads it back whenever the whole list is
 * needed. Moving and removing go through ReglasVariantesVenta on a copy of the list, which
 * ponerOpciones then puts back on screen. Saving has two steps: TextoGuardar covers the variant's
 * own fields, and DespuesDeGuardar writes the options under its code.
 */
#include "tablas/ui/PanelVariantesVenta.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "clsDB.h"
#include "clsRecordset.h"
#include "tablas/ReglasVariantesVenta.h"
#include "tablas/ui/CajasPanelTipo2.h"
#include "tablas/ui/CamposFichaTipo2.h"
#include "tablas/ui/IFichaTipo2.h"
#include "ui/BalonesEdicion.h"
#include "ui/clsDBControles.h"

PanelVariantesVenta::PanelVariantesVenta(QWidget* parent) : PanelFichaTipo2(parent) {
  setObjectName(QStringLiteral("pbCuerpo8"));
  using C = CajasPanelTipo2;
  auto* g = new QGridLayout(this);
  titulo_ = C::Caja(this, QStringLiteral("txtCO8"), C::Salida::RecortarMayusculas);
  lblTitulo_ = C::Etiqueta(this, QStringLiteral("Label5"), QStringLiteral("Título:"));
  C::Fila(g, lblTitulo_, titulo_, 2);
  requerido_ = C::Casilla(this, QStringLiteral("chkC015"), QStringLiteral("Selección Obligatoria"));
  requerido_->setToolTip(
      QStringLiteral("Si está marcado, se obliga al usuario a seleccionar algún elemento de esta lista."));
  multiple_ = C::Casilla(this, QStringLiteral("chkC014"), QStringLiteral("Permite selección múltiple"));
  multiple_->setToolTip(QStringLiteral(
      "Si está desmarcado, solo se podrá seleccionar una opción de la lista. Si está marcado se podrán seleccionar "
      "una o varias opciones de la misma lista."));
  C::Fila(g, nullptr, requerido_, 2);
  C::Fila(g, nullptr, multiple_, 2);

  opciones_ = new QListWidget(this);
  opciones_->setObjectName(QStringLiteral("lVariantes"));
  opciones_->setSelectionMode(QAbstractItemView::SingleSelection);
  // These three arrays and botones_ share one index, the same number bListaVariantes_Click
  // receives; changing the order in one place means changing it in all of them.
  const QString nombres[4] = {QStringLiteral("bListaVariantes0"), QStringLiteral("bListaVariantes1"),
                              QStringLiteral("bListaVariantes2"), QStringLiteral("bListaVariantes3")};
  const QString ayudas[4] = {QStringLiteral("Subir el elemento seleccionado en la lista"),
                             QStringLiteral("Bajar el elemento seleccionado en la lista"),
                             QStringLiteral("Quitar el elemento seleccionado en la lista"), QString()};
  const QStyle::StandardPixmap iconos[4] = {QStyle::SP_ArrowUp, QStyle::SP_ArrowDown, QStyle::SP_TrashIcon,
                                            QStyle::SP_FileDialogNewFolder};
  for (int i = 0; i < 4; ++i) {
    botones_[i] = new QPushButton(this);
    botones_[i]->setObjectName(nombres[i]);
    botones_[i]->setToolTip(ayudas[i]);
    botones_[i]->setIcon(style()->standardIcon(iconos[i]));
    // In a dialog, an auto-default button can be pressed by Enter from another control, which
    // could move or remove an option unasked.
    botones_[i]->setAutoDefault(false);
    connect(botones_[i], &QPushButton::clicked, this, [this, i] { bListaVariantes_Click(i); });
  }
  auto* columna = new QVBoxLayout;
  for (int i = 0; i < 3; ++i) columna->addWidget(botones_[i]);
  columna->addStretch(1);
  // Taken once before adding anything, because rowCount() grows with the first widget and the
  // label, list and buttons must share a row.
  const int fila = g->rowCount();
  g->addWidget(C::Etiqueta(this, QStringLiteral("Label6"), QStringLiteral("Opciones:")), fila, 0, Qt::AlignTop);
  g->addWidget(opciones_, fila, 1);
  g->addLayout(columna, fila, 2);
  agregar_ = C::Caja(this, QStringLiteral("txtCO4"), C::Salida::Recortar);
  // The card treats Enter in a panel's box as Tab unless the box carries this property; without
  // it, eventFilter would not get to add the option.
  agregar_->setProperty(kEnterPropio, true);
  agregar_->setMaxLength(ReglasVariantesVenta::kLargoOpcion);
  agregar_->installEventFilter(this);
  const int filaAgregar = g->rowCount();
  g->addWidget(C::Etiqueta(this, QStringLiteral("Label7"), QStringLiteral("Agregar Opción:")), filaAgregar, 0);
  g->addWidget(agregar_, filaAgregar, 1);
  g->addWidget(botones_[3], filaAgregar, 2);
  g->setColumnStretch(1, 1);
  connect(opciones_, &QListWidget::itemSelectionChanged, this, [this] { lVariantes_Click(); });
  // Sets the initial button states, since no selection signal has been sent yet.
  lVariantes_Click();
}

ConfiguracionFichaTipo2 PanelVariantesVenta::Configuracion() const {
  ConfiguracionFichaTipo2 c;
  c.Ficha = ReglasVariantesVenta::kFicha;
  c.Tabla = QStringLiteral("VariantesVenta");
  c.CampoClave = QStringLiteral("idVariante");
  c.ConsultaCodigos = QStringLiteral("SELECT idVariante FROM VariantesVenta");
  // The card also uses this number for rights: 26148 to open and the next one, 26149, to edit.
  c.TituloCadena = 26148;
  c.TituloFijo = QStringLiteral("Configurar Variantes");
  c.ContextoAyuda = 103;
  return c;
}

void PanelVariantesVenta::Cargar(clsRecordset& rs, bool nuevo) {
  clsDB& db = ficha()->db();
  clsDBControles controles(db);
  controles.EnlazarCampo_TextBox(titulo_, rs, QStringLiteral("Titulo"), nuevo);
  // Only a stored Modo of 1 means multiple selection; any other value, and a new variant, leaves
  // the box unticked.
  multiple_->setChecked(!nuevo && rs.Entero(QStringLiteral("Modo")) == 1);
  CajasPanelTipo2::EnlazarCasilla(requerido_, rs, QStringLiteral("Requerido"), nuevo, false);
  opciones_->clear();
  // A new variant has no stored options to look up, so its list stays empty after the clear above.
  if (!nuevo)
    controles.LlenarComboBox_ListBox(
        ReglasVariantesVenta::ConsultaOpciones(db.Sintaxis(), rs.Texto(QStringLiteral("idVariante"))), opciones_,
        QStringLiteral("Descripcion"));
  // The record opens with no option chosen, whatever filling the list did to the current row.
  opciones_->clearSelection();
  opciones_->setCurrentRow(-1);
  agregar_->clear();
  // Called directly because clearing a selection that is already empty sends no signal, while the
  // number of options may have changed.
  lVariantes_Click();
}

QStringList PanelVariantesVenta::Opciones() const {
  QStringList r;
  for (int i = 0; i < opciones_->count(); ++i) r << opciones_->item(i)->text();
  return r;
}

// Rebuilds the list from the given texts and selects one row. A row outside the list, such as -1
// or any row of an empty list, selects nothing.
void PanelVariantesVenta::ponerOpciones(const QStringList& opciones, int seleccion) {
  opciones_->clear();
  opciones_->addItems(opciones);
  // Focus comes before the selection: a list that gains the focus with no current entry makes its
  // first one current, and the wanted row must win.
  opciones_->setFocus();
  if (seleccion >= 0 && seleccion < opciones_->count()) opciones_->setCurrentRow(seleccion);
  lVariantes_Click();
}

void PanelVariantesVenta::lVariantes_Click() {
  // A list can have a current row without a selected one, so the row counts only when something is
  // selected; -1 stands for no choice.
  const int fila = opciones_->selectedItems().isEmpty() ? -1 : opciones_->currentRow();
  const auto b = ReglasVariantesVenta::EstadoBotones(fila, opciones_->count());
  botones_[0]->setEnabled(b.subir);
  botones_[1]->setEnabled(b.bajar);
  botones_[2]->setEnabled(b.quitar);
}

void PanelVariantesVenta::bListaVariantes_Click(int indice) {
  // Adding is handled first because it needs no selected option, unlike the other three actions.
  if (indice == 3) {
    const QString texto = agregar_->text().trimmed();
    if (texto.isEmpty()) {
      BalonesEdicion::XP_MessageBoxBalon(agregar_, QString::fromUtf8(ReglasVariantesVenta::kOpcionVacia),
                                         QStringLiteral("Error"), 48);
      return;
    }
    // Added at the end, in the order the user types; the box is then emptied for the next one.
    opciones_->addItem(texto);
    agregar_->clear();
    lVariantes_Click();
    return;
  }
  const int fila = opciones_->selectedItems().isEmpty() ? -1 : opciones_->currentRow();
  if (fila < 0) return;
  QStringList lista = Opciones();
  if (indice == 2) {
    // Quitar changes the local copy and returns the row to select next, which is why the list is
    // redrawn from that copy.
    const int siguiente = ReglasVariantesVenta::Quitar(lista, fila);
    ponerOpciones(lista, siguiente);
  } else if (indice == 0 || indice == 1) {
    // Up passes -1 and down passes 1. Getting the same row back means nothing moved, so the list
    // is left alone and keeps its selection.
    const int destino = ReglasVariantesVenta::Mover(lista, fila, indice == 0 ? -1 : 1);
    if (destino != fila) ponerOpciones(lista, destino);
  }
}

bool PanelVariantesVenta::eventFilter(QObject* objeto, QEvent* evento) {
  // Enter in the add-option box adds the option, as the add button is the
  // default one while the box has the focus.
  if (objeto == agregar_ && evento->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      bListaVariantes_Click(3);
      // Stops the key here, so the line edit and the dialog do not act on the same Enter.
      return true;
    }
  }
  return PanelFichaTipo2::eventFilter(objeto, evento);
}

bool PanelVariantesVenta::Validar(bool nuevo) {
  Q_UNUSED(nuevo);
  // The exit rule runs before the required check, so a title of blanks is trimmed to nothing and
  // refused.
  CajasPanelTipo2::AplicarSalida(titulo_);
  if (!CamposFichaTipo2::Requerido(titulo_, QStringLiteral("Título"))) return false;
  // A variant needs at least one option; the balloon points at the add box, where the user can
  // supply it. Text still typed there does not count until it is added.
  if (opciones_->count() == 0) {
    BalonesEdicion::XP_MessageBoxBalon(agregar_, QString::fromUtf8(ReglasVariantesVenta::kSinOpciones),
                                       QString::fromUtf8(ReglasVariantesVenta::kTituloSinOpciones), 48);
    return false;
  }
  return true;
}

QString PanelVariantesVenta::TextoGuardar(const QString& codigo, bool nuevo) {
  DatosVarianteVenta d;
  d.Codigo = codigo;
  d.Titulo = titulo_->text();
  d.SeleccionMultiple = multiple_->isChecked();
  d.Requerido = requerido_->isChecked();
  return ReglasVariantesVenta::TextoGuardar(ficha()->db().Sintaxis(), d, nuevo);
}

// Sends the complete list in its on-screen order, so moves, removals and additions are all saved
// together. The result and the error text come straight from GuardarOpciones.
bool PanelVariantesVenta::DespuesDeGuardar(const QString& codigo, bool nuevo, QString& error) {
  Q_UNUSED(nuevo);
  return ReglasVariantesVenta::GuardarOpciones(ficha()->db(), codigo, Opciones(), error);
}
