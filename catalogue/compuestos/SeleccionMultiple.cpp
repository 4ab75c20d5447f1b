/*
 * Loads the items of an option group with zero counts, lets a count be set per row, and derives
 * the state, the missing amount and the texts from the sum of those counts. No total is kept, so a
 * changed row shows in the next query.
 */
#include "compuestos/SeleccionMultiple.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "compuestos/AlmacenOpcionesCompuesto.h"

#include <algorithm>

bool SeleccionMultiple::Cargar(clsDB& db, const QString& grupo, qint32 requerido) {
  grupo_ = grupo;
  requerido_ = requerido;
  renglones_.clear();
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT idItem, TextoBoton FROM ItemCompuestoDetalleOpciones WHERE idOpcion = ?"),
                       {db.Sintaxis().ValorStrg(AlmacenOpcionesCompuesto::NombreGrupo(grupo), false)},
                       {.soloAvance = true}))
    return false;
  for (; !rs.Eof(); rs.MoveNext())
    renglones_ << Renglon{rs.Texto(QStringLiteral("TextoBoton")), rs.Texto(QStringLiteral("idItem")), 0};
  return !renglones_.isEmpty();
}

void SeleccionMultiple::Establecer(const QString& grupo, qint32 requerido, const QList<Renglon>& renglones) {
  grupo_ = grupo;
  requerido_ = requerido;
  renglones_ = renglones;
}

qint32 SeleccionMultiple::Total() const {
  qint64 t = 0;
  for (const Renglon& r : renglones_) t += r.Cantidad;
  // Summed in 64 bits and then clamped, so large counts cannot wrap around and a negative sum
  // reads as 0.
  return static_cast<qint32>(std::clamp<qint64>(t, 0, std::numeric_limits<qint32>::max()));
}

SeleccionMultiple::Estado SeleccionMultiple::EstadoSeleccion() const {
  const qint32 t = Total();
  // With 3 required, counts 2 and 0 give Faltan, 2 and 1 give Listo, 2 and 2 give Excede.
  if (t == requerido_) return Estado::Listo;
  return t > requerido_ ? Estado::Excede : Estado::Faltan;
}

QString SeleccionMultiple::TextoEstado() const {
  if (Completa()) return QStringLiteral("Listo para continuar!!!");
  return QStringLiteral("Seleccionado %1 de %2").arg(Total()).arg(requerido_);
}

qint32 SeleccionMultiple::Faltante() const {
  const qint64 f = static_cast<qint64>(requerido_) - Total();
  return f < 1 ? 0 : static_cast<qint32>(f);
}

QString SeleccionMultiple::TextoIncompleta() const {
  return QStringLiteral("Favor seleccione los %1 elementos necesarios de ").arg(requerido_) + grupo_;
}

void SeleccionMultiple::poner(qint32 n, qint32 cantidad) {
  // Rows are numbered from 1 and the list from 0; a number outside the range is ignored.
  if (n < 1 || n > NumeroRenglones()) return;
  renglones_[n - 1].Cantidad = cantidad;
}
