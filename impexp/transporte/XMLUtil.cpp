/*
 * Turns typed values into text nodes and a finished pugixml tree into bytes; AgregarNodo leaves
 * the spelling of values to TextoDeValor.
 */
#include "transporte/XMLUtil.h"

#include <sstream>

pugi::xml_node XMLUtil::AgregarNodo(pugi::xml_document&, pugi::xml_node& padre, const QString& nombre,
                                    const QVariant& valor) {
  pugi::xml_node nodo = padre.append_child(nombre.toUtf8().constData());
  // pugixml copies the text, so the temporary UTF-8 buffer may go at the end of the statement.
  nodo.append_child(pugi::node_pcdata).set_value(TextoDeValor(valor).toUtf8().constData());
  return nodo;
}

QString XMLUtil::TextoDeValor(const QVariant& valor) {
  if (!valor.isValid() || valor.isNull()) return {};
  // Signed and unsigned types part ways here because a large unsigned value, such as
  // 18446744073709551615, would come out as -1 through toLongLong.
  switch (valor.typeId()) {
    case QMetaType::Bool:
      return valor.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Long:
    case QMetaType::LongLong:
      return QString::number(valor.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
      return QString::number(valor.toULongLong());
    default:
      return valor.toString();
  }
}

QByteArray XMLUtil::Serializar(const pugi::xml_document& documento) {
  std::ostringstream salida;
  documento.save(salida, "", pugi::format_raw, pugi::encoding_utf8);
  const std::string s = salida.str();
  return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}
