#pragma once
#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

// One record line of a data collector, without its carriage return: a
// sequence character, the data, then the checksum's low and high bytes.
// The checksum is the sum of the codes of the sequence character and the
// data (bytes of the workstation's single-byte code page); a checksum byte
// that would be a carriage return (13) travels as 14, so that no record
// holds one before its end.
class RegistroColector {
 public:
  // The record a line carries; nothing when the line is shorter than three
  // bytes or its checksum does not match.
  static std::optional<RegistroColector> Leer(const QByteArray& linea);
  // The low and high checksum bytes for `sumaCodigos`; a high part above
  // 255 has no byte and gives nothing.
  static std::optional<QByteArray> BytesChecksum(quint32 sumaCodigos);
  // A quantity as the collector writes it: a whole number, or a decimal
  // with "." rounded half to even; blanks around it allowed. 0 for
  // anything else and for a number outside 32 bits.
  static qint32 LeerCantidad(QStringView texto);

  // The sequence character's code, 0 to 255.
  int secuencia = 0;
  // The data between the sequence character and the checksum.
  QByteArray datos;
  // True when the data holds a comma: an item, `codigo` before the first
  // comma and `Cantidad` after it. Without one the record carries no item.
  bool conItem = false;
  QString codigo;
  qint32 Cantidad = 0;
};
