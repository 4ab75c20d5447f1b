#include "stock/CodigoBarraCapa.h"

#include "fichas/DigitoControl.h"
#include "nucleo/CRC32.h"
#include "texto/Win1252.h"

namespace {
QString campo(const QString& codigo, int ancho) { return (QString(ancho, u' ') + codigo).right(ancho); }
}  // namespace

QString CodigoBarraCapa::Clave(const QString& idItem, const QString& idUnidad, const QString& capa) {
  return campo(idItem, kAnchoItem) + campo(idUnidad, kAnchoUnidad) + campo(capa, kAnchoCapa);
}

QString CodigoBarraCapa::Calcular(const QString& idItem, const QString& idUnidad, const QString& capa) {
  // A character the code page cannot hold is hashed as '?', as the labels
  // printed by earlier installations were: a code never lacks its barcode.
  static const CRC32 crc;
  const quint32 c =
      static_cast<quint32>(crc.GetByteArrayCrc32(Win1252::aBytes(Clave(idItem, idUnidad, capa))));
  return DigitoControl::CalcularCaracterControl(QStringLiteral("C") + QString::number(c, 16).toUpper(), 16);
}
