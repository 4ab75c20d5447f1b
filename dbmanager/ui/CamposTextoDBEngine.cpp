#include "ui/CamposTextoDBEngine.h"

#include <QLineEdit>

#include "clsRecordset.h"
#include "formato/FormatoValores.h"

void CamposTextoDBEngine::EnlazarCampo_TextBox(QLineEdit* T, const clsRecordset& rs, const QString& F,
                                               bool EnBlanco) {
  if (!T) return;
  switch (rs.Tipo(F)) {
    case clsRecordset::adVarChar: case clsRecordset::adLongVarChar: case clsRecordset::adVarWChar:
    case clsRecordset::adLongVarWChar: case clsRecordset::adChar: {
      // Long fields whose size the engine does not tell keep the box's own limit.
      const int tamano = rs.DefinedSize(F);
      if (tamano > 0) T->setMaxLength(tamano);
      break;
    }
    default:
      break;
  }
  T->setText(EnBlanco ? QString() : rs.Texto(F));
}

void CamposTextoDBEngine::EnlazarCampo_TextBox_Numero(QLineEdit* T, const clsRecordset& rs, const QString& F,
                                                      bool EnBlanco, qint32 ValorSiEsNulo) {
  if (!T) return;
  const QString mascara = T->property("DataField").toString();
  QVariant valor;
  if (EnBlanco)
    valor = qint64{0};
  else if (rs.EsNulo(F))
    valor = qint64{ValorSiEsNulo};
  else
    valor = rs.Valor(F);
  // DECIMAL columns arrive as their invariant text, which the formatter
  // would read in the user's locale.
  const int tipo = valor.metaType().id();
  if (tipo == QMetaType::QString || tipo == QMetaType::QByteArray) {
    T->setText(FormatoValores::formatear(rs.MontoCampo(F), mascara));
    return;
  }
  T->setText(FormatoValores::formatear(valor, mascara));
}
