/*
 * Shows and edits what the web catalogue holds about one existing item, by filling in the steps of
 * the generic card FichaEstandar. The typed code feeds a completer through short prefix queries;
 * Local_LlenarForm then reads the chosen item and hands its rows to LeerDatosB2B. Rows that do not
 * fit the card wait in filasExtra_ until Local_GuardarRegistro joins them to the visible ones.
 * Copying from another item uses the same loading path and then puts the current code and
 * description back.
 */
#include "servidorweb/ui/frmItemsB2B.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

#include "busqueda/basBusquedaTouch.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/TextosFichas.h"
#include "nucleo/Core.h"
#include "registro/Fichas.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/IconosForm.h"

namespace {

constexpr int kLongitudCodigoItem = 20;

FichaEstandar::Definicion definicionFicha() {
  FichaEstandar::Definicion d;
  d.Ficha = frmItemsB2B::kFicha;
  d.Permiso = frmItemsB2B::kPermiso;
  d.Tabla = QStringLiteral("Items");
  d.CampoClave = QStringLiteral("idItem");
  d.LongitudCodigo = kLongitudCodigoItem;
  // Only existing items: an unknown code is refused, never offered to add.
  d.PreguntarAgregar = false;
  return d;
}

QString titulo() {
  const QString t = TextosFichas::texto(frmItemsB2B::kPermiso);
  return t.isEmpty() ? QStringLiteral("Datos Item para Catálogo B2B") : t;
}

}  // namespace

frmItemsB2B::frmItemsB2B(QWidget* parent) : FichaEstandar(definicionFicha(), parent) {
  setObjectName(QStringLiteral("frmItemsB2B"));
  setWindowTitle(titulo());
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);

  auto* raiz = new QVBoxLayout(marcoCampos());
  descripcion_ = new QLineEdit;
  descripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  // The item card owns the description; this one only shows it.
  descripcion_->setReadOnly(true);
  descripcion_->setFocusPolicy(Qt::ClickFocus);
  raiz->addWidget(descripcion_);

  cuerpo_ = new QWidget;
  cuerpo_->setObjectName(QStringLiteral("pbCuerpo"));
  auto* rejilla = new QGridLayout(cuerpo_);
  rejilla->setContentsMargins(0, 0, 0, 0);
  constexpr int kPorColumna = kFilas / 2;
  // The rows run down two blocks, with a label and a value column in each. With sixteen rows
  // kPorColumna is 8, so row 11 lands at grid row 3, column 2, and its value in column 3.
  for (int i = 0; i < kFilas; ++i) {
    auto* e = new QComboBox;
    e->setObjectName(QStringLiteral("cmbEtiqueta_%1").arg(i));
    e->setEditable(true);
    // A label typed by hand stays in its own row; without NoInsert, Enter would add it to that
    // combo's list.
    e->setInsertPolicy(QComboBox::NoInsert);
    e->setMinimumWidth(150);
    auto* v = new QLineEdit;
    v->setObjectName(QStringLiteral("lblEtiqueta_%1").arg(i));
    for (QWidget* w : {static_cast<QWidget*>(e), static_cast<QWidget*>(v)}) {
      filtro().resaltarAlEntrar(w);
      filtro().alValidar(w, [w](QWidget*, bool&) {
        const QString t = CamposFormulario::textoDe(w);
        if (t.trimmed() != t) CamposFormulario::ponerTexto(w, t.trimmed());
      });
    }
    const int fila = i % kPorColumna;
    const int columna = (i / kPorColumna) * 2;
    rejilla->addWidget(e, fila, columna);
    rejilla->addWidget(v, fila, columna + 1);
    etiquetas_[static_cast<size_t>(i)] = e;
    valores_[static_cast<size_t>(i)] = v;
  }
  rejilla->setColumnStretch(1, 1);
  rejilla->setColumnStretch(3, 1);

  auto* lblAvance = new QLabel(QStringLiteral("Resumen del Item:"));
  lblAvance->setObjectName(QStringLiteral("lbl_1"));
  avance_ = new QLineEdit;
  avance_->setObjectName(QStringLiteral("txtAvance"));
  avance_->setPlaceholderText(QStringLiteral("Avance"));
  lblAvance->setBuddy(avance_);
  filtro().resaltarAlEntrar(avance_);
  filtro().alValidar(avance_, [this](QWidget*, bool&) {
    if (avance_->text().trimmed() != avance_->text()) avance_->setText(avance_->text().trimmed());
  });
  auto* lblContenido = new QLabel(QStringLiteral("Contenido:"));
  lblContenido->setObjectName(QStringLiteral("lbl_0"));
  contenido_ = new QPlainTextEdit;
  contenido_->setObjectName(QStringLiteral("txtContenido"));
  contenido_->setTabChangesFocus(true);
  lblContenido->setBuddy(contenido_);
  auto* cuerpoTodo = new QVBoxLayout;
  cuerpoTodo->addWidget(cuerpo_);
  cuerpoTodo->addWidget(lblAvance);
  cuerpoTodo->addWidget(avance_);
  cuerpoTodo->addWidget(lblContenido);
  cuerpoTodo->addWidget(contenido_, 1);
  raiz->addLayout(cuerpoTodo, 1);

  copiar_ = new QPushButton(QStringLiteral("&Copiar desde..."), this);
  copiar_->setObjectName(QStringLiteral("bCopiarDesde"));
  copiar_->setAutoDefault(false);
  botonera()->insertWidget(0, copiar_);
  connect(copiar_, &QPushButton::clicked, this, [this] { bCopiarDesde_Click(); });
  // The code box completes from a small model read for what is typed.
  modeloCodigos_ = new QStringListModel(this);
  completador_ = new QCompleter(modeloCodigos_, this);
  completador_->setCaseSensitivity(Qt::CaseInsensitive);
  completador_->setCompletionMode(QCompleter::PopupCompletion);
  cmbCodigo()->setCompleter(completador_);
  // The text also changes when code fills the box, as bCopiarDesde_Click does. Requiring the focus
  // keeps such changes from querying Items while the user is elsewhere.
  connect(cmbCodigo(), &QComboBox::editTextChanged, this, [this](const QString& t) {
    if (cmbCodigo()->lineEdit() && cmbCodigo()->lineEdit()->hasFocus()) CompletarCodigo(t);
  });

  ElegirItem = [this](QString& id) {
    QString segundo;
    return basBusquedaTouch::BusquedaTouch(id, 0, this, segundo);
  };
  resize(820, 620);
  MemoriaVentana::Instalar(this);
  // Starts with no item on show. The call touches cuerpo_, avance_, contenido_ and copiar_, so it
  // has to come after they are created.
  local_MostrarCampos(false);
}

frmItemsB2B::~frmItemsB2B() = default;

// The prefix is emptied together with the list: with an old prefix left, CompletarCodigo could
// take the empty list for a finished answer and skip its query.
bool frmItemsB2B::LlenarCodigo() {
  // Nothing read up front: the completer asks as the user types.
  modeloCodigos_->setStringList({});
  ultimoPrefijo_.clear();
  return Core::BaseDatosAplicacion() != nullptr;
}

// After "AB" gave a short list, "AB1" needs no query, because the completer filters what is there.
// After a full list it reads again, as codes beginning with "AB1" may have been cut off. Going
// back to "A" also reads again, since "A" does not begin with "AB".
void frmItemsB2B::CompletarCodigo(const QString& texto) {
  const QString prefijo = texto.trimmed();
  if (prefijo.isEmpty()) {
    modeloCodigos_->setStringList({});
    ultimoPrefijo_.clear();
    return;
  }
  // A longer text of the same beginning narrows the list already read,
  // unless that list was cut at its limit.
  const bool cortada = modeloCodigos_->rowCount() >= Fichas::kLimiteListaItems;
  if (!ultimoPrefijo_.isEmpty() && prefijo.startsWith(ultimoPrefijo_, Qt::CaseInsensitive) && !cortada) return;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  const clsSQLSyntaxEngine& sx = db->Sintaxis();
  const QString sql = sx.LimitarRegistrosSQL(
      Fichas::kLimiteListaItems, QStringLiteral("SELECT idItem FROM Items WHERE ") +
                                     sx.CondicionLike(QStringLiteral("idItem"), prefijo,
                                                      clsSQLSyntaxEngine::PosicionLike::EmpiezaPor) +
                                     QStringLiteral(" ORDER BY idItem"));
  clsRecordset rs;
  // A failed query leaves the old list and the old prefix in place together, so the next text is
  // compared with a matching pair.
  if (!db->AbrirRs(rs, sql, {.soloAvance = true, .avisarError = false})) return;
  QStringList codigos;
  for (; !rs.Eof(); rs.MoveNext()) codigos << rs.Texto(QStringLiteral("idItem"));
  ultimoPrefijo_ = prefijo;
  modeloCodigos_->setStringList(codigos);
}

bool frmItemsB2B::LeerDatosB2B(const CatalogoB2BItem::Datos& d, const QStringList& listaEtiquetas) {
  for (int i = 0; i < kFilas; ++i) {
    QComboBox* e = etiquetas_[static_cast<size_t>(i)];
    e->clear();
    e->addItems(listaEtiquetas);
    // Adding entries to an empty combo makes Qt select the first one, which would show a label the
    // item does not have.
    e->setCurrentIndex(-1);
    e->setEditText(QString());
    valores_[static_cast<size_t>(i)]->clear();
  }
  // The rows in their order take positions 0, 1, 2..., whatever their
  // stored numbers; those past the card are kept aside for the save.
  filasExtra_.clear();
  for (int i = 0; i < d.filas.size(); ++i) {
    if (i >= kFilas) {
      filasExtra_.append(d.filas[i]);
      continue;
    }
    QComboBox* e = etiquetas_[static_cast<size_t>(i)];
    const QString& etiqueta = d.filas[i].etiqueta;
    // The match is exact, case included. A stored label missing from the list is added to this
    // row's combo so that it can be selected: with "Talla" stored and "talla" listed, "Talla"
    // becomes a new entry.
    int indice = e->findText(etiqueta, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (indice < 0 && !etiqueta.isEmpty()) {
      e->addItem(etiqueta);
      indice = e->count() - 1;
    }
    e->setCurrentIndex(indice);
    e->setEditText(etiqueta);
    valores_[static_cast<size_t>(i)]->setText(d.filas[i].valor);
  }
  return true;
}

// Reads the item and the label list before filling a field, so a failed read does not leave half
// an item on the card. AvisarLecturaFallida gets true when reading failed and false when the item
// does not exist. With LlenarCampos off, the fields keep their contents.
bool frmItemsB2B::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return AvisarLecturaFallida(a, true);
  CatalogoB2BItem::Datos d;
  bool encontrado = false;
  if (!CatalogoB2BItem::Leer(*db, a.id, d, encontrado)) return AvisarLecturaFallida(a, true);
  if (!encontrado) return AvisarLecturaFallida(a, false);
  QStringList lista;
  if (!CatalogoB2BItem::Etiquetas(*db, lista)) return AvisarLecturaFallida(a, true);
  if (a.LlenarCampos) {
    descripcion_->setText(d.descripcion);
    avance_->setMaxLength(255);
    avance_->setText(d.avance);
    LeerDatosB2B(d, lista);
    contenido_->setPlainText(d.contenido);
  }
  Agregar(false);
  if (completador_->popup()) completador_->popup()->hide();
  local_MostrarCampos(true);
  return true;
}

// The base runs first so that the lines after it have the last word, whatever it did with the
// Delete button.
void frmItemsB2B::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  // Items are neither added nor deleted here.
  bEliminar()->hide();
  copiar_->setVisible(mostrar);
  // Without the edit right the rows are seen, not changed.
  cuerpo_->setEnabled(PermitirEdicion());
  // Read-only rather than disabled, so both texts can still be scrolled and copied.
  avance_->setReadOnly(!PermitirEdicion());
  contenido_->setReadOnly(!PermitirEdicion());
  copiar_->setEnabled(PermitirEdicion());
}

void frmItemsB2B::local_FocoPrimerCampo() {
  if (etiquetas_[0]->isEnabled() && etiquetas_[0]->isVisible()) etiquetas_[0]->setFocus();
}

void frmItemsB2B::bCopiarDesde_Click() {
  if (!CampoMostrar() || !PermitirEdicion() || !ElegirItem) return;
  const QString codigo = CodigoActual();
  const QString descripcion = descripcion_->text();
  QString otro;
  if (!ElegirItem(otro) || otro.isEmpty()) return;
  ArgumentosLlenarForm a;
  a.id = otro;
  a.AvisarError = true;
  a.LlenarCampos = true;
  // This replaces filasExtra_ too, so the copy also carries the other item's rows past the card.
  // Nothing is stored until the card is saved.
  Local_LlenarForm(a);
  // The other item's data now stand under the current item's code.
  CamposFormulario::ponerTexto(cmbCodigo(), codigo);
  descripcion_->setText(descripcion);
  Agregar(false);
}

// Sends all the card's rows, blank ones included, and then filasExtra_: an item read with 18 rows
// gets its last two back at positions 16 and 17. The description is left out of d, as this card
// does not edit it.
bool frmItemsB2B::Local_GuardarRegistro() {
  if (!PermitirEdicion()) return false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  CatalogoB2BItem::Datos d;
  d.avance = avance_->text();
  d.contenido = contenido_->toPlainText();
  for (int i = 0; i < kFilas; ++i)
    d.filas.append({etiquetas_[static_cast<size_t>(i)]->currentText(), valores_[static_cast<size_t>(i)]->text()});
  d.filas.append(filasExtra_);
  return CatalogoB2BItem::Guardar(*db, CodigoActual().trimmed(), d);
}
