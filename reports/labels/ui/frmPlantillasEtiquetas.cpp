/*
 * Maintains the list of native label definitions: add, remove, reorder, switch on or off and edit.
 * All of it works on lista_, a copy held by the window, and each change redraws the rows through
 * LlenarLista. Entry 0 is a placeholder, so definitions count from 1 and the order of the list is
 * the order that gets stored. CargarDefiniciones needs the engine and comes before the window is
 * shown; only Aceptar hands the list back, and closing in another way drops the changes.
 */
#include "frmPlantillasEtiquetas.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "diseno/ui/MemoriaVentana.h"
#include "frmNuevaEntradaEtiquetaN.h"
#include "labels/ImpresionNativaEtiquetas.h"
#include "labels/clsEtiquetas.h"
#include "mensajes/ServicioMensajes.h"

namespace {

// Holds the function that stands in for showing the entry window; while it is empty, Mostrar runs
// the window modally.
frmPlantillasEtiquetas::MostrarEntrada& mostrarEntrada() {
  static frmPlantillasEtiquetas::MostrarEntrada f;
  return f;
}

// The emulation identifier a new definition starts with; if the list does not have it, the entry
// window selects its first one.
constexpr qint32 kEmulacionInicial = 2;

}  // namespace

void frmPlantillasEtiquetas::EstablecerMostrarEntrada(MostrarEntrada f) { mostrarEntrada() = std::move(f); }

// lista_ starts with just the placeholder entry, so the numbering from 1 holds even before
// anything is loaded.
frmPlantillasEtiquetas::frmPlantillasEtiquetas(QWidget* padre) : QDialog(padre), lista_(1) {
  setObjectName(QStringLiteral("frmPlantillasEtiquetas"));
  setWindowTitle(QStringLiteral("Configuración Plantillas de Etiquetas Modo Nativo"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setModal(true);

  label1_ = new QLabel(QStringLiteral("Plantillas de Etiquetas de Modo Nativo Instaladas en el Sistema:"), this);
  label1_->setObjectName(QStringLiteral("Label1"));
  lvPlantillas_ = new QTreeWidget(this);
  lvPlantillas_->setObjectName(QStringLiteral("lvPlantillas"));
  lvPlantillas_->setRootIsDecorated(false);
  lvPlantillas_->setUniformRowHeights(true);
  lvPlantillas_->setSelectionMode(QAbstractItemView::SingleSelection);
  lvPlantillas_->setAllColumnsShowFocus(true);
  lvPlantillas_->setHeaderLabels({QStringLiteral("Nombre:"), QStringLiteral("Lenguaje:"),
                                  QStringLiteral("Descripción:"), QStringLiteral("Alto:"), QStringLiteral("Ancho:"),
                                  QStringLiteral("Activo:"), QStringLiteral("Ubicación Archivo:")});
  label1_->setBuddy(lvPlantillas_);

  // Left to right: Agregar, Quitar, Subir, Bajar, (Des)Activar, Modificar.
  const struct {
    // The index places the button in bAccion_ and names it, while the order of this table alone
    // decides its position on screen. Rows can be reordered without touching the connections
    // below.
    int indice;
    const char* texto;
  } acciones[] = {{kAgregar, "&Agregar"}, {kQuitar, "&Quitar"},       {kSubir, "&Subir"},
                  {kBajar, "&Bajar"},     {kActivar, "(Des)A&ctivar"}, {kModificar, "&Modificar"}};
  auto* fila = new QHBoxLayout;
  for (const auto& a : acciones) {
    auto* b = new QPushButton(QString::fromUtf8(a.texto), this);
    b->setObjectName(QStringLiteral("bAccion_%1").arg(a.indice));
    b->setAutoDefault(false);
    bAccion_[a.indice] = b;
    fila->addWidget(b);
  }
  fila->addStretch();
  bAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bAceptar_->setDefault(true);
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bCancelar_->setAutoDefault(false);
  fila->addWidget(bAceptar_);
  fila->addWidget(bCancelar_);

  auto* todo = new QVBoxLayout(this);
  todo->addWidget(label1_);
  todo->addWidget(lvPlantillas_, 1);
  todo->addLayout(fila);

  connect(bAccion_[kAgregar], &QPushButton::clicked, this, &frmPlantillasEtiquetas::Agregar);
  connect(bAccion_[kQuitar], &QPushButton::clicked, this, &frmPlantillasEtiquetas::Quitar);
  connect(bAccion_[kSubir], &QPushButton::clicked, this, [this] {
    // SeleccionActual answers 0 after telling the user that nothing is selected, and then nothing
    // moves.
    if (const int i = SeleccionActual()) SubirBajar(i, true);
  });
  connect(bAccion_[kBajar], &QPushButton::clicked, this, [this] {
    if (const int i = SeleccionActual()) SubirBajar(i, false);
  });
  connect(bAccion_[kActivar], &QPushButton::clicked, this, &frmPlantillasEtiquetas::Activar);
  connect(bAccion_[kModificar], &QPushButton::clicked, this, &frmPlantillasEtiquetas::Modificar);
  connect(lvPlantillas_, &QTreeWidget::itemDoubleClicked, this, &frmPlantillasEtiquetas::Modificar);
  // Cancelar, Esc and the close box store nothing.
  connect(bAceptar_, &QPushButton::clicked, this, &frmPlantillasEtiquetas::Aceptar);
  connect(bCancelar_, &QPushButton::clicked, this, &QDialog::reject);

  resize(900, 380);
  // The seven widths go with the seven columns in header order; a new column needs its own here.
  MemoriaVentana::Instalar(this)->RecordarLista(lvPlantillas_, {130, 70, 160, 60, 60, 50, 330});
  aceptado_ = false;
}

bool frmPlantillasEtiquetas::CargarDefiniciones() {
  if (!motor_) return false;
  // Until a list is stored the window starts from the default one.
  const bool ok = motor_->CargarDefinicionesNEnUso(lista_, motor_->NaturalezaEtiqueta());
  // Puts the placeholder back when loading left nothing. Without it the first definition added
  // would land in entry 0, which is never listed.
  if (lista_.isEmpty()) lista_.append(typeModoImpresionEtiquetasN{});
  // The rows are filled whether or not loading succeeded; the result only informs the caller.
  LlenarLista(1);
  return ok;
}

// Inactive definitions are listed too, so entry n is always row n - 1. The argument is -1 to
// select nothing, 0 for the last row, or a definition number: with three definitions 0 becomes 3,
// the row at index 2.
void frmPlantillasEtiquetas::LlenarLista(int seleccion) {
  lvPlantillas_->clear();
  for (int i = 1; i < lista_.size(); ++i) {
    const typeModoImpresionEtiquetasN& d = lista_.at(i);
    auto* fila = new QTreeWidgetItem(lvPlantillas_,
                                     {d.Nombre, d.Lenguaje, d.Descripcion, d.Alto, d.Ancho,
                                      d.Activo ? QStringLiteral("SI") : QStringLiteral("NO"), d.UbicacionArchivo});
    fila->setData(0, Qt::UserRole, QStringLiteral("_") + QString::number(i));
  }
  if (seleccion == -1) return;
  const int fila = seleccion == 0 ? lvPlantillas_->topLevelItemCount() : seleccion;
  QTreeWidgetItem* item = lvPlantillas_->topLevelItem(fila - 1);
  // Reached with an empty list, or with a number past its end: there is no such row, and nothing
  // is selected.
  if (!item) return;
  lvPlantillas_->setCurrentItem(item);
  lvPlantillas_->scrollToItem(item);
}

// Answers the definition number, or 0 after a message when no row is selected. Callers must test
// for 0, since it is the placeholder's index.
int frmPlantillasEtiquetas::SeleccionActual() {
  const QList<QTreeWidgetItem*> elegidos = lvPlantillas_->selectedItems();
  if (elegidos.isEmpty()) {
    ServicioMensajes::MsgBox(QStringLiteral("Seleccione primero un elemento de la lista"), vb::OKOnly | vb::Exclamation,
                             windowTitle());
    return 0;
  }
  // The row's key is "_" and the definition's number.
  return elegidos.first()->data(0, Qt::UserRole).toString().mid(1).toInt();
}

// Returns once the entry window has been answered; the callers then look at Aceptado.
void frmPlantillasEtiquetas::Mostrar(frmNuevaEntradaEtiquetaN& entrada) {
  if (mostrarEntrada())
    mostrarEntrada()(entrada);
  else
    entrada.exec();
}

// Builds a whole new definition from the window, without the surrounding spaces except in the
// name. A field added to the type has to be read here and filled in Modificar, or editing would
// reset it to its default.
typeModoImpresionEtiquetasN frmPlantillasEtiquetas::LeerVentanaEntrada(const frmNuevaEntradaEtiquetaN& entrada) {
  typeModoImpresionEtiquetasN d;
  d.UbicacionArchivo = entrada.Archivo();
  // Accepting an entry makes it active, also when an inactive definition was being modified.
  d.Activo = true;
  d.Alto = entrada.txtAlto()->text().trimmed();
  d.Ancho = entrada.txtAncho()->text().trimmed();
  d.Descripcion = entrada.txtDescripcion()->text().trimmed();
  d.Lenguaje = entrada.txtLenguaje()->text().trimmed();
  d.NombreImpresora = entrada.Impresora();
  d.Emulacion = entrada.Emulacion();
  // The name as typed.
  d.Nombre = entrada.txtNombre()->text();
  return d;
}

// The template is chosen and checked before the entry window opens, so cancelling the file dialog
// or picking a refused file leaves the list as it was.
void frmPlantillasEtiquetas::Agregar() {
  const QString archivo = frmNuevaEntradaEtiquetaN::ElegirArchivo(
      this, QStringLiteral("Seleccionar plantilla de Etiqueta:"), ImpresionNativaEtiquetas::CarpetaPlantillas(),
      QStringLiteral("Plantillas de Etiquetas (*.txt);;Todos los archivos (*)"));
  if (archivo.isEmpty()) return;
  // Native printing takes templates from the templates folder only.
  QString motivo;
  if (ImpresionNativaEtiquetas::ResolverPlantilla(archivo, &motivo).isEmpty()) {
    ServicioMensajes::MsgBox(motivo, vb::OKOnly | vb::Exclamation, windowTitle());
    return;
  }
  frmNuevaEntradaEtiquetaN entrada(motor_, this);
  entrada.Archivo(archivo);
  entrada.Impresora(QString());
  entrada.Emulacion(kEmulacionInicial);
  Mostrar(entrada);
  if (!entrada.Aceptado()) return;
  lista_.append(LeerVentanaEntrada(entrada));
  // The new definition is the last entry: a list of size 4 grows to 5 and number 4 is selected.
  LlenarLista(static_cast<int>(lista_.size()) - 1);
}

void frmPlantillasEtiquetas::Quitar() {
  const int i = SeleccionActual();
  // Covers the 0 of an empty selection, so the placeholder can never be removed.
  if (i < 1 || i >= lista_.size()) return;
  lista_.removeAt(i);
  // Numbers after the removed one move down by one, so the rows are rebuilt with fresh keys and
  // the last one is selected.
  LlenarLista(0);
}

// Swaps a definition with its neighbour. Of three, moving 2 up swaps it with 1, while moving 1 up
// or 3 down only beeps, so the placeholder is never swapped in.
void frmPlantillasEtiquetas::SubirBajar(int i, bool subir) {
  const int n = static_cast<int>(lista_.size()) - 1;
  if (i < 1 || i > n || (subir && i <= 1) || (!subir && i >= n)) {
    QApplication::beep();
    return;
  }
  const int otro = subir ? i - 1 : i + 1;
  lista_.swapItemsAt(i, otro);
  // The selection follows the moved definition, so repeated clicks keep moving the same one.
  LlenarLista(otro);
}

void frmPlantillasEtiquetas::Activar() {
  const int i = SeleccionActual();
  if (i < 1 || i >= lista_.size()) return;
  // Changes only this window's copy; the row is then redrawn and stays selected.
  lista_[i].Activo = !lista_[i].Activo;
  LlenarLista(i);
}

void frmPlantillasEtiquetas::Modificar() {
  const int i = SeleccionActual();
  if (i < 1 || i >= lista_.size()) return;
  // A reference into lista_, not a copy: everything is read from it before the entry is replaced
  // below.
  const typeModoImpresionEtiquetasN& d = lista_.at(i);
  frmNuevaEntradaEtiquetaN entrada(motor_, this);
  entrada.txtNombre()->setText(d.Nombre);
  entrada.txtDescripcion()->setText(d.Descripcion);
  entrada.txtLenguaje()->setText(d.Lenguaje);
  entrada.txtAlto()->setText(d.Alto);
  entrada.txtAncho()->setText(d.Ancho);
  entrada.Archivo(d.UbicacionArchivo);
  entrada.Impresora(d.NombreImpresora);
  entrada.Emulacion(d.Emulacion);
  Mostrar(entrada);
  if (!entrada.Aceptado()) return;
  // Replaces the whole entry in place, so it keeps its number and its position in the list.
  lista_[i] = LeerVentanaEntrada(entrada);
  LlenarLista(i);
}

void frmPlantillasEtiquetas::Aceptar() {
  // Without an engine there is nowhere to store the list, and the window stays open.
  if (!motor_) return;
  // A list that could not be stored stays in the window (the engine said
  // why), so nothing typed is lost.
  if (!motor_->GuardarConfiguracionEtiquetasN(lista_, motor_->NaturalezaEtiqueta())) return;
  // Set only after the engine has stored the list, so a true value means the changes were saved
  // and not merely that the button was pressed.
  aceptado_ = true;
  accept();
}
