/*
 * Lets the user swap one in-memory picture through ribbon commands. A ribbon click reaches
 * EjecutarComando with the command's id, the matching method obtains a QImage, and Reemplazar
 * stores it, marks it as changed and has Centrar redraw it. A command that fails or is cancelled
 * returns before Reemplazar, so the picture and its flag stay as they were. Leaving the window
 * goes through Ocultar, which keeps the object and its state for the caller to read. The file
 * dialog and the scanner can each be replaced through a static setter shared by all the windows.
 */
#include "ui/frmImagenes.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

#include "CadenasImagenes.h"
#include "RutaFotosItem.h"
#include "archivos/FileTool.h"
#include "clsGDIPlus.h"
#include "diseno/ConversionTwips.h"
#include "diseno/ui/MemoriaVentana.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "errores/ErroresZel.h"
#include "mensajes/ServicioMensajes.h"
#include "sistema/FiltroDialogo.h"
#include "ui/ContenedorImagen.h"
#include "ui/IEscanerImagen.h"
#include "ui/cinta/BarraCinta.h"
#include "ui/clsTWAIN.h"

namespace {
// The library's layouts are kept under names of its own.
const QString kModuloDiseno = QStringLiteral("IMAGENES");
const QString kTituloCinta = QStringLiteral("Velmora Imágenes");

// VB error numbers the file command reports.
constexpr int kErrorAccesoRuta = 75;
constexpr int kErrorImagenNoValida = 481;

// The program's scanner behind the window's view of one.
class EscanerDelPrograma : public IEscanerImagen {
 public:
  bool Disponible() const override { return twain_.Disponible(); }
  bool VentanaSeleccionarOrigen(QWidget* F) override { return twain_.VentanaSeleccionarOrigen(F); }
  bool EscanearAImagen(QWidget* F, QImage& imagen) override { return twain_.EscanearAImagen(F, imagen); }

 private:
  clsTWAIN twain_;
};

// Runs the desktop's file dialog and gives back one existing file. Cancelling yields an empty
// string, which the caller takes as the end of the command.
QString dialogoDelEscritorio(QWidget* dueno, const frmImagenes::PeticionArchivo& p) {
  // A documents folder the desktop never made opens the home folder
  // rather than offering the missing folder's name as the file.
  const QString carpeta = QFileInfo(p.carpeta).isDir() ? p.carpeta : QDir::homePath();
  QFileDialog dialogo(dueno, p.titulo, carpeta);
  dialogo.setObjectName(QStringLiteral("CDL"));
  dialogo.setAcceptMode(QFileDialog::AcceptOpen);
  dialogo.setFileMode(QFileDialog::ExistingFile);
  dialogo.setOption(QFileDialog::ReadOnly, false);
  if (!p.filtros.isEmpty()) dialogo.setNameFilters(p.filtros);
  if (dialogo.exec() != QDialog::Accepted) return QString();
  const QStringList elegidos = dialogo.selectedFiles();
  return elegidos.isEmpty() ? QString() : elegidos.constFirst();
}

// Built on first use, so a replacement can be set before any window exists. While the function
// held is empty, AbrirDesdeArchivo uses the desktop's dialog.
frmImagenes::SelectorArchivo& selector() {
  static frmImagenes::SelectorArchivo s;
  return s;
}

frmImagenes::FabricaEscaner& fabricaEscaner() {
  static frmImagenes::FabricaEscaner f;
  return f;
}

// One ribbon button. grupo is an index into the grupos array of CrearBarraComandos, so it must
// stay within 0 and 1 unless that array grows too.
struct Boton {
  int grupo;  // 0 "Seleccionar Imagen", 1 "Guardar"
  int id;
  int icono;
  const char* titulo;
  const char* tooltip;
  const char* descripcion;
};

// The buttons are added in this order within their group. The last row has grupo 1, so it lands in
// grupos[1], the group made with kGrupoGuardar. A new row also needs a case in EjecutarComando, or
// its button does nothing.
const Boton kBotones[] = {
    {0, frmImagenes::kComandoAbrirArchivo, 3006, "Abrir archivo", "Abrir imagen desde archivo",
     "Selecciona un archivo guardado en disco para cargarlo como imagen"},
    {0, frmImagenes::kComandoCapturar, 3005, "Capturar desde dispositivo", "Adquirir imagen desde escanes o camara",
     "Permite obtener la imagen en vivo desde la captura de una cámara o scanner que sea compatible con la interfaz "
     "TWAIN"},
    {0, frmImagenes::kComandoPegar, 3004, "Pegar", "Pegar una imagen desde el Portapapeles",
     "Permite obtener la imagen copiada previamente al portapapeles de Windows"},
    {0, frmImagenes::kComandoQuitar, 3002, "Quitar", "Quitar la Imagen",
     "Quitar la imagen que se muestra en la ventana"},
    {1, frmImagenes::kComandoGuardar, 3001, "Guardar", "Guardar la Imagen",
     "Guarda los cambios realizados en la base de datos y cierra la ventana"},
};
}  // namespace

void frmImagenes::EstablecerSelectorArchivo(SelectorArchivo s) { selector() = std::move(s); }

void frmImagenes::EstablecerFabricaEscaner(FabricaEscaner f) { fabricaEscaner() = std::move(f); }

frmImagenes::frmImagenes(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmImagenes"));
  // The tag has to be in place before the texts are loaded and the layout memory is installed
  // below, since both go by it.
  setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, kTag);
  setModal(true);
  setSizeGripEnabled(true);

  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  cinta_ = new BarraCinta(this);
  l->addWidget(cinta_);
  contenedor_ = new ContenedorImagen(this);
  // Created without a parent because the scroll area takes ownership of it in setWidget.
  mImagen_ = new QLabel;
  mImagen_->setObjectName(QStringLiteral("mImagen"));
  mImagen_->setScaledContents(false);
  mImagen_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  contenedor_->setWidget(mImagen_);
  l->addWidget(contenedor_, 1);

  setMinimumSize(ConversionTwips::APixeles(kAnchoMinimoTwips), ConversionTwips::APixeles(kAltoMinimoTwips));
  ZelC_ConfiguracionesVentana::CargarTextosRecursos(this, CadenasImagenes::Tabla());
  MemoriaVentana::Instalar(this, kModuloDiseno);
  // From here on the ribbon, the label and the scroll area all exist, which CrearBarraComandos and
  // Centrar rely on without checking.
  CrearBarraComandos();
  Centrar();
}

frmImagenes::~frmImagenes() = default;

void frmImagenes::CrearBarraComandos() {
  cinta_->setAccessibleName(kTituloCinta);
  cinta_->setWindowTitle(kTituloCinta);
  // One tab of this window's own commands: there is no backstage here.
  cinta_->pestanas()->setCornerWidget(nullptr, Qt::TopLeftCorner);
  cinta_->botonSistema()->hide();
  const int pestana = cinta_->agregarPestana(QStringLiteral("Imagen"), kPestanaImagen);
  const int grupos[] = {cinta_->agregarGrupo(pestana, QStringLiteral("Seleccionar Imagen"), kGrupoSeleccionar),
                        cinta_->agregarGrupo(pestana, QStringLiteral("Guardar"), kGrupoGuardar)};
  for (const Boton& b : kBotones) {
    BotonCinta boton;
    boton.comando = b.id;
    boton.titulo = QString::fromUtf8(b.titulo);
    boton.tooltip = QString::fromUtf8(b.tooltip);
    boton.descripcion = QString::fromUtf8(b.descripcion);
    boton.imagen = b.icono;
    // The icon number is also kept as a property on the button, when the ribbon returns one.
    if (QToolButton* t = cinta_->agregarBoton(pestana, grupos[b.grupo], boton)) t->setProperty("imagen", b.icono);
  }
  connect(cinta_, &BarraCinta::comando, this, &frmImagenes::EjecutarComando);
}

void frmImagenes::EjecutarComando(int id) {
  switch (id) {
    case kComandoAbrirArchivo: AbrirDesdeArchivo(); break;
    case kComandoCapturar: CapturarDesdeDispositivo(); break;
    case kComandoPegar: bPegarFoto_Click(); break;
    case kComandoQuitar: QuitarImagen(); break;
    // Saving here only closes the window; writing the picture is left to the caller, who reads
    // GetImagenModificada and GetpbFoto.
    case kComandoGuardar: Ocultar(); break;
    default: break;
  }
}

// Brings the label in line with imagen_. SetpbFoto only stores the picture, so a caller that uses
// it must call this afterwards for the picture to appear.
void frmImagenes::Centrar() {
  if (imagen_.isNull()) {
    // 100 twips are 5 points, so without a picture the label shrinks to a few pixels and leaves
    // nothing to scroll.
    const int lado = ConversionTwips::APixeles(kLadoSinImagenTwips);
    mImagen_->setPixmap(QPixmap());
    mImagen_->setFixedSize(lado, lado);
  } else {
    // At the picture's own size, never stretched.
    mImagen_->setPixmap(QPixmap::fromImage(imagen_));
    mImagen_->setFixedSize(imagen_.size());
  }
  mImagen_->update();
  // The cast holds because the constructor puts nothing but a ContenedorImagen in contenedor_. The
  // call comes last, once the label has its new size.
  static_cast<ContenedorImagen*>(contenedor_)->AjustarPasos();
}

// The one place that sets modificada_, and nothing sets it back during the window's life. A null
// image is valid and means the picture was removed; putting in an identical picture still counts
// as a change.
void frmImagenes::Reemplazar(const QImage& imagen) {
  imagen_ = imagen;
  modificada_ = true;
  Centrar();
}

void frmImagenes::Avisar(int cadena) const {
  ServicioMensajes::MsgBox(CadenasImagenes::texto(cadena), vb::OKOnly | vb::Exclamation,
                           FileTool::kProductoPredeterminado);
}

void frmImagenes::AbrirDesdeArchivo() {
  PeticionArchivo p;
  p.titulo = CadenasImagenes::texto(kCadenaTituloAbrir);
  p.carpeta = RutaFotosItem::CarpetaInicial();
  p.filtros = FiltroDialogo::aFiltrosQt(CadenasImagenes::texto(kCadenaFiltro));
  // The first selector() tests whether a replacement is set, the second calls it.
  const QString archivo = selector() ? selector()(this, p) : dialogoDelEscritorio(this, p);
  if (archivo.isEmpty()) return;
  // The folder is remembered even when its file then fails to load.
  if (!RutaFotosItem::Guardar(QFileInfo(archivo).absolutePath())) {
    ErroresZel::MostrarERRExt(kErrorAccesoRuta, windowTitle(), QString());
    return;
  }
  const QImage leida = clsGDIPlus::LeerArchivoExterno(archivo);
  // A file that cannot be read as a picture comes back null, and the picture shown is kept.
  if (leida.isNull()) {
    ErroresZel::MostrarERRExt(kErrorImagenNoValida, windowTitle(), QString());
    return;
  }
  Reemplazar(leida);
}

void frmImagenes::CapturarDesdeDispositivo() {
  // The scanner lives only for this command: the unique_ptr releases it on every return. A factory
  // may return null, which is treated like a scanner that is not available.
  std::unique_ptr<IEscanerImagen> escaner =
      fabricaEscaner() ? fabricaEscaner()() : std::make_unique<EscanerDelPrograma>();
  if (!escaner || !escaner->Disponible()) {
    Avisar(kCadenaSinEscaner);
    return;
  }
  if (!escaner->VentanaSeleccionarOrigen(this)) {
    Avisar(kCadenaErrorSeleccionar);
    return;
  }
  // The scan comes straight into the picture; the clipboard keeps what
  // the user had put there.
  QImage escaneada;
  // A scan reported as successful but without a picture counts as a failure; otherwise Reemplazar
  // would take the null image as a removal.
  if (!escaner->EscanearAImagen(this, escaneada) || escaneada.isNull()) {
    Avisar(kCadenaErrorEscanear);
    return;
  }
  Reemplazar(escaneada);
}

void frmImagenes::bPegarFoto_Click() {
  const QClipboard* portapapeles = QGuiApplication::clipboard();
  const QMimeData* datos = portapapeles ? portapapeles->mimeData() : nullptr;
  // A missing clipboard, data that is no image and an image that cannot be converted all end as a
  // null QImage, so the one test below covers the three.
  const QImage pegada = datos && datos->hasImage() ? portapapeles->image() : QImage();
  if (pegada.isNull()) {
    Avisar(kCadenaSinImagen);
    return;
  }
  Reemplazar(pegada);
}

void frmImagenes::QuitarImagen() {
  if (imagen_.isNull()) {
    QApplication::beep();
    return;
  }
  // The second button, No, is the default, so pressing Enter by reflex keeps the picture.
  if (ServicioMensajes::MsgBox(CadenasImagenes::texto(kCadenaQuitar),
                               vb::YesNo | vb::Question | vb::DefaultButton2,
                               FileTool::kProductoPredeterminado) != vb::Yes)
    return;
  // The removal takes the same path as a new picture, so the caller finds the changed flag set
  // together with a null image.
  Reemplazar(QImage());
}

// Hiding the dialog ends a running exec(), which then returns Accepted. The caller must look at
// the changed flag, not at the result, to know whether there is something to store.
void frmImagenes::Ocultar() {
  setResult(QDialog::Accepted);
  hide();
}

// Escape arrives here. QDialog::reject is not called, as it would set the result to Rejected.
void frmImagenes::reject() { Ocultar(); }

// The event is refused so that Qt does not go on to close the window itself; Ocultar hides it
// instead.
void frmImagenes::closeEvent(QCloseEvent* e) {
  e->ignore();
  Ocultar();
}
