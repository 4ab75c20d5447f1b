/*
 * Lists the items related to one panel button and lets the user add or remove them.
 * CategoriaActual has to come first, because loading, adding and removing all work on the button
 * id it stores. Additions and removals go through RelacionadosBotonera, and the list is then read
 * again from it rather than patched row by row. BotonTieneColor needs no window, so it can be
 * asked before one is built.
 */
#include "frmPos03EditarColores.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ServiciosInventario.h"
#include "busqueda/basBusquedaTouch.h"
#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"
#include "touch/RelacionadosBotonera.h"

namespace {
const QString kProducto = QStringLiteral("Velmora");
}

frmPos03EditarColores::frmPos03EditarColores(clsDB& db, QWidget* parent)
    : QDialog(parent), db_(db), relacionados_(std::make_unique<RelacionadosBotonera>(db)) {
  setObjectName(QStringLiteral("frmPos03EditarColores"));
  setWindowTitle(QStringLiteral("Relacionar por Colores"));
  setModal(true);
  auto* v = new QVBoxLayout(this);
  auto* nota = new QLabel(QStringLiteral("Los Items listados abajo representan artículos similares al botón "
                                         "seleccionado, pero con colores diferentes:"),
                          this);
  nota->setWordWrap(true);
  v->addWidget(nota);
  lvItemsColores_ = new QTreeWidget(this);
  lvItemsColores_->setObjectName(QStringLiteral("lvItemsColores"));
  lvItemsColores_->setRootIsDecorated(false);
  lvItemsColores_->setHeaderLabels(
      {QStringLiteral("Código"), QStringLiteral("Color"), QStringLiteral("Unidad"), QStringLiteral("Descripción")});
  // 1454, 1709, 1140 and 4394 twips.
  const int anchos[] = {97, 114, 76, 293};
  // Widths are in pixels at 15 twips each, rounded: 1454 / 15 = 96.9 gives 97. Their order follows
  // the header labels.
  for (int i = 0; i < 4; ++i) lvItemsColores_->setColumnWidth(i, anchos[i]);
  v->addWidget(lvItemsColores_);
  auto* h = new QHBoxLayout;
  auto* cmdAgregar = new QPushButton(QStringLiteral("&Agregar artículo"), this);
  auto* cmdQuitar = new QPushButton(QStringLiteral("&Quitar artículo"), this);
  auto* bCerrar = new QPushButton(QStringLiteral("&Cerrar"), this);
  h->addWidget(cmdAgregar);
  h->addWidget(cmdQuitar);
  h->addStretch();
  h->addWidget(bCerrar);
  v->addLayout(h);
  connect(cmdAgregar, &QPushButton::clicked, this, [this] {
    QString elegido, segundo;
    if (basBusquedaTouch::BusquedaTouch(elegido, 0, this, segundo)) AgregarArticulo(elegido);
  });
  connect(cmdQuitar, &QPushButton::clicked, this, &frmPos03EditarColores::QuitarSeleccionado);
  // Closing through reject undoes nothing, and the dialog's result does not tell whether the list
  // changed.
  connect(bCerrar, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here because the header only forward-declares RelacionadosBotonera, and unique_ptr needs
// the complete type to delete it.
frmPos03EditarColores::~frmPos03EditarColores() = default;

bool frmPos03EditarColores::BotonTieneColor(clsDB& db, qint32 idCategoria) {
  if (RelacionadosBotonera(db).BotonTieneColor(idCategoria)) return true;
  ServicioMensajes::actual().MsgBox(
      QStringLiteral("El artículo correspondiente al botón seleccionado no tiene color asignado. O bien, el botón es "
                     "una carpeta.\n\nFavor asigne primero un color al artículo desde la ficha \"Items\" antes de "
                     "continuar."),
      vb::Exclamation, kProducto);
  return false;
}

void frmPos03EditarColores::CategoriaActual(qint32 idCategoria) {
  categoria_ = idCategoria;
  cargarRelacionados();
}

void frmPos03EditarColores::cargarRelacionados() {
  // Hidden while it is refilled, so the rows are not painted one at a time. Clearing deletes the
  // old row objects, so no item pointer may be kept across this call.
  lvItemsColores_->setVisible(false);
  lvItemsColores_->clear();
  // The values follow the header order. The item code must stay in column 0, where
  // QuitarSeleccionado reads it.
  for (const auto& f : relacionados_->Listar(categoria_))
    lvItemsColores_->addTopLevelItem(new QTreeWidgetItem({f.idItem, f.Color, f.idUnidad, f.Descripcion}));
  lvItemsColores_->setVisible(true);
}

// An empty code does nothing. The item is added with its main unit, which is looked up here and
// not asked of the user.
void frmPos03EditarColores::AgregarArticulo(const QString& idItem) {
  if (idItem.isEmpty()) return;
  const QString unidad = Servicio<ServiciosInventario>()->UnidadPrincipalItem(idItem, db_, db_.Sintaxis());
  switch (relacionados_->Agregar(categoria_, idItem, unidad)) {
    case RelacionadosBotonera::Resultado::SinColor:
      ServicioMensajes::actual().MsgBox(QStringLiteral("Este Item ") + idItem +
                                            QStringLiteral(" no tiene color registrado. Favor modifique este Item "
                                                           "desde la ficha \"Items\" para asignarle un color"),
                                        vb::Exclamation, kProducto);
      // Leaves without reloading, unlike the other results: an item already related gets a notice
      // and the list is still refreshed.
      return;
    case RelacionadosBotonera::Resultado::YaRelacionado:
      ServicioMensajes::actual().MsgBox(
          QStringLiteral("El artículo ") + idItem + QStringLiteral(" ya está relacionado con este botón."),
          vb::Information, kProducto);
      break;
    default:
      break;
  }
  cargarRelacionados();
}

void frmPos03EditarColores::QuitarSeleccionado() {
  QTreeWidgetItem* it = lvItemsColores_->currentItem();
  if (!it) {
    ServicioMensajes::actual().MsgBox(QStringLiteral("Seleccione primero un elemento de la lista"), vb::Exclamation,
                                      kProducto);
    return;
  }
  // Copied before the reload, which destroys the row it comes from.
  const QString codigo = it->text(0);
  // No is the default button, so pressing Enter straight away removes nothing; any answer but Yes
  // keeps the item.
  if (ServicioMensajes::actual().MsgBox(QStringLiteral("Seguro desea quitar este elemento de la lista: ") + codigo,
                                        vb::YesNo | vb::Question | vb::DefaultButton2, kProducto) != vb::Yes)
    return;
  relacionados_->Quitar(categoria_, codigo);
  cargarRelacionados();
}
