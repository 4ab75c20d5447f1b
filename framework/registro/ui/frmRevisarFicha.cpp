#include "registro/ui/frmRevisarFicha.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "busqueda/basVentanaBusqueda.h"
#include "busqueda/ui/EnlacesVentanaBusqueda.h"
#include "fichas/ui/AperturaFichas.h"
#include "listas/ui/ZelC_FuncionesControles.h"
#include "reportes/ItemReport.h"
#include "reportes/ListadoReport.h"
#include "reportes/RegistroReport.h"
#include "reportes/ui/ReportGrid.h"
#include "texto/TablaCadenas.h"

const QString frmRevisarFicha::kTextoFiltrar = QStringLiteral("Filtrar Listado:");
const QString frmRevisarFicha::kTextoExportar = QStringLiteral("Exportar E&xcel");

namespace {
QString cadena(int numero) { return TablaCadenas::zelVuzazir().texto(numero); }

QPushButton* boton(const QString& texto, int tag, const char* nombre, QWidget* padre) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(QString::fromLatin1(nombre));
  if (tag) b->setProperty("Tag", tag);
  b->setAutoDefault(false);
  return b;
}
}  // namespace

frmRevisarFicha::frmRevisarFicha(QWidget* parent)
    : DialogoBusqueda(false, QStringLiteral("frmRevisarFicha"), kCadenaTitulo, parent) {
  setMinimumSize(kAnchoMinimo, kAltoMinimo);

  lbFiltrarListado_ = new QLabel(kTextoFiltrar, this);
  lbFiltrarListado_->setObjectName(QStringLiteral("lbFiltrarListado"));
  txtFiltrarListado_ = new QLineEdit(this);
  txtFiltrarListado_->setObjectName(QStringLiteral("txtFiltrarListado"));
  lbFiltrarListado_->setBuddy(txtFiltrarListado_);
  CrearLista();

  picture1_ = new QWidget(this);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  bExportarExcel_ = boton(kTextoExportar, 0, "bExportarExcel", picture1_);
  pbBotones_ = new QWidget(this);
  pbBotones_->setObjectName(QStringLiteral("pbBotones"));
  bMostrar_ = boton(cadena(kCadenaModificar), kCadenaModificar, "bMostrar", pbBotones_);
  bNuevo_ = boton(cadena(kCadenaNuevo), kCadenaNuevo, "bNuevo", pbBotones_);
  bRefrescar_ = boton(cadena(kCadenaRefrescar), kCadenaRefrescar, "bRefrescar", pbBotones_);
  bCerrar_ = boton(cadena(kCadenaCerrar), kCadenaCerrar, "bCerrar", pbBotones_);

  auto* derecha = new QHBoxLayout(picture1_);
  derecha->setContentsMargins(0, 0, 0, 0);
  derecha->addWidget(bExportarExcel_);
  auto* botones = new QHBoxLayout(pbBotones_);
  botones->setContentsMargins(0, 0, 0, 0);
  for (QPushButton* b : {bMostrar_, bNuevo_, bRefrescar_, bCerrar_}) botones->addWidget(b);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(lbFiltrarListado_);
  arriba->addWidget(txtFiltrarListado_, 1);
  arriba->addStretch(1);
  arriba->addWidget(picture1_);
  auto* abajo = new QHBoxLayout;
  abajo->addStretch(1);
  abajo->addWidget(pbBotones_);
  // Margins of 180 twips; the grid leaves 180 twips above the buttons.
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(12, 12, 12, 12);
  raiz->setSpacing(8);
  raiz->addLayout(arriba);
  raiz->addWidget(lblCantidad_);
  raiz->addWidget(pbMarquee_);
  raiz->addWidget(rpBusqueda_, 1);
  raiz->addSpacing(12);
  raiz->addLayout(abajo);
  resize(kAnchoMinimo, 420);

  // The plain values as this window starts: the first query without a
  // limit, only the key column hidden.
  LimiteRegistro(0);
  ColumnasOcultar(0);
  CacheReportFila(0);
  MostrarOK(false);

  txtFiltrarListado_->installEventFilter(this);
  connect(txtFiltrarListado_, &QLineEdit::textChanged, this, &frmRevisarFicha::filtrar);
  connect(bMostrar_, &QPushButton::clicked, this, &frmRevisarFicha::bMostrar_Click);
  connect(bNuevo_, &QPushButton::clicked, this, &frmRevisarFicha::bNuevo_Click);
  connect(bRefrescar_, &QPushButton::clicked, this, &frmRevisarFicha::bRefrescar_Click);
  connect(bExportarExcel_, &QPushButton::clicked, this, &frmRevisarFicha::bExportarExcel_Click);
  connect(bCerrar_, &QPushButton::clicked, this, &frmRevisarFicha::bCerrar_Click);
  connect(rpBusqueda_, &ReportGrid::filaElegida, this, &frmRevisarFicha::bMostrar_Click);

  EnlacesVentanaBusqueda::CargarVentana(*this);
  EnlacesVentanaBusqueda::CargarTextos(*this);
  CantidadCamposClaves(1);
}

void frmRevisarFicha::ModoCarga(bool v) {
  enCarga_ = v;
  pbMarquee_->setVisible(v);
  txtFiltrarListado_->setVisible(!v);
  lbFiltrarListado_->setVisible(!v);
  rpBusqueda_->setVisible(!v);
  lblCantidad_->setText(v ? basVentanaBusqueda::kTextoRealizandoConsulta : QString());
}

void frmRevisarFicha::ConsultaFallida() {
  // The first query failing ends the browse (its opener says so); a failed
  // refresh leaves an empty list the user can refresh again or close.
  if (FalloAlAbrir()) {
    CerrarVentana();
    return;
  }
  ModoCarga(false);
}

void frmRevisarFicha::filtrar(const QString& texto) {
  // A list still loading is not there to filter.
  if (enCarga_) return;
  ListadoReport::FiltrarReport(ReportBusqueda(), texto, kMinimoFiltro);
}

void frmRevisarFicha::bMostrar_Click() {
  const ModeloReport& grid = ReportBusqueda();
  const int registro = ListadoReport::RegistroSeleccionado(grid, true);
  if (registro < 0) return;
  const ItemReport* item = grid.Registro(registro).ItemEn(0);
  ArgumentosAbrirFicha a;
  a.Ficha = Ficha();
  a.Clave = item ? item->valor.toString() : QString();
  // A list keyed by two columns (a document kind and its series) tells the
  // card the second one, so that it shows the row chosen.
  if (CantidadCamposClaves() >= 2)
    if (const ItemReport* segundo = grid.Registro(registro).ItemEn(1)) a.InfoAdic01 = segundo->valor;
  a.RegistroUnico = true;
  a.PermitirEdicion = a.PermitirEliminar = a.PermitirAgregar = true;
  a.DevolverClave = false;
  a.TransparenciaFondo = false;
  a.FPadre = this;
  if (!AperturaFichas::AbrirFichaPorNumero(a).Abierta) return;
  basVentanaBusqueda::AbrirConsultaBusqueda(*this, SQLSalida(), QStringLiteral("-!--"));
}

void frmRevisarFicha::bNuevo_Click() {
  ArgumentosAbrirFicha a;
  a.Ficha = Ficha();
  a.RegistroUnico = false;
  a.PermitirEdicion = a.PermitirEliminar = a.PermitirAgregar = true;
  a.DevolverClave = true;
  a.TransparenciaFondo = false;
  a.FPadre = this;
  AperturaFichas::AbrirFichaPorNumero(a);
  // Whatever the card did, the list is read again.
  bRefrescar_Click();
}

void frmRevisarFicha::bRefrescar_Click() {
  ModoCarga(true);
  LimiteRegistro(kLimiteRefrescar);
  ReportBusqueda().QuitarTodo();
  basVentanaBusqueda::AbrirConsultaBusqueda(*this, SQLSalida(), QStringLiteral("0"));
}

void frmRevisarFicha::bExportarExcel_Click() { ExportarLista(); }

void frmRevisarFicha::bCerrar_Click() {
  // The window empties visibly before the slower steps.
  rpBusqueda_->hide();
  bCerrar_->hide();
  repaint();
  EnlacesVentanaBusqueda::GuardarVentana(*this);
  Terminar();
  if (isVisible()) QDialog::accept();
}

void frmRevisarFicha::reject() { bCerrar_Click(); }

void frmRevisarFicha::closeEvent(QCloseEvent* e) {
  // The close box closes as Cerrar does: hidden with the layout saved, the
  // opener destroys the window.
  e->ignore();
  bCerrar_Click();
}

bool frmRevisarFicha::eventFilter(QObject* o, QEvent* e) {
  if (o == txtFiltrarListado_ && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      int tecla = 13;
      ZelC_FuncionesControles::EnterComoTab(tecla, txtFiltrarListado_);
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}
