// The NPF542 printers' fields: code page, text cleaning, numbers, amounts.
#include <gtest/gtest.h>

#include "drivers/npf542/TextoNPF542.h"

namespace {

// The result is dereferenced at once, so the tables may only hold texts that read as an amount.
Monto MF(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// Lower-case accented vowels and both forms of ñ have a byte of their own. Accented capitals and ü
// lose their mark, and a character outside the table becomes a dot, so one character is one byte
// throughout.
TEST(TextoNPF542, PaginaDeCodigos) {
  struct {
    char16_t caracter;
    quint8 byte;
  } casos[] = {{u'ñ', 0xA4}, {u'Ñ', 0xA5}, {u'á', 0xA0}, {u'é', 0x82}, {u'í', 0xA1}, {u'ó', 0xA2},
               {u'ú', 0xA3}, {u'Á', 'A'},  {u'É', 'E'},  {u'Í', 'I'},  {u'Ó', 'O'},  {u'Ú', 'U'},
               {u'ü', 'u'},  {u'Ü', 'U'},  {u'€', '.'},  {u'ç', '.'},  {u'°', '.'},  {u'a', 'a'},
               {u'~', '~'}};
  for (const auto& c : casos)
    EXPECT_EQ(quint8(TextoNPF542::Byte(QChar(c.caracter))), c.byte) << int(c.caracter);
}

// The text is cut first, leading blanks counted, then trimmed, then padded to the width. "
// Subtotal TOTAL  " at 10 keeps "  Subtotal", which ends as "Subtot.." and two blanks. The word
// total becomes "tot..", of the same length, whatever its case. Width 0 means 40: five letters and
// 35 blanks.
TEST(TextoNPF542, LimpiarTexto) {
  struct {
    const char* texto;  // UTF-8
    int ancho;
    bool soloDerecha;
    QByteArray esperado;
  } casos[] = {
      {"Total del día", 20, false, QByteArray("tot.. del d\xA1" "a") + QByteArray(7, ' ')},
      {"  Subtotal TOTAL  ", 10, false, QByteArray("Subtot..  ")},
      {"   sangría", 12, true, QByteArray("   sangr\xA1" "a  ")},
      {"   sangría", 12, false, QByteArray("sangr\xA1" "a     ")},
      {"Peñalver Ñandú", 20, false, QByteArray("Pe\xA4" "alver \xA5" "and\xA3") + QByteArray(6, ' ')},
      {"Harina PAN precocida blanca", 20, false, QByteArray("Harina PAN precocida")},
      {"corto", 0, false, QByteArray("corto") + QByteArray(35, ' ')},
      {"", 5, false, QByteArray(5, ' ')},
  };
  for (const auto& c : casos)
    EXPECT_EQ(TextoNPF542::LimpiarTexto(QString::fromUtf8(c.texto), c.ancho, c.soloDerecha).toHex(' '),
              c.esperado.toHex(' '))
        << c.texto;
}

// The second argument counts the integer digits, and two decimals are added: 8 gives a field of
// ten digits, 13 one of fifteen. So 99999999.99 just fits, while 100000000 needs a ninth integer
// digit and yields no field.
TEST(TextoNPF542, NumerosYMontos) {
  EXPECT_EQ(TextoNPF542::FormatearNumero(12, 4), QByteArray("0012"));
  EXPECT_EQ(TextoNPF542::FormatearNumero(1855, 4), QByteArray("1855"));
  EXPECT_EQ(TextoNPF542::FormatearNumero(3, 2), QByteArray("03"));
  struct {
    const char* monto;
    int enteros;
    std::optional<QByteArray> campo;
  } casos[] = {
      {"23456.7", 8, QByteArray("0002345670")},
      {"12345.5", 8, QByteArray("0001234550")},
      {"12345.75", 8, QByteArray("0001234575")},
      {"0", 8, QByteArray("0000000000")},
      {"0.125", 8, QByteArray("0000000012")},  // half to even at two decimals
      {"99999999.99", 8, QByteArray("9999999999")},
      {"250", 13, QByteArray("000000000025000")},
      // The field cannot hold it: another figure would be printed.
      {"100000000", 8, std::nullopt},
      {"-1", 8, std::nullopt},
  };
  for (const auto& c : casos) EXPECT_EQ(TextoNPF542::Monto(MF(c.monto), c.enteros), c.campo) << c.monto;
}

}  // namespace
