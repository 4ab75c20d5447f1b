/*
 * Walks a clsRecordset for an export, treating a missing or closed one as having no records, and
 * turns date columns delivered as text into QDateTime values.
 */
#include "FilasRecordset.h"

#include "clsRecordset.h"

void FilasRecordset::MoveFirst() {
  if (rs_ && rs_->EstaAbierto() && rs_->RecordCount() > 0) rs_->MoveFirst();
}
void FilasRecordset::MoveNext() {
  if (rs_ && !rs_->Eof()) rs_->MoveNext();
}
bool FilasRecordset::Eof() const { return !rs_ || !rs_->EstaAbierto() || rs_->Eof(); }
bool FilasRecordset::Leer(const QString& campo, QVariant& valor) const {
  if (!rs_) return false;
  const int i = rs_->IndiceCampo(campo);
  if (i < 0) return false;
  valor = rs_->Valor(i);
  // Drops the null's type; true still says that the field exists.
  if (valor.isNull()) {
    valor = QVariant();
    return true;
  }
  if (valor.metaType().id() == QMetaType::QString) {
    const int tipo = rs_->Tipo(campo);
    if (tipo == clsRecordset::adDate || tipo == clsRecordset::adDBTimeStamp) {
      const QDateTime f = clsRecordset::FechaHoraDe(valor);
      // Text that cannot be read as a date stays as it came.
      if (f.isValid()) valor = f;
    }
  }
  return true;
}
