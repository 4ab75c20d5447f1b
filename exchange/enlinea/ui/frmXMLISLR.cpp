/*
 * Shows one month's income-tax withholdings in a grid and turns them into an XML declaration on
 * disk. The constructor builds the widgets, checks rights, sets the default month and loads the
 * list; without the opening right it stops before creating identidad_, and loading and generating
 * then return at once. CargarRetenciones fills the model, filas_ and the two counts, and the
 * selection methods use the grid's record number as an index into filas_. GenerarXML starts by
 * reloading, refuses a list with faulty rows, reads the month again, has the company's tax id
 * confirmed, adds the details, checks the text against the schema and saves it.
 */
#include "enlinea/ui/frmXMLISLR.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <algorithm>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "IDatosMonedas.h"
#include "IServicioReportes.h"
#include "ServiciosCompania.h"
#include "ServiciosFichas.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsZelVuzazir.h"
#include "companias/ui/frmConfirmarDatosCompania.h"
#include "diseno/ui/MemoriaVentana.h"
#include "enlinea/DeclaracionXMLISLR.h"
#include "enlinea/ValidadorEsquemaXML.h"
#include "errores/ErroresZel.h"
#include "formato/FormatoValores.h"
#include "identity/clsInfoFiscalClienteVE.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "reportes/ColumnaReport.h"
#include "reportes/FechaReport.h"
#include "reportes/ItemReport.h"
#include "reportes/ListadoReport.h"
#include "reportes/ModeloReport.h"
#include "reportes/RegistroReport.h"
#include "reportes/ui/ReportGrid.h"
#include "seguridad/Seguridad.h"
#include "ui/clsCaptionFormProgreso.h"
#include "ui/ventanas/IconosForm.h"

namespace {

const QString kTitulo = QStringLiteral("Retenciones I.S.L.R.");
// Handed to the model in PrepararGrid as the text for a grid without rows.
const QString kSinMovimientos =
    QString::fromUtf8("No se encontraron movimientos en este periodo, favor seleccione un período");
// Error number of the shared error box for a file that cannot be written.
constexpr int kErrorArchivo = 75;

// Caption and width of one grid column. The caption is UTF-8 text, decoded with fromUtf8 when the
// column is created.
struct DefColumna {
  const char* caption;
  int ancho;
};
// The order must follow the enum Columna, because PrepararGrid uses the enum value as index:
// kMonto is 8 and picks {"Monto", 100}. A new column needs its place here, in the enum and in the
// AgregarItem sequence of CargarRetenciones.
const DefColumna kColumnasGrid[frmXMLISLR::kColumnas] = {
    {"Código", 120}, {"Código", 120},   {"Pago", 80},      {"Fecha Operación", 100},
    {"Proveedor", 150}, {"RIF", 100},   {"Documento", 100}, {"Control", 100},
    {"Monto", 100},  {"Pct", 50},       {"XML", 50},       {"Concepto", 250}};

// Shows a message box; an empty title is replaced by the product name.
void avisar(const QString& texto, int estilo, const QString& titulo = {}) {
  ServicioMensajes::MsgBox(texto, estilo, titulo.isEmpty() ? Seguridad::NombreProducto() : titulo);
}

}  // namespace

// ValidarEsquema joins this name to carpetaEsquemas, so the schema must lie in that folder under
// exactly this name.
const QString frmXMLISLR::kArchivoEsquema = QStringLiteral("SENIAT ISRL Retenciones Salarios.xsd");

// The order matters: construir must come first because the later steps use dtFecha_ and modelo_,
// and the period must be set before CargarRetenciones reads it. A null db and an empty company
// code are replaced here, so the other methods use db_ and compania_ without repeating the choice.
frmXMLISLR::frmXMLISLR(clsDB* db, const QString& compania, QWidget* parent)
    : FichaRegistro(parent),
      db_(db ? db : Core::BaseDatosAplicacion()),
      compania_(compania.isEmpty() ? Servicio<ServiciosCompania>()->DatosCompania().idCompania : compania) {
  setObjectName(QStringLiteral("frmXMLISLR"));
  Ficha(kFicha);
  construir();
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  auto seguridad = Servicio<ServiciosSeguridad>();
  PermisoOK(seguridad->VerificarPermiso(kPermiso, QString(), QString(), false, false));
  // The edit right is the number after the opening right, 26136 + 1 = 26137. Adding and deleting
  // below copy its result.
  PermitirEdicion(seguridad->VerificarPermiso(kPermiso + 1, QString(), QString(), false, false));
  PermitirAgregar(PermitirEdicion());
  PermitirEliminar(PermitirEdicion());
  carpetaArchivo = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  carpetaEsquemas = QDir(clsZelVuzazir().RutaArchivoDatos(true)).filePath(QStringLiteral("EsquemasXML"));
  // Without the opening right identidad_ stays null. CargarRetenciones and GenerarXML test that
  // pointer, so the window keeps its widgets but lists and writes nothing.
  if (!PermisoOK()) return;
  identidad_ = std::make_unique<clsInfoFiscalClienteVE>();
  MemoriaVentana::Instalar(this);
  PeriodoPredeterminado();
  CargarRetenciones();
}

// Defined here rather than in the header because the unique_ptr members point to types the header
// only forward-declares, and deleting them needs the full types. The members go before the QWidget
// base, so datosCompania_ is already deleted when Qt destroys the remaining child widgets.
frmXMLISLR::~frmXMLISLR() = default;

// Creates the widgets from top to bottom, then the context menu and the connections. The model
// must exist and be attached to the grid before PrepararGrid adds its columns. Object names are
// set on the widgets, so code that finds them by name depends on these strings.
void frmXMLISLR::construir() {
  setWindowTitle(kTitulo);
  // 9885 by 5000 twips.
  setMinimumSize(659, 333);
  auto* l = new QVBoxLayout(this);

  auto* periodo = new QHBoxLayout;
  auto* lbl = new QLabel(QStringLiteral("Seleccionar Periodo:"));
  lbl->setObjectName(QStringLiteral("lbl"));
  periodo->addWidget(lbl);
  dtFecha_ = new QDateEdit;
  dtFecha_->setObjectName(QStringLiteral("dtFecha"));
  dtFecha_->setDisplayFormat(QStringLiteral("MM/yyyy"));
  periodo->addWidget(dtFecha_);
  bAplicarFechas_ = new QPushButton(QStringLiteral("Aplicar &Periodo"));
  bAplicarFechas_->setObjectName(QStringLiteral("bAplicarFechas"));
  // With autoDefault off, a button does not become the default just by taking the focus;
  // eventFilter makes this one the default while the month is being edited.
  bAplicarFechas_->setAutoDefault(false);
  periodo->addWidget(bAplicarFechas_);
  periodo->addStretch();
  l->addLayout(periodo);

  auto* nota = new QLabel(QString::fromUtf8(
      "Este es el listado de las retenciones correspondientes al período arriba seleccionado. Si nota que aquí falta "
      "o sobra alguna retención, cierre esta ventana y realice las correcciones en la ventana \"Cuentas por "
      "Pagar\""));
  nota->setObjectName(QStringLiteral("Label1"));
  nota->setWordWrap(true);
  l->addWidget(nota);

  modelo_ = new ModeloReport(this);
  grid_ = new ReportGrid;
  grid_->setObjectName(QStringLiteral("rpRetencion"));
  grid_->EstablecerModelo(modelo_);
  // Makes the grid emit customContextMenuRequested, which the handler connected below needs to
  // open mnuLista_.
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  PrepararGrid();
  // Stretch 1 gives the grid the spare height; the period row, the note and the footer keep their
  // own.
  l->addWidget(grid_, 1);

  auto* pie = new QHBoxLayout;
  lbEstado_ = new QLabel;
  lbEstado_->setObjectName(QStringLiteral("lbEstado"));
  pie->addWidget(lbEstado_, 1, Qt::AlignBottom);
  auto* botonera = new QWidget;
  botonera->setObjectName(QStringLiteral("pbBotonera"));
  auto* b = new QHBoxLayout(botonera);
  b->setContentsMargins(0, 0, 0, 0);
  bEmitir_ = new QPushButton(QStringLiteral("Generar &XML"));
  bEmitir_->setObjectName(QStringLiteral("bEmitir"));
  bCancelar_ = new QPushButton(QStringLiteral("&Cerrar"));
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  for (QPushButton* p : {bEmitir_, bCancelar_}) {
    p->setAutoDefault(false);
    b->addWidget(p);
  }
  pie->addWidget(botonera, 0, Qt::AlignBottom | Qt::AlignRight);
  l->addLayout(pie);

  mnuLista_ = new QMenu(this);
  mnuLista_->setObjectName(QStringLiteral("mnuLista"));
  QAction* editar = mnuLista_->addAction(QStringLiteral("Editar datos Proveedor"));
  editar->setObjectName(QStringLiteral("mnuListaL_0"));
  // Entries kept hidden: they are part of the menu but do nothing.
  QAction* separador = mnuLista_->addSeparator();
  QAction* documento = mnuLista_->addAction(QStringLiteral("Modificar Número Documento"));
  QAction* control = mnuLista_->addAction(QString::fromUtf8("Modificar Número Control"));
  for (QAction* a : {separador, documento, control}) a->setVisible(false);

  connect(editar, &QAction::triggered, this, &frmXMLISLR::EditarProveedor);
  connect(bAplicarFechas_, &QPushButton::clicked, this, &frmXMLISLR::CargarRetenciones);
  connect(bEmitir_, &QPushButton::clicked, this, &frmXMLISLR::GenerarXML);
  connect(bCancelar_, &QPushButton::clicked, this, &QWidget::close);
  // The clicked index is dropped, since VerComprobante takes the row from the model's selection.
  connect(grid_, &QAbstractItemView::doubleClicked, this, [this] { VerComprobante(); });
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    // A right click on the empty area below the rows opens no menu, as there is no row to act on.
    if (!grid_->indexAt(p).isValid()) return;
    // The position arrives in viewport coordinates, so it is mapped through the viewport; mapping
    // through the grid itself would shift the menu by the header and frame.
    mnuLista_->popup(grid_->viewport()->mapToGlobal(p));
  });
  // Routes the month field's focus and key events through eventFilter.
  dtFecha_->installEventFilter(this);
  // Wide enough for every visible column, as far as the screen allows.
  int ancho = 60;
  // The visible widths add up to 1200, so ancho becomes 1260. On a screen with 1280 usable pixels
  // the limit is 1280 * 95 / 100 = 1216 and the window opens at 1216; on one with 1920 it stays
  // 1260. The minimum width has the last word in the resize below.
  for (int c = 0; c < kColumnas; ++c)
    if (c != kInterno) ancho += kColumnasGrid[c].ancho;
  if (const QScreen* pantalla = screen()) ancho = std::min(ancho, pantalla->availableGeometry().width() * 95 / 100);
  resize(std::max(ancho, minimumWidth()), 480);
}

// Drops the existing columns before adding the set again, so a second call would not duplicate
// them. The enum value is also the column's item index.
void frmXMLISLR::PrepararGrid() {
  ListadoReport::PrepararReport(*modelo_);
  modelo_->AjustesEditables().textoSinFilas = kSinMovimientos;
  modelo_->QuitarColumnas();
  for (int c = 0; c < kColumnas; ++c) {
    ColumnaReport& col =
        modelo_->AgregarColumna(c, QString::fromUtf8(kColumnasGrid[c].caption), kColumnasGrid[c].ancho, true);
    // The withholding id is hidden instead of left out, because removing the column would move the
    // following ones away from their item index.
    if (c == kInterno) col.visible = false;
    if (c == kMonto) ListadoReport::ColumnaMoneda(col);
    if (c == kPct || c == kXML) col.alineacion = ColumnaReport::kAlinearDerecha;
  }
}

// Selects the last day of the previous month: any day in March goes to 1 March, and one day less
// is the end of February. In January this lands in December of the year before. The server's clock
// decides, and the local date is used when the server gives no valid time.
void frmXMLISLR::PeriodoPredeterminado() {
  const QDateTime ahora = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false);
  const QDate hoy = ahora.isValid() ? ahora.date() : QDate::currentDate();
  // Keeps the date widget from emitting change signals while the default is set; the constructor
  // loads the list itself afterwards.
  const QSignalBlocker b(dtFecha_);
  dtFecha_->setDate(QDate(hoy.year(), hoy.month(), 1).addDays(-1));
}

// The same period text goes into the file name and the declaration's header, so both name the same
// month.
QString frmXMLISLR::PeriodoTexto() const { return ListadoRetencionesISLR::PeriodoTexto(dtFecha_->date()); }

// The card framework's load request is answered by reading the list again. It returns true
// whatever the reading gave.
bool frmXMLISLR::LlenarCodigo() {
  CargarRetenciones();
  return true;
}

// Rebuilds the list from the database for the month in dtFecha_. The grid is hidden while the
// model is emptied and refilled, and shown again at the end, also when the reading fails. Does
// nothing without a database or once identidad_ is gone.
void frmXMLISLR::CargarRetenciones() {
  if (!identidad_ || !db_) return;
  grid_->setVisible(false);
  modelo_->QuitarTodo();
  QVector<ListadoRetencionesISLR::Renglon> filas;
  // Cleared together with the model, so a failed reading leaves no old rows that a selection could
  // still reach.
  filas_.clear();
  if (ListadoRetencionesISLR::Leer(*db_, compania_, dtFecha_->date(), *identidad_, filas)) {
    filas_ = filas;
    correctos_ = 0;
    errores_ = 0;
    const QString mascara = ListadoReport::Ajustes().sDefaultMascaraMoneda;
    // Records are added in the order of filas_, which makes record n the row filas_[n];
    // RetencionSeleccionada and PagoSeleccionado depend on it. The items must be added in the
    // order of the enum Columna, since their position is the column.
    for (const auto& f : filas_) {
      RegistroReport& r = modelo_->AgregarRegistro();
      r.AgregarItem(f.idPagoRetencion);
      r.AgregarItem(f.CodigoVisible());
      r.AgregarItem(f.idPagoCuenta);
      // A row without a valid date still gets an item, an empty one; skipping it would shift the
      // supplier and the columns after it one place to the left.
      if (f.fechaOperacion.isValid()) r.AgregarItem(FechaReport::DeFechaHora(f.fechaOperacion));
      else r.AgregarItem(QString());
      r.AgregarItem(f.proveedor);
      r.AgregarItem(f.rif);
      r.AgregarItem(f.documento);
      r.AgregarItem(f.control);
      ListadoReport::AgregarItemMonto(r, f.base, false);
      r.AgregarItem(FormatoValores::formatear(f.porcentaje, mascara));
      r.AgregarItem(f.codigoXML);
      r.AgregarItem(f.concepto);
      if (f.ConError()) {
        ++errores_;
        // The record just added is the last one, hence the count minus one.
        ListadoReport::ColorearRegistro(*modelo_, modelo_->CantidadRegistros() - 1, ListadoReport::kRojoClaro);
      } else {
        ++correctos_;
      }
    }
    lbEstado_->setText(QStringLiteral("Renglones Correctos: ") + QString::number(correctos_) +
                       QStringLiteral("\nRenglones con Errores: ") + QString::number(errores_));
  }
  // Rebuilt after the rows are in, so that the two text columns are then fitted to the new
  // contents.
  modelo_->Reconstruir();
  modelo_->AjustarColumnaAlContenido(kProveedor);
  modelo_->AjustarColumnaAlContenido(kConcepto);
  modelo_->Refrescar();
  grid_->setVisible(true);
}

// Gives 0 when no record is selected or its number lies outside filas_; callers treat 0 as nothing
// to do.
qint32 frmXMLISLR::RetencionSeleccionada() const {
  const int r = ListadoReport::RegistroSeleccionado(*modelo_, true);
  return r >= 0 && r < filas_.size() ? filas_[r].idPagoRetencion : 0;
}

// Like RetencionSeleccionada, but gives the payment the withholding belongs to, which is the key
// of the voucher report.
qint32 frmXMLISLR::PagoSeleccionado() const {
  const int r = ListadoReport::RegistroSeleccionado(*modelo_, false);
  return r >= 0 && r < filas_.size() ? filas_[r].idPagoCuenta : 0;
}

// Looks up the supplier through the withholding id and opens the supplier's card. db_ needs no
// test here: an id above 0 comes from filas_, which is filled only when there is a database.
void frmXMLISLR::EditarProveedor() {
  const qint32 id = RetencionSeleccionada();
  if (id <= 0) return;
  clsRecordset rs;
  if (db_->AbrirRsParam(rs, QStringLiteral("SELECT idProveedor FROM PagosCuentaRetenciones WHERE idPagoRetencion = ?"),
                        {id}) &&
      !rs.Eof()) {
    const QString proveedor = rs.Texto(QStringLiteral("idProveedor"));
    if (!proveedor.isEmpty()) {
      PeticionFicha p;
      p.numero = kFichaProveedor;
      p.clave = proveedor;
      p.padre = this;
      Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
    }
  }
  // Runs even when no supplier was found, so the colours and counts follow whatever is now stored.
  CargarRetenciones();
}

void frmXMLISLR::VerComprobante() {
  const qint32 pago = PagoSeleccionado();
  if (pago <= 0) return;
  IServicioReportes::Solicitud s;
  s.Numero = kReporteComprobante;
  s.Titulo = QStringLiteral("COMPROBANTE DE RETENCIÓN IMPUESTO SOBRE LA RENTA");
  s.VistaPrevia = true;
  s.Parametros.Entero(QStringLiteral("idPagoCuenta"), pago);
  Servicio<IServicioReportes>()->Reporte(s);
}

// Tests the tax id and, if asked, warns when it is not recognised. identidad_ is dereferenced
// without a test, so callers must run while it exists, that is, with the right granted and the
// window not yet closed.
bool frmXMLISLR::ValidarRIF(QString& texto, bool conAviso) {
  // texto is passed on by reference and may come back changed, so the warning quotes the text as
  // it was given.
  const QString dado = texto;
  if (ListadoRetencionesISLR::ValidarRIF(*identidad_, texto)) return true;
  if (conAviso)
    avisar(QStringLiteral("No se reconoce el RIF ") + dado +
               QString::fromUtf8("\n como válido. El documento no se podría procesar correctamente"),
           vb::Exclamation);
  return false;
}

// Asks the user to confirm the company data and returns the tax id, or no value if the
// confirmation is refused. When confirmarRifCompania is set it answers instead and no window is
// created. The window is created on first use and kept, so a later generation shows the same one.
std::optional<QString> frmXMLISLR::ConfirmarDatosCompania() {
  if (confirmarRifCompania) return confirmarRifCompania();
  if (!datosCompania_)
    datosCompania_ = std::make_unique<frmConfirmarDatosCompania>(Servicio<ServiciosCompania>()->DatosCompania(), this);
  if (!datosCompania_->Confirmar()) return std::nullopt;
  return datosCompania_->Texto(1);
}

QString frmXMLISLR::NombreArchivoXML() const {
  return DeclaracionXMLISLR::NombreArchivoXML(carpetaArchivo, PeriodoTexto(), compania_);
}

// Order of the work: reload, refuse faulty rows, settle the path, read again, confirm the company,
// build, check, save. The early returns before the save leave an existing file of that month
// untouched.
void frmXMLISLR::GenerarXML() {
  if (!identidad_) return;
  CargarRetenciones();
  // CargarRetenciones has just refreshed the count, so corrections made since the last listing are
  // taken into account here.
  if (errores_ > 0) {
    avisar(QStringLiteral("Se encontraron filas con errores (Datos en Blanco, RIF Incorrecto, etc)\n\nLas filas con "
                          "errores son las que aparecen sin tilde en el listado.\n\nFavor corrija las mismas haciendo "
                          "click secundario con el mouse sobre cada fila incorrecta y al terminar intente nuevamente"),
           vb::Exclamation, QStringLiteral("No se puede generar documento"));
    return;
  }
  // Worked out before the progress display and the company window, so an unusable company code
  // stops the run before the user is asked to confirm anything.
  const QString ruta = NombreArchivoXML();
  if (ruta.isEmpty()) {
    avisar(QString::fromUtf8("El código de la compañía contiene caracteres que no pueden formar parte del nombre "
                             "del archivo XML (\"/\", \"\\\" o \"..\"). Corrija el código de la compañía e intente "
                             "nuevamente"),
           vb::Exclamation, QStringLiteral("No se puede generar documento"));
    return;
  }
  clsCaptionFormProgreso progreso;
  progreso.setVentana(this);
  progreso.setLS(correctos_);
  progreso.setDescripcionProgreso(QStringLiteral("Realizar consulta"));
  QVector<ListadoRetencionesISLR::Renglon> filas;
  // The declaration is built from this second reading and not from filas_, so its rows may differ
  // from those counted above; AgregarDetalleRetencion therefore checks each one again.
  if (!ListadoRetencionesISLR::Leer(*db_, compania_, dtFecha_->date(), *identidad_, filas)) return;

  progreso.setDescripcionProgreso(QString::fromUtf8("Confirmar Datos Compañía"));
  const std::optional<QString> rifCompania = ConfirmarDatosCompania();
  // No value means the user did not confirm, and the run ends without a message.
  if (!rifCompania) return;
  QString rifAgente = *rifCompania;
  if (!ValidarRIF(rifAgente, true)) return;
  const auto monedas = RegistroServicios::instalado<IDatosMonedas>();
  DeclaracionXMLISLR declaracion;
  // Uses the number of decimals from the currency service, or 2 when that service is not
  // installed.
  declaracion.CrearEncabezado(rifAgente, PeriodoTexto(), monedas ? monedas->NumeroDecimales() : 2);

  progreso.setDescripcionProgreso(QStringLiteral("Agregar renglones"));
  // Counts from 1, so the error message names the row as a person would count it.
  qint32 posicion = 0;
  for (const auto& f : filas) {
    ++posicion;
    if (!AgregarDetalleRetencion(declaracion, f)) {
      avisar(QStringLiteral("Ocurrio un error al generar el archivo con la fila ") + QString::number(posicion),
             vb::Exclamation);
      return;
    }
    // The progress total is correctos_, from the first reading. If the second reading has more
    // rows, say 12 against 10, the last two do not advance the bar beyond its total.
    if (posicion <= correctos_) progreso.IncrementarEstado();
  }

  progreso.setDescripcionProgreso(QStringLiteral("Validando esquema XML"));
  const QByteArray texto = declaracion.Texto();
  bool verificado = false, valido = false;
  // Works on the same bytes that are written below and shows its own messages. Its result does not
  // prevent saving; it only selects the closing sentence.
  ValidarEsquema(texto, verificado, valido);
  QSaveFile archivo(ruta);
  // QSaveFile writes to a temporary file and puts it in place on commit, so a failed open, a short
  // write or a failed commit leaves an earlier file as it was.
  if (!archivo.open(QIODevice::WriteOnly) || archivo.write(texto) != texto.size() || !archivo.commit()) {
    ErroresZel::MostrarERRExt(kErrorArchivo, QStringLiteral("Error"),
                              QStringLiteral("Error al guardar el documento XML en disco"));
    return;
  }
  // Three outcomes: not checked keeps this sentence, checked and valid replaces it with the
  // success one, checked and invalid asks the user to send the file to support and changes the
  // icon to a warning.
  QString frase = QStringLiteral("El archivo generado no se pudo verificar");
  int icono = vb::Information;
  if (verificado && valido) {
    frase = QString::fromUtf8("El archivo generado se verificó con éxito");
  } else if (verificado) {
    frase = QString::fromUtf8(
        "El archivo generado presentó errores de verificación. Favor envíelo al personal técnico.");
    icono = vb::Exclamation;
  }
  avisar(QStringLiteral("Archivo XML Guardado en: \n\n") + QDir::toNativeSeparators(ruta) + QStringLiteral("\n\n") +
             frase,
         icono);
}

// Appends one row to the declaration. The tax id is checked on a copy because the row is const and
// ValidarRIF may change its argument; the checked form is what gets declared.
bool frmXMLISLR::AgregarDetalleRetencion(DeclaracionXMLISLR& declaracion, const ListadoRetencionesISLR::Renglon& f) {
  // A tax id changed since the listing, or a row without its date, cannot
  // be declared.
  QString rif = f.rif;
  if (!ValidarRIF(rif, true) || !f.fechaOperacion.isValid()) return false;
  declaracion.AgregarDetalleRetencion(
      {rif, f.documento, f.control, f.fechaOperacion.date(), f.codigoXML, f.base, f.porcentaje});
  return true;
}

// Checks the document against the schema file and reports problems to the user. Both results start
// as false, so a schema that is missing or cannot be opened counts as not checked, which is
// different from invalid.
void frmXMLISLR::ValidarEsquema(const QByteArray& documento, bool& verificado, bool& valido) {
  verificado = false;
  valido = false;
  QFile esquema(QDir(carpetaEsquemas).filePath(kArchivoEsquema));
  if (!esquema.exists()) {
    avisar(QStringLiteral("El archivo XML se generó correctamente pero no se pudo verificar su estructura\n\nAl no "
                          "poderse verificar no se garantiza que el mismo se procese correctamente en la página del "
                          "SENIAT\n\nPara poder validar futuros archivos XML pruebe con actualizar ") +
               Seguridad::NombreProducto(),
           vb::Exclamation, QString::fromUtf8("No se encontró esquema para validar"));
    return;
  }
  if (!esquema.open(QIODevice::ReadOnly)) {
    ErroresZel::MostrarERRExt(kErrorArchivo, QStringLiteral("Error"));
    return;
  }
  const ValidadorEsquemaXML::Resultado r = ValidadorEsquemaXML::Validar(esquema.readAll(), documento);
  verificado = r.verificado;
  valido = r.valido;
  // Only a check that ran and found errors goes on to the report below.
  if (!verificado || valido) return;
  const QString informe =
      QString::fromUtf8("El archivo XML Generado presenta errores de verificación en su estructura o esquema: \n\n") +
      r.razon + QStringLiteral("\nLinea: ") + QString::number(r.linea) + QString::fromUtf8("\nCódigo: ") +
      QString::number(r.codigo);
  // The report is placed on the clipboard so the user can paste it elsewhere, and the message box
  // that follows says so.
  if (QClipboard* c = QGuiApplication::clipboard()) {
    c->clear();
    c->setText(informe);
  }
  avisar(informe + QString::fromUtf8("\n\nEste mensaje de error se copió al portapapeles"), vb::Exclamation,
         QString::fromUtf8("Error de verificación"));
}

// Watches dtFecha_ alone; events of other objects go straight to the base class. Focus events are
// passed on too, after the default button is switched.
bool frmXMLISLR::eventFilter(QObject* o, QEvent* e) {
  // While the month has the focus, Enter applies it.
  if (o == dtFecha_) {
    if (e->type() == QEvent::FocusIn) bAplicarFechas_->setDefault(true);
    if (e->type() == QEvent::FocusOut) bAplicarFechas_->setDefault(false);
    if (e->type() == QEvent::KeyPress) {
      const int k = static_cast<QKeyEvent*>(e)->key();
      if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        // Clicking runs CargarRetenciones through the button's connection, as the mouse would.
        // Returning true then ends the event, so the date field and the base class do not handle
        // the same Enter again.
        bAplicarFechas_->click();
        return true;
      }
    }
  }
  return FichaRegistro::eventFilter(o, e);
}

// Releases the company window and the tax id checker before the base class handles the close. With
// identidad_ null, a later CargarRetenciones or GenerarXML returns at once.
void frmXMLISLR::closeEvent(QCloseEvent* e) {
  datosCompania_.reset();
  identidad_.reset();
  FichaRegistro::closeEvent(e);
}
