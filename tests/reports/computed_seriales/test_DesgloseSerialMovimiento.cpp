// The serial text of one document line, from rows already read: header,
// labels, alternate and hexadecimal forms, caption pairs, the two layouts,
// composite lines and long lists.
#include <gtest/gtest.h>

#include <QStringList>

#include "computed/DesgloseSerialMovimiento.h"

namespace {

using Fila = DesgloseSerialMovimiento::FilaSerial;

// The default item is the code that most cases use for the line itself, so a plain call gives one
// of the line's own serials. Any other code makes it a component's serial.
Fila serial(const char* s, const char* item = "TEL") {
  Fila f;
  f.Serial = QString::fromUtf8(s);
  f.idItemCompuesto = QString::fromUtf8(item);
  return f;
}
// Takes the row by value and returns it, as the two helpers below do, so that calls can be nested
// to build one row in an expression.
Fila conModelo(Fila f, const char* modelo, const char* marca, const char* color) {
  f.Modelo = QString::fromUtf8(modelo);
  f.Marca = QString::fromUtf8(marca);
  f.Color = QString::fromUtf8(color);
  return f;
}
// Pairs are stored by position from 0 and must fit the Titulos and Valores of the row. An empty
// list is valid and sets only Formato.
Fila conDatos(Fila f, qint32 formato, std::initializer_list<std::pair<const char*, const char*>> pares) {
  f.Formato = formato;
  std::size_t k = 0;
  for (const auto& [t, v] : pares) {
    f.Titulos[k] = QString::fromUtf8(t);
    f.Valores[k] = QString::fromUtf8(v);
    ++k;
  }
  return f;
}
// Without an alternate serial the hexadecimal form is shown in brackets, as in A2 (0A2F). With
// one, the alternate follows a slash and the hexadecimal form is dropped.
Fila conHex(Fila f, const char* hex, const char* alterno = "") {
  f.Hex = QString::fromUtf8(hex);
  f.Alterno01 = QString::fromUtf8(alterno);
  return f;
}

TEST(DesgloseSerialMovimiento, TheLabelOfAnItemsSerials) {
  // When the flag is false the label passed in is ignored and S/N is used. When it is true the
  // label is returned as it is, even if empty, and the text then shows bare serials.
  EXPECT_EQ(DesgloseSerialMovimiento::RotuloSerialItem(false, QStringLiteral("IMEI")), QStringLiteral("S/N"));
  EXPECT_EQ(DesgloseSerialMovimiento::RotuloSerialItem(true, QStringLiteral("IMEI")), QStringLiteral("IMEI"));
  EXPECT_EQ(DesgloseSerialMovimiento::RotuloSerialItem(true, QString()), QString());
}

TEST(DesgloseSerialMovimiento, TextsOfALine) {
  const QString crlf = QStringLiteral("\r\n");
  const struct {
    const char* nombre;
    // Compared without regard to case with the item of each serial. A serial of another item is
    // labelled S/N, with the component's code only the first time: K1 and K2 of C1 give S/N:C1:
    // K1, S/N:K2. One of the line's own serials in between does not bring the code back.
    const char* item;  // the line's item
    const char* rotulo;
    // With 1, each serial is replaced by its hexadecimal form if it has one, and alternates and
    // captions are left out. Other values, such as 7, behave like 0.
    qint32 modo;
    // The header comes from the first serial alone, and the brand depends on the model: without a
    // model the brand is dropped, while a model with no brand still prints an empty MARCA. Formato
    // 0 adds the first caption after a space, 2 adds all those with a title, and 1 anywhere in the
    // list switches the separators to line breaks, including the one before its own serial.
    QList<Fila> seriales;
    // A text that is not empty ends in a full stop. No serials give an empty text without one.
    QString texto;
  } casos[] = {
      {"no serials", "TEL", "IMEI", 0, {}, QString()},
      {"two serials without data",
       "TEL",
       "IMEI",
       0,
       {serial("A1"), serial("A2")},
       QStringLiteral("IMEI: A1, IMEI: A2.")},
      {"a missing department", "TEL", "S/N", 0, {serial("A1")}, QStringLiteral("S/N: A1.")},
      {"a department without label", "TEL", "", 0, {serial("A1"), serial("A2")}, QStringLiteral("A1, A2.")},
      {"brand, model and colour from the first serial",
       "TEL",
       "IMEI",
       0,
       {conModelo(serial("A1"), "X100", "Acme", "Rojo"), conModelo(serial("A2"), "Z9", "Otra", "Azul")},
       QStringLiteral("MARCA: Acme, MODELO: X100, COLOR: ROJO, IMEI: A1, IMEI: A2.")},
      {"colour without model",
       "TEL",
       "IMEI",
       0,
       {conModelo(serial("A1"), "", "Acme", "verde")},
       QStringLiteral("COLOR: VERDE, IMEI: A1.")},
      {"model with an empty brand",
       "TEL",
       "IMEI",
       0,
       {conModelo(serial("A1"), "X100", "", "")},
       QStringLiteral("MARCA: , MODELO: X100, IMEI: A1.")},
      {"alternate serial before hexadecimal",
       "TEL",
       "IMEI",
       0,
       {conHex(serial("A1"), "0A1F", "ALT1"), conHex(serial("A2"), "0A2F")},
       QStringLiteral("IMEI: A1 / ALT1, IMEI: A2 (0A2F).")},
      {"layout 0 takes only the first caption",
       "TEL",
       "IMEI",
       0,
       {conDatos(serial("A1"), 0, {{"Capacidad", "64GB"}, {"Operador", "X"}})},
       QStringLiteral("IMEI: A1 Capacidad: 64GB.")},
      {"Formato 2 takes every caption on one line",
       "TEL",
       "IMEI",
       0,
       {conDatos(serial("A1"), 2, {{"Capacidad", "64GB"}, {"Operador", "X"}, {"", "ignorado"}, {"Color", "Negro"}})},
       QStringLiteral("IMEI: A1, Capacidad: 64GB, Operador: X, Color: Negro.")},
      {"Formato 1 puts header, serials and captions on lines of their own",
       "TEL",
       "IMEI",
       0,
       {conDatos(conModelo(serial("A1"), "X100", "Acme", "Rojo"), 1, {{"Capacidad", "64GB"}, {"Operador", "X"}}),
        conDatos(serial("A2"), 1, {})},
       QStringLiteral("MARCA: Acme") + crlf + QStringLiteral("MODELO: X100") + crlf + QStringLiteral("COLOR: ROJO") +
           crlf + QStringLiteral("IMEI: A1") + crlf + QStringLiteral("Capacidad: 64GB") + crlf +
           QStringLiteral("Operador: X") + crlf + QStringLiteral("IMEI: A2.")},
      {"a later Formato 1 turns the rest into lines",
       "TEL",
       "IMEI",
       0,
       {serial("A1"), conDatos(serial("A2"), 1, {}), serial("A3")},
       QStringLiteral("IMEI: A1") + crlf + QStringLiteral("IMEI: A2") + crlf + QStringLiteral("IMEI: A3.")},
      {"layout 1 prints the hexadecimal form or the serial",
       "TEL",
       "IMEI",
       1,
       {conDatos(conHex(serial("A1"), "0A1F", "ALT1"), 2, {{"Capacidad", "64GB"}}), serial("A2")},
       QStringLiteral("IMEI: 0A1F, IMEI: A2.")},
      {"layout 1 keeps the header",
       "TEL",
       "IMEI",
       1,
       {conHex(conModelo(serial("A1"), "X100", "Acme", ""), "0A1F")},
       QStringLiteral("MARCA: Acme, MODELO: X100, IMEI: 0A1F.")},
      {"any other layout is the full one",
       "TEL",
       "IMEI",
       7,
       {conHex(serial("A1"), "0A1F")},
       QStringLiteral("IMEI: A1 (0A1F).")},
      {"components of a composite line",
       "KIT",
       "IMEI",
       0,
       {serial("K1", "C1"), serial("K2", "C1"), serial("K3", "C2")},
       QStringLiteral("S/N:C1: K1, S/N:K2, S/N:C2: K3.")},
      {"the line's own serials beside its components",
       "KIT",
       "IMEI",
       0,
       {serial("K1", "C1"), serial("T1", "KIT"), serial("K2", "C1")},
       QStringLiteral("S/N:C1: K1, IMEI: T1, S/N:K2.")},
      {"a code in other case is the line's own item",
       "KIT",
       "IMEI",
       0,
       {serial("A1", "kit")},
       QStringLiteral("IMEI: A1.")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Compared as std::string so that a failure prints readable text.
    EXPECT_EQ(
        DesgloseSerialMovimiento::Texto(QString::fromLatin1(c.item), QString::fromUtf8(c.rotulo), c.seriales, c.modo)
            .toStdString(),
        c.texto.toStdString());
  }
}

TEST(DesgloseSerialMovimiento, ALongListKeepsEverySerialInOrder) {
  QList<Fila> seriales;
  QStringList esperado;
  for (int i = 1; i <= 400; ++i) {
    // Padded to four digits, so 7 becomes SERIAL-0007 and each serial has the same length.
    const QString s = QStringLiteral("SERIAL-%1").arg(i, 4, 10, QLatin1Char('0'));
    Fila f;
    f.Serial = s;
    f.idItemCompuesto = QStringLiteral("TEL");
    seriales << f;
    esperado << QStringLiteral("IMEI: ") + s;
  }
  const QString texto = DesgloseSerialMovimiento::Texto(QStringLiteral("TEL"), QStringLiteral("IMEI"), seriales, 0);
  // The whole text is compared, so a lost, repeated or cut serial fails the test, as does a full
  // stop anywhere but after the 400th.
  EXPECT_EQ(texto, esperado.join(QStringLiteral(", ")) + QStringLiteral("."));
}

}  // namespace
