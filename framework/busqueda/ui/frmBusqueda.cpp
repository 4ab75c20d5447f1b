#include "busqueda/ui/frmBusqueda.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "busqueda/basVentanaBusqueda.h"
#include "busqueda/ui/EnlacesVentanaBusqueda.h"
#include "reportes/ListadoReport.h"
#include "reportes/ui/ReportGrid.h"
#include "texto/TablaCadenas.h"

const QString frmBusqueda::kTextoSeleccionar = QStringLiteral("&Seleccionar");
const QString frmBusqueda::kTextoExportar = QStringLiteral("&Exportar a Excel");

namespace {
QString cadena(int numero) { return TablaCadenas::zelVuzazir().texto(numero); }
}  // namespace

frmBusqueda::frmBusqueda(QWidget* parent)
    : DialogoBusqueda(true, QStringLiteral("frmBusqueda"), kCadenaTitulo, parent) {
  setMinimumSize(kLadoMinimo, kLadoMinimo);

  bMostrarTodo_ = new QPushButton(cadena(kCadenaMostrarTodo), this);
  bMostrarTodo_->setObjectName(QStringLiteral("bMostrarTodo"));
  bMostrarTodo_->setProperty("Tag", kCadenaMostrarTodo);
  // Stays off until LlenarReportBusqueda finds that the row count reached the limit.
  bMostrarTodo_->setEnabled(false);
  // Without this, Enter pressed with the focus here would press this button and not bCerrar_, the
  // default.
  bMostrarTodo_->setAutoDefault(false);
  // Creates the label, the bar and the grid, so it must come before the grid and the layouts are
  // touched below.
  CrearLista();
  // The last column (the description in the cards' look-ups) takes whatever
  // width the columns before it leave, so a long text is not cut while the
  // window has room.
  rpBusqueda_->horizontalHeader()->setStretchLastSection(true);
  bExportar_ = new QPushButton(kTextoExportar, this);
  bExportar_->setObjectName(QStringLiteral("bExportar"));
  bExportar_->setAutoDefault(false);
  pbBotonera_ = new QWidget(this);
  pbBotonera_->setObjectName(QStringLiteral("pbBotonera"));
  bCerrar_ = new QPushButton(kTextoSeleccionar, pbBotonera_);
  bCerrar_->setObjectName(QStringLiteral("bCerrar"));
  bCerrar_->setDefault(true);
  bCancelar_ = new QPushButton(cadena(kCadenaCancelar), pbBotonera_);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bCancelar_->setAutoDefault(false);

  auto* botonera = new QHBoxLayout(pbBotonera_);
  botonera->setContentsMargins(0, 0, 0, 0);
  botonera->addWidget(bCerrar_);
  botonera->addWidget(bCancelar_);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(lblCantidad_, 1);
  arriba->addWidget(bMostrarTodo_);
  auto* abajo = new QHBoxLayout;
  abajo->addWidget(bExportar_);
  abajo->addStretch(1);
  abajo->addWidget(pbBotonera_);
  // Margins of 180 twips, 120 between the top row and the list.
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(12, 12, 12, 12);
  raiz->setSpacing(8);
  raiz->addLayout(arriba);
  raiz->addWidget(pbMarquee_);
  raiz->addWidget(rpBusqueda_, 1);
  raiz->addLayout(abajo);
  resize(600, 420);

  connect(bCerrar_, &QPushButton::clicked, this, &frmBusqueda::bCerrar_Click);
  connect(bCancelar_, &QPushButton::clicked, this, &frmBusqueda::bCancelar_Click);
  connect(bExportar_, &QPushButton::clicked, this, &frmBusqueda::bExportar_Click);
  connect(bMostrarTodo_, &QPushButton::clicked, this, &frmBusqueda::bMostrarTodo_Click);
  connect(rpBusqueda_, &ReportGrid::filaElegida, this, &frmBusqueda::bCerrar_Click);
  connect(rpBusqueda_, &ReportGrid::escapePresionado, this, &frmBusqueda::bCancelar_Click);

  // Comes after resize, so a stored size replaces the 600 by 420 default.
  EnlacesVentanaBusqueda::CargarVentana(*this);
  EnlacesVentanaBusqueda::CargarTextos(*this);
}

void frmBusqueda::Registrar() {
  basVentanaBusqueda::EstablecerFabrica([] { return std::make_unique<frmBusqueda>(); });
}

void frmBusqueda::ModoCarga(bool v) {
  enCarga_ = v;
  pbMarquee_->setVisible(v);
  rpBusqueda_->setVisible(!v);
  pbBotonera_->setVisible(!v);
  bMostrarTodo_->setVisible(!v);
  bExportar_->setVisible(!v);
  // Leaving loading mode empties the label, so the count text has to be set after
  // ModoCarga(false), as LlenarReportBusqueda does.
  lblCantidad_->setText(v ? basVentanaBusqueda::kTextoRealizandoConsulta : QString());
}

void frmBusqueda::HabilitarMostrarTodo(bool v) { bMostrarTodo_->setEnabled(v); }

void frmBusqueda::ConsultaFallida() {
  // A failed first query ends the search; a failed "Mostrar Todo" leaves the
  // window waiting to be closed.
  if (FalloAlAbrir()) {
    MostrarOK(false);
    SalvarForm(false);
    CerrarVentana();
  }
}

void frmBusqueda::reject() {
  // Cancelar, Escape and the close box: no result, the layout not saved, and
  // a query still running is abandoned.
  Terminar();
  QDialog::reject();
}

// The order matters here: the value is read from the selected row before QuitarTodo empties the
// grid, and Terminar drops the query before accept ends the modal loop.
void frmBusqueda::bCerrar_Click() {
  ModoCarga(true);
  lblCantidad_->setText(cadena(basVentanaBusqueda::kCadenaCerrando));
  EstablecerResultado(ListadoReport::ValorFilaSeleccionada(ReportBusqueda(), true));
  ReportBusqueda().QuitarTodo();
  EnlacesVentanaBusqueda::GuardarVentana(*this);
  Terminar();
  if (isVisible()) accept();
}

void frmBusqueda::bCancelar_Click() { reject(); }

void frmBusqueda::bExportar_Click() { ExportarLista(); }

void frmBusqueda::bMostrarTodo_Click() {
  ModoCarga(true);
  // Still a limit: 60000 matches list the first 50000 and are announced as a cut list again.
  LimiteRegistro(basVentanaBusqueda::kLimiteMostrarTodo);
  ReportBusqueda().QuitarTodo();
  // SQLSalida holds the text without a limit. "0" is not one of the large-font marks, so the font
  // size stays as it was. The result is ignored because a failure has already been shown.
  basVentanaBusqueda::AbrirConsultaBusqueda(*this, SQLSalida(), QStringLiteral("0"));
}

void frmBusqueda::keyReleaseEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F1) {
    EnlacesVentanaBusqueda::MostrarAyuda(*this, contextoAyuda_);
    e->accept();
    return;
  }
  QDialog::keyReleaseEvent(e);
}
