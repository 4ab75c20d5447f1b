// The fiscal printer filter's choice, read back from the condition it
// composes into the serials the sales book binds: only a text the filter
// itself writes is taken, in each dialect, whatever quotes a serial holds.
#include <gtest/gtest.h>

#include "clsSQLSyntaxEngine.h"
#include "dialogs/FiltroImpresorasFiscales.h"
#include "querybuilder/ConsultaLibroVentas.h"

namespace {

using Impresoras = ConsultaLibroVentas::Impresoras;

// The condition the filter composes with those choices.
QString Condicion(const clsSQLSyntaxEngine& s, bool sinImpresora, const QStringList& marcadas) {
  FiltroImpresorasFiscales f;
  f.sinImpresora = sinImpresora;
  f.conImpresora = true;
  for (const QString& serial : marcadas) f.impresoras << FiltroImpresorasFiscales::Impresora{serial};
  return f.CondicionSQL(s);
}

TEST(CondicionImpresoras, LoQueElFiltroEscribeSeLeeEnSeriales) {
  const struct {
    const char* que;
    bool sinImpresora;
    QStringList seriales;
  } casos[] = {
      {"solo sin impresora", true, {}},
      {"una impresora", false, {"Z1A"}},
      {"sin impresora y dos", true, {"Z1A", "Z2"}},
      {"comillas y barras", false, {"O'R", "A\\B", "X OR D.SerialImpresoraFiscal = 'Y'"}},
  };
  for (const enumSintaxisSQL dialecto : {esSQL_SQLite, esSQL_MySQL, esSQL_MS}) {
    const clsSQLSyntaxEngine s(dialecto);
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(c.que) + " / " + std::to_string(dialecto));
      Impresoras r;
      ASSERT_TRUE(ConsultaLibroVentas::ImpresorasDeCondicion(s, Condicion(s, c.sinImpresora, c.seriales), r));
      EXPECT_TRUE(r.filtrar);
      EXPECT_EQ(r.sinImpresora, c.sinImpresora);
      EXPECT_EQ(r.seriales, c.seriales);
    }
  }
}

// Blank serials match nothing, and the summary of the book refuses any
// serial made of blanks alone: whichever blanks they are, none is kept.
TEST(CondicionImpresoras, LosSerialesEnBlancoNoSeGuardan) {
  for (const enumSintaxisSQL dialecto : {esSQL_SQLite, esSQL_MySQL, esSQL_MS}) {
    const clsSQLSyntaxEngine s(dialecto);
    SCOPED_TRACE(dialecto);
    Impresoras r;
    ASSERT_TRUE(ConsultaLibroVentas::ImpresorasDeCondicion(
        s, Condicion(s, true, {"Z1A", "   ", "\t", " \r\n ", "Z2"}), r));
    EXPECT_TRUE(r.sinImpresora);
    EXPECT_EQ(r.seriales, QStringList({"Z1A", "Z2"}));
  }
}

TEST(CondicionImpresoras, SinCondicionNoSeFiltraYLoAjenoSeRechaza) {
  const clsSQLSyntaxEngine s(esSQL_SQLite);
  Impresoras r;
  r.filtrar = true;
  ASSERT_TRUE(ConsultaLibroVentas::ImpresorasDeCondicion(s, QString(), r));
  EXPECT_EQ(r, Impresoras{});

  const char* ajenas[] = {
      " AND (1=1) ",
      " AND (D.SerialImpresoraFiscal IS NULL) OR 1=1 ",
      " AND (D.SerialImpresoraFiscal = 'A' OR 1=1) ",
      " AND (D.SerialImpresoraFiscal = 'A'' OR ''1''=''1) ",
      " AND (D.SerialImpresoraFiscal = 'A) ",
      " AND (D.SerialImpresoraFiscal = A) ",
      " AND (D.SerialImpresoraFiscal IS NULL OR D.SerialImpresoraFiscal IS NULL) ",
      "D.SerialImpresoraFiscal IS NULL",
      // MariaDB's escape is no escape on SQLite.
      " AND (D.SerialImpresoraFiscal = 'A\\' OR 1=1 OR D.SerialImpresoraFiscal = 'B') ",
  };
  for (const char* a : ajenas) {
    SCOPED_TRACE(a);
    Impresoras leidas;
    leidas.filtrar = true;
    EXPECT_FALSE(ConsultaLibroVentas::ImpresorasDeCondicion(s, QString::fromUtf8(a), leidas));
    EXPECT_EQ(leidas, Impresoras{});
  }
}

}  // namespace
