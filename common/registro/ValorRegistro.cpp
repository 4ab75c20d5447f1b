#include "registro/ValorRegistro.h"

#include <QJsonArray>
#include <QStringList>

#include "registro/ERegistryValueTypes.h"

namespace {
enum class Forma { Texto, Textos, Numero, Bytes };

Forma formaDe(qint32 tipo) {
  switch (tipo) {
    case REG_SZ:
    case REG_EXPAND_SZ: return Forma::Texto;
    case REG_MULTI_SZ: return Forma::Textos;
    case REG_DWORD:
    case REG_DWORD_BIG_ENDIAN: return Forma::Numero;
    default: return Forma::Bytes;
  }
}

const char* const kNombres[] = {"REG_NONE",
                                "REG_SZ",
                                "REG_EXPAND_SZ",
                                "REG_BINARY",
                                "REG_DWORD",
                                "REG_DWORD_BIG_ENDIAN",
                                "REG_LINK",
                                "REG_MULTI_SZ",
                                "REG_RESOURCE_LIST",
                                "REG_FULL_RESOURCE_DESCRIPTOR",
                                "REG_RESOURCE_REQUIREMENTS_LIST"};
constexpr int kNumNombres = sizeof(kNombres) / sizeof(kNombres[0]);
}  // namespace

ValorRegistro ValorRegistro::texto(const QString& t, qint32 tipo) { return {tipo, t}; }
ValorRegistro ValorRegistro::textos(const QStringList& items) { return {REG_MULTI_SZ, items}; }
ValorRegistro ValorRegistro::numero(qint32 n, qint32 tipo) { return {tipo, n}; }
ValorRegistro ValorRegistro::bytes(const QByteArray& b, qint32 tipo) { return {tipo, b}; }

QJsonValue ValorRegistro::datoJson() const {
  switch (formaDe(tipo)) {
    case Forma::Texto: return dato.toString();
    case Forma::Textos: return QJsonArray::fromStringList(dato.toStringList());
    case Forma::Numero: return dato.toInt();
    case Forma::Bytes: return QString::fromLatin1(dato.toByteArray().toHex());
  }
  return {};
}

bool ValorRegistro::desdeJson(qint32 t, const QJsonValue& d, ValorRegistro& v) {
  v.tipo = t;
  switch (formaDe(t)) {
    case Forma::Texto:
      if (!d.isString()) return false;
      v.dato = d.toString();
      return true;
    case Forma::Textos: {
      if (!d.isArray()) return false;
      QStringList items;
      for (const QJsonValue& i : d.toArray()) {
        if (!i.isString()) return false;
        items << i.toString();
      }
      v.dato = items;
      return true;
    }
    case Forma::Numero: {
      if (!d.isDouble()) return false;
      const double n = d.toDouble();
      // Kept as the signed 32-bit number it reads as; an unsigned spelling of
      // the same bits is accepted from a hand-edited file.
      if (n != static_cast<double>(static_cast<qint64>(n)) || n < -2147483648.0 || n > 4294967295.0)
        return false;
      v.dato = static_cast<qint32>(static_cast<quint32>(static_cast<qint64>(n)));
      return true;
    }
    case Forma::Bytes: {
      if (!d.isString()) return false;
      const QByteArray hex = d.toString().toLatin1();
      const QByteArray b = QByteArray::fromHex(hex);
      if (b.toHex() != hex.toLower()) return false;
      v.dato = b;
      return true;
    }
  }
  return false;
}

QString ValorRegistro::nombreTipo(qint32 t) {
  if (t >= 0 && t < kNumNombres) return QString::fromLatin1(kNombres[t]);
  return QString::number(t);
}

bool ValorRegistro::tipoDeNombre(const QString& nombre, qint32& t) {
  for (int i = 0; i < kNumNombres; ++i) {
    if (nombre.compare(QLatin1String(kNombres[i]), Qt::CaseInsensitive) == 0) {
      t = i;
      return true;
    }
  }
  if (nombre.compare(QLatin1String("REG_DWORD_LITTLE_ENDIAN"), Qt::CaseInsensitive) == 0) {
    t = REG_DWORD;
    return true;
  }
  bool ok = false;
  t = nombre.toInt(&ok);
  return ok;
}
