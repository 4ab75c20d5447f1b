#include "DesgloseSerialMovimiento.h"

namespace {
const QString kComa = QStringLiteral(", ");
const QString kSaltoLinea = QStringLiteral("\r\n");
const QString kSinRotulo = QStringLiteral("S/N");
}  // namespace

QString DesgloseSerialMovimiento::RotuloSerialItem(bool departamentoEncontrado, const QString& rotuloSerial) {
  return departamentoEncontrado ? rotuloSerial : kSinRotulo;
}

QString DesgloseSerialMovimiento::Texto(const QString& IdItem, const QString& rotuloItem,
                                        const QList<FilaSerial>& seriales, qint32 modoSerial) {
  QString separador = kComa;
  QString texto;
  bool contenido = false;

  // The header comes from the first serial: a layout of one serial per line
  // puts the header on lines of its own too.
  if (!seriales.isEmpty()) {
    const FilaSerial& primera = seriales.front();
    if (primera.Formato == 1) separador = kSaltoLinea;
    if (!primera.Modelo.isEmpty()) {
      texto += separador + QStringLiteral("MARCA: ") + primera.Marca + separador + QStringLiteral("MODELO: ") +
               primera.Modelo;
      contenido = true;
    }
    if (!primera.Color.isEmpty()) {
      texto += separador + QStringLiteral("COLOR: ") + primera.Color.toUpper();
      contenido = true;
    }
  }

  const QString rotulo = rotuloItem.isEmpty() ? rotuloItem : rotuloItem + QStringLiteral(": ");
  QString componenteAnterior;
  for (const FilaSerial& s : seriales) {
    // Once a serial asks for one per line, the rest of the text keeps it.
    if (s.Formato == 1) separador = kSaltoLinea;
    QString pieza;
    QString etiqueta = rotulo;
    // A component of a composite line: its code once, before its first serial.
    if (s.idItemCompuesto.compare(IdItem, Qt::CaseInsensitive) != 0) {
      etiqueta = QStringLiteral("S/N:");
      if (s.idItemCompuesto.compare(componenteAnterior, Qt::CaseInsensitive) != 0) {
        componenteAnterior = s.idItemCompuesto;
        pieza = s.idItemCompuesto + QStringLiteral(": ");
      }
    }
    if (modoSerial == kSoloHexadecimal) {
      pieza += s.Hex.isEmpty() ? s.Serial : s.Hex;
    } else {
      pieza += s.Serial;
      if (!s.Alterno01.isEmpty())
        pieza += QStringLiteral(" / ") + s.Alterno01;
      else if (!s.Hex.isEmpty())
        pieza += QStringLiteral(" (") + s.Hex + QStringLiteral(")");
      if (!s.Titulos[0].isEmpty())
        pieza +=
            (s.Formato >= 1 ? separador : QStringLiteral(" ")) + s.Titulos[0] + QStringLiteral(": ") + s.Valores[0];
      if (s.Formato > 0)
        for (std::size_t k = 1; k < s.Titulos.size(); ++k)
          if (!s.Titulos[k].isEmpty()) pieza += separador + s.Titulos[k] + QStringLiteral(": ") + s.Valores[k];
    }
    texto += separador + etiqueta + pieza;
    contenido = true;
  }

  if (!contenido) return {};
  // Both separators are two characters long: the leading one goes.
  return texto.mid(separador.size()) + QStringLiteral(".");
}
