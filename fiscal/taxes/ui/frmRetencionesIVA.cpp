/*
 * Window that lists the VAT withholdings of purchases for one half-month, confirms their voucher
 * numbers, and issues, undoes, searches and exports them. The engine motor_ holds the period, the
 * rows and the next number, while the window passes it the controls' values and draws what it
 * returns. GenerarListaRetenciones is the central step: it sets the period, reads, refills the
 * list and shows the totals, and operations that change stored data call it again afterwards. List
 * items are rebuilt on each load, so handlers copy what they need from an item before reloading.
 * Issuing a voucher first needs the edit right, no pending voucher in earlier periods, and
 * confirmed company data.
 */
#include "taxes/ui/frmRetencionesIVA.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "IDatosMonedas.h"
#include "IImpuesto.h"
#include "IServicioReportes.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "busqueda/basVentanaBusqueda.h"
#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "companias/ui/frmConfirmarDatosCompania.h"
#include "diseno/ui/MemoriaVentana.h"
#include "formato/FormatoValores.h"
#include "mantenimiento/IExportadorListas.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "seguridad/Seguridad.h"
#include "taxes/ArchivoPortalRetencionesIVA.h"
#include "ui/BalonesEdicion.h"
#include "ui/ventanas/IconosForm.h"

namespace {

using Resultado = RetencionesIVACompras::Resultado;

// The titles are in column order, the same order as kAnchos and the column indexes used in
// llenarLista; a new column has to be added in all of them.
const char* const kTitulos[frmRetencionesIVA::kColumnas] = {
    "Código", "Sede", "Registro", "Documento", "Proveedor", "Corte", "Factura", "Monto", "Retenido",
    "Num. Guardado", "Nuevo Num.", "Comprobante Emitido"};
// Twips of the design, at 15 a pixel.
const int kAnchos[frmRetencionesIVA::kColumnas] = {1124, 929, 1094, 1110, 2115, 420, 1874, 1110, 1049, 1560, 1544, 945};

const QString kSinAcceso = QStringLiteral("No tiene acceso a esta función");
const QString kSeleccione = QStringLiteral("Seleccione primero un elemento de la lista");
const QString kDebeSeleccionar = QStringLiteral("Debe seleccionar un comprobante");

// The short-date mask of the program.
const QString kFechaCorta = QStringLiteral("dd-mmm-yy");

// Null when no application is running, so the caller needs its own default.
IImpuesto* motorImpuestos() {
  Aplicacion* a = AplicacionActual::get();
  return a ? a->clsImpuesto() : nullptr;
}

// The purchase key of an item: its key is "_<purchase> <tax>".
qint32 compraDe(const QTreeWidgetItem* i) {
  // Reads the digits between the underscore and the space: in "_125 IVA" the space is at 4, so
  // mid(1, 3) gives 125. No item gives 0, which callers take as nothing selected.
  if (!i) return 0;
  const QString clave = i->data(0, Qt::UserRole).toString();
  return clave.mid(1, clave.indexOf(u' ') - 1).toInt();
}

}  // namespace

// motor_ is built from db_ and compania_, and members are initialised in the order of their
// declaration, so both must stay declared before it. An empty company means the one the company
// service reports.
frmRetencionesIVA::frmRetencionesIVA(clsDB* db, const QString& compania, QWidget* parent)
    : FichaRegistro(parent),
      db_(db ? db : Core::BaseDatosAplicacion()),
      compania_(compania.isEmpty() ? Servicio<ServiciosCompania>()->DatosCompania().idCompania : compania),
      motor_(*db_, compania_) {
  setObjectName(QStringLiteral("frmRetencionesIVA"));
  Ficha(kFicha);
  construir();
  IconosForm::EstablecerIconoFormulario(this);
  auto seguridad = Servicio<ServiciosSeguridad>();
  // kPermiso opens the window and the next permission number grants editing; adding and deleting
  // follow the edit right.
  PermisoOK(seguridad->VerificarPermiso(kPermiso, QString(), QString(), false, false));
  PermitirEdicion(seguridad->VerificarPermiso(kPermiso + 1, QString(), QString(), false, false));
  PermitirAgregar(PermitirEdicion());
  PermitirEliminar(PermitirEdicion());
  carpetaArchivo = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Without the right the constructor ends before inicializado_ is set, so GenerarListaRetenciones
  // returns at once and no data is read.
  if (!PermisoOK()) return;
  MemoriaVentana::Instalar(this);
  inicializado_ = true;
  primeraCarga();
}

// Defined here, where frmConfirmarDatosCompania is a complete type, because destroying
// datosCompania_ deletes that dialog.
frmRetencionesIVA::~frmRetencionesIVA() = default;

void frmRetencionesIVA::construir() {
  setWindowTitle(QStringLiteral("Comprobantes Retención IVA Proveedores"));
  setMinimumSize(659, 333);
  auto* l = new QVBoxLayout(this);

  auto* periodo = new QHBoxLayout;
  periodo->addWidget(new QLabel(QStringLiteral("Seleccionar Periodo:")));
  dtFecha_ = new QDateEdit;
  dtFecha_->setObjectName(QStringLiteral("dtFecha"));
  // The day is not shown: the month comes from this box and the half of the month from the two
  // radio buttons.
  dtFecha_->setDisplayFormat(QStringLiteral("MM/yyyy"));
  periodo->addWidget(dtFecha_);
  for (int i = 0; i < 2; ++i) {
    opQuincena_[i] = new QRadioButton(i == 0 ? QStringLiteral("Prim. quincena") : QStringLiteral("Seg. quincena"));
    opQuincena_[i]->setObjectName(QStringLiteral("OpQuincena%1").arg(i));
    periodo->addWidget(opQuincena_[i]);
  }
  // Checked before toggled is connected, so building the window does not start a load.
  opQuincena_[0]->setChecked(true);
  bAplicarFechas_ = new QPushButton(QStringLiteral("Aplicar &Periodo"));
  bAplicarFechas_->setObjectName(QStringLiteral("bAplicarFechas"));
  periodo->addWidget(bAplicarFechas_);
  periodo->addSpacing(12);
  periodo->addWidget(new QLabel(QStringLiteral("Siguiente correlativo: AAAAMM")));
  txtCorrelativoDesde_ = new QLineEdit(QStringLiteral("1"));
  txtCorrelativoDesde_->setObjectName(QStringLiteral("txtCorrelativoDesde"));
  // Accepts up to eight digits and also an empty box; the engine turns the text into a number in
  // GenerarListaRetenciones.
  txtCorrelativoDesde_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,8}")), txtCorrelativoDesde_));
  periodo->addWidget(txtCorrelativoDesde_);
  bAplicarCorrelativo_ = new QPushButton(QStringLiteral("&Aplicar correlativo"));
  bAplicarCorrelativo_->setObjectName(QStringLiteral("bAplicarCorrelativo"));
  periodo->addWidget(bAplicarCorrelativo_);
  periodo->addStretch();
  l->addLayout(periodo);
  lbUltimo_ = new QLabel;
  lbUltimo_->setObjectName(QStringLiteral("lbUltimo"));
  l->addWidget(lbUltimo_);
  auto* nota = new QLabel(QStringLiteral(
      "Este es el listado de las retenciones correspondientes al período arriba seleccionado. Si nota que aquí falta "
      "o sobra alguna retención, cierre esta ventana y realice las correcciones en la ventana \"Compras y Gastos "
      "Varios\""));
  nota->setWordWrap(true);
  l->addWidget(nota);

  lista_ = new QTreeWidget;
  lista_->setObjectName(QStringLiteral("lvRetenciones"));
  lista_->setRootIsDecorated(false);
  lista_->setColumnCount(kColumnas);
  QStringList titulos;
  for (const char* t : kTitulos) titulos << QString::fromUtf8(t);
  lista_->setHeaderLabels(titulos);
  // Whole-number division: 1124 twips give 74 pixels, with the remainder dropped.
  for (int c = 0; c < kColumnas; ++c) lista_->setColumnWidth(c, kAnchos[c] / 15);
  lista_->setContextMenuPolicy(Qt::CustomContextMenu);
  l->addWidget(lista_, 1);
  lbEspera_ = new QLabel(QStringLiteral("Generando Lista, favor esperar..."));
  lbEspera_->setObjectName(QStringLiteral("lbEspera"));
  lbEspera_->setVisible(false);
  l->addWidget(lbEspera_);

  auto* busqueda = new QHBoxLayout;
  busqueda->addWidget(new QLabel(QStringLiteral("Buscar comprobante:")));
  txtBuscar_ = new QLineEdit;
  txtBuscar_->setObjectName(QStringLiteral("txtBuscarComprobante"));
  busqueda->addWidget(txtBuscar_);
  bBuscar_ = new QPushButton(QString::fromUtf8("Realizar Búsqueda"));
  bBuscar_->setObjectName(QStringLiteral("bBuscar"));
  busqueda->addWidget(bBuscar_);
  busqueda->addStretch();
  bExportarExcel_ = new QPushButton(QStringLiteral("Exportar listado a Excel"));
  bExportarExcel_->setObjectName(QStringLiteral("bExportarExcel"));
  busqueda->addWidget(bExportarExcel_);
  l->addLayout(busqueda);

  auto* pie = new QHBoxLayout;
  lbEstado_ = new QLabel;
  lbEstado_->setObjectName(QStringLiteral("lbEstado"));
  pie->addWidget(lbEstado_, 1);
  bEmitirComprobante_ = new QPushButton(QStringLiteral("Emitir Compro&bante"));
  bEmitirComprobante_->setObjectName(QStringLiteral("bEmitirComprobante"));
  bEmitir_ = new QPushButton(QStringLiteral("&Emitir archivo TXT"));
  bEmitir_->setObjectName(QStringLiteral("bEmitir"));
  bGenerar_ = new QPushButton(QStringLiteral("Confirmar Correlati&vos"));
  bGenerar_->setObjectName(QStringLiteral("bGenerar"));
  bCancelar_ = new QPushButton(QStringLiteral("&Cerrar"));
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  for (QPushButton* b : {bAplicarFechas_, bAplicarCorrelativo_, bBuscar_, bExportarExcel_, bEmitirComprobante_,
                         bEmitir_, bGenerar_, bCancelar_}) {
    // Enter has its own meaning in the two text boxes, searching in one and moving on in the
    // other, so it must not press a button as well.
    b->setAutoDefault(false);
    // These four buttons already sit in the upper rows; adding them here would move them to the
    // foot.
    if (b != bAplicarFechas_ && b != bAplicarCorrelativo_ && b != bBuscar_ && b != bExportarExcel_)
      pie->addWidget(b);
  }
  l->addLayout(pie);

  mnuR_ = new QMenu(this);
  mnuR_->setObjectName(QStringLiteral("mnuR"));
  QAction* corte = mnuR_->addAction(QStringLiteral("Establecer/Quitar marca de Fin de Lote"));
  mnuR_->addSeparator();
  QAction* emitirMenu = mnuR_->addAction(QStringLiteral("Emitir Comprobante"));
  QAction* deshacer = mnuR_->addAction(QStringLiteral("Deshacer comprobante emitido"));
  connect(corte, &QAction::triggered, this, &frmRetencionesIVA::AlternarFinDeLoteSeleccionado);
  connect(emitirMenu, &QAction::triggered, this, &frmRetencionesIVA::EmitirSeleccionado);
  connect(deshacer, &QAction::triggered, this, &frmRetencionesIVA::DeshacerSeleccionado);

  for (int i = 0; i < 2; ++i)
    connect(opQuincena_[i], &QRadioButton::toggled, this, [this](bool activo) {
      // Changing the half toggles both buttons, one off and one on. Reacting only to the one
      // switched on gives a single load.
      if (activo) aplicarPeriodo();
    });
  connect(bAplicarFechas_, &QPushButton::clicked, this, &frmRetencionesIVA::aplicarPeriodo);
  // The false argument keeps the number typed by the user as the start of the sequence instead of
  // replacing it with the engine's.
  connect(bAplicarCorrelativo_, &QPushButton::clicked, this, [this] { GenerarListaRetenciones(false); });
  connect(txtCorrelativoDesde_, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
  connect(bGenerar_, &QPushButton::clicked, this, &frmRetencionesIVA::ConfirmarNumeros);
  connect(bEmitirComprobante_, &QPushButton::clicked, this, &frmRetencionesIVA::EmitirSeleccionado);
  connect(bEmitir_, &QPushButton::clicked, this, &frmRetencionesIVA::EmitirArchivoTXT);
  connect(bBuscar_, &QPushButton::clicked, this, &frmRetencionesIVA::BuscarComprobante);
  connect(txtBuscar_, &QLineEdit::returnPressed, this, &frmRetencionesIVA::BuscarComprobante);
  txtBuscar_->installEventFilter(this);
  txtCorrelativoDesde_->installEventFilter(this);
  connect(bExportarExcel_, &QPushButton::clicked, this, &frmRetencionesIVA::ExportarExcel);
  connect(bCancelar_, &QPushButton::clicked, this, &QWidget::close);
  connect(lista_, &QTreeWidget::itemDoubleClicked, this, [this] { EmitirSeleccionado(); });
  // The marks show the state of each row; a click never changes them.
  connect(lista_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* i, int c) {
    // While llenarLista fills the rows, their changes are its own and must not be corrected. Only
    // column 0 carries a check mark.
    if (llenando_ || c != 0) return;
    const Qt::CheckState debido = i->data(0, Qt::UserRole + 1).toBool() ? Qt::Checked : Qt::Unchecked;
    // A click on an unmarked row sets Checked while the stored state says Unchecked, so the mark
    // is put back. That change raises itemChanged again, and the second pass finds both equal and
    // stops.
    if (i->checkState(0) != debido) i->setCheckState(0, debido);
  });
  connect(lista_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    // A right click on the empty area opens nothing, and neither does one by a user without the
    // edit right, for whom MenuContextual returns null.
    if (!lista_->itemAt(p)) return;
    if (QMenu* m = MenuContextual()) m->popup(lista_->viewport()->mapToGlobal(p));
  });
}

// Picks the month from the server's clock, through the engine's ahoraServidor function when one is
// set, and falls back on this computer's date if the answer is invalid. It leaves the radio
// buttons alone, so the first load shows the first half that construir checked, even on day 20.
void frmRetencionesIVA::primeraCarga() {
  const QDateTime ahora = motor_.ahoraServidor ? motor_.ahoraServidor()
                                               : Servicio<ServiciosSeguridad>()->FechaHoraServidor(false);
  const QDate hoy = ahora.isValid() ? ahora.date() : QDate::currentDate();
  const QSignalBlocker b(dtFecha_);
  dtFecha_->setDate(QDate(hoy.year(), hoy.month(), 1));
  GenerarListaRetenciones(true);
}

// The load must come first, because it builds the engine's period from dtFecha_. Afterwards the
// box takes the start of the period the engine actually used.
void frmRetencionesIVA::aplicarPeriodo() {
  GenerarListaRetenciones(true);
  dtFecha_->setDate(motor_.Periodo().Desde());
}

// The read that follows runs in the same thread and holds up the event loop, so repaint draws the
// waiting label at once instead of after the work.
void frmRetencionesIVA::mostrarEspera(bool espera) {
  lbEspera_->setVisible(espera);
  lista_->setVisible(!espera);
  repaint();
}

// Reloads everything shown. With refrescarUltimo true the engine determines the next number and
// the box shows it; with false the box's text goes to the engine and stays as typed. The period is
// taken from the controls in both cases.
void frmRetencionesIVA::GenerarListaRetenciones(bool refrescarUltimo) {
  if (!inicializado_) return;
  mostrarEspera(true);
  motor_.Periodo(QuincenaRetencion(dtFecha_->date(), opQuincena_[1]->isChecked() ? 2 : 1));
  // Must precede the read, since the proposed numbers start from this value.
  if (!refrescarUltimo) motor_.CorrelativoDesdeTexto(txtCorrelativoDesde_->text());
  const bool leida = motor_.GenerarListaRetenciones(refrescarUltimo);
  if (refrescarUltimo) txtCorrelativoDesde_->setText(QString::number(motor_.CorrelativoDesde()));
  lbUltimo_->setText(motor_.UltimoEmitido().isEmpty() ? QString()
                                                      : QStringLiteral("Ult. Comprobante: ") + motor_.UltimoEmitido());
  // A failed read only warns: the list and totals are still redrawn from what the engine holds,
  // and the waiting label is removed at the end.
  if (!leida)
    avisar(QStringLiteral("No se pudo leer la lista de retenciones.\n\n") + db_->UltimoError().text(),
           vb::Exclamation);
  llenarLista();
  const auto& t = motor_.Totales();
  lbEstado_->setText(QStringLiteral("Total Compras: ") + QString::number(t.renglones) +
                     QStringLiteral("\nTotal Comprobantes sin emitir: ") + QString::number(t.nuevos) +
                     QStringLiteral("\nTotal movimientos irregulares: ") + QString::number(t.irregulares));
  mostrarEspera(false);
}

// Rebuilds the items from the engine's rows. clear deletes the old items, so no pointer to one may
// be kept across a reload. llenando_ keeps the itemChanged handler out until the last row is in.
void frmRetencionesIVA::llenarLista() {
  llenando_ = true;
  lista_->clear();
  const AjustesCampos m;
  for (const RenglonRetencionIVA& f : motor_.Renglones()) {
    auto* i = new QTreeWidgetItem(lista_);
    // Purchase 125 with tax IVA gets the key "_125 IVA", so two taxes of one purchase have
    // different keys. compraDe depends on this format.
    i->setData(0, Qt::UserRole, u'_' + QString::number(f.idCompra) + u' ' + f.idImpuesto);
    // The state the check mark must show; the itemChanged handler compares clicks against it.
    i->setData(0, Qt::UserRole + 1, f.EnOrden());
    // The stored number, not the proposed one: issuing and undoing work with this value, and empty
    // means that none has been saved.
    i->setData(0, Qt::UserRole + 2, f.guardado);
    i->setText(kCodigo, QString::number(f.idCompra));
    i->setText(kSede, f.sede);
    i->setText(kRegistro, FormatoValores::formatear(f.fecha, kFechaCorta));
    i->setText(kDocumento, FormatoValores::formatear(f.fechaDocumento, kFechaCorta));
    i->setText(kProveedor, f.proveedor);
    i->setText(kCorte, f.corte ? QStringLiteral("Fin Lote") : QStringLiteral(" "));
    i->setText(kFactura, f.documento);
    i->setText(kMonto, FormatoValores::formatear(f.montoCompra, m.sDefaultMascaraMoneda));
    i->setTextAlignment(kMonto, Qt::AlignRight | Qt::AlignVCenter);
    i->setText(kRetenido, FormatoValores::formatear(f.retenido, m.sDefaultMascaraMoneda));
    i->setTextAlignment(kRetenido, Qt::AlignRight | Qt::AlignVCenter);
    i->setText(kGuardado, f.guardado);
    i->setText(kNuevo, f.propuesto);
    i->setText(kEmitido, f.emitido ? QStringLiteral("Emitido") : QStringLiteral(" "));
    i->setCheckState(0, f.EnOrden() ? Qt::Checked : Qt::Unchecked);
  }
  llenando_ = false;
}

// Falls back on the current row when none is selected; the result is null when there is neither,
// so callers must test it.
QTreeWidgetItem* frmRetencionesIVA::seleccionado() const {
  const auto s = lista_->selectedItems();
  return s.isEmpty() ? lista_->currentItem() : s.front();
}

void frmRetencionesIVA::avisar(const QString& texto, int estilo, const QString& titulo) {
  ServicioMensajes::MsgBox(texto, estilo, titulo.isEmpty() ? Seguridad::NombreProducto() : titulo);
}

// Tells the user why an operation did not go through. Results not named here, Hecho among them,
// show nothing, so emitir can pass any result; ConfirmarNumeros handles Cambiaron before it gets
// here.
void frmRetencionesIVA::mostrarResultado(Resultado r) {
  switch (r) {
    case Resultado::SinPermiso:
      avisar(kSinAcceso, vb::Exclamation);
      break;
    case Resultado::NoDisponible:
      avisar(QString::fromUtf8("La impresión de comprobantes de retención no está disponible en esta instalación."),
             vb::Exclamation);
      break;
    case Resultado::NoImpreso:
      avisar(QString::fromUtf8("El comprobante no se imprimió: sigue sin emitir."), vb::Information);
      break;
    case Resultado::Fallido:
      avisar(QStringLiteral("No se pudo completar la operación.\n\n") + db_->UltimoError().text(), vb::Exclamation);
      break;
    default:
      break;
  }
}

// True only when the check ran and found nothing pending. A failed read also returns false, so a
// database error blocks confirming and issuing just as an older unissued voucher does.
bool frmRetencionesIVA::verificarAnteriores() {
  std::optional<RetencionesIVACompras::Pendiente> p;
  if (!motor_.VerificarPeriodosAnteriores(p)) {
    avisar(QStringLiteral("No se pudieron revisar los períodos anteriores.\n\n") + db_->UltimoError().text(),
           vb::Exclamation);
    return false;
  }
  if (!p) return true;
  avisar(QStringLiteral("Existe una compra número ") + QString::number(p->idCompra) + QStringLiteral(" de fecha ") +
             FormatoValores::formatear(p->fecha, kFechaCorta) +
             QStringLiteral(" cuyo comprobante aparece como \"No Emitido\".\n\nFavor emita primero todos los "
                            "comprobantes pendientes de los períodos anteriores antes de continuar"),
         vb::Exclamation);
  return false;
}

void frmRetencionesIVA::ConfirmarNumeros() {
  if (!PermitirEdicion()) return avisar(kSinAcceso, vb::Exclamation);
  if (!verificarAnteriores()) return;
  if (motor_.Renglones().isEmpty())
    return avisar(QStringLiteral("No se encontraron elementos en la lista para procesar"), vb::Exclamation);
  // Asked only when confirming would overwrite saved numbers: with 0 irregular rows it goes
  // straight on, with 3 it asks. The second button, No, is the default, so a stray Enter replaces
  // nothing.
  if (motor_.Totales().irregulares > 0 &&
      ServicioMensajes::MsgBox(
          QString::fromUtf8("En esta lista se encontraron retenciones que tienen números de comprobantes generados con "
                            "anterioridad y que no coinciden con la secuencia propuesta.\n\nSi decide continuar, estos "
                            "números de comprobantes serán reemplazados en la base de datos por nuevos números "
                            "propuestos.\n\n¿Seguro desea continuar?"),
          vb::YesNo | vb::Exclamation | vb::DefaultButton2, QStringLiteral("Advertencia")) != vb::Yes)
    return;
  const Resultado r = motor_.ConfirmarCorrelativos();
  // The list is reloaded before the message, so the user already has the new proposals in view
  // when asked to check them. Nothing is retried automatically; the user must confirm again.
  if (r == Resultado::Cambiaron) {
    GenerarListaRetenciones(true);
    return avisar(QString::fromUtf8("La lista cambió desde que se mostró (otra estación confirmó números o se "
                                    "modificó una compra). Revise los números propuestos y confirme de nuevo."),
                  vb::Exclamation);
  }
  if (r != Resultado::Hecho) return mostrarResultado(r);
  bEmitir_->setFocus();
  avisar(QString::fromUtf8("Comprobantes de retención generados con éxito\n\nPara imprimir solamente un comprobante "
                           "haga doble clic sobre el renglón deseado.\n\nPara imprimir todos los comprobantes o "
                           "generar el archivo de texto para el portal del SENIAT haga clic en \"Emitir\""),
         vb::Information);
  // Reloads so that the rows show the saved numbers and their marks, and the box the next free
  // start.
  GenerarListaRetenciones(true);
}

// Returns the company data for the voucher heading, or nothing when the user does not confirm it,
// in which case callers stop without a message. A confirmarCompania function, when set, replaces
// the dialog. Otherwise one dialog is created on first use and kept until the window closes.
std::optional<RetencionesIVACompras::Cabecera> frmRetencionesIVA::cabecera() {
  if (confirmarCompania) return confirmarCompania();
  if (!datosCompania_)
    datosCompania_ = std::make_unique<frmConfirmarDatosCompania>(Servicio<ServiciosCompania>()->DatosCompania(), this);
  if (!datosCompania_->Confirmar()) return std::nullopt;
  return RetencionesIVACompras::Cabecera{datosCompania_->Texto(0), datosCompania_->Texto(1), datosCompania_->Texto(2)};
}

// Common last part of issuing, reached from the list and from the search. The checks run before
// the company dialog, so the user is not asked for data when issuing is blocked.
void frmRetencionesIVA::emitir(const QString& numero) {
  // Issuing marks the voucher: the right to edit is asked on every path.
  if (!PermitirEdicion()) return avisar(kSinAcceso, vb::Exclamation);
  if (!verificarAnteriores()) return;
  const auto c = cabecera();
  if (!c) return;
  const Resultado r = motor_.EmitirComprobante(numero, *c, *Servicio<IServicioReportes>());
  mostrarResultado(r);
  // Only a finished issue changes what the list shows; after a failure or an unprinted voucher the
  // rows stay as they are.
  if (r == Resultado::Hecho) GenerarListaRetenciones(true);
}

void frmRetencionesIVA::EmitirSeleccionado() {
  QTreeWidgetItem* i = seleccionado();
  if (!i) return avisar(kSeleccione, vb::Exclamation, kDebeSeleccionar);
  // The mark can be relied on here because the itemChanged handler reverts clicks: Checked means
  // that the engine found the row in order.
  if (i->checkState(0) != Qt::Checked)
    return avisar(QString::fromUtf8("Primero debe confirmar los correlativos y cerciorarse que todas las checkbox del "
                                    "listado están activadas"),
                  vb::Exclamation);
  // Copied before emitir is called, since its reload deletes the item.
  const QString numero = i->data(0, Qt::UserRole + 2).toString();
  if (!numero.isEmpty()) emitir(numero);
}

void frmRetencionesIVA::EmitirArchivoTXT() {
  // One row out of order holds back the whole file, because the file covers the list and not a
  // single voucher.
  if (motor_.HayFueraDeOrden())
    return avisar(QString::fromUtf8("Existen retenciones sin número de comprobante o con discrepancias\n\nTales "
                                    "retenciones están señaladas en los renglones que tienen el checkbox "
                                    "desmarcado\n\nVerifique primero todas las retenciones y cuando todo esté en "
                                    "orden haga clic en \"Generar\""),
                  vb::Exclamation, QString::fromUtf8("Todavía no se puede emitir"));
  GenerarArchivoPortal(QString());
}

// Asks for the company data, writes the portal file and reports the totals; false means cancelled
// or not written. An empty path selects the standard name inside carpetaArchivo. That name uses
// the period the engine last loaded, not a month picked in dtFecha_ but not yet applied.
bool frmRetencionesIVA::GenerarArchivoPortal(const QString& ruta) {
  const auto c = cabecera();
  if (!c) return false;
  QString destino = ruta;
  if (destino.isEmpty())
    destino = QDir(carpetaArchivo).filePath(ArchivoPortalRetencionesIVA::NombreArchivo(compania_, motor_.Periodo()));
  const auto monedas = RegistroServicios::instalado<IDatosMonedas>();
  // Two decimals are used when no currency service is installed.
  const qint32 decimales = monedas ? monedas->NumeroDecimales() : 2;
  const auto r = ArchivoPortalRetencionesIVA::Generar(*db_, motor_.ConsultaComprobante(QString(), *c).sql, decimales,
                                                      destino);
  // The reason comes from the file generator and not from db_, because writing the file can fail
  // without any database error.
  if (!r.escrito) {
    avisar(r.error, vb::Exclamation);
    return false;
  }
  const AjustesCampos m;
  // Both totals are shown so that the user can see any difference between the rounded amounts and
  // the stored ones.
  avisar(QStringLiteral("Archivo TXT guardado en \n") + r.ruta + QStringLiteral("\n\nTotal retenido (redondeado): ") +
             FormatoValores::formatear(r.totalRedondeado, m.sDefaultMascaraMoneda) +
             QStringLiteral("\nTotal Retenido (BD): ") + FormatoValores::formatear(r.totalGuardado, m.sDefaultMascaraMoneda),
         vb::Information);
  return true;
}

void frmRetencionesIVA::DeshacerSeleccionado() {
  QTreeWidgetItem* i = seleccionado();
  if (!i) return avisar(kSeleccione, vb::Exclamation, kDebeSeleccionar);
  const QString numero = i->data(0, Qt::UserRole + 2).toString();
  // A row without a saved number has no voucher to undo.
  if (numero.isEmpty())
    return avisar(QStringLiteral("Favor seleccione una retención ya tenga su comprobante emitido"), vb::Exclamation);
  // No is the default answer, so pressing Enter by reflex leaves the voucher issued.
  if (ServicioMensajes::MsgBox(QString::fromUtf8("¿Seguro desea deshacer la emisión del comprobante ") + numero +
                                   QStringLiteral("?"),
                               vb::YesNo | vb::Question | vb::DefaultButton2, Seguridad::NombreProducto()) != vb::Yes)
    return;
  const Resultado r = motor_.DeshacerEmisionComprobante(numero);
  if (r != Resultado::Hecho) return mostrarResultado(r);
  // The item is gone after this reload; the message below uses the copied number.
  GenerarListaRetenciones(true);
  avisar(QString::fromUtf8("Se anuló la emisión del comprobante de retención ") + numero, vb::Information);
}

// The mark belongs to the purchase, not to the tax row, so only the purchase part of the key is
// used. With no row selected the id is 0 and nothing happens.
void frmRetencionesIVA::AlternarFinDeLoteSeleccionado() {
  const qint32 id = compraDe(seleccionado());
  if (id == 0) return;
  const Resultado r = motor_.AlternarFinDeLote(id);
  if (r != Resultado::Hecho) return mostrarResultado(r);
  GenerarListaRetenciones(true);
}

// Null without the edit right, which hides all three menu actions at once; callers must test for
// it.
QMenu* frmRetencionesIVA::MenuContextual() { return PermitirEdicion() ? mnuR_ : nullptr; }

// Finds a voucher by free text and issues the chosen one through emitir, without using the list's
// selection. Spaces around the text are ignored, and an empty text only brings up a hint at the
// box.
void frmRetencionesIVA::BuscarComprobante() {
  const QString texto = txtBuscar_->text().trimmed();
  if (texto.isEmpty()) {
    BalonesEdicion::XP_MessageBoxBalon(txtBuscar_,
                                       QString::fromUtf8("Debe introducir un valor para mostrar (Número de comprobante, "
                                                         "número de factura, nombre proveedor, etc.)"));
    return;
  }
  ArgumentosVentanaBusqueda a;
  a.vSQL = motor_.ConsultaBusqueda(texto);
  a.FormOrigen = this;
  a.TituloVentana = QStringLiteral("Comprobantes encontrados");
  a.CaptionBotonCerrar = QStringLiteral("Ver / Emitir");
  a.db = db_;
  ResultadoVentanaBusqueda r;
  if (!basVentanaBusqueda::MostrarVentanaBusqueda(a, r) || r.Resultado.isEmpty()) return;
  // The search window returns a purchase key, so the voucher number is looked up from it; a
  // purchase without one ends in a message.
  const QString numero = motor_.ComprobanteDeCompra(r.Resultado.toInt());
  if (numero.isEmpty())
    return avisar(QString::fromUtf8("La compra seleccionada no tiene comprobante de retención"), vb::Exclamation);
  emitir(numero);
}

// Exports the list's model as it is shown. The title joins company, tax initials and month, and
// falls back on IVA when there is no tax engine.
void frmRetencionesIVA::ExportarExcel() {
  QString siglas = QStringLiteral("IVA");
  if (IImpuesto* m = motorImpuestos()) siglas = m->SiglasPredeterminadas();
  // Initials written as "I.V.A." become "IVA" in the title.
  siglas.remove(u'.');
  const QString titulo = compania_ + QStringLiteral(" Retenciones ") + siglas + u' ' +
                         dtFecha_->date().toString(QStringLiteral("MM-yyyy"));
  Servicio<IExportadorListas>()->ExportarListView(*lista_->model(), titulo, titulo);
}

// Selecting is queued because this filter runs before the box handles the focus event itself,
// which could undo a selection made right away. The event is not consumed and continues to the
// base class.
bool frmRetencionesIVA::eventFilter(QObject* o, QEvent* e) {
  // Both boxes select their whole text on entering (Enter in the search
  // box searches through its own signal).
  if (e->type() == QEvent::FocusIn && (o == txtBuscar_ || o == txtCorrelativoDesde_))
    QMetaObject::invokeMethod(static_cast<QLineEdit*>(o), &QLineEdit::selectAll, Qt::QueuedConnection);
  return FichaRegistro::eventFilter(o, e);
}

void frmRetencionesIVA::closeEvent(QCloseEvent* e) {
  // Drops the company dialog, so the next use after closing builds a new one from the company data
  // current at that time.
  datosCompania_.reset();
  FichaRegistro::closeEvent(e);
}
