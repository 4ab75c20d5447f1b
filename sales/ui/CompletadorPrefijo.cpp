/*
 * Offers codes for the typed prefix from a model that is refilled on each edit, by a page read or
 * by filtering the last answer. The prefix read, its codes and whether they were complete are kept
 * together, and they decide which of the two happens.
 */
#include "ui/CompletadorPrefijo.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringListModel>

#include "backoffice/ConsultaPrefijoCodigos.h"

CompletadorPrefijo::CompletadorPrefijo(std::shared_ptr<ConsultaPrefijoCodigos> consulta, QComboBox* caja)
    : QCompleter(caja), consulta_(std::move(consulta)), modelo_(new QStringListModel(this)) {
  setModel(modelo_);
  setCompletionMode(QCompleter::PopupCompletion);
  setCaseSensitivity(Qt::CaseInsensitive);
  setModelSorting(QCompleter::UnsortedModel);
  if (caja && caja->lineEdit())
    connect(caja->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) { Actualizar(t.trimmed()); });
}

CompletadorPrefijo::~CompletadorPrefijo() = default;

void CompletadorPrefijo::Actualizar(const QString& prefijo) {
  if (!consulta_ || prefijo.isEmpty()) {
    modelo_->setStringList({});
    return;
  }
  // Narrowed in memory: the shorter prefix's answer held every code.
  if (completo_ && !prefijoLeido_.isEmpty() && prefijo.startsWith(prefijoLeido_)) {
    // leidos_ stays as read: after a whole answer for "A", both "AB" and then "AC" are filtered
    // from it.
    QStringList v;
    for (const QString& c : leidos_)
      if (c.startsWith(prefijo)) v << c;
    modelo_->setStringList(v);
    return;
  }
  QStringList codigos;
  ++lecturas_;
  if (!consulta_->Pagina(prefijo, codigos)) codigos.clear();
  prefijoLeido_ = prefijo;
  leidos_ = codigos;
  // With a page size of 50, 50 codes may have been cut short, so a longer text reads again; 49 are
  // the whole answer.
  completo_ = codigos.size() < consulta_->TamanoPagina();
  modelo_->setStringList(codigos);
}

QStringList CompletadorPrefijo::Ofrecidos() const { return modelo_->stringList(); }
