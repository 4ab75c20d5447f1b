#include "seriales/SerialesChequeo.h"

#include <QSqlError>

#include "clsDB.h"
#include "seriales/DocumentoSerial.h"
#include "seriales/clsRenglonSeriales.h"

SerialesChequeo::SerialesChequeo() : coleccion_(std::make_unique<clsRenglonSeriales>()) {
  coleccion_->OrigenFormulario(DocumentoSerial::kChequeo);
}

SerialesChequeo::~SerialesChequeo() = default;

std::shared_ptr<ISerialesChequeo> SerialesChequeo::Nuevo() const { return std::make_shared<SerialesChequeo>(); }

void SerialesChequeo::Limpiar() { coleccion_->Limpiar(); }

void SerialesChequeo::AgregarRenglon(const QString& idItem, qint32 renglon, const QString& descripcion,
                                     qint32 esperados, const QString& idDeposito, const QString& /*lote*/) {
  // A check line is replaced whole: its earlier entry goes first.
  coleccion_->QuitarRenglon(renglon);
  coleccion_->AgregarRenglon(idItem, renglon, descripcion, esperados, idDeposito, {}, false);
}

bool SerialesChequeo::MostrarFormSeriales() { return coleccion_->MostrarFormSeriales(true); }

bool SerialesChequeo::ModoEdicion() const { return coleccion_->ModoEdicion(); }

bool SerialesChequeo::TotalSerialesIngresados(qint32 renglon, qint32& esperados, qint32& ingresados) const {
  return coleccion_->TotalSerialesIngresados(renglon, esperados, ingresados);
}

bool SerialesChequeo::AgregarRenglonSeriales(clsDB& db, qint64 idMovimiento, qint32 renglon, QString& motivo) {
  coleccion_->EstablecerDBSQL(&db, nullptr);
  if (coleccion_->AgregarRenglonSeriales(static_cast<qint32>(idMovimiento), renglon, true, 0, {}, {})) return true;
  motivo = coleccion_->Motivo().isEmpty() ? QStringLiteral("No se pudieron guardar los seriales.")
                                          : coleccion_->Motivo();
  const QString error = db.UltimoError().text().trimmed();
  if (!error.isEmpty() && !motivo.contains(error)) motivo += QStringLiteral(": ") + error;
  return false;
}

void SerialesChequeo::AdoptarGuardado() { coleccion_->AdoptarGuardado(); }

void SerialesChequeo::DescartarGuardado() { coleccion_->DescartarGuardado(); }
