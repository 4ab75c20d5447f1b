// The service settings as the user types them and as their columns keep
// them: percentages become fractions and come back exactly, money stays
// money, and values a settlement cannot work with are refused.
#include <gtest/gtest.h>

#include <QVariant>

#include "departamentos/ConversionServicio.h"

namespace {

// The result is dereferenced unchecked, so the text must be a number that parses.
Monto m(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

struct CasoMonto {
  qint32 modo;
  const char* mostrado;
  const char* guardado;
};

// Mode 0 is a percentage and is divided by 100 to be stored, 12.5 as 0.125; modes 1 and 2 are
// amounts and stay as typed, even when negative.
TEST(ConversionServicio, ElMontoDelModoVaYVuelveSegunElModo) {
  const CasoMonto casos[] = {
      {0, "12.5", "0.125"}, {0, "100", "1"},   {0, "0.01", "0.0001"}, {0, "33.3333", "0.333333"},
      {1, "30", "30"},      {1, "12.5", "12.5"}, {1, "-5", "-5"},     {2, "45", "45"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.mostrado) + " modo " + std::to_string(c.modo));
    // Compared as text, so the stored form has no padding zeros and 33.3333 keeps all six decimals
    // as 0.333333.
    EXPECT_EQ(ConversionServicio::MontoGuardado(c.modo, m(c.mostrado)), QString::fromLatin1(c.guardado));
    EXPECT_EQ(ConversionServicio::MontoMostrado(c.modo, QVariant(QString::fromLatin1(c.guardado))), m(c.mostrado));
  }
  // What the engines hand back: a double (SQLite) or a decimal text (MariaDB).
  EXPECT_EQ(ConversionServicio::MontoMostrado(0, QVariant(0.125)), m("12.5"));
  EXPECT_EQ(ConversionServicio::MontoMostrado(0, QVariant(QStringLiteral("0.12500000"))), m("12.5"));
  EXPECT_EQ(ConversionServicio::MontoMostrado(1, QVariant(QStringLiteral("30.00000000"))), m("30"));
  // A null column reads as a default Monto, not as an error.
  EXPECT_EQ(ConversionServicio::MontoMostrado(0, QVariant()), Monto());
}

// No mode here: the card deduction is a percentage in every case, so 3 is stored as 0.03.
TEST(ConversionServicio, ElDeducibleDeTarjetaSeGuardaComoFraccion) {
  const std::pair<const char*, const char*> casos[] = {{"3", "0.03"}, {"12.5", "0.125"}, {"0", "0"}, {"100", "1"}};
  for (const auto& [pct, fr] : casos) {
    EXPECT_EQ(ConversionServicio::FraccionGuardada(m(pct)), QString::fromLatin1(fr)) << pct;
    EXPECT_EQ(ConversionServicio::PorcentajeMostrado(QVariant(QString::fromLatin1(fr))), m(pct)) << pct;
  }
  EXPECT_EQ(ConversionServicio::PorcentajeMostrado(QVariant()), Monto());
}

struct CasoRechazo {
  qint32 modo;
  const char* monto;
  const char* tdc;
  qint32 servidores;
  bool aceptado;
};

TEST(ConversionServicio, SeRechazaLoQueElFiniquitoNoPuedeUsar) {
  // Each refused row breaks a single rule. A mode 0 amount must be above 0 and at most 100, while
  // modes 1 and 2 take 250, -5 or 0; the deduction runs from 0 to 100 with both ends allowed; at
  // least one server is needed; modes 3 and -1 do not exist.
  const CasoRechazo casos[] = {
      {0, "12.5", "0", 1, true},    {0, "100", "100", 3, true},  {0, "0", "0", 1, false},
      {0, "-1", "0", 1, false},     {0, "100.01", "0", 1, false}, {1, "250", "0", 2, true},
      {1, "-5", "0", 2, true},      {2, "0", "0", 1, true},      {0, "10", "-0.01", 1, false},
      {1, "10", "100.5", 1, false}, {0, "10", "5", 0, false},    {3, "10", "0", 1, false},
      {-1, "10", "0", 1, false},
  };
  for (const auto& c : casos) {
    const QString r = ConversionServicio::Rechazo(c.modo, m(c.monto), m(c.tdc), c.servidores);
    // An empty reason means accepted; the inputs are printed because the rows have no name.
    EXPECT_EQ(r.isEmpty(), c.aceptado) << c.modo << " " << c.monto << " " << c.tdc << " " << c.servidores << ": "
                                       << r.toStdString();
  }
}

}  // namespace
