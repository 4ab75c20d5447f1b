/*
 * Turns the printer's numeric error reports into Spanish text by table lookup. The fiscal status
 * word is read bit by bit and can give several lines, while an error reply carries one code and
 * gives one message. MensajeError extracts that code and leaves the wording to MensajeCodigo. No
 * state is kept between calls.
 */
#include "drivers/epson/AnalisisErrorEpson.h"

#include "drivers/epson/TramaEpson.h"

namespace {
const QString kCRLF = QStringLiteral("\r\n");

// One bit of the status word, counted from 0 at the low end, and its text in UTF-8, which is why
// it is read with fromUtf8.
struct BitEstado {
  int bit;
  const char* texto;
};
// In the order the message lists them.
constexpr BitEstado kBitsFiscales[] = {
    {0, "Error de Comprobación de Memoria Fiscal"},
    {1, "Error de Memoria de Trabajo"},
    {3, "No se reconoce comando"},
    {4, "Campos de datos inválido"},
    {5, "Comando no válido para estado fiscal"},
    {6, "Desbordamiento de totales"},
    {7, "Memoria Fiscal llena"},
    {8, "Memoria Fiscal casi llena"},
    {11, "Demasiados renglones, debe cerrar documento"},
    {12, "Comprobante Fiscal abierto"},
    {13, "Documento no fiscal abierto"},
};

struct CodigoError {
  int codigo;
  const char* texto;
};
// Codes up to 0x13 have no entry because MensajeCodigo takes them as data field numbers before it
// looks here; an entry for one would never be reached.
constexpr CodigoError kCodigos[] = {
    {0x14, "Error en el bus L2C"},
    {0x15, "Error en BCC Ram"},
    {0x16, "Error en BCC Rom 0"},
    {0x1E, "Error de Comando"},
    {0x1F, "Error al verificar comando"},
    {0x20, "Error al verificar secuencia de comando"},
    {0x28, "Error al imprimir"},
    {0x29, "Error al imprimir"},
    {0x46, "Error de totales"},
    {0x47, "Desbordamiento de Totales"},
    {0x5A, "Error crítico"},
    {0x5B, "Memoria Fiscal Agotada"},
    {0x5C, "Error en los valores de la RAM"},
    {0x5F, "Error en la trama de datos BCC"},
    {0x60, "La trama incluye un caracter ESC"},
    {0x61, "Error en formato de datos al realizar un Z"},
    {0x62, "Equipo sin fiscalizar"},
    {0x63, "Error en Subtotal"},
    {0x64, "Error al abrir CF"},
    {0x65, "Se requieren los datos del cliente"},
    {0x68, "Se requiere un reporte Z antes de abrir CF"},
    {0x6E, "Error en comando TEXTO_CF"},
    {0x6F, "Demasiadas líneas de TEXTO_CF"},
    {0x78, "Error al registrar renglón en documento"},
    {0x79, "Tasa impositiva no válida al agregar renglón"},
    {0x7C, "Desbordamiento Cant x Precio Unit.  al agregar renglón"},
    {0x7D, "Monto Max x Artículo al agregar renglón"},
    {0x82, "Error al Cerrar CF"},
    {0x83, "Subtotal Cero"},
    {0x8C, "Error al registrar descuento/pago"},
    {0x8D, "Desbordamiento monto máximo para descuentos"},
    {0x8F, "Pago emitido en una devolución"},
    {0x90, "Descuento emitido en una devolución"},
    {0x91, "Ya se ha efectuado un descuento previo"},
    {0x96, "Error en reporte memoria fiscal"},
    {0x97, "No se encontró el reporte solicitado"},
    {0x98, "No se encontró el reporte solicitado"},
    {0x99, "Impresora fiscal no certificada"},
    {0xA0, "Error en el reloj de la impresora"},
    {0xA1, "Periodo no válido. Falla con respecto a la RAM"},
    {0xA2, "Periodo no válido. Falla con respecto a la ROM"},
    {0xAA, "Error Dirección"},
    {0xAB, "Error al escribir dirección "},
    {0xB4, "Error de SLIP"},
    {0xB5, "Error de SLIP (Cheque)"},
    {0xB6, "Error de SLIP (Endoso)"},
    {0xB7, "Comando no valido, SLIP Activo"},
};
}  // namespace

QString AnalisisErrorEpson::TextoEstadoFiscal(quint32 estadoFiscal) {
  QString t = QStringLiteral("Error de Impresora Fiscal:") + kCRLF;
  // Bits without an entry, such as 2 or 9, add nothing. A word of 0x1020 has bits 5 and 12 set and
  // gives two lines after the heading; 0 gives the heading alone.
  for (const BitEstado& b : kBitsFiscales)
    if (estadoFiscal & (1u << b.bit)) t += QString::fromUtf8(b.texto) + kCRLF;
  return t;
}

QString AnalisisErrorEpson::MensajeCodigo(int codigo) {
  if (codigo < 0) return QStringLiteral("Respuesta error desconocida");
  QString m;
  if (codigo <= 0x13) {
    // The code itself is the field number, in decimal here and in hexadecimal in the prefix: 0x12
    // is reported as field 18.
    m = QStringLiteral("Error en el campo de datos ") + QString::number(codigo);
  } else {
    // Stays when no entry matches, so an unknown code still reaches the operator with its number
    // in the prefix.
    m = QStringLiteral("Error no especificado, consultar mapa de errores");
    for (const CodigoError& c : kCodigos)
      if (c.codigo == codigo) m = QString::fromUtf8(c.texto);
  }
  return QStringLiteral("#") + QString::fromLatin1(TramaEpson::Hex(static_cast<quint32>(codigo), 2)) +
         QStringLiteral("h: ") + m;
}

QString AnalisisErrorEpson::MensajeError(const QByteArray& textoError) {
  // The blank belongs to the marker: a bare "ERROR" gives an empty string.
  if (!textoError.contains("ERROR ")) return QString();
  QByteArray c = textoError;
  c.replace("ERROR ", "");
  bool ok = false;
  // All that is left must be one hexadecimal number: "ERROR 79" gives 0x79, while "ERROR 79 X"
  // does not convert and is passed on as -1.
  const int codigo = c.trimmed().toInt(&ok, 16);
  return MensajeCodigo(ok && codigo >= 0 ? codigo : -1);
}
