#include "fichas/ui/CamposFicha.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "fichas/TextosFichas.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/CamposFormulario.h"

static_assert(CamposFicha::kRolClave == Qt::UserRole);

void CamposFicha::CheckBoxDesdeCampo(const clsRecordset& rs, const QString& Campo, QWidget* chk,
                                     const clsSQLSyntaxEngine& s) {
  const bool marcado = !rs.EsNulo(Campo) && rs.Valor(Campo).toLongLong() == s.BoolOLEDBRs(true);
  CamposFormulario::Set_CheckBox(chk, marcado);
}

QString CamposFicha::CheckBoxSQL(QWidget* chk, const clsSQLSyntaxEngine& s) {
  return CamposFormulario::Dev_CheckBox(chk) ? s.sTrue() : s.sFalse();
}

QString CamposFicha::ClaveElementoSeleccionado(QAbstractItemView* lista, bool Avisar) {
  QItemSelectionModel* sel = lista ? lista->selectionModel() : nullptr;
  const QModelIndexList elegidos = sel ? sel->selectedIndexes() : QModelIndexList();
  if (elegidos.isEmpty()) {
    if (Avisar)
      ServicioMensajes::MsgBox(QStringLiteral("Seleccione primero un elemento de la lista"), vb::Exclamation,
                               TextosFichas::producto());
    return {};
  }
  const QModelIndex i = elegidos.first();
  return i.sibling(i.row(), 0).data(kRolClave).toString().mid(1);
}
