#pragma once
#include <QByteArray>
#include <QString>

// What the printer's status words and error replies mean, as the texts the
// operator reads.
class AnalisisErrorEpson {
 public:
  // "Error de Impresora Fiscal:" and one line per known bit of the fiscal
  // status word, each line ending with CRLF.
  static QString TextoEstadoFiscal(quint32 estadoFiscal);

  // The message for a reply error text holding "ERROR " and a hexadecimal
  // code ("#79h: Tasa impositiva ..."); empty when the text holds none.
  static QString MensajeError(const QByteArray& textoError);
  // The message for one code; -1 is an error reply without a readable code.
  static QString MensajeCodigo(int codigo);
};
