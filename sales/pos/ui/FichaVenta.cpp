/*
 * Gives a sale window its common behaviour as a record card. Set-up helpers name it, ask its
 * right, build the line list and wire the controls; clicks and list signals then go to virtual
 * handlers that the concrete window supplies. The sale document calls back in through the methods
 * on customer, salesperson, fiscal printing and warnings, which work from the combo boxes or from
 * DocumentoVenta(). The controls are plain pointers the concrete window must fill before the
 * wiring, because ConectarComandosVenta and TerminarFicha work on what exists at that moment.
 */
#include "pos/ui/FichaVenta.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include "RegistroServicios.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "fichas/ui/AperturaFichas.h"
#include "documentos/ConsultasDocumentosVenta.h"
#include "documentos/IRutasEmisionFactura.h"
#include "modelo/ui/ModeloLineasPos.h"
#include "nucleo/Core.h"
#include "pos01/EntornoPos01.h"
#include "texto/TablaCadenas.h"
#include "ui/ventanas/IconosForm.h"
#include "venta/ICobrosVenta.h"
#include "venta/clsRegistroVenta.h"

namespace {
// Sizes are given in twips, as the windows' measures always were.
int px(int twips) { return twips / 15; }
}  // namespace

FichaVenta::FichaVenta(std::shared_ptr<EntornoPos01> entorno, clsDB* db, QWidget* parent)
    : FichaRegistro(parent), entorno_(entorno ? std::move(entorno) : std::make_shared<EntornoPos01>()), db_(db) {
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
}

FichaVenta::~FichaVenta() {
  // The line model, a child, resets as it goes after the window's own part
  // is gone: the list's columns are no longer the window's to set.
  if (modeloVenta_) disconnect(modeloVenta_, nullptr, this, nullptr);
}

// The fallback is looked up at each call and not stored, so db_ stays null for a window built
// without a database.
clsDB* FichaVenta::BaseDatos() const { return db_ ? db_ : Core::BaseDatosAplicacion(); }

// ---- set-up

void FichaVenta::NombrarFicha(const char* nombre, qint32 permisoVentana, int anchoTwips, int altoTwips) {
  setObjectName(QString::fromLatin1(nombre));
  setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QString::number(permisoVentana));
  // Fifteen twips make one pixel and the division drops the remainder: 7500 twips give 500 pixels,
  // 7510 also 500.
  resize(px(anchoTwips), px(altoTwips));
}

bool FichaVenta::PrepararFicha(qint32 permisoVentana, const QString& titulo, bool EstacionVende) {
  setWindowTitle(entorno_->NombreProducto() + QStringLiteral(" - ") + titulo);
  DejarRegistro(false);
  // The checks stop at the first refusal: an unconfirmed default user means the right is not
  // asked. The workstation counts only with EstacionVende; a user with the right at a station that
  // may not sell then gets false.
  PermisoOK(entorno_->ConfirmarUsoUsuarioDEF() && entorno_->Permiso(permisoVentana, false, false) &&
            (!EstacionVende || entorno_->VentasHabilitadasEstacion()));
  PermitirEdicion(true);
  PermitirAgregar(false);
  PermitirEliminar(true);
  return PermisoOK();
}

void FichaVenta::CrearLista(ModeloLineasPos* modelo, QAbstractItemView::SelectionMode seleccion, QTableView* vista) {
  if (vista) {
    vista->setParent(this);
    vista->setObjectName(QStringLiteral("rpVenta"));
    rpVenta_ = vista;
  } else {
    rpVenta_ = Crear<QTableView>(this, "rpVenta");
  }
  modeloVenta_ = modelo;
  rpVenta_->setModel(modeloVenta_);
  rpVenta_->setSelectionBehavior(QAbstractItemView::SelectRows);
  rpVenta_->setSelectionMode(seleccion);
  rpVenta_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // This policy makes the view emit customContextMenuRequested, the signal that
  // ConectarComandosVenta passes to ListaMenu.
  rpVenta_->setContextMenuPolicy(Qt::CustomContextMenu);
  rpVenta_->verticalHeader()->hide();
}

// Covers the controls that exist when it runs, at any depth. A tag such as "35115" loads that
// string; a tag that is no number, zero or negative is skipped, and an empty string keeps the
// present text. Widgets other than buttons and labels are left alone.
void FichaVenta::TextosDesdeTabla() {
  for (QWidget* w : findChildren<QWidget*>()) {
    bool ok = false;
    const qint32 n = ZelC_ConfiguracionesVentana::Tag(w).toInt(&ok);
    if (!ok || n <= 0) continue;
    const QString t = TablaCadenas::zelVuzazir().texto(n);
    if (t.isEmpty()) continue;
    if (auto* b = qobject_cast<QAbstractButton*>(w))
      b->setText(t);
    else if (auto* l = qobject_cast<QLabel*>(w))
      l->setText(t);
  }
}

// The twelve buttons and rpVenta_ must exist by now, so CrearLista comes first. The member
// pointers name virtual methods, so each click runs the concrete window's override.
void FichaVenta::ConectarComandosVenta() {
  const std::pair<QAbstractButton*, void (FichaVenta::*)()> comandos[] = {
      {bAgregar_, &FichaVenta::bAgregar_Click},         {bValidar_, &FichaVenta::bValidar_Click},
      {bEmitir_, &FichaVenta::bEmitir_Click},           {bAnular_, &FichaVenta::bAnular_Click},
      {bSeriales_, &FichaVenta::bSeriales_Click},       {bDescuento_, &FichaVenta::bDescuento_Click},
      {bAbrir_, &FichaVenta::bAbrir_Click},             {bArticulo_, &FichaVenta::bArticulo_Click},
      {bElim_, &FichaVenta::bElim_Click},               {bRetenciones_, &FichaVenta::bRetenciones_Click},
      {bAbrirCliente_, &FichaVenta::bAbrirCliente_Click}, {bCancelar_, &FichaVenta::bCancelar_Click}};
  // The pointer is copied in by name because C++17 lambdas cannot capture a structured binding
  // directly.
  for (const auto& [boton, comando] : comandos)
    connect(boton, &QAbstractButton::clicked, this, [this, comando = comando] { (this->*comando)(); });
  connect(rpVenta_, &QTableView::clicked, this, [this] { ListaClick(); });
  connect(rpVenta_, &QTableView::doubleClicked, this, [this] { ListaDobleClick(); });
  connect(rpVenta_, &QTableView::customContextMenuRequested, this, [this](const QPoint& p) { ListaMenu(p); });
}

void FichaVenta::TerminarFicha() {
  // A control created after this call does not get the filter, so its keys would bypass the
  // window.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  cargado_ = true;
}

// The event is refused before the window's own handler runs, so Qt does not close the window by
// itself; CerrarPorCaja decides whether it hides or stays.
void FichaVenta::closeEvent(QCloseEvent* e) {
  e->ignore();
  CerrarPorCaja();
}

// ---- controls

QLabel* FichaVenta::Etiqueta(QWidget* padre, const char* nombre, const QString& texto) {
  QLabel* l = Crear<QLabel>(padre, nombre);
  l->setText(texto);
  return l;
}

QPushButton* FichaVenta::Boton(QWidget* padre, const char* nombre, const QString& texto) {
  QPushButton* b = Crear<QPushButton>(padre, nombre);
  b->setText(texto);
  // Push buttons in a dialog are auto-default, so without this Enter in a field could press one.
  b->setAutoDefault(false);
  return b;
}

// Visibility is judged relative to the window, so a control not hidden itself qualifies even
// before the window is on screen. A null pointer is ignored.
void FichaVenta::Foco(QWidget* w) {
  if (w && w->isEnabled() && w->isVisibleTo(w->window())) w->setFocus(Qt::OtherFocusReason);
}

// ---- what the sale document calls

void FichaVenta::SolicitarDatosCliente(bool IgnorarSiTieneDocumentoVenta) {
  AbrirFichaCliente(IgnorarSiTieneDocumentoVenta);
}

QString FichaVenta::TextoCMBCodigo() { return CodigoDelCliente(); }

QString FichaVenta::TextoCMBVendedor() { return cmbVendedor_->currentText(); }

bool FichaVenta::TieneVariosVendedores() { return cmbVendedor_ && cmbVendedor_->count() > 1; }

// The match is exact and case sensitive: with "A1" listed, "a1" becomes a second entry. addItem
// appends, so the new index is count minus one. Added entries stay and count in
// TieneVariosVendedores.
void FichaVenta::FijarVendedor(const QString& NuevoVendedor) {
  int i = cmbVendedor_->findText(NuevoVendedor, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (i < 0) {
    cmbVendedor_->addItem(NuevoVendedor);
    i = cmbVendedor_->count() - 1;
  }
  cmbVendedor_->setCurrentIndex(i);
}

void FichaVenta::FocoCampoVendedor() { Foco(cmbVendedor_); }

// An unset option counts as 0, and only the value 1 goes on. False covers both a route that does
// not apply and a print that failed; the caller cannot tell them apart.
bool FichaVenta::PrepararFacturaMaquinaFiscal() {
  clsRegistroVenta* venta = DocumentoVenta();
  if (entorno_->NumeroOpcion(kOpcionImpresoraFiscal).value_or(0) != 1 || !venta) return false;
  auto rutas = RegistroServicios::obtener<IRutasEmisionFactura>();
  if (!rutas || !rutas->ImpresoraFiscalHabilitada()) return false;
  // The printing route releases the printer after each document.
  return rutas->ImprimirVentaFiscal(venta->Encabezado().idVenta);
}

// With no sale document there is nothing to warn about, so the answer is true and the charge may
// go on.
bool FichaVenta::AvisarEmisionAntesDelCobro() {
  clsRegistroVenta* venta = DocumentoVenta();
  return !venta || ConsultasDocumentosVenta::AvisarAntesDelCobroEnCaja(venta->EsDevolucion());
}

QString FichaVenta::CaptionVentana() { return windowTitle(); }

// ---- other cards

ResultadoAbrirFicha FichaVenta::AbrirFicha(const ArgumentosAbrirFicha& a) {
  return AbridorFichas ? AbridorFichas(a) : AperturaFichas::AbrirFichaPorNumero(a);
}

// Bloqueada turns true only for a sale loaded from the database, on a card that is not adding,
// when the caller does not skip the check and the query finds an invoice or receivable. The card
// then opens on that single record with editing and adding off. A lookup that cannot run leaves it
// false.
ArgumentosAbrirFicha FichaVenta::ArgumentosFichaCliente(bool IgnorarSiTieneDocumentoVenta, bool& Bloqueada) {
  ArgumentosAbrirFicha a;
  a.Ficha = 0;
  a.FPadre = this;
  a.DevolverClave = true;
  a.PermitirEliminar = false;
  Bloqueada = false;
  clsRegistroVenta* venta = DocumentoVenta();
  if (!Agregar() && !IgnorarSiTieneDocumentoVenta && venta && venta->CargadoDB()) {
    bool tiene = false;
    clsDB* db = BaseDatos();
    auto cobros = RegistroServicios::obtener<ICobrosVenta>();
    if (db && cobros && cobros->VentaTieneFacturaOCuenta(*db, venta->Encabezado().idVenta, tiene)) Bloqueada = tiene;
  }
  a.RegistroUnico = Bloqueada;
  a.PermitirEdicion = a.PermitirAgregar = !Bloqueada;
  a.Clave = CodigoDelCliente();
  return a;
}
