/*
 * Lists the invoices that match the form's filters and lets the user stamp, print or save the
 * selected one. The filters are gathered into one object, the query object returns the rows, and
 * each refill rebuilds the grid from nothing. Selecting a row asks the same query object what that
 * document allows; the answer enables the buttons and is kept, so the handlers can test it again
 * before acting. Abrir must succeed before the dialog runs, because it checks the permission and
 * does the first fill.
 */
#include "cfdi/ui/frmCFDI.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>
#include <vector>

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "archivos/FileTool.h"
#include "busqueda/basBusquedaTouch.h"
#include "busqueda/IVentanaBusquedaTouch.h"
#include "cfdi/IEmisionFacturaCFDI.h"
#include "cfdi/ITimbradoCFDI.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "reportes/ItemReport.h"
#include "reportes/ListadoReport.h"
#include "reportes/RegistroReport.h"
#include "reportes/ui/ListadoReportControles.h"
#include "reportes/ui/ReportGrid.h"
#include "ui/ventanas/IconosForm.h"

const QString frmCFDI::kTitulo = QStringLiteral("Comprobantes Fiscales Digitales por Internet");

namespace {

QString producto() { return FileTool::kProductoPredeterminado; }

QPushButton* boton(const QString& texto, const char* nombre, QWidget* padre) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(QString::fromLatin1(nombre));
  // Inside a dialog push buttons are auto-default, so Enter in a date field could press one of
  // them.
  b->setAutoDefault(false);
  return b;
}

// An invalid date, such as the stamping date of an unstamped invoice, becomes an empty text so
// that its cell stays blank.
QVariant fecha(const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(QString()); }

// The server's date comes first so that the default range does not depend on this machine's clock,
// which is used only when the server gives no valid date.
QDate hoyServidor() {
  const QDateTime d = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false);
  return d.isValid() ? d.date() : QDate::currentDate();
}

}  // namespace

// A null db means the program's own database. If there is none either, revision_ stays null: the
// form is still built, but Abrir refuses it, and the other methods test the pointer before using
// it.
frmCFDI::frmCFDI(clsDB* db, QWidget* parent) : QDialog(parent) {
  const typeDatosCompania c = Servicio<ServiciosCompania>()->DatosCompania();
  clsDB* base = db ? db : Core::BaseDatosAplicacion();
  if (base) revision_ = std::make_unique<RevisionCFDI>(*base, c.idCompania, c.idCompaniaSede);
  rfcCompania_ = c.RIF.trimmed();
  construir();
}

frmCFDI::frmCFDI(clsDB& db, const QString& compania, const QString& sede, const QString& rfcCompania,
                 QWidget* parent)
    : QDialog(parent), revision_(std::make_unique<RevisionCFDI>(db, compania, sede)), rfcCompania_(rfcCompania) {
  construir();
}

// The grid model is a member and dies before the base class deletes the child widgets, so the view
// must let go of it here or it would outlive its model.
frmCFDI::~frmCFDI() { rpCFDI_->EstablecerModelo(nullptr); }

void frmCFDI::construir() {
  setObjectName(QStringLiteral("frmCFDI"));
  setModal(true);
  setWindowTitle(kTitulo);
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  setMinimumSize(kAnchoMinimo, kAltoMinimo);

  buscarCliente_ = [](QWidget* dueno) {
    QString codigo;
    QString secundario;
    // A search that is not accepted may have left something in the code, so it is cleared; empty
    // means no customer.
    if (!basBusquedaTouch::BusquedaTouch(codigo, IVentanaBusquedaTouch::kClientes, dueno, secundario)) codigo.clear();
    return codigo;
  };
  elegirArchivo_ = [](QWidget* dueno, const QString& titulo, const QString& propuesto, const QString& filtro) {
    return QFileDialog::getSaveFileName(dueno, titulo, propuesto, filtro);
  };

  auto* filtros = new QGridLayout;
  const char* titulosFecha[] = {"Fecha desde:", "Fecha hasta:"};
  for (int i = 0; i < 2; ++i) {
    auto* l = new QLabel(QString::fromUtf8(titulosFecha[i]), this);
    auto* d = new QDateEdit(this);
    d->setObjectName(QStringLiteral("dFecha%1").arg(i));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    l->setBuddy(d);
    filtros->addWidget(l, 0, i);
    filtros->addWidget(d, 1, i);
    dFecha_[static_cast<size_t>(i)] = d;
  }
  bBuscar_ = boton(QStringLiteral("Cliente..."), "bBuscar", this);
  txtNombreCliente_ = new QLabel(this);
  txtNombreCliente_->setObjectName(QStringLiteral("txtNombreCliente"));
  txtNombreCliente_->setMinimumWidth(200);
  filtros->addWidget(bBuscar_, 1, 2);
  filtros->addWidget(txtNombreCliente_, 1, 3);
  const char* casillas[] = {"Timbrados", "Sin Timbrar", "Enviados", "Por enviar", "Cancelados", "Vigentes"};
  auto* cajas = new QGridLayout;
  // The boxes fill column by column, two to a column: index 3, "Por enviar", goes to row 1, column
  // 1. filtro() reads them by the k constants, so the order of the captions has to agree with
  // those.
  for (int i = 0; i < 6; ++i) {
    auto* c = new QCheckBox(QString::fromUtf8(casillas[i]), this);
    c->setObjectName(QStringLiteral("chk%1").arg(i));
    cajas->addWidget(c, i % 2, i / 2);
    chk_[static_cast<size_t>(i)] = c;
  }
  filtros->addLayout(cajas, 0, 4, 2, 1);
  bRestablecer_ = boton(QStringLiteral("Restablecer"), "bRestablecer", this);
  bAplicarFiltro_ = boton(QStringLiteral("Aplicar Filtro"), "bAplicarFiltro", this);
  filtros->addWidget(bRestablecer_, 1, 5);
  filtros->addWidget(bAplicarFiltro_, 1, 6);
  filtros->setColumnStretch(3, 1);

  rpCFDI_ = new ReportGrid(this);
  rpCFDI_->setObjectName(QStringLiteral("rpCFDI"));
  rpCFDI_->EstablecerModelo(&grid_);

  pBotonera_ = new QWidget(this);
  pBotonera_->setObjectName(QStringLiteral("pBotonera"));
  bExportarExcel_ = boton(QStringLiteral("Exportar a Excel"), "bExportarExcel", pBotonera_);
  bGuardarXML_ = boton(QStringLiteral("Guardar XML"), "bGuardarXML", pBotonera_);
  bTimbrar_ = boton(QStringLiteral("&Timbrar"), "bTimbrar", pBotonera_);
  bImprimirEnviar_ = boton(QStringLiteral("&Imprimir / Email"), "bImprimirEnviar", pBotonera_);
  bCancelar_ = boton(QStringLiteral("&Salir"), "bCancelar", pBotonera_);
  auto* botones = new QHBoxLayout(pBotonera_);
  botones->setContentsMargins(0, 0, 0, 0);
  for (QPushButton* b : {bExportarExcel_, bGuardarXML_, bTimbrar_, bImprimirEnviar_, bCancelar_}) botones->addWidget(b);
  auto* abajo = new QHBoxLayout;
  abajo->addStretch(1);
  abajo->addWidget(pBotonera_);

  // The grid leaves 360 twips above the command panel.
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(8, 8, 8, 8);
  raiz->addLayout(filtros);
  raiz->addWidget(rpCFDI_, 1);
  raiz->addSpacing(24);
  raiz->addLayout(abajo);
  // The window's own minimum, widened to what the filters need: an explicit
  // minimum overrides the layout's, and a narrower one cut the boxes'
  // captions ("Timb", "Sin T").
  setMinimumSize(raiz->totalMinimumSize().expandedTo(QSize(kAnchoMinimo, kAltoMinimo)));
  resize(minimumWidth(), kAltoMinimo + 120);

  prepararColumnas();
  // An empty selection turns off the stamp, print and save buttons until a row is taken.
  aplicarSeleccion({});

  connect(bBuscar_, &QPushButton::clicked, this, &frmCFDI::bBuscar_Click);
  connect(bRestablecer_, &QPushButton::clicked, this, &frmCFDI::Restablecer);
  connect(bAplicarFiltro_, &QPushButton::clicked, this, &frmCFDI::AplicarFiltro);
  connect(bExportarExcel_, &QPushButton::clicked, this, &frmCFDI::bExportarExcel_Click);
  connect(bGuardarXML_, &QPushButton::clicked, this, &frmCFDI::GuardarXML);
  connect(bTimbrar_, &QPushButton::clicked, this, &frmCFDI::bTimbrar_Click);
  connect(bImprimirEnviar_, &QPushButton::clicked, this, &frmCFDI::bImprimirEnviar_Click);
  connect(bCancelar_, &QPushButton::clicked, this, &QDialog::close);
  // Choosing a row in the grid does the same as the print button, and only when the document
  // allows it.
  connect(rpCFDI_, &ReportGrid::filaElegida, this, [this] {
    if (seleccion_.imprimir) bImprimirEnviar_Click();
  });
  connect(&grid_, &ModeloReport::seleccionCambiada, this, &frmCFDI::filaEnfocada);
  // The row a refill gave the focus again is taken by clicking it: it is
  // already selected, so no change of selection would tell.
  connect(rpCFDI_, &QAbstractItemView::clicked, this, [this](const QModelIndex&) { filaEnfocada(); });

  // Comes last, when all the widgets exist; done() saves the same settings on the way out.
  ZelC_ConfiguracionesVentana::CargarVentana(this);
}

void frmCFDI::prepararColumnas() {
  ListadoReport::PrepararReport(grid_);
  grid_.QuitarColumnas();
  struct Def {
    const char* caption;
    int ancho;
  };
  // Only the receiver's name is sized by the user.
  const Def defs[] = {{"Código", 80},        {"Fecha", 150},       {"RFC Receptor", 110}, {"Receptor", 200},
                      {"Monto", 100},        {"Fecha Timbrado", 150}, {"Folio Fiscal", 220}, {"Enviado", 150},
                      {"E", 25},             {"Estado", 90}};
  // The position in defs is the column number, so its order must match the order in which
  // LlenarLista adds the cells, and kReceptor and kMonto must point at their captions.
  for (int i = 0; i < static_cast<int>(std::size(defs)); ++i) {
    ColumnaReport& c = grid_.AgregarColumna(i, QString::fromUtf8(defs[i].caption), defs[i].ancho, i == kReceptor);
    if (i == kMonto) ListadoReport::ColumnaMoneda(c);
  }
  grid_.Refrescar();
}

// Call before exec. Nothing is read from the invoices until the permission is granted; then the
// filters get their defaults and the list its first fill.
bool frmCFDI::Abrir() {
  if (!revision_ || !revision_->Autorizar()) return false;
  Restablecer();
  return true;
}

void frmCFDI::Mostrar(QWidget* dueno) {
  frmCFDI f(nullptr, dueno);
  if (!f.Abrir()) return;
  f.exec();
}

FiltroRevisionCFDI frmCFDI::filtro() const {
  FiltroRevisionCFDI f;
  f.desde = dFecha_[0]->date();
  f.hasta = dFecha_[1]->date();
  f.idCliente = cliente_;
  f.timbrados = chk_[kTimbrados]->isChecked();
  f.sinTimbrar = chk_[kSinTimbrar]->isChecked();
  f.enviados = chk_[kEnviados]->isChecked();
  f.porEnviar = chk_[kPorEnviar]->isChecked();
  f.cancelados = chk_[kCancelados]->isChecked();
  f.vigentes = chk_[kVigentes]->isChecked();
  return f;
}

// The order matters: LlenarLista uses reenfocar_ to put the focus back on the document last
// selected, and SeleccionarDocumento(0) then resets it. After stamping document 57 its row has the
// focus again if it is still listed, but the buttons stay off until the row is clicked.
void frmCFDI::AplicarFiltro() {
  LlenarLista();
  SeleccionarDocumento(0);
}

void frmCFDI::Restablecer() {
  EstablecerCliente(QString());
  const QDate hoy = hoyServidor();
  dFecha_[1]->setDate(hoy);
  // A day missing from the earlier month falls back to that month's last one: 31 March gives 28 or
  // 29 February.
  dFecha_[0]->setDate(hoy.addMonths(-1));
  for (QCheckBox* c : chk_) c->setChecked(true);
  AplicarFiltro();
}

// Changes only the filter and the name shown; the list keeps its rows until the filter is applied.
void frmCFDI::EstablecerCliente(const QString& codigo) {
  cliente_ = codigo;
  txtNombreCliente_->clear();
  if (revision_ && !codigo.isEmpty()) txtNombreCliente_->setText(revision_->NombreCliente(codigo));
}

void frmCFDI::LlenarLista() {
  // Removing, adding and selecting rows can report a change of selection. While this flag is set
  // filaEnfocada ignores it; otherwise it would overwrite reenfocar_ before the loop has looked
  // for that document.
  llenando_ = true;
  grid_.QuitarTodo();
  // The pickers show the range the list covers.
  QDate desde = dFecha_[0]->date();
  QDate hasta = dFecha_[1]->date();
  RevisionCFDI::OrdenarFechas(desde, hasta);
  // filtro() reads the pickers again below, so the ordered dates must be written back before the
  // query runs.
  dFecha_[0]->setDate(desde);
  dFecha_[1]->setDate(hasta);

  std::vector<FilaRevisionCFDI> filas;
  if (revision_) revision_->Listar(filtro(), filas);
  // Stays at -1, no row, when the document to focus is not in the new list.
  int enfocar = -1;
  for (const FilaRevisionCFDI& f : filas) {
    RegistroReport& r = grid_.AgregarRegistro();
    r.AgregarItem(f.idFactura);
    r.AgregarItem(fecha(f.fecha));
    r.AgregarItem(f.rfcReceptor);
    r.AgregarItem(f.nombreReceptor);
    ListadoReport::AgregarItemMonto(r, f.monto, true);
    r.AgregarItem(fecha(f.fechaTimbrado));
    r.AgregarItem(RevisionCFDI::QuitarLlaves(f.identificadorFiscal));
    r.AgregarItem(fecha(f.enviadoFecha));
    r.AgregarItem(f.Timbrado() ? QStringLiteral("Sí") : QString());
    r.AgregarItem(RevisionCFDI::TextoEstado(f));
    // The row just added is the last one, so the first invoice gets index 0.
    const int registro = grid_.CantidadRegistros() - 1;
    if (const std::optional<qint32> color = RevisionCFDI::ColorFila(f))
      ListadoReport::ColorearRegistro(grid_, registro, *color);
    // A reenfocar_ of 0 means that there is nothing to look for.
    if (reenfocar_ > 0 && f.idFactura == reenfocar_) enfocar = registro;
  }
  grid_.Reconstruir();
  grid_.Refrescar();
  ListadoReport::SeleccionarRegistro(grid_, enfocar);
  llenando_ = false;
}

// Any number below 1 means no document: the query is skipped and the default selection is applied.
// The number is also remembered for the next refill.
void frmCFDI::SeleccionarDocumento(qint32 n) {
  reenfocar_ = n;
  aplicarSeleccion(revision_ && n >= 1 ? revision_->Seleccionar(n) : RevisionCFDI::Seleccion{});
}

void frmCFDI::aplicarSeleccion(const RevisionCFDI::Seleccion& s) {
  seleccion_ = s;
  bTimbrar_->setEnabled(s.timbrar);
  bImprimirEnviar_->setEnabled(s.imprimir);
  bGuardarXML_->setEnabled(s.guardar);
}

// Reached both from a change of selection and from a click, so one click may run it twice; the
// second run just asks for the same document again. A row value that is not a number leaves the
// current selection as it was.
void frmCFDI::filaEnfocada() {
  if (llenando_) return;
  bool numerico = false;
  const qint32 n = ListadoReport::ValorFilaSeleccionada(grid_, false).toInt(&numerico);
  if (numerico) SeleccionarDocumento(n);
}

void frmCFDI::bBuscar_Click() {
  // Nothing chosen clears the customer; the list waits for "Aplicar Filtro".
  EstablecerCliente(buscarCliente_ ? buscarCliente_(this) : QString());
}

void frmCFDI::bTimbrar_Click() {
  // Tests the kept selection itself instead of relying on the button being disabled.
  if (!seleccion_.timbrar || seleccion_.documento < 1) return;
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea timbrar este documento?"), vb::YesNo | vb::Question,
                               producto()) != vb::Yes)
    return;
  QString motivo;
  if (!Servicio<ITimbradoCFDI>()->TimbrarCFDIDocumento(seleccion_.documento, motivo) && !motivo.isEmpty())
    ServicioMensajes::MsgBox(motivo, vb::OKOnly | vb::Exclamation, producto());
  // Refills after a failure too, so the row shows what the database now holds. Answering anything
  // but Yes returns earlier and leaves the list and the selection alone.
  AplicarFiltro();
}

// Also runs when a row is chosen in the grid. The list is not refilled afterwards, so the
// selection and its buttons stay as they are. A failure without a reason shows nothing.
void frmCFDI::bImprimirEnviar_Click() {
  if (!seleccion_.imprimir || seleccion_.documento < 1) return;
  QString motivo;
  if (!Servicio<IEmisionFacturaCFDI>()->EmitirFacturaDocumento(seleccion_.documento, motivo) && !motivo.isEmpty())
    ServicioMensajes::MsgBox(motivo, vb::OKOnly | vb::Exclamation, producto());
}

void frmCFDI::bExportarExcel_Click() { ListadoReportControles::ExportarExcel(rpCFDI_, windowTitle()); }

void frmCFDI::GuardarXML() {
  if (!seleccion_.guardar || seleccion_.documento < 1 || !revision_) return;
  // The invoice is read again by its number instead of taken from the grid, whose cells hold
  // display text such as the folio without its braces. If it can no longer be read, nothing is
  // saved.
  const std::optional<FilaRevisionCFDI> f = revision_->Leer(seleccion_.documento);
  if (!f) return;
  const QString propuesto = FileTool().Ruta_MisDocumentos() + QLatin1Char('/') +
                            RevisionCFDI::NombreArchivoXML(f->fecha.date(), rfcCompania_, f->rfcReceptor,
                                                           f->identificadorFiscal);
  const QString ruta = elegirArchivo_ ? elegirArchivo_(this, QStringLiteral("Guardar CFDI en formato XML"), propuesto,
                                                       QStringLiteral("Archivos XML (*.xml)"))
                                      : QString();
  // An empty path means that the user cancelled the file dialog, so it ends without a message.
  if (ruta.isEmpty()) return;
  QString error;
  if (revision_->GuardarXML(seleccion_.documento, ruta, error)) {
    ServicioMensajes::MsgBox(QStringLiteral("Archivo guardado con éxito"), vb::OKOnly | vb::Information, producto());
  } else {
    ServicioMensajes::MsgBox(QStringLiteral("No se pudo guardar el archivo ") + ruta + QStringLiteral(": ") + error,
                             vb::OKOnly | vb::Exclamation, producto());
  }
}

// The Salir button, the title bar's close and Escape all end here through QDialog, so this one
// place saves the window's settings whichever way it is closed.
void frmCFDI::done(int r) {
  ZelC_ConfiguracionesVentana::GuardarVentana(this);
  QDialog::done(r);
}
