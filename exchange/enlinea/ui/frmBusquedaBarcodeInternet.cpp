/*
 * Looks up a barcode through an Internet service and lets the user choose one of the products
 * found. A search validates the code, clears the old results, asks the service and fills filas_,
 * whose row 0 is an empty placeholder that stands for no selection; real results start at 1.
 * filaDeEntrada_ translates a position in the visible list into a row of filas_, since rows with a
 * repeated key are not listed. The selected row drives the details panel and the getters, which
 * the caller reads after the window closes.
 */
#include "enlinea/ui/frmBusquedaBarcodeInternet.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSet>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "codigos/clsGTIN.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "diseno/ui/Zel_ManejoVentanas.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"
#include "ui/DesconexionVentana.h"
#include "ui/ventanas/IconosForm.h"

namespace {
const QString kCaption = QStringLiteral("Buscar código de barras en Internet");
// The picture box's size.
constexpr int kAnchoImagen = 200;
constexpr int kAltoImagen = 150;
}  // namespace

frmBusquedaBarcodeInternet::frmBusquedaBarcodeInternet(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmBusquedaBarcodeInternet"));
  setWindowTitle(kCaption);
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);

  auto* raiz = new QVBoxLayout(this);

  // The query.
  auto* consulta = new QGroupBox(QStringLiteral("Buscar productos en Internet:"), this);
  auto* lc = new QHBoxLayout(consulta);
  lblCodigoBuscar_ = new QLabel(QStringLiteral("Código de barras a buscar:"), consulta);
  txtCodigo_ = new QLineEdit(consulta);
  txtCodigo_->setObjectName(QStringLiteral("txtCodigo"));
  // Digits only from the keyboard; a caller's or a pasted text is trimmed
  // and checked by the search.
  txtCodigo_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtCodigo_));
  // The limit also cuts text set by code: a caller's code of 25 characters keeps its first 20.
  txtCodigo_->setMaxLength(20);
  bBuscar_ = new QPushButton(QStringLiteral("&Buscar"), consulta);
  bBuscar_->setObjectName(QStringLiteral("bBuscar"));
  lblCodigoBuscar_->setBuddy(txtCodigo_);
  lc->addWidget(lblCodigoBuscar_);
  lc->addWidget(txtCodigo_, 1);
  lc->addWidget(bBuscar_);
  raiz->addWidget(consulta);

  auto* cuerpo = new QHBoxLayout;
  raiz->addLayout(cuerpo, 1);

  // The results.
  auto* resultados = new QGroupBox(QStringLiteral("Resultados de búsqueda:"), this);
  areaResultados_ = resultados;
  auto* lr = new QVBoxLayout(resultados);
  lblTotal_ = new QLabel(resultados);
  lista_ = new QTreeWidget(resultados);
  lista_->setObjectName(QStringLiteral("lvResultados"));
  lista_->setRootIsDecorated(false);
  lista_->setHeaderLabels({QStringLiteral("Descripción"), QStringLiteral("Marca")});
  lista_->setSelectionMode(QAbstractItemView::SingleSelection);
  lr->addWidget(lblTotal_);
  lr->addWidget(lista_, 1);
  cuerpo->addWidget(resultados, 3);

  // The selected result, or the instructions while there is none.
  auto* derecha = new QVBoxLayout;
  cuerpo->addLayout(derecha, 2);
  auto* seleccionado = new QGroupBox(QStringLiteral("Información acerca de elemento seleccionado:"), this);
  areaSeleccionado_ = seleccionado;
  auto* ls = new QGridLayout(seleccionado);
  ls->addWidget(new QLabel(QStringLiteral("Código GTIN del artículo:"), seleccionado), 0, 0);
  lblCodigo_ = new QLabel(seleccionado);
  lblCodigo_->setObjectName(QStringLiteral("lblCodigo"));
  lblCodigo_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  ls->addWidget(lblCodigo_, 0, 1);
  ls->addWidget(new QLabel(QStringLiteral("Seleccionar Imagen:"), seleccionado), 1, 0, 1, 2);
  imagen_ = new QLabel(seleccionado);
  imagen_->setObjectName(QStringLiteral("imgProducto"));
  imagen_->setFixedSize(kAnchoImagen, kAltoImagen);
  imagen_->setAlignment(Qt::AlignCenter);
  ls->addWidget(imagen_, 2, 0, 1, 2, Qt::AlignCenter);
  bSitioWeb_ = new QPushButton(QStringLiteral("Ir a Sitio Web"), seleccionado);
  bSitioWeb_->setObjectName(QStringLiteral("bSitioWeb"));
  ls->addWidget(bSitioWeb_, 3, 0, 1, 2, Qt::AlignRight);
  derecha->addWidget(seleccionado);

  auto* instr = new QGroupBox(QStringLiteral("Instrucciones:"), this);
  instrucciones_ = instr;
  auto* li = new QVBoxLayout(instr);
  auto* texto = new QLabel(
      QStringLiteral("Ubique en el empaque individual de su producto un código de barras semejante a los que "
                     "aparecen en la siguente imagen. Escanee el mismo con un lector de código de barras o teclee "
                     "todos los dígitos de izquierda a derecha que aparecen en la parte inferior del mismo:"),
      instr);
  texto->setWordWrap(true);
  li->addWidget(texto);
  li->addStretch(1);
  derecha->addWidget(instr, 1);

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  bSeleccionar_ = new QPushButton(QStringLiteral("&Seleccionar"), this);
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  botones->addWidget(bSeleccionar_);
  botones->addWidget(bCancelar_);
  raiz->addLayout(botones);

  // With auto-default on, whichever button had the focus would become the default; switched off,
  // the focus handler below alone decides it.
  bBuscar_->setAutoDefault(false);
  bSeleccionar_->setAutoDefault(false);
  bCancelar_->setAutoDefault(false);
  // While the code box has the focus, Enter searches.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ahora) {
    // The signal belongs to the application, so it also reports focus moves in other windows;
    // ahora is null when no widget has the focus, and the button then stops being the default.
    bBuscar_->setDefault(ahora == txtCodigo_);
    // Selecting the whole text lets the next scan or typed code replace the old one.
    if (ahora == txtCodigo_) txtCodigo_->selectAll();
  });
  connect(txtCodigo_, &QLineEdit::returnPressed, this, [this] { bBuscar_Click(); });
  // A key the box refuses beeps.
  connect(txtCodigo_, &QLineEdit::inputRejected, this, [] { QApplication::beep(); });
  connect(bBuscar_, &QPushButton::clicked, this, [this] { bBuscar_Click(); });
  connect(lista_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
    // A null item, as when the list loses its current entry, is ignored; code that empties the
    // list has to reset the selection itself, as LimpiarBusqueda does.
    if (item) SeleccionarEntrada(lista_->indexOfTopLevelItem(item));
  });
  connect(bSitioWeb_, &QPushButton::clicked, this, [this] { IrASitioWeb(); });
  connect(bSeleccionar_, &QPushButton::clicked, this, [this] { Seleccionar(); });
  connect(bCancelar_, &QPushButton::clicked, this, [this] { Cancelar(); });

  // The fixed widths apply only when CargarListView reports false.
  if (!ZelC_ConfiguracionesVentana::CargarListView(lista_))
    Zel_ManejoVentanas::EstablecerAnchosColumnas(lista_, {254, 118});
  resize(760, 460);
  // Has to come after all widgets exist, and puts the placeholder in filas_, without which the
  // getters would index an empty vector.
  LimpiarBusqueda();
}

frmBusquedaBarcodeInternet::~frmBusquedaBarcodeInternet() {
  // Hiding the dialog in its base's destructor moves the focus, and the
  // results list empties as it goes; by then the buttons and the results
  // the handlers read are going.
  DesconexionVentana::Desconectar(this);
}

// Accepting and rejecting both pass through here, so the list's layout is stored either way.
void frmBusquedaBarcodeInternet::done(int r) {
  ZelC_ConfiguracionesVentana::GuardarListView(lista_);
  QDialog::done(r);
}

// Locks the controls only; the code can still be set and bBuscar_Click called from code.
void frmBusquedaBarcodeInternet::setSoloUnicoCodigo(bool v) {
  txtCodigo_->setEnabled(!v);
  bBuscar_->setEnabled(!v);
  lblCodigoBuscar_->setEnabled(!v);
}

void frmBusquedaBarcodeInternet::setCodigo(const QString& codigo) { txtCodigo_->setText(codigo); }

void frmBusquedaBarcodeInternet::LimpiarBusqueda() {
  MostrarImagen(QString());
  lista_->clear();
  // Leaves exactly one empty row, index 0. The getters index filas_ with no check for an empty
  // vector, so this row must never be removed.
  filas_.assign(1, BusquedaBarcodeInternet::Resultado());
  filaDeEntrada_.clear();
  // Comes after filas_ is reset, so the selection does not point at a row that is gone; it also
  // brings the instructions back.
  SeleccionarResultado(0);
  MostrarTotalResultados();
  seAcepto_ = false;
}

void frmBusquedaBarcodeInternet::bBuscar_Click() {
  const QString codigo = txtCodigo_->text().trimmed().toUpper();
  // The cleaned text is written back so the user sees exactly what is searched: " 0123 " becomes
  // "0123".
  txtCodigo_->setText(codigo);
  if (codigo.isEmpty()) {
    ServicioMensajes::MsgBox(QStringLiteral("Favor teclee o escanee un código de barras válido"), vb::Exclamation,
                             QStringLiteral("Error de validación"));
    return;
  }
  // A refused code returns before ConsultarServicio, so the results of the previous search stay on
  // view.
  if (!ValidarCodigo(codigo)) {
    ServicioMensajes::MsgBox(QStringLiteral("Debe escanear un código de barras GTIN válido"), vb::Exclamation,
                             QStringLiteral("Error de Validación"));
    return;
  }
  ConsultarServicio(codigo);
}

// Reports two things: the return value says whether the code was recognised, and conversionOK_
// whether a UPC or EAN code came out of it. A recognised code can therefore pass here and still be
// turned down in ConsultarServicio. The fields are cleared first so that nothing of the previous
// search survives a failure.
bool frmBusquedaBarcodeInternet::ValidarCodigo(const QString& codigo) {
  clsGTIN gtin;
  codigoUPCEAN_.clear();
  tipoCodigo_.clear();
  conversionOK_ = false;
  if (!gtin.Reconocer(codigo)) return false;
  conversionOK_ = gtin.ObtenerCodigoUPCEAN(codigoUPCEAN_, tipoCodigo_);
  return true;
}

// The argument is not used: the query goes by tipoCodigo_ and codigoUPCEAN_, so ValidarCodigo has
// to run just before.
void frmBusquedaBarcodeInternet::ConsultarServicio(const QString&) {
  LimpiarBusqueda();
  if (!conversionOK_) {
    ServicioMensajes::MsgBox(QStringLiteral("No se pudo extraer un código UPC (12 dígitos) o EAN (13 dígitos) a "
                                            "partir del código GTIN."),
                             vb::Exclamation, Seguridad::NombreProducto());
    return;
  }
  std::vector<BusquedaBarcodeInternet::Resultado> filas;
  bool noConfigurado = false;
  bool ok = false;
  {
    // Override cursors are stacked, so this call needs its matching restore before any message box
    // or return.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ok = BusquedaBarcodeInternet::Consultar(tipoCodigo_, codigoUPCEAN_, filas, &noConfigurado);
    QApplication::restoreOverrideCursor();
  }
  // Tested before ok, so that a missing configuration gets its own message.
  if (noConfigurado) {
    ServicioMensajes::MsgBox(QStringLiteral("El servicio de búsqueda de códigos de barras en Internet no está "
                                            "configurado."),
                             vb::Exclamation, Seguridad::NombreProducto());
    return;
  }
  // Any other failure ends here with the list already cleared and no message from this method.
  if (!ok) return;
  CargarResultados(std::move(filas));
}

// Appends the valid rows behind the placeholder. It counts on LimpiarBusqueda having run, because
// it empties the visible list but not filas_; otherwise the rows of an earlier search would be
// listed again.
void frmBusquedaBarcodeInternet::CargarResultados(std::vector<BusquedaBarcodeInternet::Resultado> filas) {
  lista_->clear();
  for (auto& f : filas)
    if (f.valido) filas_.push_back(std::move(f));
  LlenarLista();
  MostrarTotalResultados();
  // A size of 1 means that only the placeholder is there.
  if (filas_.size() <= 1) {
    // Moving the focus to the code box also selects its text, ready for another code.
    txtCodigo_->setFocus();
    ServicioMensajes::MsgBox(QStringLiteral("No se encontraron resultados coincidentes"), vb::Exclamation,
                             windowTitle());
  }
}

void frmBusquedaBarcodeInternet::LlenarLista() {
  // One entry a row, unless its key is listed already.
  QSet<QString> claves;
  filaDeEntrada_.clear();
  // While signals are blocked, neither adding entries nor resetting the current one calls
  // SeleccionarEntrada with a half-built filaDeEntrada_.
  const QSignalBlocker bloqueo(lista_);
  // Starts at 1 to pass over the placeholder. With keys A, A, B in rows 1, 2 and 3, the list gets
  // two entries and filaDeEntrada_ holds 1 and 3, so the second entry leads to row 3.
  for (int i = 1; i < static_cast<int>(filas_.size()); ++i) {
    const auto& f = filas_[static_cast<size_t>(i)];
    if (claves.contains(f.clave)) continue;
    claves.insert(f.clave);
    // The constructor appends to the list, which keeps an entry's position equal to its index in
    // filaDeEntrada_; sorting the list would break that match.
    auto* entrada = new QTreeWidgetItem(lista_, {f.titulo, f.fabricante});
    entrada->setData(0, Qt::UserRole, f.clave);
    filaDeEntrada_.push_back(i);
  }
  // No entry starts out chosen, so the instructions stay until the user picks one.
  lista_->setCurrentItem(nullptr);
  lista_->clearSelection();
}

void frmBusquedaBarcodeInternet::MostrarTotalResultados() {
  // The placeholder is not counted: four rows in filas_ give 3.
  const int total = static_cast<int>(filas_.size()) - 1;
  areaResultados_->setVisible(total > 0);
  lblTotal_->setText(QStringLiteral("Elementos encontrados (") + QString::number(total) + QStringLiteral("):"));
}

void frmBusquedaBarcodeInternet::SeleccionarEntrada(int i) {
  // Covers the -1 that indexOfTopLevelItem gives for an item it does not find; the selection then
  // falls back to none.
  if (i < 0 || i >= static_cast<int>(filaDeEntrada_.size())) {
    SeleccionarResultado(0);
    return;
  }
  SeleccionarResultado(filaDeEntrada_[static_cast<size_t>(i)]);
}

// The one place that sets the selection after construction. A row outside the results becomes 0,
// so seleccionada_ stays a valid index: with four rows, 1 to 3 are accepted, while 0, 4 and -1
// give 0. The details and the instructions are never both shown.
void frmBusquedaBarcodeInternet::SeleccionarResultado(int fila) {
  seleccionada_ = fila;
  const bool dentro = fila >= 1 && fila < static_cast<int>(filas_.size());
  if (!dentro) seleccionada_ = 0;
  areaSeleccionado_->setVisible(dentro);
  instrucciones_->setVisible(!dentro);
  if (dentro) MostrarResultado();
}

// Needs a real row in seleccionada_, which SeleccionarResultado has checked before calling.
void frmBusquedaBarcodeInternet::MostrarResultado() {
  const auto& f = filas_[static_cast<size_t>(seleccionada_)];
  MostrarImagen(QString());
  // imagenActual counts from 1 and the list from 0, so picture 1 is value(0). An index the list
  // lacks gives an empty address, which MostrarImagen treats as no picture.
  if (f.cantidadImagenes > 0 && f.imagenActual >= 1 && f.imagenActual <= f.cantidadImagenes)
    MostrarImagen(f.imagenes.value(f.imagenActual - 1));
  lblCodigo_->setText(f.codigo);
  bSitioWeb_->setEnabled(!f.urlPagina.isEmpty());
}

// An empty address hides the box, while a picture that could not be fetched leaves it visible but
// blank. The old picture is cleared first, so it never stands beside another product's data.
void frmBusquedaBarcodeInternet::MostrarImagen(const QString& direccion) {
  imagen_->clear();
  if (direccion.isEmpty()) {
    imagen_->setVisible(false);
    return;
  }
  imagen_->setVisible(true);
  // Only a picture from a web address is fetched; anything else shows
  // nothing.
  const QImage img = BusquedaBarcodeInternet::DescargarImagen(direccion);
  if (img.isNull()) return;
  // Fitted in the box, its proportions kept.
  const bool porAncho = img.width() * kAltoImagen >= img.height() * kAnchoImagen;
  // The test compares proportions without dividing. A 400 x 200 picture gives 60000 >= 40000 and
  // is scaled to 200 x 100; one of 200 x 300 gives 30000 < 60000 and becomes 100 x 150.
  const QImage ajustada = porAncho ? img.scaledToWidth(kAnchoImagen, Qt::SmoothTransformation)
                                   : img.scaledToHeight(kAltoImagen, Qt::SmoothTransformation);
  imagen_->setPixmap(QPixmap::fromImage(ajustada));
}

void frmBusquedaBarcodeInternet::IrASitioWeb() {
  // Row 0 is the placeholder and has no page to open.
  if (seleccionada_ < 1) return;
  const QString pagina = filas_[static_cast<size_t>(seleccionada_)].urlPagina;
  if (!pagina.isEmpty()) BusquedaBarcodeInternet::AbrirPaginaWeb(pagina);
}

void frmBusquedaBarcodeInternet::Seleccionar() {
  // The placeholder cannot be accepted, so a caller that sees an acceptance has a real row behind
  // the getters.
  if (seleccionada_ < 1) {
    ServicioMensajes::MsgBox(QStringLiteral("Favor seleccione un elemento de la lista"), vb::Exclamation,
                             Seguridad::NombreProducto());
    return;
  }
  // Set before accept, which ends the modal loop and lets the caller test it.
  seAcepto_ = true;
  accept();
}

void frmBusquedaBarcodeInternet::Cancelar() {
  // Esc does not pass through here, but the flag is then still false from LimpiarBusqueda, since
  // only Seleccionar sets it.
  seAcepto_ = false;
  reject();
}

QString frmBusquedaBarcodeInternet::DescripcionSeleccionada() const {
  // With nothing selected this reads the placeholder row, so no range check is needed.
  return filas_[static_cast<size_t>(seleccionada_)].titulo;
}

QString frmBusquedaBarcodeInternet::MarcaSeleccionada() const {
  return filas_[static_cast<size_t>(seleccionada_)].fabricante;
}

QString frmBusquedaBarcodeInternet::RutaImagenSeleccionada() const {
  const auto& f = filas_[static_cast<size_t>(seleccionada_)];
  // Applies the same bounds as the display, so the address returned belongs to the picture chosen
  // for the panel; without a selection or a picture it is empty.
  if (seleccionada_ < 1 || f.cantidadImagenes < 1 || f.imagenActual < 1 || f.imagenActual > f.cantidadImagenes)
    return {};
  return f.imagenes.value(f.imagenActual - 1);
}

// Read from the label, which MostrarResultado fills for the row on show, so it is meaningful once
// a row has been accepted.
QString frmBusquedaBarcodeInternet::CodigoSeleccionado() const { return lblCodigo_->text(); }
