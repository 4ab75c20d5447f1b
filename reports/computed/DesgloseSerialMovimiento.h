#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>

// The printable serial text of one document line, as the sales documents
// show it under the line: the brand, model and colour of the serialised
// item, then every serial with the label of the item's department, its
// alternate serial or hexadecimal form and the caption and value pairs of
// its data. Pure: the rows come already read, so the text is the same on
// every engine and testable without a database.
class DesgloseSerialMovimiento {
 public:
  // One serial of the line, as the serial query reads it. Empty texts
  // stand for NULL columns.
  struct FilaSerial {
    QString Modelo;  // the serial's item factory reference
    QString Marca;   // its brand's description
    QString Color;   // its colour's description
    QString Serial;
    QString Hex;  // the hexadecimal form recorded with the movement
    // The serial's data: captions T01-T05 and values V01-V05.
    std::array<QString, 5> Titulos;
    std::array<QString, 5> Valores;
    QString Alterno01;
    // 1: one serial (and each caption pair) per line; NULL counts as 0.
    qint32 Formato = 0;
    // The item the serial belongs to: the line's own, or a component of a
    // composite line.
    QString idItemCompuesto;
  };

  // The document layout of serials (database variable DOCMODOSER): 1 prints
  // only the hexadecimal form; any other value is the full layout.
  static constexpr qint32 kSoloHexadecimal = 1;

  // The label printed before the serials of an item: "S/N" when the item or
  // its department is missing, else the department's label (NULL gives an
  // empty label).
  static QString RotuloSerialItem(bool departamentoEncontrado, const QString& rotuloSerial);

  // The line's text from its serials in print order (by component, then by
  // serial). Empty when nothing was printed; otherwise the pieces joined by
  // ", " (a line break from the first serial whose Formato is 1 on) and a
  // closing full stop.
  static QString Texto(const QString& IdItem, const QString& rotuloItem, const QList<FilaSerial>& seriales,
                       qint32 modoSerial);
};
