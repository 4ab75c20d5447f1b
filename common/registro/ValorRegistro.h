#pragma once
#include "ZelVuzazirExport.h"

#include <QJsonValue>
#include <QVariant>

// One stored registry value: its type code and its data, held in the form its
// type reads back as (text for REG_SZ and REG_EXPAND_SZ, the list of items for
// REG_MULTI_SZ, a 32-bit number for the two double-word types, bytes for
// every other type).
struct ZEL_VUZAZIR_EXPORT ValorRegistro {
  qint32 tipo = 0;
  QVariant dato;

  static ValorRegistro texto(const QString& t, qint32 tipo = 1);
  static ValorRegistro textos(const QStringList& items);
  static ValorRegistro numero(qint32 n, qint32 tipo = 4);
  static ValorRegistro bytes(const QByteArray& b, qint32 tipo = 3);

  // The data as the file keeps it: a string, an array of strings, a number,
  // or the bytes in hexadecimal.
  QJsonValue datoJson() const;
  // Rebuilds the data of a value of type `tipo`; false when the stored form
  // does not fit the type.
  static bool desdeJson(qint32 tipo, const QJsonValue& dato, ValorRegistro& v);

  // "REG_SZ"... for the types with a name, else the number as text.
  static QString nombreTipo(qint32 tipo);
  static bool tipoDeNombre(const QString& nombre, qint32& tipo);

  bool operator==(const ValorRegistro& o) const { return tipo == o.tipo && dato == o.dato; }
};
