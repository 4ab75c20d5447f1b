#include "taxes/AlmacenImpuestos.h"

#include <QSqlQuery>
#include <QVariant>

#include <vector>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "taxes/clsImpuesto.h"

namespace {

TasaImpuesto tasaDe(const QVariant& v) { return TasaImpuesto::desdeVariant(v).value_or(TasaImpuesto()); }

QVariant textoONulo(const QString& t) { return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t); }

}  // namespace

bool AlmacenImpuestos::CargarTabla(clsDB& db, clsImpuesto& motor) {
  std::vector<FilaImpuesto> filas;
  const bool leido =
      db.SentenciaReutilizable(
            QStringLiteral("SELECT idImpuesto, Siglas, Alicuota, Visible, Clase, IndiceClase, Activo, "
                           "DesglosarAdicional, DenominacionDesgloseAdicional FROM Impuestos "
                           "ORDER BY Activo DESC, Clase, Visible DESC"))
          .Recorrer({}, [&](const QSqlQuery& r) {
            FilaImpuesto f;
            f.idImpuesto = clsRecordset::TextoDe(r.value(0));
            f.siglas = clsRecordset::TextoDe(r.value(1));
            f.alicuota = tasaDe(r.value(2));
            f.visible = clsRecordset::LogicoDe(r.value(3));
            f.clase = clsRecordset::TextoDe(r.value(4));
            f.indiceClase = clsRecordset::EnteroDe(r.value(5));
            f.activo = clsRecordset::LogicoDe(r.value(6));
            f.desglosarAdicional = tasaDe(r.value(7));
            f.denominacionDesgloseAdicional = clsRecordset::TextoDe(r.value(8));
            filas.push_back(std::move(f));
          });
  if (!leido) return false;
  return motor.Inicializar(filas);
}

bool AlmacenImpuestos::GuardarRenglon(clsDB& db, const clsImpuesto& motor, qint32 renglon, qint32 idMovimiento) {
  // Silent: a failure is shown by the caller once its transaction is rolled back.
  clsSentenciaPreparada& ins = db.SentenciaReutilizableSilenciosa(
      QStringLiteral("INSERT INTO MovimientoInventario_Impuestos_A (idMovimientoInventario, idImpuesto, Exento, "
                     "BaseImponible, Impuesto, Alicuota, DesglosarAdicional, DenominacionDesgloseAdicional) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
  std::vector<qint32> posiciones;
  const auto detalles = motor.DetallesRenglon(renglon, &posiciones);
  for (size_t k = 0; k < detalles.size(); ++k) {
    const ImpuestoDocumento* i = motor.Posicion(posiciones[k]);
    const DetalleImpuesto* d = detalles[k];
    if (!ins.Ejecutar({idMovimiento, i->fila.idImpuesto, d->exentoLinea.toStringFijo(), d->baseLinea.toStringFijo(),
                       d->impuestoLinea.toStringFijo(), i->fila.alicuota.toString(),
                       i->fila.desglosarAdicional.toString(), textoONulo(i->fila.denominacionDesgloseAdicional)}))
      return false;
  }
  return true;
}

bool AlmacenImpuestos::CargarRenglon(clsDB& db, clsImpuesto& motor, qint32 renglon, qint32 idMovimiento,
                                     const Monto& cantidad) {
  struct Fila {
    QString id;
    Monto exento, base, impuesto;
  };
  std::vector<Fila> filas;
  const bool leido =
      db.SentenciaReutilizable(QStringLiteral("SELECT idImpuesto, Exento, BaseImponible, Impuesto FROM "
                                              "MovimientoInventario_Impuestos_A WHERE idMovimientoInventario = ? "
                                              "ORDER BY idMovimientoInventario_Impuesto"))
          .Recorrer({idMovimiento}, [&](const QSqlQuery& r) {
            filas.push_back({clsRecordset::TextoDe(r.value(0)), clsRecordset::MontoDe(r.value(1)),
                             clsRecordset::MontoDe(r.value(2)), clsRecordset::MontoDe(r.value(3))});
          });
  if (!leido) return false;
  // The line is replaced as a whole: a second load does not add it twice.
  motor.EliminarDetalle_Renglon(renglon);
  for (const Fila& f : filas)
    if (!motor.CargarDetalleGuardado(renglon, f.id, cantidad, f.base, f.exento, f.impuesto)) return false;
  return true;
}
