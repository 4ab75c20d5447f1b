/*
 * Copies a field to a file and a file to a field, piece by piece, with a progress call after each.
 * Both forms of Descargar end in the one that takes bytes; Cargar gathers the whole content in
 * memory and sets the field as its last step.
 */
#include "sincronizacion/CopiaBLOB.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include "clsRecordset.h"

namespace {

// 65,536 of 200,000 bytes give 32, rounded down. An empty total counts as finished, which also
// avoids dividing by zero.
int porcentaje(qint64 hecho, qint64 total) {
  if (total <= 0) return 100;
  return static_cast<int>(qMin<qint64>(100, hecho * 100 / total));
}

bool fallar(QString* error, const QString& motivo) {
  if (error) *error = motivo;
  return false;
}

}  // namespace

bool CopiaBLOB::Descargar(clsRecordset& rs, const QString& campo, const QString& archivo, const Avance& avance,
                          QString* error) {
  if (!rs.ExisteCampo(campo)) return fallar(error, QStringLiteral("No existe el campo ") + campo);
  return Descargar(rs.Bytes(campo), archivo, avance, error);
}

bool CopiaBLOB::Descargar(const QByteArray& datos, const QString& archivo, const Avance& avance, QString* error) {
  // Written beside and put in place at the end: a failed copy leaves no
  // half file where the whole one was.
  QSaveFile f(archivo);
  if (!f.open(QIODevice::WriteOnly)) return fallar(error, f.errorString());
  const qint64 total = datos.size();
  // 150,000 bytes go out as 65,536, 65,536 and 18,928.
  for (qint64 hecho = 0; hecho < total;) {
    const qint64 n = qMin(kPieza, total - hecho);
    if (f.write(datos.constData() + hecho, n) != n) {
      f.cancelWriting();
      return fallar(error, f.errorString());
    }
    hecho += n;
    if (avance) avance(porcentaje(hecho, total));
  }
  // The loop does not run for an empty field, so its end is told here; an empty file is still put
  // in place.
  if (total == 0 && avance) avance(100);
  if (!f.commit()) return fallar(error, f.errorString());
  return true;
}

bool CopiaBLOB::Cargar(clsRecordset& rs, const QString& campo, const QString& archivo, const Avance& avance,
                       QString* error) {
  if (!rs.ExisteCampo(campo)) return fallar(error, QStringLiteral("No existe el campo ") + campo);
  const int tipo = rs.Tipo(campo);
  const bool texto = tipo == clsRecordset::adLongVarChar || tipo == clsRecordset::adLongVarWChar;
  if (!texto && tipo != clsRecordset::adLongVarBinary)
    return fallar(error, QStringLiteral("El campo ") + campo + QStringLiteral(" no es un campo largo"));
  QFile f(archivo);
  if (!f.open(QIODevice::ReadOnly)) return fallar(error, f.errorString());
  const qint64 total = f.size();
  QByteArray binario;
  QString cadena;
  // A character split between two pieces is put together by the decoder.
  QStringDecoder utf8(QStringDecoder::Utf8);
  // The size in bytes is enough for text too, as UTF-8 never decodes to more UTF-16 units than it
  // has bytes.
  if (texto) cadena.reserve(static_cast<qsizetype>(total));
  else binario.reserve(static_cast<qsizetype>(total));
  qint64 hecho = 0;
  while (!f.atEnd()) {
    const QByteArray pieza = f.read(kPieza);
    // An empty piece before the end is a read error; going on would repeat the loop without
    // advancing.
    if (pieza.isEmpty()) return fallar(error, f.errorString());
    if (texto) cadena += utf8.decode(pieza);
    else binario += pieza;
    hecho += pieza.size();
    if (avance) avance(porcentaje(hecho, total));
  }
  if (hecho != total) return fallar(error, QStringLiteral("El archivo cambió mientras se leía: ") + archivo);
  if (total == 0 && avance) avance(100);
  // Sets the value in the recordset's current row; saving that row is left to the caller.
  rs.EstablecerValor(campo, texto ? QVariant(cadena) : QVariant(binario));
  return true;
}
