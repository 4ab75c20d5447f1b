/*
 * Asks for the options of a sales listing in a modal window and turns the state of its widgets
 * into an OpcionesListadoVentas. Pedir runs the whole question: an express run answers the
 * defaults under the caller's locks with no window, and otherwise it builds the window, applies
 * Bloquear, runs it and reads Opciones only if the accept button left aceptar_ set. The locks are
 * kept in bloqueos_, so the same restrictions reach the widgets and the computed answer.
 */
#include "frmOpcionesListadoVentas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "CadenasReportes.h"
#include "PantallaDialogos.h"
#include "listas/ui/ZelC_FuncionesControles.h"
#include "ui/clsDBControles.h"

frmOpcionesListadoVentas::frmOpcionesListadoVentas(clsDB& db, QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmOpcionesListadoVentas"));
  setWindowTitle(CadenasReportes::texto(36745));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setModal(true);

  auto* todo = new QVBoxLayout(this);
  auto* rejilla = new QGridLayout;
  label1_ = new QLabel(QStringLiteral("Agrupar por:"), this);
  label1_->setObjectName(QStringLiteral("Label1"));
  l0_ = new QListWidget(this);
  l0_->setObjectName(QStringLiteral("l_0"));
  l0_->addItems(OpcionesListadoVentas::EntradasAgrupar());
  auto* label2 = new QLabel(QStringLiteral("Ordenar resultados:"), this);
  label2->setObjectName(QStringLiteral("Label2"));
  l1_ = new QListWidget(this);
  l1_->setObjectName(QStringLiteral("l_1"));
  l1_->addItems(OpcionesListadoVentas::EntradasOrdenar());
  // The height comes from the hint of row 0, so the entries must already be in the lists. With
  // rows of 18 pixels and a frame of 1, the limit is 18 * 4 + 2 * 1 + 4 = 78 pixels; longer lists
  // scroll.
  for (QListWidget* w : {l0_, l1_}) w->setMaximumHeight(w->sizeHintForRow(0) * 4 + 2 * w->frameWidth() + 4);
  rejilla->addWidget(label1_, 0, 0);
  rejilla->addWidget(label2, 0, 1);
  rejilla->addWidget(l0_, 1, 0);
  rejilla->addWidget(l1_, 1, 1);
  todo->addLayout(rejilla);
  chk0_ = new QCheckBox(QStringLiteral("Agrupar por categoría renglón"), this);
  chk0_->setObjectName(QStringLiteral("chk_0"));
  chk1_ = new QCheckBox(QStringLiteral("Mostrar solo resumen"), this);
  chk1_->setObjectName(QStringLiteral("chk_1"));
  todo->addWidget(chk0_);
  todo->addWidget(chk1_);
  auto* fila = new QHBoxLayout;
  auto* label3 = new QLabel(QStringLiteral("Filtrar por Ambiente:"), this);
  label3->setObjectName(QStringLiteral("Label3"));
  ambiente_ = new QComboBox(this);
  ambiente_->setObjectName(QStringLiteral("cmbFiltrarAmbiente"));
  label3->setBuddy(ambiente_);
  fila->addWidget(label3);
  fila->addWidget(ambiente_, 1);
  todo->addLayout(fila);
  auto* botones = new QHBoxLayout;
  aceptarBtn_ = new QPushButton(CadenasReportes::texto(101), this);
  aceptarBtn_->setObjectName(QStringLiteral("bAceptar"));
  cancelarBtn_ = new QPushButton(CadenasReportes::texto(102), this);
  cancelarBtn_->setObjectName(QStringLiteral("bCancelar"));
  // Without auto-default neither button becomes the dialog's default, so Enter in another control
  // cannot accept or cancel by accident.
  aceptarBtn_->setAutoDefault(false);
  cancelarBtn_->setAutoDefault(false);
  botones->addStretch();
  botones->addWidget(aceptarBtn_);
  botones->addWidget(cancelarBtn_);
  todo->addLayout(botones);
  for (QWidget* w : std::initializer_list<QWidget*>{l0_, l1_, chk0_, chk1_, ambiente_}) w->installEventFilter(this);
  setTabOrder(l0_, l1_);
  setTabOrder(l1_, chk0_);
  setTabOrder(chk0_, chk1_);
  setTabOrder(chk1_, ambiente_);
  setTabOrder(ambiente_, aceptarBtn_);
  setTabOrder(aceptarBtn_, cancelarBtn_);
  connect(aceptarBtn_, &QPushButton::clicked, this, [this] {
    aceptar_ = true;
    done(QDialog::Accepted);
  });
  connect(cancelarBtn_, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

  // Preparing: first entries, the areas after "(Todos)" (a failing fill is
  // reported by the database layer and the window still opens).
  l0_->setCurrentRow(0);
  l1_->setCurrentRow(0);
  clsDBControles(db).LlenarComboBox_ListBox(QStringLiteral("SELECT idAmbiente FROM Ambientes"), ambiente_,
                                           QStringLiteral("idAmbiente"));
  // Inserted after the fill so that it lands ahead of the codes, and so that the box has an entry
  // even when the fill failed. Codes read as A and B end up in rows 1 and 2, with row 0 standing
  // for no particular area.
  ambiente_->insertItem(0, QStringLiteral("(Todos)"));
  ambiente_->setCurrentIndex(0);
  aceptar_ = false;
}

// Meant to run once the constructor has selected the first rows, since it overrides that
// selection. It only adds restrictions: a later call with fewer locks does not enable anything
// again.
void frmOpcionesListadoVentas::Bloquear(const OpcionesListadoVentas::Bloqueos& b) {
  bloqueos_ = b;
  if (b.agrupar) {
    // List rows start at 0 while the grouping constant is one higher than its row, so a constant
    // of 2 would select row 1.
    l0_->setCurrentRow(OpcionesListadoVentas::PorVendedor - 1);
    l0_->setEnabled(false);
    label1_->setEnabled(false);
  }
  // Unlike the category lock below, this one leaves the tick as it is; in a new window that is
  // unticked.
  if (b.resumen) chk1_->setEnabled(false);
  if (b.agruparCategoria) {
    chk0_->setChecked(false);
    chk0_->setEnabled(false);
  }
}

// Hands over raw row numbers, which are -1 when nothing is selected, plus the stored locks;
// DesdeIndices does the translation. The area goes as index and text, so the first entry is
// recognised by position and not by its wording.
OpcionesListadoVentas frmOpcionesListadoVentas::Opciones() const {
  return OpcionesListadoVentas::DesdeIndices(l0_->currentRow(), l1_->currentRow(), chk0_->isChecked(),
                                             chk1_->isChecked(), ambiente_->currentIndex(), ambiente_->currentText(),
                                             bloqueos_);
}

// These five getters rebuild the full answer from the widgets on each call, so they follow the
// current state of the window and apply the same locks as Opciones.
qint32 frmOpcionesListadoVentas::OpcionAgrupar() const { return Opciones().agrupar; }
qint32 frmOpcionesListadoVentas::OpcionOrdenar() const { return Opciones().ordenar; }
bool frmOpcionesListadoVentas::AgruparCategoria() const { return Opciones().categoria; }
bool frmOpcionesListadoVentas::MostrarResumen() const { return Opciones().soloResumen; }
QString frmOpcionesListadoVentas::OpcionAmbiente() const { return Opciones().ambiente; }

bool frmOpcionesListadoVentas::Pedir(clsDB* db, bool expreso, const OpcionesListadoVentas::Bloqueos& b,
                                     OpcionesListadoVentas& opciones, QWidget* padre) {
  // Decided before db is looked at, so an express run works with a null database.
  if (expreso) {
    qInfo().noquote() << "reportes: modo expreso, las opciones del listado de ventas toman sus valores iniciales";
    opciones = OpcionesListadoVentas::Predeterminadas(b);
    return true;
  }
  if (!db || !PantallaDialogos::Disponible("de opciones del listado de ventas")) return false;
  frmOpcionesListadoVentas f(*db, padre);
  f.Bloquear(b);
  f.exec();
  // The result of exec is not used: aceptar_ is set by the accept button alone, so the close box,
  // Escape and the cancel button all end here with opciones untouched.
  if (!f.Aceptar()) return false;
  opciones = f.Opciones();
  return true;
}

bool frmOpcionesListadoVentas::eventFilter(QObject* objeto, QEvent* e) {
  // Enter in a list, a box or the area list moves on, as Tab does.
  if (ZelC_FuncionesControles::EnterComoTabEnEvento(objeto, e)) return true;
  return QDialog::eventFilter(objeto, e);
}
