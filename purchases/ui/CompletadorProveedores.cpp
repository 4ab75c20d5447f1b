/*
 * Feeds the popup of an editable combo box from a list model that is replaced as the user types.
 * Each edit runs Actualizar, which answers from the last page read or asks the database; either
 * way the result goes through Mostrar into the model, from which the public getters read it back.
 * The last page, its prefix and whether it was whole change together, and only when a page is
 * read.
 */
#include "ui/CompletadorProveedores.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QLineEdit>

#include "backoffice/ui/CompletadorPrefijo.h"

namespace {

// The code of an entry: what is matched and what goes into the box.
constexpr int kRolCodigo = Qt::UserRole + 1;

}  // namespace

class CompletadorProveedores::Modelo : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  // Both lists must have the same length: data() checks the row against the codes alone and then
  // indexes the texts with it.
  void Poner(QStringList codigos, QStringList textos) {
    beginResetModel();
    codigos_ = std::move(codigos);
    textos_ = std::move(textos);
    endResetModel();
  }
  const QStringList& Codigos() const { return codigos_; }
  const QStringList& Textos() const { return textos_; }

  int rowCount(const QModelIndex& padre = {}) const override {
    return padre.isValid() ? 0 : static_cast<int>(codigos_.size());
  }
  QVariant data(const QModelIndex& i, int rol) const override {
    if (!i.isValid() || i.row() >= codigos_.size()) return {};
    if (rol == Qt::DisplayRole) return textos_[i.row()];
    if (rol == kRolCodigo || rol == Qt::EditRole) return codigos_[i.row()];
    return {};
  }

 private:
  QStringList codigos_;
  QStringList textos_;
};

CompletadorProveedores::CompletadorProveedores(clsDB& db, QComboBox* caja)
    : QCompleter(caja),
      consulta_(db, QStringLiteral("Proveedores"), QStringLiteral("idProveedor")),
      modelo_(new Modelo(this)) {
  consulta_.ConNombre(QStringLiteral("Descripcion"));
  setModel(modelo_);
  setCompletionRole(kRolCodigo);
  setCompletionMode(QCompleter::PopupCompletion);
  setCaseSensitivity(Qt::CaseInsensitive);
  setModelSorting(QCompleter::UnsortedModel);
  if (!caja || !caja->lineEdit()) return;
  caja->setCompleter(this);
  // textEdited reports typing but not setText, so a code placed in the box by the program starts
  // no read.
  connect(caja->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) { Actualizar(t.trimmed()); });
}

CompletadorProveedores::~CompletadorProveedores() = default;

void CompletadorProveedores::Mostrar(QStringList codigos, const QStringList& nombres) {
  QStringList textos;
  textos.reserve(codigos.size());
  // value(i) gives an empty name where the names run short, so each code still gets its entry.
  for (qsizetype i = 0; i < codigos.size(); ++i)
    textos << CompletadorPrefijo::TextoEntrada(codigos[i], nombres.value(i));
  modelo_->Poner(std::move(codigos), std::move(textos));
}

void CompletadorProveedores::Actualizar(const QString& prefijo) {
  if (prefijo.isEmpty()) {
    Mostrar({}, {});
    return;
  }
  // Narrowed in memory: the shorter prefix's answer held every code. Codes
  // compare without case, as the query reads them.
  if (completo_ && !prefijoLeido_.isEmpty() && prefijo.startsWith(prefijoLeido_, Qt::CaseInsensitive)) {
    // The page read stays as it was: if "P0" brought P01, P010 and P02, "P01" shows the first two,
    // and going on to "P02" still narrows from "P0". Going back to "P" reads again.
    QStringList v, n;
    for (qsizetype i = 0; i < leidos_.size(); ++i)
      if (leidos_[i].startsWith(prefijo, Qt::CaseInsensitive)) {
        v << leidos_[i];
        n << nombresLeidos_.value(i);
      }
    Mostrar(std::move(v), n);
    return;
  }
  QStringList codigos, nombres;
  ++lecturas_;
  if (!consulta_.Pagina(prefijo, codigos, {}, &nombres)) {
    codigos.clear();
    nombres.clear();
  }
  prefijoLeido_ = prefijo;
  leidos_ = codigos;
  nombresLeidos_ = nombres;
  // A full page may have left codes out, so it counts as incomplete even when it happened to hold
  // the last one.
  completo_ = codigos.size() < consulta_.TamanoPagina();
  Mostrar(std::move(codigos), nombres);
}

QStringList CompletadorProveedores::Ofrecidos() const { return modelo_->Codigos(); }

QStringList CompletadorProveedores::Mostrados() const { return modelo_->Textos(); }

int CompletadorProveedores::Cantidad() const { return modelo_->rowCount(); }
