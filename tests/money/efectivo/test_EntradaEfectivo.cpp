// The cash tender keypad as the cashier presses it: digits, comma, erase,
// cancel and accept, in fixed point, with what each press made the window
// do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "efectivo/EntradaEfectivo.h"

namespace {

using Efecto = EntradaEfectivo::Efecto;

// The result is dereferenced unchecked, so the text must be one that parses, with a point for the
// decimals: "12.50", not "12,50".
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// Keys: a digit, ',' the comma, '<' erase, 'C' clear, 'X' cancel, 'E' accept.
Efecto Pulsar(EntradaEfectivo& e, char k) {
  if (k >= '0' && k <= '9') return e.Digito(k - '0');
  switch (k) {
    case ',': return e.Coma();
    case '<': return e.Borrar();
    case 'C': return e.Limpiar();
    case 'X': return e.Cancelar();
    case 'E': return e.Aceptar();
  }
  // This records the failure without stopping the test, so a mistyped key in a row fails it even
  // if the Nada returned below matches what the row expects.
  ADD_FAILURE() << "unknown key " << k;
  return Efecto::Nada;
}

struct Caso {
  const char* nombre;
  const char* aPagar;
  // Only the last key's effect is compared. To check what an earlier key does, give it a row that
  // ends there, as "9C" and "9CC" do for clear.
  std::string teclas;
  const char* recibido;  // amount handed over after the keys
  // Received less the amount to pay, negative while it falls short: 10 against 12.50 gives -2.50.
  const char* vuelto;
  Efecto ultimo;          // what the last key did
  bool aceptado;
};

class TeclasEfectivo : public ::testing::TestWithParam<Caso> {};

// Each row gets a keypad of its own, so nothing keyed in one row reaches the next.
TEST_P(TeclasEfectivo, ElMontoEsLoPulsado) {
  const Caso& c = GetParam();
  EntradaEfectivo e;
  e.FijarMonto(M(c.aPagar));
  Efecto ultimo = Efecto::Nada;
  for (char k : c.teclas) ultimo = Pulsar(e, k);
  // With nothing keyed this is the amount to pay itself, which is why "X" on 3 expects 3 and a
  // change of 0.
  EXPECT_EQ(e.APagar(), M(c.recibido)) << c.nombre;
  EXPECT_EQ(e.Vuelto(), M(c.vuelto)) << c.nombre;
  EXPECT_EQ(ultimo, c.ultimo) << c.nombre;
  EXPECT_EQ(e.SeAcepto(), c.aceptado) << c.nombre;
}

// Tests are named by index because gtest takes no spaces or commas in a name; nombre shows in the
// failure messages instead. In the last row clear brings back 2 but leaves the comma on, so 5
// counts as tenths: 0.50 - 2 = -1.50.
INSTANTIATE_TEST_SUITE_P(
    Casos, TeclasEfectivo,
    ::testing::Values(
        Caso{"twenty covers 12.50", "12.50", "20E", "20", "7.50", Efecto::Aceptado, true},
        Caso{"ten does not cover 12.50", "12.50", "10E", "10", "-2.50", Efecto::Insuficiente, false},
        Caso{"Enter at once takes the exact amount", "12.50", "E", "12.50", "0", Efecto::Aceptado, true},
        // The keyed digits, not a re-reading of the amount's text.
        Caso{"5 , 0 5 is 5.05", "1", "5,05", "5.05", "4.05", Efecto::Cambio, false},
        Caso{"a third decimal beeps", "1", "5,759", "5.75", "4.75", Efecto::Pitido, false},
        Caso{"erase in decimals drops them", "1", "5,7<", "5", "4", Efecto::Cambio, false},
        Caso{"erase the only digit returns to the amount to pay", "3", "4<", "3", "0", Efecto::Cambio, false},
        Caso{"erase when nothing keyed beeps", "3", "4<<", "3", "0", Efecto::Pitido, false},
        Caso{"clear restores the amount to pay", "3", "9C", "3", "0", Efecto::Cambio, false},
        Caso{"clear with nothing keyed does nothing and never closes", "3", "9CC", "3", "0", Efecto::Nada, false},
        Caso{"clear at once does nothing", "3", "C", "3", "0", Efecto::Nada, false},
        Caso{"cancel closes at once", "3", "X", "3", "0", Efecto::Cerrar, false},
        Caso{"cancel closes with an amount keyed", "3", "9X", "9", "6", Efecto::Cerrar, false},
        Caso{"comma first keys cents", "0.25", ",5E", "0.50", "0.25", Efecto::Aceptado, true},
        Caso{"a zero left after erasing is the amount to pay", "7", "05<", "7", "0", Efecto::Cambio, false},
        Caso{"thirteen whole digits, the fourteenth beeps", "1", "99999999999999", "9999999999999", "9999999999998",
             Efecto::Pitido, false},
        Caso{"keying after a comma typed in an earlier amount keeps decimal mode", "2", "1,C5", "0.50", "-1.50",
             Efecto::Cambio, false}),
    [](const ::testing::TestParamInfo<Caso>& i) { return "caso" + std::to_string(i.index); });

TEST(EntradaEfectivo, UnMontoNuevoOlvidaLoPulsado) {
  EntradaEfectivo e;
  e.FijarMonto(M("10"));
  for (char k : std::string("15,5E")) Pulsar(e, k);
  // Both flags must be on here, or finding them off after the second FijarMonto would prove
  // nothing.
  ASSERT_TRUE(e.SeAcepto());
  ASSERT_TRUE(e.ComaActivado());
  e.FijarMonto(M("4"));
  EXPECT_FALSE(e.SeAcepto());
  EXPECT_FALSE(e.ComaActivado());
  EXPECT_TRUE(e.Fresco());
  EXPECT_EQ(e.APagar(), M("4"));
  // The 6 replaces the 4: neither 46, as if appended, nor 0.60, as if the comma were still on.
  EXPECT_EQ(e.Digito(6), Efecto::Cambio);
  EXPECT_EQ(e.APagar(), M("6"));
}

}  // namespace
