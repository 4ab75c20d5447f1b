/*
 * Lets the user edit one native label definition in a modal window, and holds the file chooser
 * that the template list window also uses. The opener fills it, shows it and reads it back only
 * when Aceptado is true. The full template path and the printer name are kept in archivo_ and
 * impresora_; their read-only boxes merely display them, the path shortened, so results have to
 * come from the properties and not from the boxes. The emulation list comes from texto_ and is
 * rebuilt after its escape sequences are edited.
 */
#include "frmNuevaEntradaEtiquetaN.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "RegistroServicios.h"
#include "archivos/FileTool.h"
#include "clsJqdImpresoraTexto.h"
#include "crudo/ISpoolerImpresion.h"
#include "engine/ui/DialogoImpresoraReportes.h"
#include "labels/ImpresionNativaEtiquetas.h"
#include "labels/clsEtiquetas.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/BalonesEdicion.h"
#include "ui/DibujoControles.h"
#include "ui/EnterSiguienteControl.h"
#include "ui/FiltroCampos.h"

namespace {

// One replaceable dialog function for the whole process. Being a local static, it is created on
// first use and does not depend on the order in which globals are built.
frmNuevaEntradaEtiquetaN::DialogoArchivo& dialogoArchivo() {
  static frmNuevaEntradaEtiquetaN::DialogoArchivo f;
  return f;
}

constexpr qint32 kImagenAbrir = 101;

}  // namespace

void frmNuevaEntradaEtiquetaN::EstablecerDialogoArchivo(DialogoArchivo f) { dialogoArchivo() = std::move(f); }

QString frmNuevaEntradaEtiquetaN::ElegirArchivo(QWidget* dueno, const QString& titulo, const QString& inicio,
                                                const QString& filtro) {
  // The replacement gets the same four arguments and its answer is returned as it is; an empty
  // function falls through to Qt's own dialog.
  if (dialogoArchivo()) return dialogoArchivo()(dueno, titulo, inicio, filtro);
  return QFileDialog::getOpenFileName(dueno, titulo, inicio, filtro, nullptr, QFileDialog::DontUseNativeDialog);
}

// The engine is only pointed to, not owned, and may be null, in which case the emulation editor
// does not open. texto_ has to exist before the LlenarEmulaciones call at the end of the
// constructor.
frmNuevaEntradaEtiquetaN::frmNuevaEntradaEtiquetaN(clsEtiquetas* motor, QWidget* padre)
    : QDialog(padre), motor_(motor), texto_(std::make_unique<clsJqdImpresoraTexto>(
                                         RegistroServicios::instalado<ISpoolerImpresion>())) {
  setObjectName(QStringLiteral("frmNuevaEntradaEtiquetaN"));
  setWindowTitle(QStringLiteral("Detalles de la Plantilla"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setModal(true);

  // The second argument is the text a new definition starts with; when an existing one is edited,
  // its opener writes over it.
  auto caja = [this](const char* nombre, const char* inicial) {
    auto* t = new QLineEdit(QString::fromUtf8(inicial), this);
    t->setObjectName(QString::fromLatin1(nombre));
    return t;
  };
  auto boton = [this](const char* nombre, const QString& texto) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QString::fromLatin1(nombre));
    // Push buttons in a QDialog are auto-default, so Enter could press whichever has the focus;
    // this leaves Aceptar as the default one.
    b->setAutoDefault(false);
    return b;
  };
  txtNombre_ = caja("txtNombre", "Etiqueta");
  txtDescripcion_ = caja("txtDescripcion", "Nueva Etiqueta");
  txtLenguaje_ = caja("txtLenguaje", "EPL2");
  txtAncho_ = caja("txtAncho", "2,25 cm");
  txtAlto_ = caja("txtAlto", "0,75 cm");
  txtImpresora_ = caja("txtImpresora", "");
  // Read-only, so the text changes only through Impresora and cannot drift from impresora_; the
  // same holds for the file box below.
  txtImpresora_->setReadOnly(true);
  txtArchivo_ = caja("txtArchivo", "");
  txtArchivo_->setReadOnly(true);
  txtArchivo_->setMinimumWidth(280);
  cmbEmulacion_ = new QComboBox(this);
  cmbEmulacion_->setObjectName(QStringLiteral("cmbEmulacion"));
  bAbrirImpresora_ = boton("bAbrirImpresora", QString());
  bImpresoraDefecto_ = boton("bImpresoraDefecto", QStringLiteral("X"));
  bImpresoraDefecto_->setToolTip(QStringLiteral("Impresora predeterminada"));
  bAbrirArchivo_ = boton("bAbrirArchivo", QStringLiteral("..."));
  bAbrirEmulacion_ = boton("bAbrirEmulacion", QString());
  for (QPushButton* b : {bAbrirImpresora_, bAbrirEmulacion_}) {
    DibujoControles::CargarPictureControles(kImagenAbrir, b);
    // A button whose picture could not be loaded would be blank, so it gets dots instead.
    if (b->icon().isNull()) b->setText(QStringLiteral("..."));
  }
  // The buttons beside the boxes are small, as the boxes' own.
  for (QPushButton* b : {bAbrirImpresora_, bImpresoraDefecto_, bAbrirArchivo_, bAbrirEmulacion_})
    b->setFixedWidth(qMax(28, b->sizeHint().height()));
  bAceptar_ = boton("bAceptar", QStringLiteral("&Aceptar"));
  bAceptar_->setDefault(true);
  bCancelar_ = boton("bCancelar", QStringLiteral("&Cancelar"));
  bCancelar_->setProperty("CausesValidation", false);

  auto* rejilla = new QGridLayout;
  int fila = 0;
  // Adds one captioned row with up to two buttons beside the field. It shares fila by reference
  // and moves it on, so the order of the calls is the order on screen.
  auto renglon = [&](const char* etiqueta, QWidget* campo, QWidget* b1 = nullptr, QWidget* b2 = nullptr) {
    auto* l = new QLabel(QString::fromUtf8(etiqueta), this);
    l->setBuddy(campo);
    rejilla->addWidget(l, fila, 0);
    auto* h = new QHBoxLayout;
    h->addWidget(campo, 1);
    if (b1) h->addWidget(b1);
    if (b2) h->addWidget(b2);
    rejilla->addLayout(h, fila, 1);
    ++fila;
  };
  renglon("Descripción:", txtNombre_);
  renglon("Descripción:", txtDescripcion_);
  renglon("Lenguaje:", txtLenguaje_);
  renglon("Ancho:", txtAncho_);
  renglon("Alto:", txtAlto_);
  renglon("Imprimir en:", txtImpresora_, bAbrirImpresora_, bImpresoraDefecto_);
  renglon("Ubicación Archivo:", txtArchivo_, bAbrirArchivo_);
  renglon("Emulación:", cmbEmulacion_, bAbrirEmulacion_);
  rejilla->setColumnStretch(1, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  auto* todo = new QVBoxLayout(this);
  todo->addLayout(rejilla);
  todo->addStretch();
  todo->addLayout(botones);

  // The boxes select their text on entering; Enter moves on like Tab.
  filtro_ = new FiltroCampos(this);
  auto* enter = new EnterSiguienteControl(this);
  for (QLineEdit* t : {txtNombre_, txtDescripcion_, txtLenguaje_, txtAncho_, txtAlto_}) {
    filtro_->resaltarAlEntrar(t);
    enter->Vigilar(t);
  }
  enter->Vigilar(cmbEmulacion_);

  connect(bAbrirArchivo_, &QPushButton::clicked, this, &frmNuevaEntradaEtiquetaN::AbrirArchivo);
  connect(bAbrirImpresora_, &QPushButton::clicked, this, &frmNuevaEntradaEtiquetaN::AbrirImpresora);
  connect(bImpresoraDefecto_, &QPushButton::clicked, this, &frmNuevaEntradaEtiquetaN::ImpresoraDefecto);
  connect(bAbrirEmulacion_, &QPushButton::clicked, this, &frmNuevaEntradaEtiquetaN::AbrirEmulacion);
  connect(bAceptar_, &QPushButton::clicked, this, &frmNuevaEntradaEtiquetaN::Aceptar);
  connect(bCancelar_, &QPushButton::clicked, this, &QDialog::reject);

  LlenarEmulaciones();
  // Starts on the second emulation when there are at least two; with a single one Qt has already
  // made it current.
  if (cmbEmulacion_->count() > 1) cmbEmulacion_->setCurrentIndex(1);
  resize(520, sizeHint().height());
}

// Defined here and not in the header because unique_ptr needs the full clsJqdImpresoraTexto type
// to delete it, and the header only declares its name.
frmNuevaEntradaEtiquetaN::~frmNuevaEntradaEtiquetaN() = default;

// Each item carries its identifier as data, which Emulacion reads and searches. Clearing loses the
// selection, so a caller that wants to keep it must save the identifier first.
void frmNuevaEntradaEtiquetaN::LlenarEmulaciones() {
  QList<QPair<QString, int>> lista;
  texto_->LlenarMatrizEmulacion(lista);
  cmbEmulacion_->clear();
  for (const auto& e : lista) cmbEmulacion_->addItem(e.first, e.second);
}

void frmNuevaEntradaEtiquetaN::Archivo(const QString& ruta) {
  archivo_ = ruta;
  MostrarArchivo();
}

void frmNuevaEntradaEtiquetaN::MostrarArchivo() {
  // A box 280 pixels wide gives the path 268; a very narrow one still gives it 40, so the width
  // never reaches zero or below. The tooltip shows the whole path.
  const int ancho = qMax(40, txtArchivo_->width() - 12);
  txtArchivo_->setText(FileTool::CompactarRuta(archivo_, ancho, txtArchivo_->font()));
  txtArchivo_->setToolTip(archivo_);
}

void frmNuevaEntradaEtiquetaN::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // The shortened text depends on the width of the box, so it is worked out again from the full
  // path at every resize.
  MostrarArchivo();
}

void frmNuevaEntradaEtiquetaN::Impresora(const QString& nombre) {
  impresora_ = nombre;
  txtImpresora_->setText(nombre);
  txtImpresora_->setCursorPosition(static_cast<int>(nombre.size()));
}

// With an empty list there is no current data and the answer is 0.
qint32 frmNuevaEntradaEtiquetaN::Emulacion() const { return cmbEmulacion_->currentData().toInt(); }

void frmNuevaEntradaEtiquetaN::Emulacion(qint32 id) {
  const int i = cmbEmulacion_->findData(id);
  // An unknown identifier falls back to the first entry, so reading the emulation afterwards gives
  // that entry's identifier and not the one passed in. An empty list selects nothing.
  cmbEmulacion_->setCurrentIndex(i >= 0 ? i : (cmbEmulacion_->count() > 0 ? 0 : -1));
}

void frmNuevaEntradaEtiquetaN::AbrirArchivo() {
  // The current file (its folder is where the dialog opens), else the
  // templates folder.
  const QString inicio = archivo_.isEmpty() ? ImpresionNativaEtiquetas::CarpetaPlantillas() : archivo_;
  const QString elegido = ElegirArchivo(this, QStringLiteral("Seleccionar Plantilla"), inicio,
                                        QStringLiteral("Archivo de Texto (*.txt);;Todos los archivos (*)"));
  // Cancelling keeps the file already shown.
  if (elegido.isEmpty()) return;
  // Native printing takes templates from the templates folder only: a file
  // elsewhere is refused here already.
  QString motivo;
  if (ImpresionNativaEtiquetas::ResolverPlantilla(elegido, &motivo).isEmpty()) {
    ServicioMensajes::MsgBox(motivo, vb::OKOnly | vb::Exclamation, windowTitle());
    return;
  }
  // Keeps the path as the user chose it; the resolved one serves only for the check above.
  Archivo(elegido);
}

void frmNuevaEntradaEtiquetaN::AbrirImpresora() {
  EleccionImpresora eleccion;
  eleccion.nombre = impresora_;
  // A printer that is no longer installed is not offered.
  if (!eleccion.nombre.isEmpty() && !DialogoImpresoraReportes::Instalada(eleccion.nombre)) eleccion.nombre.clear();
  eleccion.bandeja = eleccion.papel = eleccion.orientacion = -1;
  // Taken before the dialog opens: cancelling keeps an installed printer, but a name that is no
  // longer installed ends up empty, which means the default printer.
  QString nombre = eleccion.nombre;
  if (DialogoImpresoraReportes::Mostrar(this, eleccion)) nombre = eleccion.nombre;
  Impresora(nombre);
}

// The default printer is stored as an empty name rather than as the name of today's default, so
// the definition follows later changes of it.
void frmNuevaEntradaEtiquetaN::ImpresoraDefecto() {
  if (ServicioMensajes::MsgBox(
          QStringLiteral("¿Desea establecer la impresora predeterminada de windows para esta etiqueta?"),
          vb::YesNo | vb::Question, windowTitle()) != vb::Yes)
    return;
  txtImpresora_->clear();
  Impresora(QString());
}

void frmNuevaEntradaEtiquetaN::AbrirEmulacion() {
  // The emulations are the printers' own settings: only for the users with
  // the label configuration right.
  if (!motor_ || !motor_->PuedeConfigurar(true)) return;
  // Remembered because refilling the list loses the selection. If the editor removed this
  // emulation, the first one is selected.
  const qint32 id = Emulacion();
  texto_->VentanaSecuenciasEscape(id, true);
  LlenarEmulaciones();
  Emulacion(id);
}

// Only the name is required; the other boxes may be empty. The window stays open until there is
// one.
void frmNuevaEntradaEtiquetaN::Aceptar() {
  if (txtNombre_->text().isEmpty()) {
    const QString aviso = QStringLiteral("Debe es") + QStringLiteral("pecificar un valor en este campo: Descripción.");
    BalonesEdicion::XP_MessageBoxBalon(txtNombre_, aviso, windowTitle());
    txtNombre_->setFocus();
    return;
  }
  // Set before the window closes, because the opener tests it as soon as exec returns. Nothing
  // sets it back to false, so each entry needs a window of its own.
  aceptado_ = true;
  accept();
}

void frmNuevaEntradaEtiquetaN::closeEvent(QCloseEvent* e) {
  // The close box is Cancelar.
  e->ignore();
  // aceptado_ stays false, so the opener discards what was typed.
  reject();
}
