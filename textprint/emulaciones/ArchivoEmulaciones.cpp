#include "emulaciones/ArchivoEmulaciones.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <array>

#include "emulaciones/clsJqdDefinicionImpresora.h"

namespace {

QString nombreValor(int funcion) { return QStringLiteral("valor") + QString::number(funcion); }

// A name as XML can hold it: characters XML does not allow (control
// characters pasted into the name box) would leave a file that no reader
// takes, and with it every other emulation the user saved.
QString textoXml(const QString& texto) {
  QString limpio;
  limpio.reserve(texto.size());
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const QChar c = texto[i];
    if (c.isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) {
      limpio += c;
      limpio += texto[++i];
      continue;
    }
    const char16_t u = c.unicode();
    const bool permitido = u == 0x09 || u == 0x0A || (u >= 0x20 && u < 0xD800) || (u >= 0xE000 && u < 0xFFFE);
    if (permitido) limpio += c;
  }
  return limpio;
}

// Reads the document element by element; the first fault stops it with
// its reason.
class Lector {
 public:
  explicit Lector(const QByteArray& documento) : xml_(documento) {}

  bool leer(TablaEmulaciones& tabla, QString& motivo) {
    if (!leerRaiz(tabla)) {
      motivo = motivo_.isEmpty() ? QStringLiteral("documento dañado (%1, línea %2)")
                                       .arg(xml_.errorString())
                                       .arg(xml_.lineNumber())
                                 : motivo_;
      return false;
    }
    return true;
  }

 private:
  bool fallar(const QString& motivo) {
    if (motivo_.isEmpty()) motivo_ = motivo;
    return false;
  }

  // The next start element, passing over blanks; false at an end element,
  // at the end of the document or at any other content.
  bool siguienteElemento() {
    while (!xml_.atEnd()) {
      switch (xml_.readNext()) {
        case QXmlStreamReader::StartElement: return true;
        case QXmlStreamReader::EndElement: return false;
        case QXmlStreamReader::Characters:
          if (!xml_.isWhitespace()) return fallar(QStringLiteral("texto fuera de lugar"));
          break;
        case QXmlStreamReader::StartDocument:
        case QXmlStreamReader::Comment:
          break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
          return fallar(QStringLiteral("declaraciones no admitidas"));
        default:
          break;
      }
    }
    return false;
  }

  bool esperar(const QString& nombre) {
    if (!siguienteElemento()) return fallar(QStringLiteral("falta el elemento \"%1\"").arg(nombre));
    if (xml_.name() != nombre)
      return fallar(QStringLiteral("se esperaba \"%1\" y hay \"%2\"").arg(nombre, xml_.name().toString()));
    if (!xml_.attributes().isEmpty() && nombre != QLatin1String("Emulaciones"))
      return fallar(QStringLiteral("atributos no esperados en \"%1\"").arg(nombre));
    return true;
  }

  // An element that holds only text; the reader ends on its end tag.
  bool texto(const QString& nombre, QString& valor) {
    if (!esperar(nombre)) return false;
    valor = xml_.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    if (xml_.hasError()) return fallar(QStringLiteral("contenido no esperado en \"%1\"").arg(nombre));
    return true;
  }

  // After the last child: the parent's end tag must follow.
  bool cierre(const QString& nombre) {
    if (siguienteElemento())
      return fallar(QStringLiteral("elemento de más \"%1\" en \"%2\"").arg(xml_.name().toString(), nombre));
    if (xml_.hasError() || !motivo_.isEmpty()) return false;
    return xml_.isEndElement();
  }

  bool secuencia(const QString& nombre, QByteArray& bytes) {
    QString s;
    if (!texto(nombre, s)) return false;
    if (!clsJqdDefinicionImpresora::SecuenciaValida(s))
      return fallar(QStringLiteral("secuencia no válida \"%1\"").arg(s.left(40)));
    bytes = clsJqdDefinicionImpresora::EncodeSecuencia(s);
    return true;
  }

  bool leerRaiz(TablaEmulaciones& tabla) {
    if (!esperar(QStringLiteral("Emulaciones"))) return false;
    const auto atributos = xml_.attributes();
    if (atributos.value(QLatin1String("version")) != QLatin1String(ArchivoEmulaciones::kVersion))
      return fallar(QStringLiteral("versión %1 distinta de %2")
                        .arg(atributos.value(QLatin1String("version")).toString().left(20),
                             QLatin1String(ArchivoEmulaciones::kVersion)));
    if (atributos.value(QLatin1String("cantidad")) != QString::number(TablaEmulaciones::kEmulaciones) ||
        atributos.size() != 2)
      return fallar(QStringLiteral("atributos de la raíz no esperados"));

    TablaEmulaciones leida = tabla;
    std::array<bool, TablaEmulaciones::kEmulaciones> vista{};
    for (int n = 0; n < TablaEmulaciones::kEmulaciones; ++n) {
      if (!esperar(QStringLiteral("emulacion"))) return false;
      QString textoId;
      if (!texto(QStringLiteral("id"), textoId)) return false;
      bool ok = false;
      const int id = textoId.trimmed().toInt(&ok);
      if (!ok || id < 1 || id > TablaEmulaciones::kEmulaciones || vista[static_cast<size_t>(id - 1)])
        return fallar(QStringLiteral("id de emulación no válido o repetido \"%1\"").arg(textoId.left(20)));
      vista[static_cast<size_t>(id - 1)] = true;
      auto& e = leida.Emulaciones[static_cast<size_t>(id - 1)];
      if (!texto(QStringLiteral("nombre"), e.Nombre)) return false;
      for (int f = 0; f < DefinicionEmulacion::kFunciones; ++f) {
        const QString valor = nombreValor(f);
        auto& entrada = e.Funciones[static_cast<size_t>(f)];
        if (!esperar(valor) || !secuencia(QStringLiteral("on"), entrada.Activar) ||
            !secuencia(QStringLiteral("off"), entrada.Desactivar) || !cierre(valor))
          return false;
      }
      if (!cierre(QStringLiteral("emulacion"))) return false;
    }
    if (!cierre(QStringLiteral("Emulaciones"))) return false;
    // Nothing but blanks and comments after the root.
    while (!xml_.atEnd()) {
      const auto t = xml_.readNext();
      if (t == QXmlStreamReader::StartElement || (t == QXmlStreamReader::Characters && !xml_.isWhitespace()))
        return fallar(QStringLiteral("contenido tras la raíz"));
    }
    if (xml_.hasError()) return false;
    tabla = leida;
    return true;
  }

  QXmlStreamReader xml_;
  QString motivo_;
};

}  // namespace

QByteArray ArchivoEmulaciones::Documento(const TablaEmulaciones& tabla) {
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  xml.setAutoFormatting(true);
  xml.setAutoFormattingIndent(2);
  xml.writeStartDocument();
  xml.writeStartElement(QStringLiteral("Emulaciones"));
  xml.writeAttribute(QStringLiteral("version"), QLatin1String(kVersion));
  xml.writeAttribute(QStringLiteral("cantidad"), QString::number(TablaEmulaciones::kEmulaciones));
  for (int id = 1; id <= TablaEmulaciones::kEmulaciones; ++id) {
    const auto& e = tabla.Emulaciones[static_cast<size_t>(id - 1)];
    xml.writeStartElement(QStringLiteral("emulacion"));
    xml.writeTextElement(QStringLiteral("id"), QString::number(id));
    xml.writeTextElement(QStringLiteral("nombre"), textoXml(e.Nombre));
    for (int f = 0; f < DefinicionEmulacion::kFunciones; ++f) {
      const auto& entrada = e.Funciones[static_cast<size_t>(f)];
      xml.writeStartElement(nombreValor(f));
      xml.writeTextElement(QStringLiteral("on"), clsJqdDefinicionImpresora::DecodeSecuencia(entrada.Activar));
      xml.writeTextElement(QStringLiteral("off"), clsJqdDefinicionImpresora::DecodeSecuencia(entrada.Desactivar));
      xml.writeEndElement();
    }
    xml.writeEndElement();
  }
  xml.writeEndElement();
  xml.writeEndDocument();
  return bytes;
}

bool ArchivoEmulaciones::Leer(const QByteArray& documento, TablaEmulaciones& tabla, QString& motivo) {
  if (documento.size() > kTamanoMaximo) {
    motivo = QStringLiteral("es demasiado grande");
    return false;
  }
  return Lector(documento).leer(tabla, motivo);
}
