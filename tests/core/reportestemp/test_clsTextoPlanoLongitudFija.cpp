// Fixed-width text documents: the layout of each kind of line, and printing
// through the shared temporary table on both engines.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "PruebaServiciosDB.h"
#include "formato/FormatoValores.h"
#include "IServicioReportes.h"
#include "ValoresReporte.h"
#include "reportestemp/clsTextoPlanoLongitudFija.h"

namespace {

using T = clsTextoPlanoLongitudFija;

// Expected amounts go through the document's own mask, so these tests check where an amount is
// placed, not how it is written.
QString montoTexto(const Monto& m) { return FormatoValores::formatear(m, T::kMascaraMoneda); }
QString blancos(int n) { return QString(n, u' '); }

TEST(clsTextoPlanoLongitudFija, SimpleLinesAreCutAndPaddedToTheWidth) {
  struct Caso {
    const char* nombre;
    int ancho;
    QString texto;
    qint32 alineacion;
    QString relleno;
    QString esperado;
  };
  // Centring splits the spare width and gives the odd character to the right: 10 - 3 leaves 7, so
  // 3 before and 4 after. With a spare of 1 the left half is 0, which gives the same line as left
  // alignment. An alignment outside the known values adds no padding, so that line stays shorter
  // than the width.
  const Caso casos[] = {
      {"left", 8, QStringLiteral("AB"), T::alIzquierda, QStringLiteral(" "), QStringLiteral("AB      ")},
      {"right", 8, QStringLiteral("AB"), T::alDerecha, QStringLiteral(" "), QStringLiteral("      AB")},
      {"cut", 4, QStringLiteral("ABCDEF"), T::alDerecha, QStringLiteral(" "), QStringLiteral("ABCD")},
      {"centred, one more fill on the right", 10, QStringLiteral("ABC"), T::alCentrado, QStringLiteral("*"),
       QStringLiteral("***ABC****")},
      {"centred, only the first fill character", 9, QStringLiteral("ABC"), T::alCentrado, QStringLiteral("=-"),
       QStringLiteral("===ABC===")},
      {"centred with a difference of one is left-aligned", 4, QStringLiteral("ABC"), T::alCentrado,
       QStringLiteral("*"), QStringLiteral("ABC ")},
      {"unknown alignment keeps the cut text", 8, QStringLiteral("AB"), 7, QStringLiteral(" "), QStringLiteral("AB")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new document for each case keeps the width and lines of one case out of the next.
    T t;
    t.AnchoMaximo(c.ancho);
    t.AgregarLineaSimple(c.texto, c.alineacion, c.relleno);
    ASSERT_EQ(t.NumeroLineas(), 1);
    EXPECT_EQ(t.Lineas().front(), c.esperado);
  }
  T t;
  t.AgregarLineaSimple(QString());
  EXPECT_EQ(t.NumeroLineas(), 0) << "an empty text adds nothing";
}

TEST(clsTextoPlanoLongitudFija, AmountLinesPutTheLabelBeforeTheAmountColumn) {
  const Monto m = Monto::desdeDiezmilesimas(12345000);  // 1234.5
  T t;  // width 40, amount column 15
  t.AgregarLineaValor(QStringLiteral("Total"), m, T::alIzquierda);
  // The amount sits against the right edge of its 15 characters.
  const QString campo = blancos(15 - static_cast<int>(montoTexto(m).size())) + montoTexto(m);
  // 40 - 15 leaves 25 characters for the label; "Total:" takes 6 of them, hence 19 blanks.
  EXPECT_EQ(t.Lineas().at(0), QStringLiteral("Total:") + blancos(19) + campo);
  EXPECT_EQ(t.Lineas().at(0).size(), 40);

  t.AgregarLineaValor(QStringLiteral("Total"), m, T::alDerecha);
  EXPECT_EQ(t.Lineas().at(1), blancos(19) + QStringLiteral("Total:") + campo);

  // The colon takes one of the 25 label characters, so 24 of the 26 letters remain, A to X.
  t.AgregarLineaValor(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), m);
  EXPECT_TRUE(t.Lineas().at(2).startsWith(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWX:"))) << "cut to 24 before the colon";
}

// An amount wider than its column keeps every digit: the label gives way,
// the line keeps its width.
TEST(clsTextoPlanoLongitudFija, AnAmountWiderThanItsColumnWidensItAndTheLabelGivesWay) {
  const Monto grande = Monto::desdeDiezmilesimas(12345678900000);  // 1234567890
  const QString texto = montoTexto(grande);
  // The expected lines below depend on this length: 20 - 16 leaves 4 characters, which hold "Tot"
  // and the colon. Both alignments then give the same line, since no blanks are left to place.
  ASSERT_EQ(texto.size(), 16);
  T t;
  t.AnchoMaximo(20);
  t.MaximoEspacioNumerico(5);
  t.AgregarLineaValor(QStringLiteral("Total"), grande);
  EXPECT_EQ(t.Lineas().at(0), QStringLiteral("Tot:") + texto);
  t.AgregarLineaValor(QStringLiteral("Total"), grande, T::alDerecha);
  EXPECT_EQ(t.Lineas().at(1), QStringLiteral("Tot:") + texto);
  // Room for the colon alone: the amount, right-aligned.
  t.MaximoEspacioNumerico(18);
  t.AgregarLineaValor(QStringLiteral("Total"), grande);
  EXPECT_EQ(t.Lineas().at(2).size(), 20);
  EXPECT_TRUE(t.Lineas().at(2).endsWith(texto));

  // 10 - 9 leaves one character, too little for a letter and its colon. The label is dropped, the
  // amount keeps its column of 9 at the start of the line, and a blank on the right completes the
  // width.
  T sinEspacio;
  sinEspacio.AnchoMaximo(10);
  sinEspacio.MaximoEspacioNumerico(9);
  sinEspacio.AgregarLineaValor(QStringLiteral("Total"), Monto(3));
  EXPECT_EQ(sinEspacio.Lineas().at(0), blancos(9 - static_cast<int>(montoTexto(Monto(3)).size())) +
                                           montoTexto(Monto(3)) + u' ')
      << "no room for the label: the amount alone";
}

TEST(clsTextoPlanoLongitudFija, BlankLinesNeverRepeatAndTextIsWrapped) {
  T t;
  t.AnchoMaximo(10);
  t.AgregarLineaEnBlanco();
  t.AgregarLineaEnBlanco();
  EXPECT_EQ(t.NumeroLineas(), 1);
  EXPECT_EQ(t.Lineas().at(0), blancos(10));
  // A line with text in between allows the next blank line, so the count goes from 1 to 3.
  t.AgregarLineaSimple(QStringLiteral("x"));
  t.AgregarLineaEnBlanco();
  EXPECT_EQ(t.NumeroLineas(), 3);

  // Clearing removes the lines but keeps the width, which is why the wrapped lines below are still
  // 10 long.
  t.Limpiar();
  EXPECT_EQ(t.salida(), QString()) << "an empty document";
  t.AgregarTexto(QStringLiteral("uno dos tres cuatro"), T::alDerecha);
  ASSERT_GE(t.NumeroLineas(), 2);
  for (const QString& l : t.Lineas()) {
    EXPECT_EQ(l.size(), 10);
    // A line break left inside a line would upset the output, where "\r" ends each line.
    EXPECT_FALSE(l.contains(u'\r') || l.contains(u'\n'));
  }
  // "uno dos tres" would need 12 characters, so the first line breaks after "uno dos" and is
  // filled on the left up to 10.
  EXPECT_TRUE(t.Lineas().at(0).endsWith(QStringLiteral("uno dos")));

  t.Limpiar();
  t.AgregarHR(QStringLiteral("="));
  // The width applies to lines added from now on; the rule already stored keeps its 10 characters.
  // The second rule covers only the amount column: 6 - 3 gives three blanks, then three dashes.
  t.AnchoMaximo(6);
  t.MaximoEspacioNumerico(3);
  t.AgregarHR(QStringLiteral("-"), true);
  EXPECT_EQ(t.salida(), QStringLiteral("==========\r   ---\r"));
}

// Stands in for the report engine: reads the rows as the text report does.
class ReportesGrabados : public IServicioReportes {
 public:
  explicit ReportesGrabados(QSqlDatabase db) : db_(std::move(db)) {}
  bool Disponible() const override { return true; }
  // The rows have to be read during this call, because Reportar deletes them before it returns.
  // Rows are appended to filas, so a second call on the same object adds to those of the first.
  bool Reporte(const Solicitud& s) override {
    solicitud = s;
    QSqlQuery q(db_);
    // The id filter keeps out rows of other runs, and without ORDER BY the engine could return the
    // lines in any order.
    q.prepare(QStringLiteral("SELECT Linea, Texto, Tamano FROM rptTemporal_TextoPlano WHERE idInstancia = ? ORDER BY Linea"));
    q.addBindValue(s.Parametros.LeerCodigo(QStringLiteral("idInstancia")));
    q.exec();
    while (q.next()) filas.push_back({q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt()});
    return resultado;
  }
  struct Fila {
    int linea;
    QString texto;
    int tamano;
  };
  Solicitud solicitud;
  std::vector<Fila> filas;
  // What Reporte answers; a test sets it to false to play a report that fails.
  bool resultado = true;

 private:
  QSqlDatabase db_;
};

class PruebaReportar : public PruebaServiciosDB {
 protected:
  void SetUp() override {
    PruebaServiciosDB::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ejecutar(QStringLiteral("CREATE TABLE rptTemporal_TextoPlano (idInstancia VARCHAR(38) NOT NULL, Linea INT NOT NULL, "
                            "Texto VARCHAR(255) NULL, Tamano INT NOT NULL, PRIMARY KEY (idInstancia, Linea))"));
    // Three lines of 12 characters: "CIERRE" with three asterisks on each side, a blank line, and
    // "fin" followed by nine blanks.
    doc.AnchoMaximo(12);
    doc.AgregarLineaSimple(QStringLiteral("CIERRE"), T::alCentrado, QStringLiteral("*"));
    doc.AgregarLineaEnBlanco();
    doc.AgregarLineaSimple(QStringLiteral("fin"));
  }
  T doc;
};

TEST_P(PruebaReportar, LinesAreStoredForTheReportWithoutTrailingBlanksThenRemoved) {
  // Has the same line number as the document's first line; the key allows it because the id
  // differs. It must be neither printed nor deleted.
  ejecutar(QStringLiteral("INSERT INTO rptTemporal_TextoPlano VALUES ('{OTRO}', 1, 'ajeno', 5)"));
  ReportesGrabados r(db());
  EXPECT_TRUE(doc.Reportar(dbv, QStringLiteral("Cierre de caja"), QStringLiteral("Caja 1"), 113, &r));
  EXPECT_EQ(r.solicitud.Numero, 113);
  EXPECT_EQ(r.solicitud.Titulo, QStringLiteral("Cierre de caja"));
  EXPECT_TRUE(r.solicitud.VistaPrevia);
  const QStringList valores = ValoresReporte(r.solicitud.Parametros);
  ASSERT_EQ(valores.size(), 2);
  EXPECT_EQ(valores[0], QStringLiteral("Descripcion:TextoMostrado=Caja 1"));
  // The id is new in each run, so only its name and its length can be checked.
  EXPECT_TRUE(valores[1].startsWith(QStringLiteral("idInstancia:Codigo=")));
  EXPECT_EQ(r.solicitud.Parametros.LeerCodigo(QStringLiteral("idInstancia")).size(), 38);
  ASSERT_EQ(r.filas.size(), 3u);
  EXPECT_EQ(r.filas[0].texto, QStringLiteral("***CIERRE***"));
  EXPECT_EQ(r.filas[1].linea, 2);
  EXPECT_EQ(r.filas[1].texto, QString()) << "a blank line keeps its number";
  // Tamano is the length after trailing blanks are removed: 0 for the blank line, and 3 for "fin"
  // although the document holds it 12 wide.
  EXPECT_EQ(r.filas[1].tamano, 0);
  EXPECT_EQ(r.filas[2].texto, QStringLiteral("fin"));
  EXPECT_EQ(r.filas[2].tamano, 3);
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM rptTemporal_TextoPlano")), 1) << "only the other run's row is left";

  // The rows are removed after a failed report too, and the same document can be reported again.
  r.resultado = false;
  EXPECT_FALSE(doc.Reportar(dbv, QStringLiteral("t"), QString(), 113, &r)) << "the report's own result";
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM rptTemporal_TextoPlano")), 1);
}

TEST_P(PruebaReportar, NothingIsWrittenWithoutAReportEngineOrWithANumberOutOfRange) {
  EXPECT_FALSE(doc.Reportar(dbv, QStringLiteral("t"), QString(), 113)) << "no engine plugged in yet";
  ReportesGrabados r(db());
  EXPECT_FALSE(doc.Reportar(dbv, QStringLiteral("t"), QString(), 40000, &r));
  EXPECT_TRUE(r.filas.empty());
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM rptTemporal_TextoPlano")), 0);
}

TEST_P(PruebaReportar, ATableThatCannotTakeTheRowsPrintsNothingAndLeavesNothing) {
  // SetUp has already created this table, so it must go before one with the CHECK can take its
  // name.
  ejecutar(QStringLiteral("DROP TABLE rptTemporal_TextoPlano"));
  // Takes the first lines, refuses the third: all or nothing.
  ejecutar(QStringLiteral("CREATE TABLE rptTemporal_TextoPlano (idInstancia VARCHAR(38) NOT NULL, Linea INT NOT NULL "
                          "CHECK (Linea < 3), Texto VARCHAR(255) NULL, Tamano INT NOT NULL)"));
  ReportesGrabados r(db());
  EXPECT_FALSE(doc.Reportar(dbv, QStringLiteral("t"), QString(), 113, &r));
  EXPECT_TRUE(r.filas.empty()) << "the report never ran";
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM rptTemporal_TextoPlano")), 0);
  EXPECT_FALSE(mensajes->preguntas().empty()) << "the failure is shown";
}

// A TEST_P suite runs only when it is instantiated, so without this line none of the
// PruebaReportar tests would run.
VELMORA_EN_CADA_MOTOR(PruebaReportar);

}  // namespace
