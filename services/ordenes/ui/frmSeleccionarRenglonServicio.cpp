/*
 * Lets the user pick one service line of an order and gives back its index, counted from 1, with 0
 * for none. The static functions are the way in: they answer without a window when there is
 * nothing to choose between, and otherwise show it modally and read seleccionado_. That field
 * alone carries the answer, since the result of exec is not looked at, so the ways of cancelling
 * have to set it to 0. Rows are tied to lines through the key that the model gives in column 0.
 */
#include "ordenes/ui/frmSeleccionarRenglonServicio.h"

#include <algorithm>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "diseno/ui/Zel_ManejoVentanas.h"
#include "listas/ui/ZelC_FuncionesControles.h"
#include "mensajes/ServicioMensajes.h"
#include "renglones/clsRenglonServicio.h"
#include "renglones/ui/ModeloRenglonesServicio.h"
#include "seguridad/Seguridad.h"
#include "ui/ventanas/IconosForm.h"

namespace {
// Twips at 15 a pixel.
int pixeles(double twips) { return static_cast<int>(twips / 15.0 + 0.5); }
}  // namespace

QString frmSeleccionarRenglonServicio::TextoSinSeleccion() {
  return QStringLiteral("Debe seleccionar un elemento de la lista");
}

frmSeleccionarRenglonServicio::frmSeleccionarRenglonServicio(const clsRenglonServicio& renglones, QWidget* padre)
    : QDialog(padre) {
  setObjectName(QStringLiteral("frmSeleccionarRenglonServicio"));
  setWindowTitle(QStringLiteral("Seleccionar Renglón de Servicio"));
  setModal(true);

  label1_ = new QLabel(QStringLiteral("Favor seleccione el renglón deseado:"), this);
  label1_->setObjectName(QStringLiteral("Label1"));
  lv_ = new QTreeView(this);
  lv_->setObjectName(QStringLiteral("lvServicio"));
  lv_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("lvServ_01"));
  lv_->setRootIsDecorated(false);
  lv_->setUniformRowHeights(true);
  lv_->setAllColumnsShowFocus(true);
  lv_->setSelectionMode(QAbstractItemView::SingleSelection);
  lv_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lv_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The model is limited to service lines, so a row's position differs from its line index as soon
  // as other kinds of line are mixed in; the index has to come from the key.
  modelo_ = new ModeloRenglonesServicio(renglones, typeLineaServicio::kServicios,
                                        {ModeloRenglonesServicio::Columna::Descripcion,
                                         ModeloRenglonesServicio::Columna::Cantidad,
                                         ModeloRenglonesServicio::Columna::Importe},
                                        this);
  lv_->setModel(modelo_);
  modelo_->Repintar();
  // No row may look chosen at the start, because seleccionado_ is 0 until the user clicks one.
  lv_->clearSelection();
  lv_->setCurrentIndex(QModelIndex());
  lv_->installEventFilter(this);

  bAceptar_ = new QPushButton(QStringLiteral("&Seleccionar"), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bAceptar_->setAutoDefault(false);
  bCancelar_->setAutoDefault(false);

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(label1_);
  raiz->addWidget(lv_, 1);
  raiz->addLayout(botones);

  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  EstablecerSeleccion(0);
  // The full order window's line list carries the same tag and keeps the
  // layout; this window only reads it.
  if (!ZelC_ConfiguracionesVentana::CargarListView(lv_))
    Zel_ManejoVentanas::EstablecerAnchosColumnas(
        lv_, {pixeles(1259.15), pixeles(5130.142), pixeles(705.2599), pixeles(1454.173)});

  // The choice follows the mouse click, whichever column it falls on, and not the current row.
  connect(lv_, &QTreeView::clicked, this, [this](const QModelIndex& i) { EstablecerSeleccion(IndiceDeElemento(i)); });
  // A double click only chooses, as a click does.
  connect(lv_, &QTreeView::doubleClicked, this,
          [this](const QModelIndex& i) { EstablecerSeleccion(IndiceDeElemento(i)); });
  connect(bAceptar_, &QPushButton::clicked, this, &frmSeleccionarRenglonServicio::aceptar);
  connect(bCancelar_, &QPushButton::clicked, this, &frmSeleccionarRenglonServicio::cancelar);
  resize(pixeles(9000), pixeles(4200));
}

frmSeleccionarRenglonServicio::~frmSeleccionarRenglonServicio() = default;

// Changes the choice and the button together, so that "Seleccionar" is enabled only while a line
// is chosen. Code that sets seleccionado_ directly would break that.
void frmSeleccionarRenglonServicio::EstablecerSeleccion(qint32 Indice) {
  seleccionado_ = Indice;
  bAceptar_->setEnabled(Indice > 0);
}

// The first character is skipped without being checked: "_12" gives 12. An empty key, "_0", a
// negative number, text or a number too big for 32 bits gives 0, which means no line.
qint32 frmSeleccionarRenglonServicio::IndiceDeClave(const QString& clave) {
  bool ok = false;
  const qint32 n = clave.mid(1).toInt(&ok);
  return ok && n > 0 ? n : 0;
}

// The key is read from column 0 of the row, so a click on any cell finds the same line.
qint32 frmSeleccionarRenglonServicio::IndiceDeElemento(const QModelIndex& Elemento) const {
  if (!Elemento.isValid()) return 0;
  return IndiceDeClave(Elemento.siblingAtColumn(0).data(ModeloRenglonesServicio::RolClave).toString());
}

// Checks the choice itself and not just through the disabled button; with none, it shows the
// message and the window stays open.
void frmSeleccionarRenglonServicio::aceptar() {
  if (seleccionado_ < 1) {
    ServicioMensajes::MsgBox(TextoSinSeleccion(), vb::Exclamation, Seguridad::NombreProducto());
    return;
  }
  accept();
}

// The choice is cleared before closing; otherwise the caller would read the line clicked earlier
// as if it had been accepted.
void frmSeleccionarRenglonServicio::cancelar() {
  EstablecerSeleccion(0);
  reject();
}

// Closing from the title bar chooses nothing, as the cancel button does.
void frmSeleccionarRenglonServicio::closeEvent(QCloseEvent* e) {
  EstablecerSeleccion(0);
  QDialog::closeEvent(e);
}

// QDialog answers Escape with a plain reject, which would leave the clicked line in seleccionado_;
// going through cancelar clears it.
void frmSeleccionarRenglonServicio::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    cancelar();
    return;
  }
  QDialog::keyPressEvent(e);
}

// Enter on the list is treated as Tab and stops here: returning true keeps it from the list and
// the dialog. Everything else goes on as usual.
bool frmSeleccionarRenglonServicio::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == lv_ && evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      int tecla = 13;
      ZelC_FuncionesControles::EnterComoTab(tecla, lv_);
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

// Counts the service lines first and opens the window only for two or more. With services at 2 and
// 5 the user chooses; with one at 2 alone, 2 comes back at once. unico holds the last one found,
// so it is valid only when the count is 1.
qint32 frmSeleccionarRenglonServicio::SeleccionarIndiceRenglonServicios(const clsRenglonServicio& renglones,
                                                                        QWidget* padre) {
  qint32 unico = 0, servicios = 0;
  for (qint32 i = 1; i <= renglones.Renglones(); ++i)
    if (renglones.TipoRenglon(i) == typeLineaServicio::kServicios) {
      ++servicios;
      unico = i;
    }
  if (servicios == 0) return 0;
  if (servicios == 1) return unico;
  frmSeleccionarRenglonServicio f(renglones, padre);
  f.exec();
  return f.Seleccionado();
}

// A single index is returned without asking. With more, the window offers all the service lines of
// renglones, not just those in indices, so the pick is checked against them: with {2, 5}, choosing
// 7 gives false. A cancelled pick is 0 and fails the same check, since line indices start at 1.
bool frmSeleccionarRenglonServicio::SeleccionarRenglonServicio(const clsRenglonServicio& renglones,
                                                               const std::vector<qint32>& indices, QWidget* padre,
                                                               qint32& elegido) {
  // Set first, so that elegido is 0 whenever the function returns false.
  elegido = 0;
  if (indices.empty()) return false;
  const qint32 n = indices.size() == 1 ? indices.front() : SeleccionarIndiceRenglonServicios(renglones, padre);
  if (std::find(indices.begin(), indices.end(), n) == indices.end()) return false;
  elegido = n;
  return true;
}
