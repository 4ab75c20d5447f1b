#include "fichas/ui/Autocompletado.h"

#include <QLineEdit>

#include "clsDB.h"
#include "clsRecordset.h"
#include "fichas/ConsultasFicha.h"
#include "nucleo/Core.h"
#include "ui/CamposFormulario.h"

namespace {
void nada(EstadoAutocompletar& e) {
  e.Encontrado = false;
  CamposFormulario::pitar();
}
}  // namespace

void Autocompletado::AutocompletarKeyDown(QWidget* caja, const QString& Tabla, const QString& Campo,
                                          EstadoAutocompletar& e, clsDB* db) {
  QLineEdit* ed = CamposFormulario::editorDe(caja);
  clsDB* d = db ? db : Core::BaseDatosAplicacion();
  if (!ed || !d || ed->text().isEmpty()) return nada(e);
  const QString texto = ed->text();
  const QString prefijo = ed->hasSelectedText() ? texto.left(ed->selectionStart()) : texto;
  if (prefijo.isEmpty()) return nada(e);

  clsRecordset rs;
  qint32 filas = 0;
  if (!d->AbrirRs(rs, ConsultasFicha::Autocompletar(d->Sintaxis(), Tabla, Campo, prefijo), {.numeroRegistros = &filas}))
    return nada(e);
  if (filas < 0) filas = rs.RecordCount();
  if (e.Indice > filas) e.Indice = filas;
  e.Total = filas;
  if (filas < 1) return nada(e);
  if (e.Indice == 0) e.Indice = 1;
  rs.MoveFirst();
  rs.Move(e.Indice - 1);
  if (rs.Eof()) return nada(e);

  const QString completo = rs.Texto(QStringLiteral("CampoBusqueda"));
  rs.Close();
  ed->setText(completo);
  e.Encontrado = true;
  e.LargoPrefijo = static_cast<qint32>(texto.size());
  e.LargoCompletado = qMax(0, static_cast<qint32>(completo.size()) - e.LargoPrefijo);
  ed->setSelection(e.LargoPrefijo, e.LargoCompletado);
}

void Autocompletado::AutocompletarKeyPress(QWidget* caja, int& KeyAscii) {
  QLineEdit* ed = CamposFormulario::editorDe(caja);
  if (!ed || !ed->hasSelectedText() || KeyAscii <= 0) return;
  const QString tecla = QString(QChar(KeyAscii));
  if (tecla.compare(ed->selectedText().left(1), Qt::CaseInsensitive) != 0) return;
  const int inicio = ed->selectionStart() + 1;
  ed->setSelection(inicio, static_cast<int>(ed->text().size()) - inicio);
  KeyAscii = 0;
}
