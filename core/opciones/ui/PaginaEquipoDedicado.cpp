/*
 * Shows and switches the dedicated mode through an IModoDedicado object that Cargar gets from a
 * factory for the database of the context. MostrarModoDedicado copies the state of that object
 * into the widgets, after a load and after a switch. The two settings differ in timing: the switch
 * acts at once, while the wallpaper path waits for Guardar. The page owns modo_, which is null
 * until Cargar has run, so the methods that use it test it first.
 */
#include "opciones/ui/PaginaEquipoDedicado.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "archivos/FileTool.h"
#include "clsZelVuzazir.h"
#include "IModoDedicado.h"
#include "FabricaModoDedicado.h"

PaginaEquipoDedicado::PaginaEquipoDedicado(QWidget* parent) : PaginaOpcionesComun(parent) {
  texto(QStringLiteral("Cuando se activa el modo dedicado, Velmora sustituye toda la interfaz de escritorio "
                       "Windows impidiendo al usuario utilizar otros programas."));
  auto* fila = new QHBoxLayout;
  // The label and the button are created without text; MostrarModoDedicado gives them their
  // captions from the mode.
  lCModoDedicado = new QLabel(this);
  lCModoDedicado->setObjectName(QStringLiteral("lCModoDedicado"));
  bModoDedicado = new QPushButton(this);
  bModoDedicado->setObjectName(QStringLiteral("bModoDedicado"));
  fila->addWidget(lCModoDedicado, 1);
  fila->addWidget(bModoDedicado);
  cuerpo()->addLayout(fila);

  texto(QStringLiteral("Establecer imagen de fondo de pantalla para modo dedicado: "));
  auto* archivo = new QHBoxLayout;
  txtStr0 = cajaTexto(QStringLiteral("txtStr_0"));
  bAbrirArchivoWallPaper = new QPushButton(QStringLiteral("..."), this);
  bAbrirArchivoWallPaper->setObjectName(QStringLiteral("bAbrirArchivoWallPaper"));
  archivo->addWidget(txtStr0, 1);
  archivo->addWidget(bAbrirArchivoWallPaper);
  cuerpo()->addLayout(archivo);
  texto(QStringLiteral("Si son varios equipos dedicados, es recomendable colocar el archivo de imagen para fondo "
                       "de pantalla en una carpeta compartida y colocar una ruta UNC valida para el archivo, "
                       "ejemplo: \\\\SERVIDOR\\Carpeta\\Archivo.jpg."));
  texto(QStringLiteral("Si establece un archivo de imagen con extensión JPG y al iniciar Velmora en modo dedicado el "
                       "fondo de pantalla no aparece, pruebe con un archivo con extensión BMP."));

  connect(bModoDedicado, &QPushButton::clicked, this, [this] { bModoDedicado_Click(); });
  connect(bAbrirArchivoWallPaper, &QPushButton::clicked, this, [this] { bAbrirArchivoWallPaper_Click(); });
}

// Defined here because the header only declares IModoDedicado, and the unique_ptr needs the
// complete type to destroy it.
PaginaEquipoDedicado::~PaginaEquipoDedicado() = default;

void PaginaEquipoDedicado::Cargar(const ContextoOpciones& c) {
  contexto_ = c;
  // Each load replaces the mode object, and the assignment destroys the former one.
  modo_ = Servicio<FabricaModoDedicado>()->Crear(c.db);
  MostrarModoDedicado();
  aplicarEdicion(c.permitirEdicion);
}

void PaginaEquipoDedicado::MostrarModoDedicado() {
  if (!modo_) return;
  lCModoDedicado->setText(QStringLiteral("Estado actual Modo Dedicado: ") + modo_->CaptionModo() +
                          QStringLiteral("."));
  bModoDedicado->setText(modo_->CaptionModoCambiar());
  txtStr0->setText(modo_->ArchivoWallPaper());
}

void PaginaEquipoDedicado::bModoDedicado_Click() {
  if (!modo_ || !contexto_.permitirEdicion) return;
  // The wallpaper box is shown again from the mode, so a path typed but not
  // saved would be lost: it is kept.
  const QString escrito = txtStr0->text();
  modo_->Toggle();
  // With A.jpg stored and B.jpg typed, this call puts A.jpg in the box and the next line brings
  // B.jpg back.
  MostrarModoDedicado();
  txtStr0->setText(escrito);
}

void PaginaEquipoDedicado::bAbrirArchivoWallPaper_Click() {
  if (!contexto_.zel || !contexto_.permitirEdicion) return;
  QString titulo = QStringLiteral("Abrir archivo de imagen");
  // Starts in the documents folder whatever path the box holds. The filter string is made of
  // pairs, a description and its pattern, separated by bars.
  const QString elegido = contexto_.zel->CDL_SeleccionarArchivo(
      FileTool().Ruta_MisDocumentos(), QString(),
      QStringLiteral("Archivos JPG|*.jpg|Archivos BMP|*.bmp|"), this, titulo);
  // Cancelling leaves the box as it was.
  if (elegido.isEmpty()) return;
  txtStr0->setText(elegido);
  // Needed because setText does not emit textEdited; the mode itself learns of the path in
  // Guardar.
  emit modificado();
}

bool PaginaEquipoDedicado::Guardar(const ContextoOpciones& c) {
  // Read-only or without a mode there is nothing to store, which is reported as success so that
  // the save is not held up.
  if (!c.permitirEdicion || !modo_) return true;
  // Blanks around a pasted path are not taken as part of the file name. The result of the mode
  // becomes the result of the page.
  return modo_->EstablecerWallPaper(txtStr0->text().trimmed());
}
