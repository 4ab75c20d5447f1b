/*
 * Refills its own model from the database as the user types, in place of filtering a fixed list.
 */
#include "CompletadorRangoItems.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringListModel>

#include "clsDB.h"
#include "clsRecordset.h"
#include "dialogs/ListasFiltroItems.h"

// The box owns the completer and the completer owns the model; db is kept by reference and must
// outlive them.
CompletadorRangoItems::CompletadorRangoItems(clsDB& db, const QString& rango, QComboBox* caja)
    : QCompleter(caja), db_(db), rango_(rango), modelo_(new QStringListModel(this)) {
  setModel(modelo_);
  setCaseSensitivity(Qt::CaseInsensitive);
  // The list is already the codes that begin with the text.
  setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  caja->setCompleter(this);
  // A box that is not editable has no line edit. textEdited is not emitted by setText, so filling
  // the box from code reads nothing.
  if (QLineEdit* edicion = caja->lineEdit())
    connect(edicion, &QLineEdit::textEdited, this, &CompletadorRangoItems::Actualizar);
}

void CompletadorRangoItems::Actualizar(const QString& prefijo) {
  QStringList codigos;
  // A blank prefix runs no query and empties the list.
  if (!prefijo.trimmed().isEmpty()) {
    clsRecordset rs;
    ++lecturas_;
    // A failing read offers nothing rather than a message per key.
    if (db_.AbrirRs(rs, ListasFiltroItems::ConsultaPrefijo(db_.Sintaxis(), rango_, prefijo, kCodigosOfrecidos),
                    {.avisarError = false}))
      for (; !rs.Eof(); rs.MoveNext()) codigos << rs.Texto(QStringLiteral("idItem"));
  }
  modelo_->setStringList(codigos);
  // Puts modelo_ back if another model was set since; otherwise the popup would show other
  // entries.
  if (model() != modelo_) setModel(modelo_);
  setCompletionPrefix(prefijo);
  if (!codigos.isEmpty() && widget() && widget()->isVisible()) complete();
}

QStringList CompletadorRangoItems::Ofrecidos() const { return modelo_->stringList(); }
