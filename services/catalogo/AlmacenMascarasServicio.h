#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "catalogo/CampoMascaraServicio.h"

class clsDB;

// The descriptor masks, read only: each mask's caption and its fields in
// field-number order (the form's layout and its result text follow the
// same order, so the values of a serial land in the fields they came from).
class AlmacenMascarasServicio {
 public:
  explicit AlmacenMascarasServicio(clsDB& db) : db_(db) {}

  // The mask's caption and fields; false when the query could not run. A
  // mask without fields (or unknown) gives true and no fields.
  bool Campos(const QString& idMascara, QString& descripcion, QList<CampoMascaraServicio>& campos);
  bool Existe(const QString& idMascara);
  // Brand codes for the brand fields, in code order.
  QStringList Marcas();
  // The stored details V01 to V05 of a serial (empty texts for nulls);
  // empty when the serial has no row.
  QStringList ValoresSerial(const QString& serial);

 private:
  clsDB& db_;
};
