/*
 * Lets the user pick a day and a restriction, asks DisponibilidadServicio for the matching rows
 * and keeps the one chosen. Each change of date passes through FechaDesde, so the weekday label
 * follows the date box, but only Consultar fills the list. Consultar also records which tab it ran
 * on, and Agregar relies on that record, not on the tab now showing. Agregar and Cancelar both
 * hide the window before ending it, because closeEvent refuses to close a window still in view.
 */
#include "ordenes/ui/frmDisponibilidad.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "clsDB.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "mensajes/ServicioMensajes.h"
#include "ordenes/DisponibilidadServicio.h"
#include "ordenes/EntornoNavegadorServicios.h"
#include "ui/DesconexionVentana.h"
#include "ui/ventanas/IconosForm.h"

// The widgets exist only after construir, so everything that sets a value or a width comes after
// it. No query runs here: the list stays empty until Consultar is called.
frmDisponibilidad::frmDisponibilidad(clsDB& db, std::shared_ptr<EntornoNavegadorServicios> entorno, QWidget* padre)
    : QDialog(padre), db_(db), entorno_(std::move(entorno)) {
  setObjectName(QStringLiteral("frmDisponibilidad"));
  setWindowTitle(QStringLiteral("Consulta de Disponibilidad"));
  IconosForm::EstablecerIconoFormulario(this);
  construir();
  opElementos->setChecked(true);
  // The first day offered is the server's, not this machine's.
  FechaDesde(entorno_->FechaHoraServidor().date());
  lvDisponibilidad->setObjectName(QStringLiteral("lvDisponibilidad"));
  if (!ZelC_ConfiguracionesVentana::CargarListView(lvDisponibilidad)) {
    // Default widths in twips, 15 to the pixel, used when CargarListView returns false. The cast
    // drops the fraction: 1213.228 / 15 = 80.88 gives 80 pixels, and 4063.748 / 15 = 270.9 gives
    // 270.
    const double anchos[] = {1213.228, 4063.748, 1470.047, 705.2599};
    for (int c = 0; c < 4; ++c) lvDisponibilidad->header()->resizeSection(c, static_cast<int>(anchos[c] / 15));
  }
}

frmDisponibilidad::~frmDisponibilidad() {
  DesconexionVentana::Desconectar(this);
  // The list is a child of the window and is destroyed only after this body, so its columns can
  // still be read here.
  ZelC_ConfiguracionesVentana::GuardarListView(lvDisponibilidad);
}

void frmDisponibilidad::construir() {
  auto* raiz = new QVBoxLayout(this);
  auto* arriba = new QHBoxLayout;
  auto* marcoFecha = new QGroupBox(QStringLiteral("Seleccionar Fecha"), this);
  auto* gf = new QGridLayout(marcoFecha);
  dtAgenda = new QDateEdit(marcoFecha);
  dtAgenda->setCalendarPopup(true);
  dtAgenda->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  lblDiaSemana = new QLabel(marcoFecha);
  gf->addWidget(dtAgenda, 0, 0);
  gf->addWidget(lblDiaSemana, 0, 1);
  const QString unidades[] = {QStringLiteral("Días"), QStringLiteral("Semanas"), QStringLiteral("Meses")};
  // The index u is also the unit handed to MoverFecha: 0 days, 1 weeks, 2 months. The lambdas copy
  // it, since the loop variable is gone by the time a button is clicked.
  for (int u = 0; u < 3; ++u) {
    auto* caja = new QHBoxLayout;
    auto* menos = new QToolButton(marcoFecha);
    menos->setArrowType(Qt::DownArrow);
    menos->setObjectName(QStringLiteral("MoverFechaMenos%1").arg(u));
    auto* mas = new QToolButton(marcoFecha);
    mas->setArrowType(Qt::UpArrow);
    mas->setObjectName(QStringLiteral("MoverFechaMas%1").arg(u));
    caja->addWidget(menos);
    caja->addWidget(mas);
    caja->addWidget(new QLabel(unidades[u], marcoFecha));
    gf->addLayout(caja, 1, u);
    connect(menos, &QToolButton::clicked, this, [this, u] { MoverFecha(u, false); });
    connect(mas, &QToolButton::clicked, this, [this, u] { MoverFecha(u, true); });
  }
  // The date goes back in through FechaDesde to bring the weekday label up to date with what was
  // typed.
  connect(dtAgenda, &QDateEdit::editingFinished, this, [this] { FechaDesde(dtAgenda->date()); });
  arriba->addWidget(marcoFecha);
  auto* marcoR = new QGroupBox(QStringLiteral("Restringir Lista"), this);
  auto* gr = new QVBoxLayout(marcoR);
  opElementos = new QRadioButton(QStringLiteral("Solo elementos a ocupar"), marcoR);
  opServicios = new QRadioButton(QStringLiteral("Sólo Servicios"), marcoR);
  gr->addWidget(opElementos);
  gr->addWidget(opServicios);
  arriba->addWidget(marcoR);
  arriba->addStretch();
  raiz->addLayout(arriba);

  TabServicio = new QTabBar(this);
  TabServicio->addTab(QStringLiteral("Disponibles"));
  TabServicio->addTab(QStringLiteral("Ocupados"));
  raiz->addWidget(TabServicio);
  lvDisponibilidad = new QTreeWidget(this);
  lvDisponibilidad->setRootIsDecorated(false);
  lvDisponibilidad->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción:"),
                                     QStringLiteral("Departamento"), QStringLiteral("Disp")});
  raiz->addWidget(lvDisponibilidad, 1);
  // A click on the tab already current queries again, which currentChanged would not do. The index
  // is -1 when the click falls beside the tabs.
  connect(TabServicio, &QTabBar::tabBarClicked, this, [this](int i) {
    if (i < 0) return;
    // The signal can arrive before the bar has changed tab, and Consultar reads currentIndex, so
    // the clicked tab is made current first.
    TabServicio->setCurrentIndex(i);
    Consultar();
  });
  connect(lvDisponibilidad, &QTreeWidget::itemDoubleClicked, this, [this] { Agregar(); });

  auto* abajo = new QHBoxLayout;
  abajo->addStretch();
  cmdConsultar = new QPushButton(QStringLiteral("&Consultar"), this);
  cmdAgregar = new QPushButton(QStringLiteral("&Agregar"), this);
  cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  abajo->addWidget(cmdConsultar);
  abajo->addWidget(cmdAgregar);
  abajo->addWidget(cmdCancelar);
  raiz->addLayout(abajo);
  connect(cmdConsultar, &QPushButton::clicked, this, &frmDisponibilidad::Consultar);
  connect(cmdAgregar, &QPushButton::clicked, this, &frmDisponibilidad::Agregar);
  connect(cmdCancelar, &QPushButton::clicked, this, &frmDisponibilidad::Cancelar);
  resize(640, 460);
}

QDate frmDisponibilidad::FechaDesde() const { return dtAgenda->date(); }

// Sets the box and the label together. Both QDate and QLocale count weekdays from 1 for Monday to
// 7 for Sunday, so 1 gives "lunes" with no shift.
void frmDisponibilidad::FechaDesde(const QDate& d) {
  dtAgenda->setDate(d);
  static const QLocale es(QLocale::Spanish, QLocale::Venezuela);
  lblDiaSemana->setText(es.dayName(d.dayOfWeek(), QLocale::LongFormat));
}

void frmDisponibilidad::MoverFecha(int unidad, bool arriba) {
  FechaDesde(DisponibilidadServicio::MoverFecha(dtAgenda->date(), unidad, arriba));
}

// Replaces the list with the rows for the date, restriction and tab as they stand now. A later
// change of date or restriction leaves these rows in place until the next call.
void frmDisponibilidad::Consultar() {
  const bool disponibles = TabServicio->currentIndex() == 0;
  const auto r = opServicios->isChecked() ? DisponibilidadServicio::Restriccion::Servicios
                                          : DisponibilidadServicio::Restriccion::ElementosOcupar;
  std::vector<DisponibilidadServicio::Fila> filas;
  lvDisponibilidad->clear();
  DisponibilidadServicio d(db_);
  d.Consultar(FechaDesde(), r,
              disponibles ? DisponibilidadServicio::Pestana::Disponibles : DisponibilidadServicio::Pestana::Ocupados,
              entorno_->Inventario(), filas);
  QList<QTreeWidgetItem*> items;
  for (const auto& f : filas) {
    auto* it = new QTreeWidgetItem({f.idItem, f.descripcion, f.idDepartamento, f.TextoDisp()});
    // The item code is kept behind a "_" that Agregar strips again: "A12" is stored as "_A12".
    // Change both places together.
    it->setData(0, Qt::UserRole, QStringLiteral("_") + f.idItem);
    items << it;
  }
  lvDisponibilidad->addTopLevelItems(items);
  consultadoDisponibles_ = disponibles;
  cmdAgregar->setEnabled(disponibles);
}

void frmDisponibilidad::Agregar() {
  // A double-click gets here even with cmdAgregar disabled, so the tab of the last query is tested
  // again; before the first query this also returns.
  if (!consultadoDisponibles_) return;
  QTreeWidgetItem* it = lvDisponibilidad->currentItem();
  // A tree can have a current item that is not selected, and that does not count as a choice.
  if (!it || !it->isSelected()) {
    ServicioMensajes::MsgBox(QStringLiteral("Favor seleccione un elemento de la lista"), vb::Exclamation,
                             entorno_->NombreProducto());
    return;
  }
  // The answer is stored before the window ends, ready for whoever reads it once done has run.
  itemSeleccionado_ = it->data(0, Qt::UserRole).toString().mid(1);
  usoInterno_ = DisponibilidadServicio(db_).EsUsoInterno(itemSeleccionado_);
  hide();
  done(QDialog::Accepted);
}

// Leaves itemSeleccionado_ and usoInterno_ as they were, so the Rejected result, not an empty
// item, marks a cancelled window.
void frmDisponibilidad::Cancelar() {
  hide();
  done(QDialog::Rejected);
}

// The window is left by its buttons only; Escape means "&Cancelar".
void frmDisponibilidad::reject() { Cancelar(); }

void frmDisponibilidad::closeEvent(QCloseEvent* e) {
  // A close through the frame while the window is shown is refused.
  if (isVisible()) {
    // QDialog would turn the close of a shown window into reject, and so into Cancelar; ignoring
    // the event here keeps it open instead.
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}
