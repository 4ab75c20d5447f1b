#include "seriales/SerialesChequeo.h"

#include <QSqlError>

#include "clsDB.h"
#include "clsRecordset.h"
#include "seriales/DocumentoSerial.h"
#include "seriales/clsRenglonSeriales.h"

SerialesChequeo::SerialesChequeo() = default;

SerialesChequeo::~SerialesChequeo() = default;

clsRenglonSeriales& SerialesChequeo::Coleccion() {
  // Made on first use: the set installed only to make others (Nuevo) never
  // opens an entry window.
  if (!coleccion_) {
    coleccion_ = std::make_unique<clsRenglonSeriales>();
    coleccion_->OrigenFormulario(DocumentoSerial::kChequeo);
  }
  return *coleccion_;
}

std::shared_ptr<ISerialesChequeo> SerialesChequeo::Nuevo() const { return std::make_shared<SerialesChequeo>(); }

void SerialesChequeo::Limpiar() {
  if (coleccion_) coleccion_->Limpiar();
}

void SerialesChequeo::AgregarRenglon(const QString& idItem, qint32 renglon, const QString& descripcion,
                                     qint32 esperados, const QString& idDeposito, const QString& /*lote*/) {
  // A check line is replaced whole: its earlier entry goes first.
  Coleccion().QuitarRenglon(renglon);
  Coleccion().AgregarRenglon(idItem, renglon, descripcion, esperados, idDeposito, {}, false);
}

bool SerialesChequeo::MostrarFormSeriales() { return Coleccion().MostrarFormSeriales(true); }

bool SerialesChequeo::ModoEdicion() const { return coleccion_ && coleccion_->ModoEdicion(); }

bool SerialesChequeo::TotalSerialesIngresados(qint32 renglon, qint32& esperados, qint32& ingresados) const {
  return coleccion_ && coleccion_->TotalSerialesIngresados(renglon, esperados, ingresados);
}

bool SerialesChequeo::AgregarRenglonSeriales(clsDB& db, qint64 idMovimiento, qint32 renglon, QString& motivo) {
  Coleccion().EstablecerDBSQL(&db, nullptr);
  // The rows carry the inventory of the check's own ledger row.
  QString inventario;
  clsRecordset rs;
  if (db.AbrirRsParam(rs, QStringLiteral("SELECT Inv FROM MovimientoInventario_A WHERE idMovimientoInventario = ?"),
                      {idMovimiento}, {.avisarError = false}) &&
      !rs.Eof())
    inventario = rs.Texto(QStringLiteral("Inv"));
  if (Coleccion().AgregarRenglonSeriales(static_cast<qint32>(idMovimiento), renglon, true, 0, {}, inventario))
    return true;
  motivo = Coleccion().Motivo().isEmpty() ? QStringLiteral("No se pudieron guardar los seriales.")
                                          : Coleccion().Motivo();
  const QString error = db.UltimoError().text().trimmed();
  if (!error.isEmpty() && !motivo.contains(error)) motivo += QStringLiteral(": ") + error;
  return false;
}

void SerialesChequeo::AdoptarGuardado() {
  if (coleccion_) coleccion_->AdoptarGuardado();
}

void SerialesChequeo::DescartarGuardado() {
  if (coleccion_) coleccion_->DescartarGuardado();
}
