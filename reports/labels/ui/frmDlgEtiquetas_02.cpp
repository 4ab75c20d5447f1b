/*
 * Runs the native-mode label dialog: it builds the controls, fills the price lists and the list of
 * active label definitions, and answers which definition, date and options were chosen.
 * Definitions stay in definiciones_ numbered from 1, and a row carries its number as a key, so it
 * still leads to the right entry when inactive definitions are left out. The nature and the engine
 * have to be set before LlenarCodigos and CargarDefiniciones, since without an engine both lists
 * come out empty. The check run before accepting also stores the shortest-alternate option for
 * item labels.
 */
#include "labels/ui/frmDlgEtiquetas_02.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "CadenasReportes.h"
#include "IAplicacion.h"
#include "clsDB.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "labels/OpcionEtiquetas.h"
#include "labels/clsEtiquetas.h"
#include "listas/ui/ZelC_FuncionesControles.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/clsDBControles.h"

namespace {

const QString kModuloVentanas = QStringLiteral("REPORTES");
// Names the stored option that LlenarCodigos reads and ValidarYGuardarOpciones writes; both must
// use the same name or the choice is not found next time.
const QString kBuscarMasCorto = QStringLiteral("BUSCARMASCORTO");
// A row's key: "_" and the definition's number.
constexpr int kRolClave = Qt::UserRole;

// Used both to mark the rows and to search them, so the two cannot drift apart; definition 3 gives
// "_3".
QString clave(qint32 numero) { return QStringLiteral("_") + QString::number(numero); }

}  // namespace

// The count, price list, two check boxes and three buttons are inherited; the rest is created
// here, and then all of them are laid out together.
frmDlgEtiquetas_02::frmDlgEtiquetas_02(QWidget* parent)
    : DialogoImpresionEtiquetas(QStringLiteral("frmDlgEtiquetas_02"), parent) {
  lbl3 = new QLabel(QStringLiteral("Seleccione Etiqueta:"), this);
  lbl3->setObjectName(QStringLiteral("lbl_3"));
  lvPlantillas = new QTreeWidget(this);
  lvPlantillas->setObjectName(QStringLiteral("lvPlantillas"));
  lvPlantillas->setRootIsDecorated(false);
  lvPlantillas->setSelectionMode(QAbstractItemView::SingleSelection);
  lvPlantillas->setHeaderLabels({QStringLiteral("Nombre:"), QStringLiteral("Descripción:")});
  lvPlantillas->setMinimumSize(340, 140);
  Label1 = new QLabel(QStringLiteral("Fecha:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  DTPicker1 = new QDateEdit(this);
  DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
  DTPicker1->setCalendarPopup(true);
  DTPicker1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  Label3 = new QLabel(QStringLiteral("Aplicar Descuento:"), this);
  Label3->setObjectName(QStringLiteral("Label3"));
  txtPorcentaje = new QLineEdit(this);
  txtPorcentaje->setObjectName(QStringLiteral("txtPorcentaje"));
  // An amount with two decimals, from 0 to 100.
  filtro_->moneda(txtPorcentaje, 2);
  filtro_->limitesMoneda(txtPorcentaje, false, Monto(), true, Monto(100));
  filtro_->alValidar(txtPorcentaje, [](QWidget* caja, bool& cancelar) {
    // No discount (0) is a discount this box takes; below it is refused.
    const auto m = Monto::leer(CamposFormulario::textoDe(caja));
    // Text that cannot be read as an amount leaves m empty and is not refused by this check; -0,01
    // is refused and 0 passes.
    if (m && *m < Monto()) {
      cancelar = true;
      CamposFormulario::mostrarGlobo(caja, QStringLiteral("Monto debe ser mayor o igual a 0,00"));
    }
  });
  CamposFormulario::Valor_CampoMoneda(txtPorcentaje, Monto());

  for (QLabel* l : {lblNumero, Label2, Label1, Label3}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblNumero->setBuddy(txtNumero);
  Label2->setBuddy(cmbPrecio);
  Label1->setBuddy(DTPicker1);
  Label3->setBuddy(txtPorcentaje);

  auto* raiz = new QVBoxLayout(this);
  // The window takes exactly the size its layout asks for, so it shrinks by itself when
  // NaturalezaEtiqueta hides controls, and the user cannot resize it.
  raiz->setSizeConstraint(QLayout::SetFixedSize);
  // One grid, so that every caption lines up with the others.
  auto* g = new QGridLayout;
  g->addWidget(lblNumero, 0, 0);
  g->addWidget(txtNumero, 0, 1);
  g->addWidget(Label2, 1, 0);
  g->addWidget(cmbPrecio, 1, 1);
  g->addWidget(lbl3, 2, 0, 1, 2);
  g->addWidget(lvPlantillas, 3, 0, 1, 2);
  g->addWidget(Label1, 4, 0);
  g->addWidget(DTPicker1, 4, 1);
  g->addWidget(Label3, 5, 0);
  g->addWidget(txtPorcentaje, 5, 1);
  g->addWidget(chkPredeterminar, 6, 1);
  g->addWidget(chkMostrarPatrones, 7, 1);
  g->setColumnStretch(1, 1);
  g->setRowStretch(3, 1);
  raiz->addLayout(g);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(bAceptar);
  botones->addWidget(bVistaPrevia);
  botones->addWidget(bCancelar);
  raiz->addLayout(botones);

  setTabOrder(txtNumero, cmbPrecio);
  setTabOrder(cmbPrecio, lvPlantillas);
  setTabOrder(lvPlantillas, DTPicker1);
  setTabOrder(DTPicker1, txtPorcentaje);
  setTabOrder(txtPorcentaje, chkPredeterminar);
  setTabOrder(chkPredeterminar, chkMostrarPatrones);
  setTabOrder(chkMostrarPatrones, bAceptar);
  setTabOrder(bAceptar, bVistaPrevia);
  setTabOrder(bVistaPrevia, bCancelar);

  for (QWidget* w : std::initializer_list<QWidget*>{txtNumero, cmbPrecio, DTPicker1, txtPorcentaje, chkPredeterminar,
                                                    chkMostrarPatrones})
    w->installEventFilter(this);


  ZelC_ConfiguracionesVentana::CargarVentana(this, true, kModuloVentanas);
  ZelC_ConfiguracionesVentana::CargarTextosRecursos(this, CadenasReportes::tabla());
  // Kept once for the whole life of the dialog: it gives the first day shown here and the time of
  // day FechaElegida adds later.
  abierta_ = QDateTime::currentDateTime();
  DTPicker1->setDate(abierta_.date());
}

// The engine pointer is dropped before the window is saved, so nothing that runs from here on can
// reach the engine through this dialog.
frmDlgEtiquetas_02::~frmDlgEtiquetas_02() {
  motor_ = nullptr;
  ZelC_ConfiguracionesVentana::GuardarVentana(this, kModuloVentanas);
}

// Hiding goes one way: a later call with another nature does not show the controls again, so set
// the nature once, before the definitions are loaded for it.
void frmDlgEtiquetas_02::NaturalezaEtiqueta(qint32 naturaleza) {
  naturaleza_ = naturaleza;
  if (naturaleza_ != clsEtiquetas::eNumeroSimple) return;
  for (QWidget* w : std::initializer_list<QWidget*>{Label2, cmbPrecio, Label1, DTPicker1, Label3, txtPorcentaje,
                                                    chkPredeterminar, chkMostrarPatrones})
    w->setVisible(false);
}

// Opened at 14:35 on the 3rd with the 5th picked, the answer is the 5th at 14:35, not midnight.
QDateTime frmDlgEtiquetas_02::FechaElegida() const { return QDateTime(DTPicker1->date(), abierta_.time()); }

void frmDlgEtiquetas_02::LlenarCodigos() {
  IAplicacion* app = motor_ ? motor_->Aplicacion() : nullptr;
  // Without an engine, application or database the box is emptied, so no price list from an
  // earlier fill remains.
  if (clsDB* db = app ? app->clsDB() : nullptr)
    clsDBControles(*db).LlenarComboBox_ListBox(QStringLiteral("ListaDePrecios"), cmbPrecio, QStringLiteral("idLista"));
  else
    cmbPrecio->clear();
  if (cmbPrecio->count() > 0) cmbPrecio->setCurrentIndex(0);
  chkPredeterminar->setChecked(OpcionEtiquetas::Leer(OpcionEtiquetas::Almacen(app), kBuscarMasCorto, 0) != 0);
}

bool frmDlgEtiquetas_02::CargarDefiniciones() {
  bool cargadas = false;
  if (motor_)
    cargadas = motor_->CargarDefinicionesNEnUso(definiciones_,
                                                static_cast<clsEtiquetas::eNaturalezaEtiqueta>(naturaleza_));
  // A failed load may leave a partial list behind; clearing it keeps rows that cannot be trusted
  // from being offered.
  if (!cargadas) definiciones_.clear();
  // When definition 1 is inactive nothing is selected, and the user has to pick a row before
  // accepting.
  LlenarListaPlantillas(1);
  return cargadas;
}

// With definitions 1 and 3 active and 2 inactive the rows are keyed "_1" and "_3": asking for 3
// selects the second row, asking for 2 selects none, and 0 becomes 4 - 1 = 3.
void frmDlgEtiquetas_02::LlenarListaPlantillas(qint32 seleccionar) {
  lvPlantillas->clear();
  // Starts at 1 because entry 0 is a placeholder; an empty list simply gives no rows.
  for (qint32 i = 1; i < definiciones_.size(); ++i) {
    const typeModoImpresionEtiquetasN& d = definiciones_.at(i);
    if (!d.Activo) continue;
    auto* fila = new QTreeWidgetItem(lvPlantillas, {d.Nombre, d.Descripcion});
    fila->setData(0, kRolClave, clave(i));
  }
  for (int c = 0; c < lvPlantillas->columnCount(); ++c) lvPlantillas->resizeColumnToContents(c);
  // Selection and current row are both cleared, so that -1 or a number that is not listed really
  // leaves nothing chosen.
  lvPlantillas->clearSelection();
  lvPlantillas->setCurrentItem(nullptr);
  if (seleccionar == -1) return;
  // On an empty list 0 turns into -1, whose key matches no row.
  const qint32 numero = seleccionar == 0 ? static_cast<qint32>(definiciones_.size()) - 1 : seleccionar;
  const QString buscada = clave(numero);
  for (int r = 0; r < lvPlantillas->topLevelItemCount(); ++r) {
    QTreeWidgetItem* fila = lvPlantillas->topLevelItem(r);
    if (fila->data(0, kRolClave).toString() != buscada) continue;
    lvPlantillas->setCurrentItem(fila);
    fila->setSelected(true);
    lvPlantillas->scrollToItem(fila);
    return;
  }
}

bool frmDlgEtiquetas_02::PlantillaSeleccionada(qint32& numero) {
  const QList<QTreeWidgetItem*> elegidas = lvPlantillas->selectedItems();
  if (!elegidas.isEmpty()) {
    // Drops the "_" of the key: "_3" gives 3. Without a selection numero is left as the caller had
    // it.
    numero = elegidas.first()->data(0, kRolClave).toString().mid(1).toInt();
    return true;
  }
  ServicioMensajes::MsgBox(QStringLiteral("Seleccione primero un elemento de la lista"), vb::OKOnly | vb::Exclamation,
                           windowTitle());
  return false;
}

// Real definitions start at 1, so 0 cannot be mistaken for one. Each call without a selection
// shows the message again.
qint32 frmDlgEtiquetas_02::Formato() {
  qint32 numero = 0;
  if (!PlantillaSeleccionada(numero)) return 0;
  return numero;
}

bool frmDlgEtiquetas_02::ValidarYGuardarOpciones() {
  // The option is written before the selection is checked, so it is kept even when the answer is
  // false. Simple-number labels skip it because their check box is hidden and was not a choice of
  // the user.
  if (naturaleza_ == clsEtiquetas::eItem)
    OpcionEtiquetas::Escribir(OpcionEtiquetas::Almacen(motor_ ? motor_->Aplicacion() : nullptr), kBuscarMasCorto,
                              chkPredeterminar->isChecked() ? 1 : 0, false);
  qint32 numero = 0;
  return PlantillaSeleccionada(numero);
}

bool frmDlgEtiquetas_02::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == DTPicker1 && evento->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(evento);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
      // Enter in the date goes to the shortest-alternate box (the next
      // one that is shown).
      if (chkPredeterminar->isVisible()) chkPredeterminar->setFocus(Qt::TabFocusReason);
      // The key is swallowed even when the box is hidden, so Enter in the date never goes on to
      // the dialog's default button.
      return true;
    }
  }
  if (objeto == txtNumero || objeto == cmbPrecio || objeto == txtPorcentaje || objeto == chkPredeterminar ||
      objeto == chkMostrarPatrones) {
    if (ZelC_FuncionesControles::EnterComoTabEnEvento(objeto, evento)) return true;
  }
  return QDialog::eventFilter(objeto, evento);
}
