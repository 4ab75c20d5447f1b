// The fiscal books' amount columns as text, in each dialect: the guard of
// an annulled invoice without a fiscal printer, the reversal of an annulled
// sale's credit note (kept positive when asked), the contributor split and
// the sums. The rows they give are checked by the sales book's tests.
#include <gtest/gtest.h>

#include "clsSQLSyntaxEngine.h"
#include "querybuilder/CamposMontosFiscales.h"

namespace {

// One call of the column composer and the exact text it must return, blanks and line breaks
// included.
struct Caso {
  const char* que;
  enumSintaxisSQL dialecto;
  // Adds two columns after the plain one, with cn and nc on the alias: the amount where
  // TipoCliente is 1, and where it is not.
  bool desglosar;
  // Leaves out the inner CASE that negates the amount of an annulled sale's document of type 6.
  // The outer guard, which gives NULL for an annulled type 0 without a printer serial, stays.
  bool sinSigno;
  // Wraps each column in SUM and turns the split columns' ELSE NULL into ELSE 0; the guard's own
  // NULL remains, and SUM skips it.
  bool conSuma;
  const char* esperado;
};

TEST(CamposMontosFiscales, UnaColumnaEnCadaDialecto) {
  const Caso casos[] = {
      {"sqlite, con signo", esSQL_SQLite, false, false, false,
       "\r\n CASE WHEN (V.Anulado = 1 AND D.SerialImpresoraFiscal IS NULL AND D.Tipo = 0) THEN NULL ELSE  (CASE "
       "WHEN (V.Anulado = 1 AND D.Tipo = 6) THEN  (- (VI.Exento))  ELSE  (VI.Exento)  END)  END cpoX, \r\n"},
      {"mariadb, con signo", esSQL_MySQL, false, false, false,
       "\r\n CASE WHEN (V.Anulado = 1 AND D.SerialImpresoraFiscal IS NULL AND D.Tipo = 0) THEN NULL ELSE  (CASE "
       "WHEN (V.Anulado = 1 AND D.Tipo = 6) THEN  (- (VI.Exento))  ELSE  (VI.Exento)  END)  END cpoX, \r\n"},
      {"jet, con signo", esSQL_JetSQL, false, false, false,
       "\r\n iif( (V.Anulado = True AND D.SerialImpresoraFiscal IS NULL AND D.Tipo = 0), NULL,  (iif( (V.Anulado = "
       "True AND D.Tipo = 6),  (- (VI.Exento)) ,  (VI.Exento)  ))  ) cpoX, \r\n"},
      {"sqlite, sin signo", esSQL_SQLite, false, true, false,
       "\r\n CASE WHEN (V.Anulado = 1 AND D.SerialImpresoraFiscal IS NULL AND D.Tipo = 0) THEN NULL ELSE  "
       "(VI.Exento)  END cpoX, \r\n"},
      {"sqlite, sumada", esSQL_SQLite, false, true, true,
       "\r\nSUM( CASE WHEN (V.Anulado = 1 AND D.SerialImpresoraFiscal IS NULL AND D.Tipo = 0) THEN NULL ELSE  "
       "(VI.Exento)  END) cpoX, \r\n"},
      {"mariadb, desglosada", esSQL_MySQL, true, true, false,
       "\r\n CASE WHEN (V.Anulado = 1 AND D.SerialImpresoraFiscal IS NULL AND D.Tipo = 0) THEN NULL ELSE  "
       "(VI.Exento)  END cpoX, \r\n"
       " CASE WHEN C.TipoCliente=1 THEN  (CASE WHEN (V.Anulado = 1 AND D.SerialImpresoraFiscal IS NULL AND D.Tipo "
       "= 0) THEN NULL ELSE  (VI.Exento)  END)  ELSE NULL END cpoXcn, \r\n"
       " CASE WHEN C.TipoCliente<>1 THEN  (CASE WHEN (V.Anulado = 1 AND D.SerialImpresoraFiscal IS NULL AND "
       "D.Tipo = 0) THEN NULL ELSE  (VI.Exento)  END)  ELSE NULL END cpoXnc, \r\n"},
      // Summed, the other kind of customer adds 0.
      {"sqlite, desglosada y sumada", esSQL_SQLite, true, true, true,
       "\r\nSUM( CASE WHEN (V.Anulado = 1 AND D.SerialImpresoraFiscal IS NULL AND D.Tipo = 0) THEN NULL ELSE  "
       "(VI.Exento)  END) cpoX, \r\n"
       "SUM( CASE WHEN C.TipoCliente=1 THEN  (CASE WHEN (V.Anulado = 1 AND D.SerialImpresoraFiscal IS NULL AND "
       "D.Tipo = 0) THEN NULL ELSE  (VI.Exento)  END)  ELSE 0 END) cpoXcn, \r\n"
       "SUM( CASE WHEN C.TipoCliente<>1 THEN  (CASE WHEN (V.Anulado = 1 AND D.SerialImpresoraFiscal IS NULL AND "
       "D.Tipo = 0) THEN NULL ELSE  (VI.Exento)  END)  ELSE 0 END) cpoXnc, \r\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const clsSQLSyntaxEngine s(c.dialecto);
    // The expression goes in with blanks around it and is expected back as (VI.Exento), so the
    // trimming is checked too.
    EXPECT_EQ(CamposMontosFiscales::CampoMontoFiscal(s, QStringLiteral("cpoX"), QStringLiteral(" VI.Exento "),
                                                     c.desglosar, c.sinSigno, c.conSuma)
                  .toStdString(),
              c.esperado);
  }
}

TEST(CamposMontosFiscales, LasCincoColumnasDeImpuestosEnSuOrden) {
  // Both forms must give the same aliases in the same order; only the SUM wrapper may differ.
  for (const bool conSuma : {false, true}) {
    SCOPED_TRACE(conSuma);
    const clsSQLSyntaxEngine s(esSQL_SQLite);
    const QString todas = CamposMontosFiscales::CamposImpuestosFiscales(s, conSuma);
    // Each item ends with ", " and a line break: the caller always follows
    // with one more column.
    EXPECT_TRUE(todas.endsWith(QStringLiteral(" cpoEXENTO, \r\n")));
    QStringList alias;
    // The text opens and closes with a line break, so the empty parts are dropped to leave one
    // line per column.
    for (const QString& linea : todas.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
      const QString l = linea.trimmed();
      // The alias is the last word of the line: from "... END cpoEXENTO," the part after the last
      // blank is "cpoEXENTO,", and chopping one character removes the comma.
      alias << l.mid(l.lastIndexOf(u' ') + 1).chopped(1);
      EXPECT_EQ(l.startsWith(QStringLiteral("SUM(")), conSuma) << l.toStdString();
    }
    // Five amounts make nine columns, because only the taxable base and the tax are split by kind
    // of customer.
    EXPECT_EQ(alias, (QStringList{"cpoBASEIMPONIBLE", "cpoBASEIMPONIBLEcn", "cpoBASEIMPONIBLEnc", "cpoIMPUESTO",
                                  "cpoIMPUESTOcn", "cpoIMPUESTOnc", "cpoMONTORETENCION", "cpoGRANTOTAL",
                                  "cpoEXENTO"}));
    // The total adds base, tax and exempt amount with their three Red counterparts. The match is
    // literal, down to the double blank before VI.Exento.
    EXPECT_TRUE(todas.contains(QStringLiteral(
        "(VI.BaseImponible + VI.Impuesto +  VI.Exento + VI.RedBI + VI.RedImpuesto + VI.RedExento)")));
    // The exempt column carries its Red part as well, so it agrees with what the total counts as
    // exempt.
    EXPECT_TRUE(todas.contains(QStringLiteral("(VI.Exento+VI.RedExento)")));
  }
}

}  // namespace
