#pragma once
#include <QString>

// The barcode a lot label carries and scanning finds the item, unit and lot
// by: "C", the CRC-32 of the three codes set in fixed fields, in upper-case
// hexadecimal without leading zeros, and a base-16 check character. Labels
// already printed carry it, so the value never changes for the same codes.
class CodigoBarraCapa {
 public:
  // Width of the fields of item, unit and lot in the hashed key; a longer
  // code keeps only its last characters.
  static constexpr int kAnchoItem = 20;
  static constexpr int kAnchoUnidad = 12;
  static constexpr int kAnchoCapa = 12;

  // The 44 characters hashed: each code right-aligned in its field.
  static QString Clave(const QString& idItem, const QString& idUnidad, const QString& capa);
  static QString Calcular(const QString& idItem, const QString& idUnidad, const QString& capa);
};
