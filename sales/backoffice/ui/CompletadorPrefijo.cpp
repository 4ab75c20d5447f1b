/*
 * Offers codes for the text typed in a combo box, querying only when the last answer cannot serve.
 * Typing leads to Actualizar, which filters the codes kept from the last read or asks for a new
 * page, and Mostrar then rebuilds the model the popup lists. Each entry shows code and name but is
 * matched by the code alone, kept under its own role. The event filter decides what Enter takes
 * while the popup is open.
 */
#include "backoffice/ui/CompletadorPrefijo.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>

#include "backoffice/ConsultaPrefijoCodigos.h"
#include "listas/ui/DelegadoCodigoNombre.h"

namespace {

// The code of an entry: what is matched and what goes into the box.
constexpr int kRolCodigo = Qt::UserRole + 1;

}  // namespace

CompletadorPrefijo::CompletadorPrefijo(std::shared_ptr<ConsultaPrefijoCodigos> consulta, QComboBox* caja)
    : QCompleter(caja), consulta_(std::move(consulta)), modelo_(new QStandardItemModel(this)) {
  setModel(modelo_);
  setCompletionRole(kRolCodigo);
  setCompletionMode(QCompleter::PopupCompletion);
  setCaseSensitivity(Qt::CaseInsensitive);
  // Tells the completer not to rely on a sort order, since the entries stay as the query returned
  // them.
  setModelSorting(QCompleter::UnsortedModel);
  if (!caja || !caja->lineEdit()) return;
  caja->setCompleter(this);
  // textEdited comes from the user's typing only, so setting the box's text from code starts no
  // query.
  connect(caja->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) { Actualizar(t.trimmed()); });
}

CompletadorPrefijo::~CompletadorPrefijo() = default;

QString CompletadorPrefijo::TextoEntrada(const QString& codigo, const QString& nombre) {
  return DelegadoCodigoNombre::TextoEntrada(codigo, nombre);
}

void CompletadorPrefijo::Mostrar(const QStringList& codigos, const QStringList& nombres) {
  modelo_->clear();
  for (qsizetype i = 0; i < codigos.size(); ++i) {
    // The names may be fewer than the codes; an entry past their end gets an empty name.
    auto* e = new QStandardItem(TextoEntrada(codigos[i], i < nombres.size() ? nombres[i] : QString()));
    e->setData(codigos[i], kRolCodigo);
    e->setEditable(false);
    modelo_->appendRow(e);
  }
}

void CompletadorPrefijo::Actualizar(const QString& prefijo) {
  if (!consulta_ || prefijo.isEmpty()) {
    Mostrar({}, {});
    return;
  }
  // Narrowed in memory: the shorter prefix's answer held every code. Codes
  // compare without case, as the query reads them.
  if (completo_ && !prefijoLeido_.isEmpty() && prefijo.startsWith(prefijoLeido_, Qt::CaseInsensitive)) {
    QStringList v, n;
    for (qsizetype i = 0; i < leidos_.size(); ++i)
      if (leidos_[i].startsWith(prefijo, Qt::CaseInsensitive)) {
        v << leidos_[i];
        n << nombresLeidos_.value(i);
      }
    // The lists read stay whole, so deleting back from "C012" to "C01" needs no query either.
    Mostrar(v, n);
    return;
  }
  QStringList codigos, nombres;
  ++lecturas_;
  if (!consulta_->Pagina(prefijo, codigos, {}, &nombres)) {
    codigos.clear();
    nombres.clear();
  }
  prefijoLeido_ = prefijo;
  leidos_ = codigos;
  nombresLeidos_ = nombres;
  completo_ = codigos.size() < consulta_->TamanoPagina();
  Mostrar(codigos, nombres);
}

QStringList CompletadorPrefijo::Ofrecidos() const {
  QStringList v;
  for (int i = 0; i < modelo_->rowCount(); ++i) v << modelo_->item(i)->data(kRolCodigo).toString();
  return v;
}

QStringList CompletadorPrefijo::Mostrados() const {
  QStringList v;
  for (int i = 0; i < modelo_->rowCount(); ++i) v << modelo_->item(i)->text();
  return v;
}

QModelIndex CompletadorPrefijo::EntradaParaEnter() const {
  QAbstractItemView* lista = popup();
  if (!lista) return {};
  const QModelIndex actual = lista->currentIndex();
  if (actual.isValid()) return actual;
  // The completer's filtered model, not modelo_, holds what the popup offers.
  QAbstractItemModel* ofrecidos = completionModel();
  return ofrecidos && ofrecidos->rowCount() == 1 ? ofrecidos->index(0, 0) : QModelIndex();
}

bool CompletadorPrefijo::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress && o == popup()) {
    const int tecla = static_cast<QKeyEvent*>(e)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      const QModelIndex i = EntradaParaEnter();
      // Highlighting the entry first lets the base filter below complete it as if the user had
      // picked it.
      if (i.isValid() && !popup()->currentIndex().isValid()) popup()->setCurrentIndex(i);
    }
  }
  return QCompleter::eventFilter(o, e);
}
