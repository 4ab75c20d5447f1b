/*
 * Shows one patient's history in two tabs, services beside annotations and attached files beside a
 * preview, and carries out what the user does with them. The constructor only builds and wires the
 * widgets; PrepararForm must follow, because it sets the customer and patient keys that the
 * queries and file operations use. Each list is a Qt item model that is cleared and refilled from
 * AlmacenHistorialClinico instead of being patched row by row. The id of the chosen file,
 * seleccionado_, links the file list to the preview and to the Abrir and Eliminar actions, with 0
 * meaning that no file is chosen.
 */
#include "clinica/ui/frmHistorialClinico.h"

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <limits>

#include "catalogo/CarpetaTemporalMaterial.h"
#include "clinica/AlmacenHistorialClinico.h"
#include "clinica/ArchivosAdjuntos.h"
#include "clinica/EntornoHistorialClinico.h"
#include "clinica/ui/CapturadorPantalla.h"
#include "clinica/ui/DelegadoEntradaHistorial.h"
#include "clinica/ui/VentanasClinica.h"
#include "clsDB.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "ui/ventanas/IconosForm.h"

namespace {

using D = DelegadoEntradaHistorial;

// Widths stored with each entry under RolAncho for the delegate. Files use the service width too.
constexpr int kAnchoServicio = 400;
constexpr int kAnchoAnotacion = 280;
// Must stay entry 0 of the title combo: the code recognises "no title chosen" by the index, not by
// comparing this text.
const QString kSinTitulo = QStringLiteral("(Seleccionar título)");

// Gives the three lists the same read-only, single-selection setup. The model is attached here, so
// the selection model that construir connects to already belongs to it.
QListView* lista(QWidget* padre, const char* nombre, QStandardItemModel* modelo) {
  auto* l = new QListView(padre);
  l->setObjectName(QLatin1String(nombre));
  l->setModel(modelo);
  // The view does not take ownership of its delegate, so the list is made its parent and deletes
  // it.
  l->setItemDelegate(new DelegadoEntradaHistorial(l));
  l->setEditTriggers(QAbstractItemView::NoEditTriggers);
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  l->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  // Entries differ in height with the length of their text, so the view must measure each one.
  l->setUniformItemSizes(false);
  return l;
}

// An entry of a list; the display text is the same data in one line, for
// the accessibility tools.
QStandardItem* entrada(const QString& fecha, const QString& principal, bool negrita, const QVariant& detalle,
                       const QVariant& autor, int ancho) {
  // The item has no owner until the caller passes it to appendRow, which hands it to the model.
  auto* it = new QStandardItem;
  it->setEditable(false);
  it->setData(fecha, D::RolFecha);
  it->setData(D::UnSaltoPorLinea(principal), D::RolPrincipal);
  it->setData(negrita, D::RolNegrita);
  // An invalid QVariant means that the entry has no such part and the role stays unset. A QVariant
  // holding an empty string is valid and does set it.
  if (detalle.isValid()) it->setData(D::UnSaltoPorLinea(detalle.toString()), D::RolDetalle);
  if (autor.isValid()) it->setData(autor, D::RolAutor);
  it->setData(ancho, D::RolAncho);
  // For "01/02/2024", "Limpieza" and a detail "Dos" without author, the joined line is "01/02/2024
  // Limpieza Dos".
  QStringList partes = {fecha, principal};
  if (detalle.isValid()) partes << detalle.toString();
  if (autor.isValid()) partes << autor.toString();
  // Line breaks become spaces here only; the accessible text below keeps them as they came.
  it->setData(D::UnSaltoPorLinea(partes.join(QStringLiteral(" "))).replace(u'\n', u' '), Qt::DisplayRole);
  it->setData(partes.join(QStringLiteral(" ")), Qt::AccessibleTextRole);
  return it;
}

}  // namespace

// A null entorno is replaced by a default one, so the other methods use entorno_ without checking
// it. The database is held by reference and must outlive the window.
frmHistorialClinico::frmHistorialClinico(clsDB& db, std::shared_ptr<EntornoHistorialClinico> entorno,
                                         QWidget* parent)
    : QDialog(parent),
      db_(db),
      entorno_(entorno ? std::move(entorno) : std::make_shared<EntornoHistorialClinico>()),
      almacen_(std::make_unique<AlmacenHistorialClinico>(db)) {
  setObjectName(QStringLiteral("frmHistorialClinico"));
  setWindowTitle(QStringLiteral("Historial Clínico"));
  // Needs entorno_ already set, because the header label takes its text from it. The lists remain
  // empty until PrepararForm.
  construir();
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
}

// Defined here and not in the header because almacen_ is a unique_ptr to a class the header only
// declares, and deleting it needs the full type.
frmHistorialClinico::~frmHistorialClinico() = default;

// Creates the widgets first and connects the signals last, so that filling the title combo
// triggers no handler.
void frmHistorialClinico::construir() {
  auto* raiz = new QVBoxLayout(this);
  auto* cabecera = new QHBoxLayout;
  auto* etiqueta = new QLabel(entorno_->ActorServicio(), this);
  cabecera->addWidget(etiqueta);
  nombre_ = new QLabel(this);
  nombre_->setObjectName(QStringLiteral("NombrePaciente"));
  // The text comes from data, so anything in it that looks like markup is shown literally.
  nombre_->setTextFormat(Qt::PlainText);
  QFont fn = nombre_->font();
  fn.setBold(true);
  fn.setPointSize(fn.pointSize() + 3);
  nombre_->setFont(fn);
  cabecera->addWidget(nombre_, 1);
  raiz->addLayout(cabecera);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("tHistorial"));
  raiz->addWidget(tabs_, 1);

  // "Historia": services on the left, annotations on the right.
  auto* historia = new QWidget(tabs_);
  auto* h = new QGridLayout(historia);
  // The models belong to the dialog and not to the views, since setModel does not transfer
  // ownership.
  mServicios_ = new QStandardItemModel(this);
  mAnotaciones_ = new QStandardItemModel(this);
  tituloServicios_ = new QLabel(QStringLiteral("Servicios (0):"), historia);
  tituloServicios_->setObjectName(QStringLiteral("lblServicios"));
  tituloAnotaciones_ = new QLabel(QStringLiteral("Anotaciones (0):"), historia);
  tituloAnotaciones_->setObjectName(QStringLiteral("lblAnotaciones"));
  lServicios_ = lista(historia, "lServicios", mServicios_);
  lAnotaciones_ = lista(historia, "lAnotaciones", mAnotaciones_);
  bRefrescar_ = new QPushButton(QStringLiteral("Refrescar Listado"), historia);
  bRefrescar_->setObjectName(QStringLiteral("cmdRefrescar"));
  bAgregarAnotacion_ = new QPushButton(QStringLiteral("Agregar Anotación"), historia);
  bAgregarAnotacion_->setObjectName(QStringLiteral("cmdAgregarAnotacion"));
  h->addWidget(tituloServicios_, 0, 0);
  h->addWidget(tituloAnotaciones_, 0, 1);
  h->addWidget(lServicios_, 1, 0);
  h->addWidget(lAnotaciones_, 1, 1);
  h->addWidget(bRefrescar_, 2, 0, Qt::AlignLeft);
  h->addWidget(bAgregarAnotacion_, 2, 1, Qt::AlignLeft);
  h->setColumnStretch(0, 4);
  h->setColumnStretch(1, 3);
  tabs_->addTab(historia, QStringLiteral("Historia"));

  // "Imágenes": the files, their title, and the preview.
  auto* imagenes = new QWidget(tabs_);
  auto* g = new QGridLayout(imagenes);
  mImagenes_ = new QStandardItemModel(this);
  lImagenes_ = lista(imagenes, "lImagenes", mImagenes_);
  titulo_ = new QComboBox(imagenes);
  titulo_->setObjectName(QStringLiteral("cmbTituloMaterial"));
  titulo_->addItem(kSinTitulo);
  titulo_->addItems(AlmacenHistorialClinico::TitulosMaterial());
  titulo_->setCurrentIndex(0);
  bAgregar_ = new QPushButton(QStringLiteral("Agregar"), imagenes);
  bAgregar_->setObjectName(QStringLiteral("cmdAgregar"));
  // The combo already stands at entry 0 and its signal is not connected yet, so the initial
  // disabled state is set by hand. The same goes for the two buttons that depend on a chosen file.
  bAgregar_->setEnabled(false);
  bAbrir_ = new QPushButton(QStringLiteral("Abrir"), imagenes);
  bAbrir_->setObjectName(QStringLiteral("cmdAbrir"));
  bAbrir_->setEnabled(false);
  bEliminar_ = new QPushButton(QStringLiteral("&Eliminar"), imagenes);
  bEliminar_->setObjectName(QStringLiteral("cmdEliminar"));
  bEliminar_->setEnabled(false);
  lPrev_ = new QLabel(imagenes);
  lPrev_->setObjectName(QStringLiteral("lPrev"));
  preview_ = new QLabel(imagenes);
  preview_->setObjectName(QStringLiteral("pbPreview"));
  // The same 320 by 240 is the smallest box that mostrarPrevisualizacion scales to; change both
  // together.
  preview_->setMinimumSize(320, 240);
  preview_->setAlignment(Qt::AlignCenter);
  preview_->setFrameShape(QFrame::StyledPanel);
  auto* agregar = new QHBoxLayout;
  agregar->addWidget(titulo_, 1);
  agregar->addWidget(bAgregar_);
  auto* acciones = new QHBoxLayout;
  acciones->addWidget(bAbrir_);
  acciones->addWidget(bEliminar_);
  acciones->addStretch();
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(lPrev_);
  derecha->addWidget(preview_, 1);
  g->addWidget(lImagenes_, 0, 0);
  g->addLayout(agregar, 1, 0);
  g->addLayout(acciones, 2, 0);
  // The preview column spans the three rows of the left side: list, title and buttons.
  g->addLayout(derecha, 0, 1, 3, 1);
  g->setRowStretch(0, 1);
  g->setColumnStretch(0, 1);
  g->setColumnStretch(1, 1);
  // This is tab 1, the index LlenarArchivos uses to rewrite the count. A tab inserted before it
  // would receive that text instead.
  tabs_->addTab(imagenes, QStringLiteral("Imágenes (0)"));

  auto* pie = new QHBoxLayout;
  bFicha_ = new QPushButton(QStringLiteral("&Ficha del paciente"), this);
  bFicha_->setObjectName(QStringLiteral("cmdFicha"));
  bOdontograma_ = new QPushButton(QStringLiteral("&Odontograma"), this);
  bOdontograma_->setObjectName(QStringLiteral("cmdOdontograma"));
  bCerrar_ = new QPushButton(QStringLiteral("&Cerrar"), this);
  bCerrar_->setObjectName(QStringLiteral("cmdCerrar"));
  pie->addWidget(bFicha_);
  pie->addWidget(bOdontograma_);
  pie->addStretch();
  pie->addWidget(bCerrar_);
  raiz->addLayout(pie);
  resize(960, 620);

  // Reloads the services alone; annotations and files are reloaded by their own operations.
  connect(bRefrescar_, &QPushButton::clicked, this, &frmHistorialClinico::LlenarServicios);
  connect(bAgregarAnotacion_, &QPushButton::clicked, this, &frmHistorialClinico::AgregarAnotacion);
  connect(bAgregar_, &QPushButton::clicked, this, &frmHistorialClinico::AgregarArchivo);
  connect(bAbrir_, &QPushButton::clicked, this, &frmHistorialClinico::AbrirArchivo);
  connect(bEliminar_, &QPushButton::clicked, this, &frmHistorialClinico::EliminarArchivo);
  connect(bFicha_, &QPushButton::clicked, this, &frmHistorialClinico::FichaPaciente);
  connect(bOdontograma_, &QPushButton::clicked, this, &frmHistorialClinico::Odontograma);
  connect(bCerrar_, &QPushButton::clicked, this, &QDialog::reject);
  // Entry 0 is the prompt, so only an index from 1 up allows a file to be attached.
  connect(titulo_, &QComboBox::currentIndexChanged, this, [this](int i) { bAgregar_->setEnabled(i > 0); });
  // Mouse, keyboard and program changes of the current entry all arrive here. The connection is to
  // the selection model the list has now, so giving the list another model later would lose it.
  connect(lImagenes_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& actual) { SeleccionarArchivo(actual.isValid() ? actual.row() : -1); });
}

// An invalid date gives an empty string, so an entry without a date shows none.
QString frmHistorialClinico::fecha(const QDateTime& f) const {
  return f.isValid() ? FormatoValores::formatear(f, entorno_->MascaraFechaCorta()) : QString();
}

void frmHistorialClinico::avisar(const QString& texto, int estilo) {
  ServicioMensajes::MsgBox(texto, estilo, entorno_->NombreProducto());
}

// The keys are stored before the fills because those read them. The patient's key is also the text
// shown as the name. It can be called again to move the window to another patient.
void frmHistorialClinico::PrepararForm(const QString& idCliente, const QString& idPaciente) {
  idCliente_ = idCliente;
  idPaciente_ = idPaciente;
  nombre_->setText(idPaciente);
  LlenarServicios();
  LlenarAnotaciones();
  LlenarArchivos();
}

// Replaces the whole list from the database and takes the count from the rows actually in the
// model, so three services give "Servicios (3):".
void frmHistorialClinico::LlenarServicios() {
  mServicios_->clear();
  std::vector<AlmacenHistorialClinico::Servicio> filas;
  almacen_->Servicios(idCliente_, idPaciente_, filas);
  // Without conDescripcion the detail goes as an invalid QVariant, which entrada leaves out;
  // services never carry an author.
  for (const auto& s : filas)
    mServicios_->appendRow(entrada(fecha(s.fecha), s.item, true,
                                   s.conDescripcion ? QVariant(s.descripcion) : QVariant(), QVariant(),
                                   kAnchoServicio));
  tituloServicios_->setText(QStringLiteral("Servicios (") + QString::number(mServicios_->rowCount()) +
                            QStringLiteral("):"));
}

// Works like LlenarServicios, but the text is not bold, there is no detail, and the author line
// with its "Por: " prefix appears only when conAutor is set.
void frmHistorialClinico::LlenarAnotaciones() {
  mAnotaciones_->clear();
  std::vector<AlmacenHistorialClinico::Anotacion> filas;
  almacen_->Anotaciones(idCliente_, idPaciente_, filas);
  for (const auto& a : filas)
    mAnotaciones_->appendRow(entrada(fecha(a.fecha), a.texto, false, QVariant(),
                                     a.conAutor ? QVariant(QStringLiteral("Por: ") + a.autor) : QVariant(),
                                     kAnchoAnotacion));
  tituloAnotaciones_->setText(QStringLiteral("Anotaciones (") + QString::number(mAnotaciones_->rowCount()) +
                              QStringLiteral("):"));
}

// Rebuilds the file list and ends with nothing chosen, so callers must not count on the previous
// selection afterwards.
void frmHistorialClinico::LlenarArchivos() {
  mImagenes_->clear();
  std::vector<AlmacenHistorialClinico::Archivo> filas;
  almacen_->Archivos(idCliente_, idPaciente_, filas);
  for (const auto& a : filas) {
    QStandardItem* it = entrada(fecha(a.creacion), a.titulo, true, QVariant(a.nombre), QVariant(), kAnchoServicio);
    // SeleccionarArchivo reads the id back from this role; without it the entry would count as no
    // selection.
    it->setData(a.id, D::RolClave);
    mImagenes_->appendRow(it);
  }
  tabs_->setTabText(1, QStringLiteral("Imágenes (") + QString::number(mImagenes_->rowCount()) + u')');
  // Clearing the model drops the current entry without emitting currentChanged, so the id, the
  // buttons and the preview have to be reset explicitly.
  SeleccionarArchivo(-1);
}

// Reached from the list's signal and from direct calls. A row past the end gives an invalid index
// and is handled like -1.
void frmHistorialClinico::SeleccionarArchivo(int fila) {
  const QModelIndex i = fila >= 0 ? mImagenes_->index(fila, 0) : QModelIndex();
  // Kept as an id and not as a row, because the database operations need the key of the file.
  seleccionado_ = i.isValid() ? i.data(D::RolClave).toInt() : 0;
  if (i.isValid() && lImagenes_->currentIndex() != i) {
    // Moving the current entry would emit currentChanged and enter this method again, loading the
    // preview twice.
    const QSignalBlocker b(lImagenes_->selectionModel());
    lImagenes_->setCurrentIndex(i);
  }
  bAbrir_->setEnabled(seleccionado_ > 0);
  bEliminar_->setEnabled(seleccionado_ > 0);
  mostrarPrevisualizacion();
}

// Reads the picture from the database on every selection; nothing is cached.
void frmHistorialClinico::mostrarPrevisualizacion() {
  if (seleccionado_ <= 0) {
    preview_->clear();
    return;
  }
  const auto c = AlmacenHistorialClinico::ConsultaPrevisualizacion(idCliente_, idPaciente_, seleccionado_);
  QImage imagen;
  // Fails when no image can be loaded for this id; that is reported in the label and not with a
  // message box, as it may happen on a mere selection.
  if (CapturadorPantalla::CargarImagenDesdeBLOB(db_, imagen, c.sql, c.valores, QStringLiteral("Imagen"))) {
    lPrev_->setText(QStringLiteral("Previsualización imagen:"));
    // The label may still be smaller before it has been laid out, so the box never goes below its
    // minimum size.
    const QSize caja = preview_->size().expandedTo(QSize(320, 240));
    // Only pictures larger than the box are scaled. With a box of 400 by 300, a 200 by 100 image
    // stays as it is, while 800 by 300 is bounded to 400 by 300, differs from its own size, and is
    // scaled to 400 by 150.
    preview_->setPixmap(QPixmap::fromImage(
        imagen.size().boundedTo(caja) == imagen.size() ? imagen
                                                        : imagen.scaled(caja, Qt::KeepAspectRatio,
                                                                        Qt::SmoothTransformation)));
  } else {
    lPrev_->setText(QStringLiteral("Previsualización no disponible"));
    preview_->clear();
  }
}

// Takes the text from the pedirAnotacion hook when it is set, otherwise from the standard dialog.
void frmHistorialClinico::AgregarAnotacion() {
  const QString texto = pedirAnotacion ? pedirAnotacion()
                                       : Core::PedirDescripcion(QString(), QStringLiteral("Introducir Anotación"), 0,
                                                                this);
  // An empty or blank text ends here silently, which also covers a cancelled question that returns
  // no text.
  if (texto.trimmed().isEmpty()) return;
  // Compares the length after cutting with the original to know whether to tell the user that the
  // end was lost. It only picks the message; the store receives the full text.
  const bool cortada = AlmacenHistorialClinico::CortarAnotacion(texto).size() < texto.size();
  if (almacen_->AgregarAnotacion(idCliente_, idPaciente_, texto, entorno_->Usuario(),
                                 entorno_->FechaHoraServidor())) {
    avisar(cortada ? QStringLiteral("Anotación agregada con éxito. Se guardaron los primeros ") +
                         QString::number(AlmacenHistorialClinico::kLargoAnotacion) + QStringLiteral(" caracteres.")
                   : QStringLiteral("Anotación agregada con éxito"),
           vb::Information);
  } else {
    // The database error is read before the list is reloaded, as that runs another query on the
    // same connection.
    avisar(QStringLiteral("No se pudo agregar la anotación; no se guardó nada.\n") + db_.UltimoError().text(),
           vb::Exclamation);
  }
  // Runs after a failure as well, so the list shows what is stored.
  LlenarAnotaciones();
}

void frmHistorialClinico::AgregarArchivo() {
  // The button is disabled in this state, but the method is public and can be called without it.
  if (titulo_->currentIndex() <= 0) return;
  const QString ruta = elegirArchivo ? elegirArchivo() : CapturadorPantalla::SeleccionarArchivoAdjunto(this);
  if (ruta.isEmpty()) return;
  // Read once, so that reading the file, the refusal message and the store apply the same limit.
  const qint64 limite = entorno_->TamanoMaximoAdjunto(db_);
  const ArchivosAdjuntos::ArchivoLeido a = ArchivosAdjuntos::LeerArchivo(ruta, limite);
  // A refused file stops before the database is touched, and the list keeps its selection.
  if (!a.revision.Aceptado()) {
    avisar(a.revision.Mensaje(limite), vb::Exclamation);
    return;
  }
  QString motivo;
  // The name saved is the one given by the check, not the path the user chose, and motivo receives
  // the reason when the store does not save the file.
  const auto r = almacen_->AgregarArchivo(idCliente_, idPaciente_, titulo_->currentText(), a.revision.nombre,
                                          a.contenido, entorno_->Usuario(), entorno_->FechaHoraServidor(), limite,
                                          nullptr, &motivo);
  if (r != AlmacenHistorialClinico::Resultado::Hecho)
    avisar(QStringLiteral("No se guardó el archivo.\n") + motivo, vb::Exclamation);
  // Reloads on success and on failure, and leaves no file selected either way.
  LlenarArchivos();
}

void frmHistorialClinico::AbrirArchivo() {
  if (seleccionado_ <= 0) return;
  AlmacenHistorialClinico::Contenido c;
  bool existe = false;
  // Two outcomes are kept apart: false means the read failed, while true with existe still false
  // means the row is gone, for instance deleted from another window.
  if (!almacen_->LeerArchivo(idCliente_, idPaciente_, seleccionado_, c, &existe)) {
    avisar(QStringLiteral("No se pudo leer el archivo.\n") + db_.UltimoError().text(), vb::Exclamation);
    return;
  }
  if (!existe) {
    avisar(QStringLiteral("El archivo ya no existe."), vb::Exclamation);
    // Drops the vanished entry from the list, and with it the selection.
    LlenarArchivos();
    return;
  }
  // A row may have been written by anyone: checked again as a file coming
  // in, but a stored file is not refused for its size.
  const ArchivosAdjuntos::Revision r =
      ArchivosAdjuntos::Revisar(c.nombre, c.bytes, std::numeric_limits<qint64>::max());
  if (!r.Aceptado()) {
    avisar(r.Mensaje(), vb::Exclamation);
    return;
  }
  QString copia, error;
  // The id in front keeps files with equal names apart: "rx.png" with ids 7 and 9 becomes
  // "7_rx.png" and "9_rx.png".
  if (!ArchivosAdjuntos::CarpetaCopias().Escribir(QString::number(seleccionado_) + u'_' + c.nombre, c.bytes, copia,
                                                  &error)) {
    avisar(QStringLiteral("No se pudo copiar el archivo para abrirlo.\n") + error, vb::Exclamation);
    return;
  }
  // The outside program gets the copy, and nothing here reads it back, so changes made there do
  // not reach the stored file.
  if (!entorno_->AbrirEnEscritorio(copia))
    avisar(QStringLiteral("No hay un programa para abrir el archivo \"") + c.nombre + QStringLiteral("\"."),
           vb::Exclamation);
}

void frmHistorialClinico::EliminarArchivo() {
  if (seleccionado_ <= 0) return;
  // The second button, No, is the default, so pressing Enter by reflex does not delete. Any answer
  // other than Yes leaves the file alone.
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea eliminar este material?"),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2,
                               entorno_->NombreProducto()) != vb::Yes)
    return;
  if (!almacen_->EliminarArchivo(idCliente_, idPaciente_, seleccionado_))
    avisar(QStringLiteral("No se pudo eliminar el archivo.\n") + db_.UltimoError().text(), vb::Exclamation);
  // Also resets seleccionado_, so the deleted id cannot be used by a later action.
  LlenarArchivos();
}

// A set hook replaces the real window completely, here and in Odontograma. Neither method reloads
// the lists afterwards.
void frmHistorialClinico::FichaPaciente() {
  if (abrirFicha)
    abrirFicha();
  else
    VentanasClinica::AbrirFichaClinica(idCliente_, idPaciente_, this);
}

void frmHistorialClinico::Odontograma() {
  if (abrirOdontograma)
    abrirOdontograma();
  else
    VentanasClinica::AbrirOdontograma(idCliente_, idPaciente_, 0, this);
}
